#pragma once
// A step of a benchmark's setup that must succeed: a bench on a half-made
// database would time nothing worth reporting.
#include <cstdio>
#include <cstdlib>

namespace bench {

inline void must(bool done) {
    if (done) return;
    std::fprintf(stderr, "bench: a setup statement failed\n");
    std::exit(1);
}

}  // namespace bench
