# One static library per subsystem folder: every .cpp below the folder belongs to it, so adding a
# file never means editing a list, and two subsystems grow side by side without touching one file.
# A child folder with a CMakeLists.txt of its own is a library of its own and is left out.
function(skelvane_module target)
  skelvane_device_module(${target} ${ARGN})
  if(TARGET ${target})
    set_property(GLOBAL APPEND PROPERTY SKELVANE_LIBRARIES ${target})
  endif()
endfunction()

# The same, for a device backend (window, GL, sound card): left out of `skelvane_all`, so headless
# executables never link a device library; the windowed ones name the backends they use.
function(skelvane_device_module target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_libraries CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(own ${own_libraries})
    get_filename_component(own_folder ${own} DIRECTORY)
    foreach(source ${sources})
      string(FIND "${source}" "${own_folder}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endforeach()
  if(NOT sources)
    return()  # a folder still being started holds no sources yet
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# One test executable per folder of tests/, each test case registered with CTest.
function(skelvane_tests target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock skelvane_test_main)
  target_compile_definitions(${target} PRIVATE
    SKELVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SKELVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Parameterised cases are named by their generator (or index), never by a dump of their value.
  # Each test is labelled with its executable, so a run can pick or skip one (ctest -L / -LE).
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300 LABELS ${target})
endfunction()

# Every child folder that has a CMakeLists.txt of its own.
macro(skelvane_add_subdirectories)
  file(GLOB _skelvane_children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _skelvane_children)
  foreach(_child ${_skelvane_children})
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()
