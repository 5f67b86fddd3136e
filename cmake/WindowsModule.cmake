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
target_link_libraries(kobble_windows PRIVATE $<TARGET_FILE:kobble_ui> Qt6::Quick Qt6::Qml Qt6::Gui Qt6::Multimedia
                      ICU::i18n ICU::uc fmt::fmt)
add_dependencies(kobble_windows kobble_ui)

set(windows_exports ${CMAKE_CURRENT_BINARY_DIR}/kobble_windows_exports)
add_custom_command(OUTPUT ${windows_exports}.list ${windows_exports}.rsp
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/windows-exports.sh $<TARGET_FILE:kobble_windows> ${windows_exports}
  DEPENDS kobble_windows ${PROJECT_SOURCE_DIR}/cmake/windows-exports.sh VERBATIM)
add_custom_target(kobble_windows_exports DEPENDS ${windows_exports}.list ${windows_exports}.rsp)
add_dependencies(kobble kobble_windows_exports)
target_link_options(kobble PRIVATE "LINKER:--dynamic-list=${windows_exports}.list" "@${windows_exports}.rsp")
set_property(TARGET kobble APPEND PROPERTY LINK_DEPENDS ${windows_exports}.list ${windows_exports}.rsp)
target_compile_definitions(kobble PRIVATE "KOBBLE_WINDOWS_MODULE=\"$<TARGET_FILE:kobble_windows>\"")
