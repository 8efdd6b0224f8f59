# Helpers that turn folders into targets, so that adding a source file never needs a CMake edit.

# mosaro_library(NAME FOLDER [EXCLUDE files...]): a static library of every .cpp below FOLDER.
# An empty folder still yields a library (of one generated empty file) so later targets can link it.
function(mosaro_library name folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${excluded})
  endforeach()
  if(NOT sources)
    set(placeholder ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
    file(WRITE ${placeholder} "// ${folder}/ has no sources yet.\n")
    set(sources ${placeholder})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PRIVATE mosaro_warnings)
endfunction()

# mosaro_test_binary(NAME FOLDER LIBS...): one GoogleTest binary of every .cpp below tests/FOLDER,
# each test registered with CTest.
function(mosaro_test_binary name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main mosaro_warnings)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE MOSARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;MOSARO_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
