// The dispatch entries of the GRAFCET elements. Link lines and bars have no family: the wire
// pass draws them in the letters the charts' marking gives them (chart.h).
#include <cstdint>

#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/grafcet/action.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/chart.h"
#include "families/grafcet/sequence_index.h"
#include "families/registry.h"
#include "model/view.h"

void grafcet::KeyTableMembers() {
    static const bool keyed = [] {
        using FI = FamilyIndex;
        // The sequence index: where transitions and lines end, and the nets of the lines.
        FI::KeyOn(kTransition, kTransition, FI::kKeyEnds);
        FI::KeyOn(kAndDivergence, kLink, FI::kKeyEnds | FI::kKeyNet);
        FI::KeyOn(kAndBar, kAndBar, FI::kKeyEnds | FI::kKeyNet);
        // The attachments: an action's condition.
        FI::KeyOn(10103, 10103, FI::kKeyContent);
        // The receptivities' labels: pneumatic actuators, the electric actuator, the input
        // exchange block.
        const std::uint32_t labels = FI::kKeyTexts(1, 9) | FI::kKeyParams(1, 9);
        FI::KeyOn(10500, 10507, labels);
        FI::KeyOn(10550, 10550, labels);
        FI::KeyOn(10200, 10200, labels);
        return true;
    }();
    (void)keyed;
}

void RegisterGrafcetFamilies(FamilyTable& table) {
    table.Add(grafcet::kInitialStep, PaintGrafcetInitialStep);
    table.Add(grafcet::kStep, PaintGrafcetStep);
    table.Add(grafcet::kTransition, PaintGrafcetTransition);
    table.Add(grafcet::kInputLink, PaintGrafcetInputLink);
    table.Add(grafcet::kOutputLink, PaintGrafcetOutputLink);
    table.Add(grafcet::kMacroStep, PaintGrafcetMacroStep);
    RegisterGrafcetActions(table);
    FamilyIndex::RegisterHooks();
    grafcet::KeyTableMembers();

    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // Every run starts with nothing kept; the charts evolve with the ticks.
    for (auto* list : {&GetSimulationHooks().afterReset, &GetSimulationHooks().onStop})
        list->push_back(grafcet::ForgetChartRun);
    GetSimulationHooks().onTick.push_back(grafcet::ChartTick);
    GetSimulationHooks().beforeSweep.push_back(grafcet::ChartBeforeSweep);
    // Simulate: the initial steps hold the token from the start.
    GetSimulationHooks().startSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (type == grafcet::kInitialStep) v.m_nState[i] = 1;
        else if (type >= 10101 && type <= 10112) v.m_nState[i] = 0;
    });
}
