#include "program_state_fixture.h"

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

int statefixture::CacheHere() { return ++Cache(); }
