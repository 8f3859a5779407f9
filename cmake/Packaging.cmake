# The Debian package (cpack -G DEB in a build folder): the installed tree of
# app/CMakeLists.txt under /usr. Its dependencies are the shared libraries the
# program links, found by dpkg-shlibdeps: runtime libraries only.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brackenfold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brackenfold developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ludo and Snakes and Ladders on one board")
set(CPACK_PACKAGE_DESCRIPTION "A casual board game made for phones held upright: Ludo and Snakes and
Ladders, against the computer, with two to four people sharing one screen,
or in a simulated online match. Playable with the mouse or the keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brackenfold developers <maintainers@brackenfold.net>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries opened at run time, which dpkg-shlibdeps cannot see: SDL2_image (the first
# picture decoded; libpng with it, for PNGs), SDL2_ttf (the first font), SDL2_mixer (the audio device),
# OpenSSL's libcrypto (the first encrypted asset) and ICU (the first name character
# beyond ASCII, of the version the build found).
string(REGEX MATCH "^[0-9]+" ICU_VERSION_MAJOR "${ICU_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-image-2.0-0 (>= 2.6.0), libpng16-16, libsdl2-ttf-2.0-0 (>= 2.20.0), libsdl2-mixer-2.0-0 (>= 2.6.0), libssl3 (>= 3.0.0), libicu${ICU_VERSION_MAJOR}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
