# pg_module(NAME DIR DEPS ... [EXCLUDE files...]): a static library of every .cpp directly in DIR
# (subfolders are their own modules).
function(pg_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  foreach(ex IN LISTS M_EXCLUDE)
    list(REMOVE_ITEM srcs "${CMAKE_SOURCE_DIR}/${dir}/${ex}")
  endforeach()
  if(NOT srcs)
    # A folder without sources yet still stands in the dependency graph as a library.
    set(stub "${CMAKE_BINARY_DIR}/stubs/${name}.cpp")
    file(WRITE "${stub}" "// ${dir} has no sources yet\n")
    set(srcs "${stub}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# pg_test(NAME DIR DEPS ...): one GoogleTest program of every .cpp in tests/DIR, run through CTest.
function(pg_test name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} pg_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                       PROPERTIES ENVIRONMENT "PG_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                       DISCOVERY_TIMEOUT 60)
endfunction()
