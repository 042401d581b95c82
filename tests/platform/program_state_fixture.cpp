/*
 * Holds kept and unkept variables side by side; a ZV_PROGRAM_STATE line inside a function runs
 * only when that function is called, so NeverCalled leaves its flag unregistered until then.
 */
#include "program_state_fixture.h"

#include <string>
#include <vector>

#include "platform/program_state.h"

namespace statefixture {

int g_unkept = 0;
int g_kept = 0;
ZV_PROGRAM_STATE(g_kept);

int Register() {
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    static int calls = 0;
    hooked = true;
    return ++calls + g_unkept + g_kept;
}

int NeverCalled() {
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    static int calls = 0;
    hooked = true;
    return ++calls;
}

}  // namespace statefixture

namespace {
int& Cache() {
    static int cache = 0;
    return cache;
}
}  // namespace

namespace {
int lastCount = 0;
thread_local int threadCount = 0;
const std::vector<int> kSteps = {1, 2, 3};
const std::string kLabel = std::string("tally ") + "count";
}  // namespace

static int counted = 0;
int statefixture::Tally::total = 0;

// In one thread, the first call stores 1 + 0 and returns 0 + 11, the second stores 2 + 1 and
// returns 1 + 11.
int statefixture::Count() {
    const int before = lastCount;
    lastCount = ++counted + threadCount++ % 2;
    Tally::total += kSteps[0];
    return before + static_cast<int>(kLabel.size());
}

int statefixture::CacheHere() { return ++Cache(); }
