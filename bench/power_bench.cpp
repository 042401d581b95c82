// Simulation ticks of the 999-slot sheets of the power family (supplies, converters, fuses,
// terminals, connection dots and wires) and of the protective devices (each device type with its
// supply and wires): one timer tick (letter reset) and the paint that evaluates its eight
// passes, on a device context that draws nothing (the headless simulation) and on one that
// takes every primitive (what a window's paint works out). Reports ticks per second.
#include <benchmark/benchmark.h>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/window.h"
#include "sheet_fixture.h"

namespace {

template <class DC>
void RunSheet(benchmark::State& state, const char* file) {
    CZentorvikDoc doc;
    doc.m_dZoom = 3;
    doc.m_bGrid = 0;
    CZentorvikView view;
    view.SetDocument(&doc);
    HeadlessWindow window({0, 0, 1600, 1000});
    view.SetWindow(&window);
    if (!view.ParseSchematicText(DataSheetText(file))) {
        state.SkipWithError("the sheet in tests/data could not be read");
        return;
    }
    g_bSplashShown = 1;
    DC dc;
    window.SetPainter(&view, &dc);
    view.OnModeSimulate();

    for (auto _ : state) {
        view.OnTimer(1);
        view.OnDraw(dc);
    }
    window.SetPainter(nullptr, nullptr);
    if (view.m_bSimulating != 1) state.SkipWithError("the simulation stopped");
    state.counters["slots"] = view.m_nCount;
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Headless: the context draws nothing.
void BM_PowerSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "power_bench_999.cad"); }
BENCHMARK(BM_PowerSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Every primitive worked out and handed to the context.
void BM_PowerSheetTickDrawing(benchmark::State& state) { RunSheet<DrawingSink>(state, "power_bench_999.cad"); }
BENCHMARK(BM_PowerSheetTickDrawing)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_ProtectionSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "protection_bench_999.cad"); }
BENCHMARK(BM_ProtectionSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_ContactsSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "contacts_bench_999.cad"); }
BENCHMARK(BM_ContactsSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Coils, pilot lights (with their lamp passes) and sounders, fed or through contacts.
void BM_CoilsSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "coils_bench_999.cad"); }
BENCHMARK(BM_CoilsSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_TimersSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "timers_bench_999.cad"); }
BENCHMARK(BM_TimersSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Sensors of every wiring and layout, photoelectric barriers and phase relays with contacts.
void BM_SensorsSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "sensors_bench_999.cad"); }
BENCHMARK(BM_SensorsSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Contactors and power switches of one to four poles, each feeding a motor.
void BM_MotorsSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "motors_bench_999.cad"); }
BENCHMARK(BM_MotorsSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Solid-state contactors (forward and reversing) each feeding a motor, and a.c. and d.c. relays.
void BM_SolidStateSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "solid_state_bench_999.cad"); }
BENCHMARK(BM_SolidStateSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// Starting resistors, autotransformers and soft starters with their controllers, feeding motors.
void BM_StartersSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "starters_bench_999.cad"); }
BENCHMARK(BM_StartersSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// D.c. drives of every power part, each with its control unit ramping and a motor turning.
void BM_DcDrivesSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "dc_drives_bench_999.cad"); }
BENCHMARK(BM_DcDrivesSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// A.c. drives, three- and single-phase, each with its control unit running forward and a motor.
void BM_AcDrivesSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "ac_drives_bench_999.cad"); }
BENCHMARK(BM_AcDrivesSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// Logic gates into indicators, and ladder rungs of contacts, edges and outputs joined directly.
void BM_LogicSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "logic_bench_999.cad"); }
BENCHMARK(BM_LogicSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Counters, bistables, dividers, logic timers, displays and preselectors with their inputs fed.
void BM_LogicBlocksSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "logic_blocks_bench_999.cad"); }
BENCHMARK(BM_LogicBlocksSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// GRAFCET loops whose tokens go round, steps with actions, and jumps through output and input links.
void BM_GrafcetSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "grafcet_bench_999.cad"); }
BENCHMARK(BM_GrafcetSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// Exchange blocks of every byte in both directions, with the ladder rungs their bits name.
void BM_IoExchangeSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "ioexchange_bench_999.cad"); }
BENCHMARK(BM_IoExchangeSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// LOGO! modules in all four styles, each supplied, with an input, a rung and a closed relay.
void BM_LogoSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "logo_bench_999.cad"); }
BENCHMARK(BM_LogoSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// S7-1200 modules and PLC CPUs with their input, output and supply modules, each with its
// ladder rung and the coil its output drives.
void BM_PlcSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "plc_bench_999.cad"); }
BENCHMARK(BM_PlcSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// Linear pneumatic cylinders of every type and valve on solenoid-valve coils, with their sensors.
void BM_PneumaticSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "pneumatic_bench_999.cad"); }
BENCHMARK(BM_PneumaticSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// Rotary actuators and clamps turning and closing under one coil, each with its own sensors.
void BM_PneumaticRotarySheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "pneumatic_rotary_bench_999.cad"); }
BENCHMARK(BM_PneumaticRotarySheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
// Suction cups, one-way and reversible air motors and electric actuators driven by their coils,
// with the vacuum and limit switches they actuate.
void BM_PneumaticMotionSheetTick(benchmark::State& state) { RunSheet<NullDC>(state, "pneumatic_motion_bench_999.cad"); }
BENCHMARK(BM_PneumaticMotionSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
