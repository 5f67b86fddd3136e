# A Debian package of each install component (cmake/Install.cmake): `kobble` and `kobble-service`,
# made by CPack from a build without the tests (scripts/package), their libraries' packages found
# by dpkg-shlibdeps. What the programs load by name rather than link is named here: Qt Quick's
# QML modules, the icon theme the icon is part of, and systemd for the service's user and unit.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kobble)
set(CPACK_PACKAGE_VENDOR "The Kobble maintainers")
set(CPACK_PACKAGE_CONTACT "The Kobble maintainers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL kobble service)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)

set(CPACK_DEBIAN_KOBBLE_PACKAGE_NAME kobble)
set(CPACK_COMPONENT_KOBBLE_DESCRIPTION "A household of pets on your desktop
 Drawn, animated pets for the Linux desktop (X11 and Wayland) who walk the floor and the tops of
 windows, answer clicks, hold what you copy and bring your alerts.")
set(CPACK_DEBIAN_KOBBLE_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-templates, qml6-module-qtqml-workerscript, hicolor-icon-theme")
set(CPACK_DEBIAN_KOBBLE_PACKAGE_RECOMMENDS "qt6-wayland, xdg-desktop-portal, xdg-utils")

set(CPACK_DEBIAN_SERVICE_PACKAGE_NAME kobble-service)
set(CPACK_DEBIAN_SERVICE_PACKAGE_SECTION net)
set(CPACK_COMPONENT_SERVICE_DESCRIPTION "Friends service for Kobble households
 Registration, friends and invitations, visits, the live link and special deliveries for a group
 of Kobble households, run under systemd as its own user.")
set(CPACK_DEBIAN_SERVICE_PACKAGE_DEPENDS "systemd")
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/dist/debian/postinst ${PROJECT_SOURCE_DIR}/dist/debian/prerm
    ${PROJECT_SOURCE_DIR}/dist/debian/postrm)
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
