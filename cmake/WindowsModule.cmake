# The program's windows are a module it loads with the first window asked for
# (src/launch/ProgramWindows.hpp): the views, Qt Quick and the QML engine cost a start nothing and
# the walking pets no pages. The module holds the ui library and the windows' wiring only; what
# else they use, the model first, stays the program's, which exports those names. The names come
# from the module itself once it is linked: each of ours it leaves undefined is kept in the program
# (-u, so the member of a library that holds it is linked even where the program uses none of it)
# and exported, and so is each of our data objects it holds a copy of (a function's static, a
# template's member), so that the module uses the program's one and not a second.
add_library(kobble_windows_objects OBJECT src/launch/windows/ModuleWindows.cpp)
target_include_directories(kobble_windows_objects PRIVATE ${PROJECT_SOURCE_DIR}/src)
# For its compile only: an object library links nothing.
target_link_libraries(kobble_windows_objects PRIVATE kobble::platform kobble::ui)
# The app's precompiled header, as the program's own units use it.
target_precompile_headers(kobble_windows_objects REUSE_FROM kobble_app)
target_compile_options(kobble_windows_objects PRIVATE -Werror=invalid-pch)

add_library(kobble_windows MODULE $<TARGET_OBJECTS:kobble_windows_objects> $<TARGET_OBJECTS:kobble_ui_resources_1>)
# The ui library's archive, not the target: the target would bring every library below it.
target_link_libraries(kobble_windows PRIVATE $<TARGET_FILE:kobble_ui> Qt6::Quick Qt6::Qml Qt6::Gui
                      ICU::i18n ICU::uc fmt::fmt ${CMAKE_DL_LIBS})
# The moment sheet's video player, which it loads with the first video played (src/ui/CMakeLists.txt).
add_dependencies(kobble_windows kobble_ui kobble_playback)
# It exports its entry and the data objects the program may hold too, nothing else: its every name
# exported cost it some 0.9 MB resident of symbols, their strings and relocations, for names only
# it calls. The version script is written from its objects and the ui's archive before each link.
set(windows_version ${CMAKE_CURRENT_BINARY_DIR}/kobble_windows.version)
add_custom_command(TARGET kobble_windows PRE_LINK
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/windows-version.sh ${windows_version} $<TARGET_OBJECTS:kobble_windows_objects>
          $<TARGET_OBJECTS:kobble_ui_resources_1> $<TARGET_FILE:kobble_ui>
  COMMAND_EXPAND_LISTS VERBATIM)
# The script lists what the ui's archive may bring: a name the link leaves out is no error (lld 16
# and later, and mold, would report it otherwise).
target_link_options(kobble_windows PRIVATE "LINKER:--version-script=${windows_version}" "LINKER:--undefined-version")
# The panel and the settings window ran some 1,500 of its functions, spread over all its 2.7 MB of
# code, which then all stood resident. In Release the functions they run (cmake/windows-order.txt,
# written by scripts/order-windows) come first, side by side, as the program's own do
# (cmake/ProgramOrder.cmake): 0.7 MB of its code stays resident instead of 2.7. A stale list only
# leaves a function among the rest. (Its compiled QML put in that order as well kept 0.4 MB more.)
kobble_link_in_order(kobble_windows ${PROJECT_SOURCE_DIR}/cmake/windows-order.txt)
if(KOBBLE_BUILD_TESTS)
  add_test(NAME launch.windowsModuleSharesTheProgramsObjects
    COMMAND ${PROJECT_SOURCE_DIR}/tests/launch/windows-shared-objects.sh $<TARGET_FILE:kobble> $<TARGET_FILE:kobble_windows>)
endif()

set(windows_exports ${CMAKE_CURRENT_BINARY_DIR}/kobble_windows_exports)
add_custom_command(OUTPUT ${windows_exports}.list ${windows_exports}.rsp
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/windows-exports.sh $<TARGET_FILE:kobble_windows> ${windows_exports}
  DEPENDS kobble_windows ${PROJECT_SOURCE_DIR}/cmake/windows-exports.sh VERBATIM)
add_custom_target(kobble_windows_exports DEPENDS ${windows_exports}.list ${windows_exports}.rsp)
add_dependencies(kobble kobble_windows_exports)
target_link_options(kobble PRIVATE "LINKER:--dynamic-list=${windows_exports}.list" "@${windows_exports}.rsp")
set_property(TARGET kobble APPEND PROPERTY LINK_DEPENDS ${windows_exports}.list ${windows_exports}.rsp)
target_compile_definitions(kobble PRIVATE "KOBBLE_WINDOWS_MODULE=\"$<TARGET_FILE:kobble_windows>\"")
