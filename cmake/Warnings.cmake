# Warning and sanitizer flags shared by every target of the project.
add_library(brackenfold_flags INTERFACE)
target_compile_options(brackenfold_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-unused-parameter)
if(BRACKENFOLD_WERROR)
  target_compile_options(brackenfold_flags INTERFACE -Werror)
endif()
if(BRACKENFOLD_SANITIZE)
  target_compile_options(brackenfold_flags INTERFACE
    -fsanitize=${BRACKENFOLD_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(brackenfold_flags INTERFACE -fsanitize=${BRACKENFOLD_SANITIZE})
endif()
