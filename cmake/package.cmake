# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME numbrel)
set(CPACK_PACKAGE_VENDOR "Numbrel Studio")
set(CPACK_PACKAGE_CONTACT "Numbrel Studio <studio@numbrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numbered checkers with arithmetic, and classic dama")
set(CPACK_PACKAGE_DESCRIPTION
    "Two board games on one 8 x 8 board, for two people at one screen or one against the\n"
    "computer: checkers whose chips carry numbers and score by arithmetic, and classic dama.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
