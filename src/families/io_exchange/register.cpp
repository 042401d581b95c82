// The exchange blocks' entries in the dispatch table and their Simulate step.
#include "engine/simulation.h"
#include "families/io_exchange/io_exchange.h"
#include "families/io_exchange/record.h"
#include "families/registry.h"
#include "platform/program_state.h"

void RegisterIoExchangeFamilies(FamilyTable& table) {
    table.Add(CT_IO_EXCHANGE_IN, PaintIoExchangeIn);
    table.Add(CT_IO_EXCHANGE_OUT, PaintIoExchangeOut);
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    // Simulate: no record of an earlier run, of either program, survives into the new one.
    GetSimulationHooks().afterReset.push_back([](CZentorvikView& v) { ioxchg::StartExchange(v); });
}
