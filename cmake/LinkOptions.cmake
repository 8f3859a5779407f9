# Link and code-generation options for start-up cost (see bench/frames/).
#  - --as-needed: a shared library goes into the program only when it is used.
#  - Release builds: link-time optimisation when the compiler supports it, and
#    symbols hidden by default (nothing in the project is a shared library's API).
if(NOT EMSCRIPTEN AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_link_options(LINKER:--as-needed)
endif()
option(BRACKENFOLD_RELEASE_LTO "Link-time optimisation for the Release build" ON)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(CMAKE_CXX_VISIBILITY_PRESET hidden)
  set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
  if(BRACKENFOLD_RELEASE_LTO)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT BRACKENFOLD_IPO_SUPPORTED OUTPUT BRACKENFOLD_IPO_OUTPUT LANGUAGES CXX)
    if(BRACKENFOLD_IPO_SUPPORTED)
      set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    endif()
  endif()
endif()
