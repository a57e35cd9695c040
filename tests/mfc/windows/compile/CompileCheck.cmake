# Runs the compiler without linking: the placeholder headers must compile alone, HandlerSignature.cpp must compile
# as it is (its first include also shows that mfc/afxwin.h compiles alone), and with QX_WRONG every wrong handler
# must be refused with a conversion error in its thunk.
# Variables: CXX (compiler), SOURCE_DIR (repository root), SNIPPET (HandlerSignature.cpp), HANDLERS (|-separated
# names of the handlers QX_WRONG gets wrong), DEFINES (|-separated compile definitions of the project).
string(REPLACE "|" ";" defines "${DEFINES}")
string(REPLACE "|" ";" handlers "${HANDLERS}")
set(flags -std=c++17 -fsyntax-only -Wall -Wextra -Werror -I${SOURCE_DIR})
foreach(def ${defines})
    list(APPEND flags -D${def})
endforeach()

set(failures "")
foreach(header afxole.h afxprint.h)
    execute_process(COMMAND ${CXX} ${flags} -x c++ -include mfc/${header} /dev/null
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        string(APPEND failures "mfc/${header} does not compile alone:\n${err}\n")
    endif()
endforeach()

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
message(STATUS "headers compile alone; right handlers compile; each wrong handler is refused")
