# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME numbrel)
set(CPACK_PACKAGE_VENDOR "Numbrel Studio")
set(CPACK_PACKAGE_CONTACT "Numbrel Studio <studio@numbrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numbered checkers with arithmetic, and classic dama")
# One string: CMake would join a list of them with ';'. Lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Two board games on one 8 x 8 board, for two people at one screen or one\n\
against the computer: checkers whose chips carry numbers and score by\n\
arithmetic, and classic dama with flying crowned chips.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://numbrel.invalid/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The art's text is set in DejaVu Sans, which librsvg finds through fontconfig. SDL_mixer is
# loaded at run time rather than linked, so the linked libraries do not name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0")
# Everything but the program's prefix install, and the program in /usr/games instead.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};numbrel;Unspecified;/"
    "${CMAKE_BINARY_DIR};numbrel;packaged_program;/")
# The debug symbols go to a package of their own (numbrel-dbgsym), the program is stripped of
# them; the sections the linker keeps only for the record go first.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip-notes.cmake)
include(CPack)
