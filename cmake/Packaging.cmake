# The Debian package: `cpack -G DEB` in a build folder (tools/build.sh package
# does the whole of it). It holds what `cmake --install` puts under /usr.
set(CPACK_PACKAGE_NAME tribulo)
set(CPACK_PACKAGE_VENDOR "Tribulo")
set(CPACK_PACKAGE_CONTACT "Tribulo <tribulo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Tribulo tire un triangle au hasard et demande la mesure de son troisième\n"
    "angle. L'élève est guidé pas à pas, et chaque étape est vérifiée aussitôt.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY tribulo)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# The version is the project's, with no Debian revision: a native package, so
# its changelog is usr/share/doc/tribulo/changelog.gz (data/CMakeLists.txt
# installs it, with the copyright and the manual pages).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries (Qt, the C++ runtime) come from dpkg-shlibdeps; the window's
# font and Qt's French translations (its dialogs, its menus, its reasons for
# a failed write) are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, qt6-translations-l10n")

include(CPack)
