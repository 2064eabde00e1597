#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run with `what` when a property of the code under test does not hold. Aborting is
// what libFuzzer and the corpus replay both recognise as a failure, whatever the compiler.
inline void fuzzCheck(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
}
