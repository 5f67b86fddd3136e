# The program as a Linux desktop installs it (`cmake --install`, with DESTDIR for a package's root),
# in two components, one a package each (cmake/Package.cmake): `kobble`, the desktop program, and
# `service`, the friends service. The program finds what it loads in lib/kobble beside its bin
# folder (core/ProgramFiles.hpp) and its content in share/kobble/content
# (platform/launch/ContentLocation.hpp), wherever the prefix is.
include(GNUInstallDirs)

# The icon the desktop entry and the windows name, `kobble`, in the sizes an icon theme is asked
# for, drawn by the program's own art offscreen. The checkout's program finds them under icons/
# beside it.
set(KOBBLE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
add_executable(kobble_app_icon tools/app-icon/main.cpp)
target_link_libraries(kobble_app_icon PRIVATE kobble::scene Qt6::Gui)
kobble_test_optimisation(kobble_app_icon)
set(icon_folder ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(size IN LISTS KOBBLE_ICON_SIZES)
  list(APPEND icon_files ${icon_folder}/${size}x${size}/apps/kobble.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:kobble_app_icon> ${icon_folder} ${KOBBLE_ICON_SIZES}
  DEPENDS kobble_app_icon VERBATIM)
add_custom_target(kobble_icons DEPENDS ${icon_files})
add_dependencies(kobble kobble_icons)

# lib/kobble whatever the system's libdir: that is where the program looks.
set(private_folder lib/kobble)
install(TARGETS kobble RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kobble)
get_property(loaded_modules GLOBAL PROPERTY KOBBLE_LOADED_MODULES)
install(TARGETS ${loaded_modules} kobble_windows kobble_playback LIBRARY DESTINATION ${private_folder} COMPONENT kobble)
install(TARGETS kobble-folder-dialog RUNTIME DESTINATION ${private_folder} COMPONENT kobble)
install(DIRECTORY content DESTINATION ${CMAKE_INSTALL_DATADIR}/kobble COMPONENT kobble)
install(FILES dist/kobble.desktop dist/kobble-hold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT kobble)
install(FILES dist/app.kobble.Kobble.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT kobble)
install(DIRECTORY ${icon_folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT kobble)

install(TARGETS kobble-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT service)
# The unit names the program where this install puts it, known only once the install runs
# (`cmake --install --prefix` chooses it then).
install(CODE "set(KOBBLE_UNIT \"${PROJECT_SOURCE_DIR}/dist/kobble-service.service\")
  set(KOBBLE_UNIT_WRITTEN \"${CMAKE_BINARY_DIR}/installed/kobble-service.service\")
  set(KOBBLE_UNIT_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kobble-service\")" COMPONENT service)
install(SCRIPT cmake/InstalledUnit.cmake COMPONENT service)
install(FILES ${CMAKE_BINARY_DIR}/installed/kobble-service.service DESTINATION lib/systemd/system COMPONENT service)
install(FILES dist/sysusers/kobble-service.conf DESTINATION lib/sysusers.d COMPONENT service)
install(FILES dist/tmpfiles/kobble-service.conf DESTINATION lib/tmpfiles.d COMPONENT service)
