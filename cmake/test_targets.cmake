# How every test folder declares its tests. CHANGEGEAR_TEST_DATA, the folder of golden reports, is
# known to every test as a string macro of the same name. A test folder mirrors the library it
# tests, and its tests are named after it ("chart.", "draw.", ...).

# changegear_gtest(TARGET PREFIX SOURCES src... LIBRARIES lib...)
# A GoogleTest program whose tests CTest knows one by one, as PREFIX.Suite.Test.
function(changegear_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "SOURCES;LIBRARIES")
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE CHANGEGEAR_TEST_DATA="${CHANGEGEAR_TEST_DATA}")
    gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}." DISCOVERY_TIMEOUT 60)
endfunction()

# changegear_qt_test(TARGET NAME test-name SOURCES src... LIBRARIES lib... [TIMEOUT s])
# A Qt Test program (moc run on its sources) that CTest runs as NAME on the offscreen platform.
function(changegear_qt_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;TIMEOUT" "SOURCES;LIBRARIES")
    add_executable(${target} ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} Qt6::Test)
    target_compile_definitions(${target} PRIVATE CHANGEGEAR_TEST_DATA="${CHANGEGEAR_TEST_DATA}")
    if(arg_NAME)
        changegear_offscreen_test(${arg_NAME} COMMAND ${target} TIMEOUT ${arg_TIMEOUT})
    endif()
endfunction()

# changegear_offscreen_test(NAME COMMAND command... [ENVIRONMENT var=value...] [TIMEOUT s])
# A test of the window on the offscreen platform, with no default printer whatever the machine
# has set up: CUPS_SERVER points at a socket that does not exist, and PRINTER and LPDEST, which
# would name one regardless, are cleared.
function(changegear_offscreen_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "COMMAND;ENVIRONMENT")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    set(environment QT_QPA_PLATFORM=offscreen CUPS_SERVER=/nonexistent/changegear-test/cups.sock
        ${arg_ENVIRONMENT})
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${environment}"
        ENVIRONMENT_MODIFICATION "PRINTER=unset:;LPDEST=unset:"
        TIMEOUT ${arg_TIMEOUT})
endfunction()

# changegear_cli_test(NAME EXIT status [STDIN file] [STDOUT golden | STDOUT_REGEX re]
#                     [STDERR_REGEX re] [ARGS arguments...])
# changegear-cli run once as test NAME: its exit status, its standard output byte for byte or by
# a regex, and its standard error (see tests/support/check_cli.cmake).
function(changegear_cli_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXIT;STDIN;STDOUT;STDOUT_REGEX;STDERR_REGEX" "ARGS")
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND}
            -DCLI=$<TARGET_FILE:changegear-cli> -DNAME=${name} -DEXPECT_EXIT=${arg_EXIT}
            -DSTDIN=${arg_STDIN} -DSTDOUT_GOLDEN=${arg_STDOUT}
            -DSTDOUT_REGEX=${arg_STDOUT_REGEX} -DSTDERR_REGEX=${arg_STDERR_REGEX}
            -P ${PROJECT_SOURCE_DIR}/tests/support/check_cli.cmake -- ${arg_ARGS})
endfunction()

# changegear_json_test(NAME EXIT status FILTER jq-filter [ARGS arguments...])
# changegear-cli run once as test NAME: its exit status, and a jq filter that must be true on its
# standard output read as JSON. A filter cannot hold ";" (CMake splits lists there).
function(changegear_json_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXIT;FILTER" "ARGS")
    add_test(NAME ${name}
        COMMAND sh ${PROJECT_SOURCE_DIR}/tests/support/check_json.sh $<TARGET_FILE:changegear-cli>
            ${arg_EXIT} ${arg_FILTER} ${arg_ARGS})
endfunction()

# changegear_sha256_test(NAME HASH ARGS...)
# The runner's standard output for ARGS is the document whose SHA-256 is HASH: big documents byte
# for byte, such as the data formats written while the run goes, which must not differ from the
# document made whole.
function(changegear_sha256_test name hash)
    add_test(NAME ${name}
        COMMAND sh -c "\"$0\" \"$@\" | sha256sum | grep -qx \"${hash}  -\""
            $<TARGET_FILE:changegear-cli> ${ARGN})
endfunction()
