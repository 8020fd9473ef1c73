#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant inside a fuzz target: say which, then abort, so
// libFuzzer keeps the input that did it as a crash.
#define FUZZ_CHECK(condition, what)                                                        \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "invariant broken at %s:%d: %s\n", __FILE__, __LINE__,    \
                         what);                                                            \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)
