// The dispatch entries of the GRAFCET elements. Link lines and bars have no family: the wire
// pass draws them in the letters the charts' marking gives them (chart.h).
#include <cstdint>

#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/grafcet/action.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/chart.h"
#include "families/grafcet/receptivity.h"
#include "families/grafcet/sequence_index.h"
#include "families/registry.h"
#include "model/view.h"
#include "platform/program_state.h"

void grafcet::KeyTableMembers() {
    static bool keyed = false;
    ZV_PROGRAM_STATE(keyed);
    if (keyed) return;
    keyed = true;
    using FI = FamilyIndex;
    // The sequence index: where transitions and lines end, and the nets of the lines.
    FI::KeyOn(CT_GRAFCET_TRANSITION, CT_GRAFCET_TRANSITION, FI::kKeyEnds);
    FI::KeyOn(CT_GRAFCET_AND_DIVERGENCE, CT_GRAFCET_LINK, FI::kKeyEnds | FI::kKeyNet);
    FI::KeyOn(CT_GRAFCET_AND_BAR, CT_GRAFCET_AND_BAR, FI::kKeyEnds | FI::kKeyNet);
    // The attachments: an action's condition.
    FI::KeyOn(CT_GRAFCET_ACTION, CT_GRAFCET_ACTION, FI::kKeyContent);
    // The receptivities' labels: pneumatic actuators, the electric actuator, the input
    // exchange block.
    const std::uint32_t labels = FI::kKeyTexts(1, 9) | FI::kKeyParams(1, 9);
    FI::KeyOn(CT_CYLINDER_SINGLE_ACTING, CT_SUCTION_CUP, labels);
    FI::KeyOn(CT_ELECTRIC_ACTUATOR, CT_ELECTRIC_ACTUATOR, labels);
    FI::KeyOn(CT_IO_EXCHANGE_IN, CT_IO_EXCHANGE_IN, labels);
}

void RegisterGrafcetFamilies(FamilyTable& table) {
    table.Add(CT_GRAFCET_INITIAL_STEP, PaintGrafcetInitialStep);
    table.Add(CT_GRAFCET_STEP, PaintGrafcetStep);
    table.Add(CT_GRAFCET_TRANSITION, PaintGrafcetTransition);
    table.Add(CT_GRAFCET_INPUT_LINK, PaintGrafcetInputLink);
    table.Add(CT_GRAFCET_OUTPUT_LINK, PaintGrafcetOutputLink);
    table.Add(CT_GRAFCET_MACRO_STEP, PaintGrafcetMacroStep);
    RegisterGrafcetActions(table);
    FamilyIndex::RegisterHooks();
    grafcet::KeyTableMembers();

    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    // Every run starts with nothing kept; the charts evolve with the ticks.
    for (auto* list : {&GetSimulationHooks().afterReset, &GetSimulationHooks().onStop})
        list->push_back(grafcet::ForgetChartRun);
    GetSimulationHooks().onTick.push_back(grafcet::ChartTick);
    GetSimulationHooks().beforeSweep.rest.push_back(grafcet::ChartBeforeSweep);
    grafcet::KeepChartMarking();
    grafcet::KeepReceptivityEdges();
    // Simulate: the initial steps hold the token from the start.
    GetSimulationHooks().startSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (type == CT_GRAFCET_INITIAL_STEP) v.m_nState[i] = 1;
        else if (type >= CT_GRAFCET_STEP && type <= CT_GRAFCET_AND_BAR) v.m_nState[i] = 0;
    });
}
