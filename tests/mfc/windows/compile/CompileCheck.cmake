# Runs the compiler without linking: HandlerSignature.cpp must compile as it is, and with QX_WRONG every wrong
# handler must be refused with a conversion error in its thunk. (That every header compiles alone is checked by the
# generated units of tests/build.)
# Variables: CXX (compiler), SOURCE_DIR (repository root), SNIPPET (HandlerSignature.cpp), HANDLERS (|-separated
# names of the handlers QX_WRONG gets wrong), DEFINES (|-separated compile definitions of the project).
string(REPLACE "|" ";" defines "${DEFINES}")
string(REPLACE "|" ";" handlers "${HANDLERS}")
set(flags -std=c++17 -fsyntax-only -Wall -Wextra -Werror -I${SOURCE_DIR})
foreach(def ${defines})
    list(APPEND flags -D${def})
endforeach()

set(failures "")
execute_process(COMMAND ${CXX} ${flags} ${SNIPPET} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    string(APPEND failures "the map with the right signatures does not compile:\n${err}\n")
endif()

execute_process(COMMAND ${CXX} ${flags} -DQX_WRONG ${SNIPPET} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
    string(APPEND failures "the map with wrong signatures compiled\n")
else()
    foreach(handler ${handlers})
        # gcc names the handler in the thunk instantiation that failed: "... pmf = &CCheckWnd::OnSize; ...".
        if(NOT err MATCHES "pmf = &CCheckWnd::${handler}[];]")
            string(APPEND failures "the wrong handler ${handler} was not refused by its thunk\n")
        endif()
    endforeach()
    string(REGEX MATCHALL "cannot convert" conversions "${err}")
    list(LENGTH conversions count)
    list(LENGTH handlers expected)
    if(NOT count EQUAL expected)
        string(APPEND failures "expected ${expected} conversion errors, got ${count}:\n${err}\n")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "right handlers compile; each wrong handler is refused")
