#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calc/utf.h"

// Stops the run with `what` when a property of the code under test does not hold. Aborting is
// what libFuzzer and the corpus replay both recognise as a failure, whatever the compiler.
inline void fuzzCheck(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
}

// Checks that an error line of the runner reads as one line: no control characters, valid UTF-8.
inline void fuzzCheckErrorLine(std::string_view error) {
    for (const char c : error)
        fuzzCheck(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
                  "the error is one line without control characters");
    fuzzCheck(calc::utf8ToUtf16(error).has_value(), "the error is valid UTF-8");
}
