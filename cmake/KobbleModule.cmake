# One static library per module: every .cpp under src/<module>/ is part of it,
# and every .cpp under tests/<module>/ goes into that module's one test binary.
function(kobble_module name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(kobble_${name} STATIC ${sources})
  add_library(kobble::${name} ALIAS kobble_${name})
  target_include_directories(kobble_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kobble_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})

  set(test_dir ${PROJECT_SOURCE_DIR}/tests/${name})
  if(KOBBLE_BUILD_TESTS AND EXISTS ${test_dir})
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${test_dir}/*.cpp)
    if(test_sources)
      add_executable(kobble_${name}_tests ${test_sources})
      target_include_directories(kobble_${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      target_link_libraries(kobble_${name}_tests PRIVATE kobble_${name} ${ARG_PRIVATE_DEPS}
                            GTest::gtest GTest::gmock GTest::gtest_main)
      # Tests compile in batches; each file's helpers live in `namespace KOBBLE_TEST_UNIT`, a name
      # unique to the file, so batched files never clash. Shared fixtures compile on their own.
      set_target_properties(kobble_${name}_tests PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8 UNITY_BUILD_UNIQUE_ID KOBBLE_TEST_UNIT)
      foreach(source ${test_sources})
        if(source MATCHES "/fixtures/")
          set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
      target_compile_definitions(kobble_${name}_tests PRIVATE
        KOBBLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        KOBBLE_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-artifacts")
      gtest_discover_tests(kobble_${name}_tests DISCOVERY_TIMEOUT 60
                           PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
endfunction()
