// Which seeds a test generated from seeds runs, and which cases of a test's long list of like
// cases (slot orders, fixture sheets, schedules). Natively (`make test`) every one; under the
// address sanitizer (`make ubsan`), which runs them several times slower, every eighth: what it
// looks for are memory faults on the code paths, which a share of the cases takes as well, and
// every case is checked natively. A seed named by the test's own variable (ZV_GEN_SEED,
// ZV_LADDER_SEED) runs alone in either build.
#pragma once

#include <cstddef>
#include <string>

#include "under_asan.h"

namespace seedshare {

#ifdef ZV_UNDER_ASAN
inline constexpr unsigned kStride = 8;
#else
inline constexpr unsigned kStride = 1;
#endif

// Whether seed (from 1 on) runs: the one named by `only` when it is set, else seeds 1,
// 1 + kStride, 1 + 2 kStride, ...
inline bool Runs(unsigned seed, const char* only) {
    if (only) return std::to_string(seed) == only;
    return (seed - 1) % kStride == 0;
}

// Whether the case numbered k (from 0) of a list of like cases runs: 0, kStride, 2 kStride, ...
inline bool CaseRuns(std::size_t k) { return k % kStride == 0; }

// How many of `count` like cases, run from the first on, a test runs: all of them natively, a
// kStride-th share, and at least `least`, under the address sanitizer.
inline int CasesRun(int count, int least) {
    const int share = (count + static_cast<int>(kStride) - 1) / static_cast<int>(kStride);
    return count < least ? count : share < least ? least : share;
}

}  // namespace seedshare
