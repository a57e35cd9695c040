# Helpers that keep the per-folder CMake files short.
#
# qx_library(name SOURCES file... DEPS ...): a static library from the listed sources (an interface library while
# the list is empty, so a folder can be declared before it holds code).
function(qx_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    if(ARG_SOURCES)
        add_library(${name} STATIC ${ARG_SOURCES})
        target_link_libraries(${name} PUBLIC qx_options ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE qx_options ${ARG_DEPS})
    endif()
endfunction()

# qx_test(name SOURCES ... LIBS ... [GUI] [SERIAL]): a GoogleTest program run by ctest under Wine.
# SERIAL programs move the cursor, inject input, read the screen or take the foreground window, and never run
# beside another one.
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
