# Library sources compile in batches of eight, which pays for the heavy headers (nlohmann, ICU, Qt)
# and the templates they share once per batch instead of once per file: the brain library costs
# 29% less CPU than in batches of four, and its slowest unit no more; with its model precompiled,
# the app library still cost over a third more in batches of six. File-local names must therefore
# differ across a module.
function(kobble_batched target)
  kobble_unity_batches(${target} 8)
  kobble_precompiled(${target})
endfunction()

# Targets whose units were small batch more: what two batches both instantiate and emit (the
# templates of the headers they share) is then paid once, and a unit costs little of its own. The
# sizes keep every unit under about 15 CPU s.
set(KOBBLE_BATCH_SIZES kobble_render=24 kobble_render_tests=8 kobble_scene=16 kobble_scene_tests=8
    kobble_helpers=16 kobble_helpers_tests=11 kobble_platform=16 kobble_platform_tests=8
    kobble_stage=16 kobble_stage_tests=12 kobble=3)
# In the sanitizer stage the batches of these libraries were small, each paying again for the
# headers and instantiations they share, so there they batch more.
if(KOBBLE_SANITIZE_INPUT_ONLY)
  list(APPEND KOBBLE_BATCH_SIZES kobble_core=16 kobble_signals=16 kobble_persistence=16
       kobble_fuzz_app=16)
endif()
# The brain's tests in sevens, the episodes' tests in sixes and the helpers' tests in elevens:
# the sizes at which each target cost least with no unit grown too long.
list(APPEND KOBBLE_BATCH_SIZES kobble_brain_tests=7 kobble_episodes_tests=6)
# The content's catalogs (35 sources) in sevens make five even batches. The sanitizer stage keeps
# its own content batches.
if(NOT KOBBLE_SANITIZE_INPUT_ONLY)
  list(APPEND KOBBLE_BATCH_SIZES kobble_content=7)
endif()

# Unity batches of `size` sources (or the size KOBBLE_BATCH_SIZES gives the target), set once the
# folder has made the target (kobble_folder_batches).
function(kobble_unity_batches target size)
  foreach(pair ${KOBBLE_BATCH_SIZES})
    if(pair MATCHES "^${target}=([0-9]+)$")
      set(size ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON KOBBLE_BATCH_SIZE ${size})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL kobble_folder_batches ${target})")
endfunction()

