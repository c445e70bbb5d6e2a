# The Debian package of the program: cpack in a Release build (./package.sh) makes
# korvalinjari_<version>_amd64.deb, which installs under /usr what the install rules name: the
# program folder lib/korvalinjari (the program, its data files, Tenholib), the link in bin, the
# desktop entry, the icon, and the copyright file and the changelog in share/doc/korvalinjari.
set(KORV_PACKAGE_MAINTAINER "Korvalinjari maintainers <korvalinjari@example.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalinjari)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KORV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design of steel retaining walls of tubular piles")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Korvalinjari designs steel retaining walls of tubular piles (combined walls
with sheet piles, drilled pile walls, zig-zag walls) and checks them to the
Eurocode with the Finnish, Swedish, Norwegian, UK, Dutch and Polish national
annexes.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# <name>_<version>_<architecture>.deb.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install rules run with the prefix /usr itself (and the staging folder as DESTDIR), so
# that what they write at install time, such as the desktop entry's Exec, names /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
# The libraries the program and Tenholib link, as dpkg-shlibdeps finds them; the system's
# certificates, against which the update check verifies the product page; and Qt's translations,
# which put Qt's own dialogs and boxes in the Finnish interface into Finnish.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ca-certificates, qt6-translations-l10n")
# The package runs no maintainer script: the program's library lies in its private folder, which
# ldconfig does not read, so the ldconfig calls CPack adds are taken out again.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/KorvDebWithoutLdconfig.cmake)

include(CPack)
