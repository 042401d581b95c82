#include "families/plc/plc_exchange.h"
#include "platform/program_state.h"

namespace {
PlcExchange g_default;
PlcExchange* g_current = nullptr;
ZV_PROGRAM_STATE(g_current);
}  // namespace

PlcExchange& CurrentPlcExchange() { return g_current ? *g_current : g_default; }

PlcExchange* SetPlcExchange(PlcExchange* exchange) {
    PlcExchange* old = g_current;
    g_current = exchange;
    return old;
}
