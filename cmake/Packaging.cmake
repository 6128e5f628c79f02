# The Debian package, built by scripts/package: `cpack -G DEB` in a configured build folder.
# It takes everything the install rules install (the programs, the desktop files, and
# whatever else is added with install(): manual pages, shell completion, further helpers),
# so a new installed file needs no change here. Manual pages go in gzipped (gzip -9n), as
# Debian wants them: man/man1/NAME.1.gz under CMAKE_INSTALL_DATADIR.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, 1.4.2.1
set(CPACK_PACKAGE_VENDOR "The Quillbrook developers")
set(CPACK_PACKAGE_CONTACT "The Quillbrook developers <maintainers@quillbrook.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "writes the HTML and CSS code for a profile page's look")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillbrook is a desktop program that writes the code for a personal profile\n\
page: each window offers a few fields (colours, fonts, sizes, addresses, check\n\
boxes and choices from lists) and turns them into code to copy into the\n\
profile. The command-line generator quillbrook-code writes the same code\n\
without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quillbrook_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.myspace.com/quillbrook")
# Dependencies come from the binaries themselves (dpkg-shlibdeps), and the font the window
# layouts were measured with, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
