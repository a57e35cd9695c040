# Helpers that keep the per-folder CMake files short.
#
# qx_library(name DIR dir [EXCLUDE file...] DEPS ...): a static library from every .cpp under `dir` but the
# excluded ones (an interface library while the folder holds no sources yet).
function(qx_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    foreach(excluded ${ARG_EXCLUDE})
        list(REMOVE_ITEM srcs ${ARG_DIR}/${excluded})
    endforeach()
    if(srcs)
        add_library(${name} STATIC ${srcs})
        target_link_libraries(${name} PUBLIC qx_options ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE qx_options ${ARG_DEPS})
    endif()
endfunction()

# qx_test(name SOURCES ... LIBS ... [GUI] [SERIAL]): a GoogleTest program run by ctest under Wine.
# SERIAL programs inject input or take the foreground window and never run beside another one.
function(qx_test name)
    cmake_parse_arguments(ARG "GUI;SERIAL" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE qx_test_support ${ARG_LIBS})
    if(ARG_GUI)
        target_link_options(${name} PRIVATE -mwindows -mconsole)
    endif()
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_SERIAL)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop_input)
    endif()
endfunction()
