# Assets the build makes rather than the sources holding them: the 2x picture set and
# the atlases of both densities, drawn by the generators in tools/ into
# <build>/assets-gen. They are made again only when a generator script, the board
# geometry, the font or a committed 1x picture changes.
set(BRACKENFOLD_GENERATED_ASSETS ${CMAKE_BINARY_DIR}/assets-gen)
# The committed 1x pictures the atlases hold (tools/atlas/build_atlases.py ATLASES; it
# stops the build when the two disagree). The install leaves them out: the 1x atlases
# carry them.
set(BRACKENFOLD_PACKED_PICTURES_REGEX
    "/ui/(game|dice|pawn|board|snake|avatar|flag|login|menu|setup|result|shop)/[^/]+\\.png$")
file(GLOB_RECURSE BRACKENFOLD_GENERATOR_INPUTS CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/art/*.py ${PROJECT_SOURCE_DIR}/tools/art/*.txt
  ${PROJECT_SOURCE_DIR}/tools/atlas/*.py ${PROJECT_SOURCE_DIR}/tools/atlas/*.sh
  ${PROJECT_SOURCE_DIR}/tools/boards/*.py ${PROJECT_SOURCE_DIR}/tools/boards/*.json
  ${PROJECT_SOURCE_DIR}/assets/ui/*.png ${PROJECT_SOURCE_DIR}/assets/ui/*.jpg
  ${PROJECT_SOURCE_DIR}/assets/Fonts/*.ttf)
add_custom_command(
  OUTPUT ${BRACKENFOLD_GENERATED_ASSETS}/assets-gen.stamp
  COMMAND ${PROJECT_SOURCE_DIR}/tools/atlas/make_generated_assets.sh
          ${BRACKENFOLD_GENERATED_ASSETS} ${CMAKE_BINARY_DIR}/art-2x ${BRACKENFOLD_PACKED_PICTURES_REGEX}
  DEPENDS ${BRACKENFOLD_GENERATOR_INPUTS}
  COMMENT "Drawing the 2x pictures and packing the atlases into assets-gen/"
  VERBATIM)
add_custom_target(brackenfold_generated_assets ALL DEPENDS ${BRACKENFOLD_GENERATED_ASSETS}/assets-gen.stamp)

# Installed beside the assets; the program finds them at ../share/brackenfold/assets-gen.
install(DIRECTORY ${BRACKENFOLD_GENERATED_ASSETS}/ DESTINATION share/brackenfold/assets-gen
        PATTERN assets-gen.stamp EXCLUDE)
