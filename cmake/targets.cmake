# How a directory becomes targets. Its listing is the source list: *_test.cpp are its tests, main.cpp and *_main.cpp
# start executables, and every other .cpp belongs to its library.

# Everything an installation needs, and nothing else.
set(JC_BIN ${PROJECT_BINARY_DIR}/bin)

# jc_tests(NAME LIBRARY...): the directory's *_test.cpp files as the executable NAME_test.
function(jc_tests name)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS *_test.cpp)
  if(NOT JC_TESTS OR NOT tests)
    return()
  endif()
  include(GoogleTest)
  add_executable(${name}_test ${tests})
  target_link_libraries(${name}_test PRIVATE ${ARGN} test_support GTest::gtest_main)
  gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# jc_library(NAME LIBRARY...): the directory as a library that stands on the given ones, with its tests.
function(jc_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "(_test|[/_]main)\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  jc_tests(${name} ${name})
endfunction()

# jc_executable(NAME MAIN LIBRARY): an executable of the installation.
function(jc_executable name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${JC_BIN})
  set_property(GLOBAL APPEND PROPERTY JC_EXECUTABLES ${name})
endfunction()

# jc_program(NAME LIBRARY): a data-entry program with its library, help files and tests.
function(jc_program name layer)
  string(TOLOWER ${name} library)
  jc_library(${library} ${layer})
  jc_executable(${name} main.cpp ${library})
  set_property(GLOBAL APPEND PROPERTY JC_PROGRAM_LIBRARIES ${library})
  file(GLOB help_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.HLP)
  foreach(help_file IN LISTS help_files)
    configure_file(${help_file} ${JC_BIN}/${help_file} COPYONLY)
  endforeach()
endfunction()
