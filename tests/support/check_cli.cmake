# Runs changegear-cli once and checks its exit status, standard output and standard error.
#
#   cmake -DCLI=program -DNAME=name -DEXPECT_EXIT=status [-DSTDIN=file]
#         [-DSTDOUT_GOLDEN=file | -DSTDOUT_REGEX=re] [-DSTDERR_REGEX=re]
#         -P check_cli.cmake -- ARGS...
#
# Standard output must equal the golden file byte for byte, or match the regex; with neither it
# must be empty (bad input runs nothing). Standard error must be one line, ended by a line feed,
# whose text matches the regex; with none it must be empty.

set(args "")
set(seen_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(seen_separator)
        list(APPEND args "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(seen_separator TRUE)
    endif()
endforeach()

set(stdin_option "")
if(STDIN)
    set(stdin_option INPUT_FILE "${STDIN}")
endif()
set(actual "${CMAKE_CURRENT_BINARY_DIR}/${NAME}.stdout")
execute_process(COMMAND "${CLI}" ${args} ${stdin_option}
    OUTPUT_FILE "${actual}" ERROR_VARIABLE stderr RESULT_VARIABLE status)
file(READ "${actual}" stdout)

set(failures "")
if(NOT status STREQUAL EXPECT_EXIT)
    string(APPEND failures "exit status ${status}, expected ${EXPECT_EXIT}\n")
endif()
if(STDOUT_GOLDEN)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${actual}" "${STDOUT_GOLDEN}"
        RESULT_VARIABLE differs)
    if(differs)
        string(APPEND failures "standard output differs from ${STDOUT_GOLDEN}\n")
    endif()
elseif(STDOUT_REGEX)
    if(NOT stdout MATCHES "${STDOUT_REGEX}")
        string(APPEND failures "standard output does not match \"${STDOUT_REGEX}\"\n")
    endif()
elseif(NOT stdout STREQUAL "")
    string(APPEND failures "standard output is not empty\n")
endif()
if(STDERR_REGEX)
    string(REGEX REPLACE "\n$" "" stderr_line "${stderr}")
    if(NOT stderr MATCHES "^[^\n]*\n$" OR NOT stderr_line MATCHES "${STDERR_REGEX}")
        string(APPEND failures "standard error is not one line matching \"${STDERR_REGEX}\"\n")
    endif()
elseif(NOT stderr STREQUAL "")
    string(APPEND failures "standard error is not empty\n")
endif()

if(failures)
    list(JOIN args " " shown_args)
    message(FATAL_ERROR "changegear-cli ${shown_args}\n${failures}"
        "--- standard output ---\n${stdout}\n--- standard error ---\n${stderr}")
endif()
