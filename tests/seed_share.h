// Which seeds a test generated from seeds runs. Natively (`make test`) every one; under the
// address sanitizer (`make ubsan`), which runs them several times slower, every fourth: what it
// looks for are memory faults on the code paths, which a share of the seeds takes as well, and
// the models are checked on every seed natively. A seed named by the test's own variable
// (ZV_GEN_SEED, ZV_LADDER_SEED) runs alone in either build.
#pragma once

#include <string>

#include "under_asan.h"

namespace seedshare {

#ifdef ZV_UNDER_ASAN
inline constexpr unsigned kStride = 4;
#else
inline constexpr unsigned kStride = 1;
#endif

// Whether seed (from 1 on) runs: the one named by `only` when it is set, else seeds 1,
// 1 + kStride, 1 + 2 kStride, ...
inline bool Runs(unsigned seed, const char* only) {
    if (only) return std::to_string(seed) == only;
    return (seed - 1) % kStride == 0;
}

}  // namespace seedshare