# A batch holds whole folders (the first under the module's: src/app/life/, tests/stage/held/),
# in order, as many as fit in the target's batch size; a larger folder is cut into batches of that
# size on its own. A new file so changes its own folder's batch, and the batches after it only
# where its folder no longer fits beside the next ones, where CMake's batches of a count shifted
# every later batch and recompiled it. A target whose folder set its own groups (the views') keeps
# them.
function(kobble_folder_batches target)
  get_target_property(mode ${target} UNITY_BUILD_MODE)
  if(mode STREQUAL "GROUP")
    return()
  endif()
  get_target_property(size ${target} KOBBLE_BATCH_SIZE)
  get_target_property(sources ${target} SOURCES)
  set(folders)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(grouped ${source} UNITY_GROUP)
    if(alone OR grouped)
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${path})
    if(path MATCHES "^(src|tests)/[^/]+/([^/]+)/")
      string(MAKE_C_IDENTIFIER ${CMAKE_MATCH_2} folder)
    else()
      set(folder top)
    endif()
    if(NOT folder IN_LIST folders)
      list(APPEND folders ${folder})
    endif()
    list(APPEND files_${folder} ${source})
  endforeach()
  set(open)
  set(open_count 0)
  foreach(folder ${folders})
    list(LENGTH files_${folder} count)
    if(count GREATER size)
      set(index 0)
      foreach(source ${files_${folder}})
        math(EXPR batch "${index} / ${size}")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
        math(EXPR index "${index} + 1")
      endforeach()
      continue()
    endif()
    math(EXPR with "${open_count} + ${count}")
    if(NOT open OR with GREATER size)
      set(open ${folder})
      set(open_count 0)
    endif()
    set_source_files_properties(${files_${folder}} PROPERTIES UNITY_GROUP ${open})
    math(EXPR open_count "${open_count} + ${count}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# Headers that nearly every unit parses: the common standard headers. Each target parses them
# once, into a precompiled header, instead of once per batch (kobble_share_precompiled builds it).
set(KOBBLE_COMMON_HEADERS <algorithm> <array> <expected> <functional> <map> <memory> <optional>
    <string> <string_view> <vector>)
# In the sanitizer stage every unit also sees the string classes declared compiled in the core.
if(KOBBLE_SANITIZE_INPUT_ONLY)
  list(APPEND KOBBLE_COMMON_HEADERS ${PROJECT_SOURCE_DIR}/src/core/StringInstances.hpp)
endif()
function(kobble_precompiled target)
  set_property(GLOBAL APPEND PROPERTY KOBBLE_PRECOMPILED_TARGETS ${target})
  get_property(here DIRECTORY PROPERTY KOBBLE_PRECOMPILED_HERE)
  if(NOT here)
    cmake_language(DEFER CALL kobble_precompiled_options)
  endif()
  set_property(DIRECTORY APPEND PROPERTY KOBBLE_PRECOMPILED_HERE ${target})
  kobble_precompiled_more(${target} ${KOBBLE_COMMON_HEADERS} ${ARGN})
endfunction()

# Headers added to a target's precompiled header after those named before.
function(kobble_precompiled_more target)
  set_property(TARGET ${target} APPEND PROPERTY KOBBLE_PRECOMPILED_HEADERS ${ARGN})
endfunction()

# Headers taken out of a target's precompiled header, for those that none of its units reaches
# (the tests' GoogleTest mocks where no test mocks).
function(kobble_precompiled_less target)
  if(TARGET ${target})
    get_target_property(headers ${target} KOBBLE_PRECOMPILED_HEADERS)
    list(REMOVE_ITEM headers ${ARGN})
    set_target_properties(${target} PROPERTIES KOBBLE_PRECOMPILED_HEADERS "${headers}")
  endif()
endfunction()

# The JSON library, which the record codecs' sources reach through core/codec/Json.hpp, joins the
# precompiled header only of the targets most of whose units reach it: a unit that loads it pays
# at its end even when it uses none of it (GCC instantiates there the templates its inline
# functions use, mostly the parser that its `_json` literals call), and one that includes it
# itself pays more than that.
function(kobble_json_precompiled)
  foreach(target ${ARGN})
    if(TARGET ${target})
      kobble_precompiled_more(${target} <nlohmann/json.hpp>)
    endif()
  endforeach()
endfunction()

# In a target that does not precompile the JSON library, its sources that include it (the record
# codecs, the JSON readers) compile in batches of their own, so the library's headers and the
# parser they instantiate are paid in those units only, not in each folder's batch that holds a
# codec. They share out evenly over as few batches of at most SIZE (the target's batch size unless
# given) as hold them. A source is seen here when the target is configured: one that comes to
# include the library later still builds, in its folder's batch, until CMake runs again. The
# sanitizer stage keeps its own batches.
function(kobble_json_batches)
  cmake_parse_arguments(ARG "" "SIZE" "" ${ARGN})
  if(KOBBLE_SANITIZE_INPUT_ONLY)
    return()
  endif()
  foreach(target ${ARG_UNPARSED_ARGUMENTS})
    if(NOT TARGET ${target})
      continue()
    endif()
    set(size ${ARG_SIZE})
    if(NOT size)
      get_target_property(size ${target} KOBBLE_BATCH_SIZE)
    endif()
    get_target_property(sources ${target} SOURCES)
    set(readers)
    foreach(source ${sources})
      get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
      if(alone OR NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      file(STRINGS ${source} json LIMIT_COUNT 1
           REGEX "^#include (\"core/codec/Json\\.hpp\"|<nlohmann/json\\.hpp>)")
      if(json)
        list(APPEND readers ${source})
      endif()
    endforeach()
    list(LENGTH readers count)
    math(EXPR batches "(${count} + ${size} - 1) / ${size}")
    set(index 0)
    foreach(source ${readers})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP json_${batch})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
endfunction()

# Qt's headers a module's units include most, directly or through our headers: every unit of the
# app, the stage and below reaches QImage through the scene's types, and the views and the desktop's
# services reach Qt Quick and D-Bus. A module that names one of these sets precompiles it with the
# common headers, in its library and its tests.
set(KOBBLE_QT_GUI_HEADERS <QColor> <QImage> <QPainter> <QPainterPath> <QPointF> <QRectF> <QString>)
set(KOBBLE_QT_QUICK_HEADERS ${KOBBLE_QT_GUI_HEADERS} <QGuiApplication> <QObject> <QQmlEngine>
    <QQuickItem> <QQuickWindow> <QUrl> <QVariantMap>)
set(KOBBLE_QT_DBUS_HEADERS ${KOBBLE_QT_GUI_HEADERS} <QCoreApplication> <QDBusConnection>
    <QDBusMessage> <QObject> <QTimer> <QUrl>)
function(kobble_qt_precompiled module)
  foreach(target kobble_${module} kobble_${module}_tests)
    if(TARGET ${target})
      kobble_precompiled_more(${target} ${ARGN})
    endif()
  endforeach()
endfunction()

# Our own headers that nearly every unit of a target reaches, precompiled after the common and Qt
# headers. It pays only where parsing them is a large share of each unit (the app's model, the
# stage's controller and world): loading a precompiled header costs more the larger it is, in
# every unit. Measure a change with the same units compiled with and without, side by side
# (docs/build-cost.md). A change to a named header rebuilds the target's precompiled header and all
# its units, most of which included it anyway.
function(kobble_own_precompiled target)
  if(TARGET ${target})
    kobble_precompiled_more(${target} ${ARGN})
  endif()
endfunction()

# Many targets precompile the same headers with flags that differ only in macros none of those
# headers tests (KOBBLE_SOURCE_DIR, QT_GUI_LIB, SQLITE_ENABLE_COLUMN_METADATA...). So the functions
# above only name a target's headers, and at the end of the configuration each distinct list of
# headers and set of compile options builds one precompiled header, in a small target named after
# the first of its users (kobble_precompiled_<t>, one empty unit), which the others reuse; a header
# with a single user stays in it, as does that of a target built only when asked for (the input
# tests: a donor would only add its empty unit).
# GCC uses a precompiled header only where it was built with the same -fPIC, -pthread and other
# options, and with each macro that the command line defines and a header tests (QT_NO_DEBUG,
# GTEST_HAS_PTHREAD) defined alike: the options come from the libraries each user reaches (Qt's
# -fPIC), the macros from those all of them reach. A user GCC cannot give the header fails the
# build (-Werror=invalid-pch) instead of parsing the headers again in every unit. -ffp-contract
# (the audio's) does not part them: a unit's own setting governs the code of the header's inline
# functions.
function(kobble_share_precompiled)
  get_property(targets GLOBAL PROPERTY KOBBLE_PRECOMPILED_TARGETS)
  set(keys)
  foreach(target ${targets})
    get_target_property(headers ${target} KOBBLE_PRECOMPILED_HEADERS)
    get_target_property(options ${target} KOBBLE_PRECOMPILED_OPTIONS)
    get_target_property(reached ${target} KOBBLE_PRECOMPILED_REACH)
    get_target_property(asked ${target} EXCLUDE_FROM_ALL)
    target_compile_options(${target} PRIVATE -Werror=invalid-pch)
    if(asked)
      target_precompile_headers(${target} PRIVATE ${headers})
      continue()
    endif()
    string(MD5 key "${headers}|${options}")
    if(key IN_LIST keys)
      set(shared)
      foreach(lib ${reached_${key}})
        if(lib IN_LIST reached)
          list(APPEND shared ${lib})
        endif()
      endforeach()
      set(reached_${key} ${shared})
    else()
      list(APPEND keys ${key})
      set(headers_${key} ${headers})
      set(options_${key} ${options})
      set(reached_${key} ${reached})
    endif()
    list(APPEND users_${key} ${target})
  endforeach()

  set(unit ${CMAKE_BINARY_DIR}/kobble_precompiled.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "// Builds the precompiled header its target shares.\n")
  foreach(key ${keys})
    list(LENGTH users_${key} count)
    if(count EQUAL 1)
      target_precompile_headers(${users_${key}} PRIVATE ${headers_${key}})
      continue()
    endif()
    list(GET users_${key} 0 first)
    string(REGEX REPLACE "^kobble_" "kobble_precompiled_" donor ${first})
    add_library(${donor} OBJECT EXCLUDE_FROM_ALL ${unit})
    target_compile_options(${donor} PRIVATE ${options_${key}})
    # The include folders and macros of what every user reaches: imported libraries seen here
    # linked, ours (which would otherwise become the donor's dependencies) by their include
    # folders.
    foreach(lib ${reached_${key}})
      if(TARGET ${lib})
        get_target_property(imported ${lib} IMPORTED)
        if(imported)
          target_link_libraries(${donor} PRIVATE ${lib})
        else()
          target_include_directories(${donor} PRIVATE
            $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
        endif()
      endif()
    endforeach()
    target_precompile_headers(${donor} PRIVATE ${headers_${key}})
    # CMake 3.25 looks for a reused header in its user's folder when it generates, and fails unless
    # the file is there already; it writes the content itself.
    set(header ${CMAKE_BINARY_DIR}/CMakeFiles/${donor}.dir/cmake_pch.hxx)
    if(NOT EXISTS ${header})
      file(WRITE ${header} "")
    endif()
    foreach(user ${users_${key}})
      target_precompile_headers(${user} REUSE_FROM ${donor})
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER CALL kobble_share_precompiled)

# At the end of each folder that made targets with precompiled headers, where what they link is
# known and seen (pkg-config's imported libraries are seen only in their folder): the compile
# options each target reaches and the libraries it reaches.
function(kobble_precompiled_options)
  get_property(targets DIRECTORY PROPERTY KOBBLE_PRECOMPILED_HERE)
  foreach(target ${targets})
    kobble_compile_reach(${target} reached)
    get_target_property(options ${target} COMPILE_OPTIONS)
    foreach(lib ${reached})
      get_target_property(more ${lib} INTERFACE_COMPILE_OPTIONS)
      if(more)
        list(APPEND options ${more})
      endif()
    endforeach()
    list(FILTER options EXCLUDE REGEX "^-ffp-contract=")
    list(REMOVE_DUPLICATES options)
    list(SORT options)
    set_target_properties(${target} PROPERTIES KOBBLE_PRECOMPILED_OPTIONS "${options}"
      KOBBLE_PRECOMPILED_REACH "${reached}")
  endforeach()
endfunction()

# The libraries whose usage requirements reach a target's compiles: those it links and those they
# pass on, not those a static library links for its own use ($<LINK_ONLY:...>).
function(kobble_compile_reach target out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(reached)
  while(queue)
    list(POP_FRONT queue item)
    if(TARGET "${item}")
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        set(item ${aliased})
      endif()
      if(NOT item IN_LIST reached)
        list(APPEND reached ${item})
        get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
        if(next)
          list(APPEND queue ${next})
        endif()
      endif()
    endif()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# The test binaries' own code compiles at -Og in the CI build, where the code they test takes -O2
# (CMakeLists.txt). The fixture libraries keep -O2: some share their library's precompiled header.
function(kobble_test_optimisation target)
  target_compile_options(${target} PRIVATE "$<$<CONFIG:CI>:-Og>")
endfunction()

# A test binary: GoogleTest cases registered with CTest, a suite to an entry, run headless.
# Tests compile in batches of four (more where KOBBLE_BATCH_SIZES says): a test file is mostly code
# of its own (each case and assertion), so larger batches save less and make the slowest units
# slower still. Each file's helpers live in `namespace KOBBLE_TEST_UNIT`, a name unique to the file,
# so batched files never clash. Shared fixtures compile on their own.
# UNLISTED makes a binary of tests that already run in another: built only when asked for and
# not known to CTest; it keeps CMake's batches of a count, which its folder sets (the input tests
# come from every module's folders). With KOBBLE_OMIT_INPUT_TESTS the others leave out the input
# tests.
function(kobble_test_binary target)
  cmake_parse_arguments(ARG "UNLISTED" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(ARG_UNLISTED)
    add_executable(${target} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  else()
    if(KOBBLE_OMIT_INPUT_TESTS)
      list(REMOVE_ITEM ARG_SOURCES ${KOBBLE_INPUT_TESTS})
    endif()
    # A module whose tests are all input tests has none left here: the sanitizer stage runs them.
    if(NOT ARG_SOURCES)
      return()
    endif()
    add_executable(${target} ${ARG_SOURCES})
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Each binary tells the tests it skipped (tests/core/fixtures/SkippedTests.cpp), compiled once for all.
  if(NOT TARGET kobble_skipped_tests)
    add_library(kobble_skipped_tests OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tests/core/fixtures/SkippedTests.cpp)
    target_link_libraries(kobble_skipped_tests PRIVATE GTest::gtest)
    kobble_test_optimisation(kobble_skipped_tests)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} kobble_skipped_tests GTest::gtest GTest::gmock GTest::gtest_main)
  kobble_test_optimisation(${target})
  set_target_properties(${target} PROPERTIES UNITY_BUILD_UNIQUE_ID KOBBLE_TEST_UNIT)
  if(ARG_UNLISTED)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
  else()
    kobble_unity_batches(${target} 4)
  endif()
  kobble_precompiled(${target} <gtest/gtest.h> <gmock/gmock.h>)
  foreach(source ${ARG_SOURCES})
    if(source MATCHES "/fixtures/")
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  kobble_test_paths(${target})
  if(NOT ARG_UNLISTED)
    # LABEL names the CTest label of the binary's tests: scripts/test runs the "desktop" ones, which
    # mostly wait on their own desktops, in a pool of their own beside the others (`ctest -L`).
    set(label)
    if(ARG_LABEL)
      set(label LABELS ${ARG_LABEL})
    else()
      set_property(GLOBAL APPEND PROPERTY KOBBLE_UNIT_TESTS ${target})
    endif()
    # One CTest entry per test suite, whose tests share a process (`ctest -R Suite`), and one per
    # test where the suite's file reaches a fixture that a process starts once and keeps: a private
    # bus, sound server or X desktop (cmake/KobbleAddTests.cmake); a process per test costs CPU before
    # its test. A binary whose tests clean such a fixture between them takes its header out of
    # KOBBLE_OWN_PROCESS. A test that makes network namespaces runs as root, in a user namespace of its
    # own when CTest is not.
    set(own_process platform/fixtures/PrivateBus.hpp platform/signals/fixtures/PrivateSoundServer.hpp
                    platform/x11/fixtures/XDesktop.hpp)
    list(JOIN own_process "|" own_process)
    set_target_properties(${target} PROPERTIES KOBBLE_OWN_PROCESS "${own_process}")
    # Qt's offscreen screen is a desktop's size (its own is 800x600), so that windows sized for a
    # desktop fit on it as they do on a user's.
    set(offscreen "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen-screen.json")
    set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    add_custom_command(TARGET ${target} POST_BUILD BYPRODUCTS ${tests_file}
      COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${target}> -D CTEST_FILE=${tests_file}
              -D TEST_LIST=${target}_TESTS -D TESTS_DIR=${PROJECT_SOURCE_DIR}/tests -D BUILD_DIR=${CMAKE_BINARY_DIR}
              "-D OWN_PROCESS=$<TARGET_PROPERTY:${target},KOBBLE_OWN_PROCESS>"
              "-D WRAPPED=$<JOIN:$<TARGET_PROPERTY:${target},KOBBLE_WRAPPED_SUITES>,|>"
              -D AS_ROOT=platform/nearby/fixtures/LanNamespaces.hpp
              -D AS_ROOT_RUNNER=${PROJECT_SOURCE_DIR}/tests/platform/nearby/fixtures/in-user-namespace.sh
              -D TIMEOUT=60 -P ${PROJECT_SOURCE_DIR}/cmake/KobbleAddTests.cmake
      VERBATIM)
    file(WRITE ${include_file}
      "if(EXISTS \"${tests_file}\")\n"
      "  include(\"${tests_file}\")\n"
      "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"${offscreen}\"\n"
      "                       WORKING_DIRECTORY \"${CMAKE_CURRENT_BINARY_DIR}\" ${label})\n"
      "else()\n"
      "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  endif()
endfunction()

# An entry that runs the suites of `binary` that SUITES names (GoogleTest patterns: "Suite",
# "*EdsLive*") through COMMAND, a wrapper that gives them what they need (a private bus, a keyring,
# an environment). The binary's own entries leave those suites out, where each test would only
# skip; here a skip fails the entry, since the wrapper is there so that none does.
#   kobble_wrapped_tests(name binary SUITES suite... COMMAND wrapper...)
function(kobble_wrapped_tests name binary)
  cmake_parse_arguments(ARG "" "" "SUITES;COMMAND" ${ARGN})
  list(TRANSFORM ARG_SUITES APPEND ".*" OUTPUT_VARIABLE filter)
  list(JOIN filter ":" filter)
  add_test(NAME ${name} COMMAND ${ARG_COMMAND} $<TARGET_FILE:${binary}> --gtest_filter=${filter})
  set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "SKIPPED")
  set_property(TARGET ${binary} APPEND PROPERTY KOBBLE_WRAPPED_SUITES ${ARG_SUITES})
endfunction()

# Tests and their fixtures find the bundled content in the sources and write what they make for
# looking at (pictures, sounds) under the build folder.
function(kobble_test_paths target)
  target_compile_definitions(${target} PRIVATE
    KOBBLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KOBBLE_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-artifacts")
endfunction()

# Fixtures of a module's tests that other modules' tests use too, compiled once into
# kobble_<module>_fixtures, which the module's test binary and the others link. FILES are names
# under tests/<module>/fixtures/. BATCHED compiles them in one unit, for fixtures that parse the
# same headers. Call it after the module's kobble_module.
function(kobble_test_fixtures module)
  cmake_parse_arguments(ARG "BATCHED" "" "FILES;LIBS" ${ARGN})
  if(NOT KOBBLE_BUILD_TESTS)
    return()
  endif()
  set(target kobble_${module}_fixtures)
  list(TRANSFORM ARG_FILES PREPEND ${PROJECT_SOURCE_DIR}/tests/${module}/fixtures/)
  add_library(${target} STATIC EXCLUDE_FROM_ALL ${ARG_FILES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  kobble_test_paths(${target})
  if(ARG_BATCHED)
    # kobble_test_binary marked them to compile alone.
    set_source_files_properties(${ARG_FILES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION OFF)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  endif()
  if(TARGET kobble_${module}_tests)
    get_target_property(sources kobble_${module}_tests SOURCES)
    list(REMOVE_ITEM sources ${ARG_FILES})
    set_target_properties(kobble_${module}_tests PROPERTIES SOURCES "${sources}")
    target_link_libraries(kobble_${module}_tests PRIVATE ${target})
  endif()
endfunction()

# The fixtures a module's test binary keeps for itself (tests/<module>/fixtures/ and the fixtures/
# folders below it, in no fixtures library) compile alone (kobble_test_binary); this batches them
# instead, for fixtures that parse much the same headers, with the tests of their folders or, with
# APART, in one unit of their own. EXCEPT names a pattern of files that still compile alone.
function(kobble_batched_own_fixtures module)
  cmake_parse_arguments(ARG "APART" "EXCEPT" "" ${ARGN})
  get_target_property(sources kobble_${module}_tests SOURCES)
  list(FILTER sources INCLUDE REGEX "/tests/${module}/(.+/)?fixtures/[^/]*\\.cpp$")
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCEPT}")
  endif()
  set_source_files_properties(${sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION OFF)
  if(ARG_APART)
    set_source_files_properties(${sources} PROPERTIES UNITY_GROUP own_fixtures)
  endif()
endfunction()

# The development verbs and pictures (`kobble debug ...`) live in `debug/` folders, built only
# into the tests' build.
function(kobble_without_debug_folders list)
  if(NOT KOBBLE_DEBUG_SCENES)
    set(kept ${${list}})
    list(FILTER kept EXCLUDE REGEX "/debug/[^/]*\\.cpp$")
    set(${list} ${kept} PARENT_SCOPE)
  endif()
endfunction()

# One static library per module: every .cpp under src/<module>/ is part of it,
# and every .cpp under tests/<module>/ goes into that module's one test binary.
function(kobble_module name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  kobble_without_debug_folders(sources)
  add_library(kobble_${name} STATIC ${sources})
  add_library(kobble::${name} ALIAS kobble_${name})
  kobble_batched(kobble_${name})
  target_include_directories(kobble_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kobble_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})

  set(test_dir ${PROJECT_SOURCE_DIR}/tests/${name})
  if(KOBBLE_BUILD_TESTS AND EXISTS ${test_dir})
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${test_dir}/*.cpp)
    kobble_without_debug_folders(test_sources)
    if(test_sources)
      kobble_test_binary(kobble_${name}_tests SOURCES ${test_sources} LIBS kobble_${name} ${ARG_PRIVATE_DEPS})
    endif()
  endif()
endfunction()

# The sanitizer stage checks the code that reads outside input; the engines around it compile in
# half the CPU time without AddressSanitizer and UndefinedBehaviorSanitizer. With
# KOBBLE_SANITIZE_INPUT_ONLY, the module's sources under the given folders and the given files
# (code that never reads outside input) move to an object library compiled with -fno-sanitize=all
# after the build's sanitizer flags, and its objects go back into the module's library:
# instrumented and plain objects link together. They compile at -O1: the build's -O0 pays only
# under the sanitizers (scripts/test). Each source keeps to its batch of eight in order, as the
# sanitizer stage has always batched it, so no two files meet in a batch that never met before.
# Call it after the module's source properties are set.
function(kobble_unsanitized module)
  if(NOT KOBBLE_SANITIZE_INPUT_ONLY)
    return()
  endif()
  set(target kobble_${module})
  get_target_property(sources ${target} SOURCES)
  set(batch_index 0)
  foreach(source ${sources})
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT alone)
      math(EXPR batch "${batch_index} / 8")
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP batch_${batch})
      math(EXPR batch_index "${batch_index} + 1")
    endif()
  endforeach()

  list(JOIN ARGN "|" folders)
  set(plain ${sources})
  list(FILTER plain INCLUDE REGEX "/src/${module}/(${folders})(/|$)")
  list(FILTER sources EXCLUDE REGEX "/src/${module}/(${folders})(/|$)")
  set_target_properties(${target} PROPERTIES SOURCES "${sources}")
  add_library(${target}_unsanitized OBJECT ${plain})
  set_target_properties(${target} ${target}_unsanitized PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(deps ${target} LINK_LIBRARIES)
  target_link_libraries(${target}_unsanitized PRIVATE ${deps})
  # They see the string classes declared compiled too, so that no plain copy of a member of theirs
  # stands in for the instrumented one at the link.
  target_compile_options(${target}_unsanitized PRIVATE -O1 -fno-sanitize=all
    -include ${PROJECT_SOURCE_DIR}/src/core/StringInstances.hpp)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_unsanitized>)
endfunction()

# The sanitizer stage builds only the input tests and the fuzz harnesses, which reach few of the
# engines. With KOBBLE_SANITIZE_INPUT_ONLY, the module's sources under the given folders and the
# given files are not compiled at all, but for the KEEP paths under them (folders ending in "/" or
# files) that the readers call. A source left out that a test or harness comes to need fails the sanitizer stage's
# link, naming it: it then joins KEEP. Call it before kobble_unsanitized.
function(kobble_unreached module)
  cmake_parse_arguments(ARG "" "" "KEEP" ${ARGN})
  if(NOT KOBBLE_SANITIZE_INPUT_ONLY)
    return()
  endif()
  set(target kobble_${module})
  get_target_property(sources ${target} SOURCES)
  list(JOIN ARG_UNPARSED_ARGUMENTS "|" folders)
  set(left_out ${sources})
  list(FILTER left_out INCLUDE REGEX "/src/${module}/(${folders})(/|$)")
  if(ARG_KEEP)
    list(JOIN ARG_KEEP "|" kept)
    list(FILTER left_out EXCLUDE REGEX "/src/${module}/(${kept})")
  endif()
  if(left_out)
    list(REMOVE_ITEM sources ${left_out})
    set_target_properties(${target} PROPERTIES SOURCES "${sources}")
  endif()
endfunction()

# A sub-folder that needs more than its module (a sound system, pictures) or that a lower layer
# needs without the rest of the module becomes a small library of its own,
# kobble_<module>_<part>, with its own tests from tests/<module>/<part>/. Call it after the
# module's kobble_module.
function(kobble_module_part module part)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  foreach(target kobble_${module} kobble_${module}_tests)
    if(TARGET ${target})
      get_target_property(sources ${target} SOURCES)
      list(FILTER sources EXCLUDE REGEX "/(src|tests)/${module}/${part}/")
      set_target_properties(${target} PROPERTIES SOURCES "${sources}")
    endif()
  endforeach()

  file(GLOB part_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${module}/${part}/*.cpp)
  add_library(kobble_${module}_${part} STATIC ${part_sources})
  add_library(kobble::${module}_${part} ALIAS kobble_${module}_${part})
  kobble_batched(kobble_${module}_${part})
  target_include_directories(kobble_${module}_${part} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kobble_${module}_${part} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})

  file(GLOB test_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${module}/${part}/*.cpp)
  if(KOBBLE_BUILD_TESTS AND test_sources)
    kobble_test_binary(kobble_${module}_${part}_tests SOURCES ${test_sources} LIBS kobble_${module}_${part})
  endif()
endfunction()
