/*
 * Counts CacheThere calls in a static that internal linkage keeps private.
 */
#include "program_state_fixture.h"

namespace {
int& Cache() {
    static int cache = 0;
    return cache;
}
}  // namespace

int statefixture::CacheThere() { return ++Cache(); }
