// Every fixture circuit of tests/data behaves the same however it was drawn: laid out in the
// slot order it was drawn in, reversed and shuffled (a continuation slot right behind its
// owner), each whole and with its wires cut into two segments meeting end to end, and shuffled
// once more with every wire cut into six pieces along its path (a letter that crosses a run of
// pieces one piece per pass would need more passes than a tick has), and driven
// as a user drives it (every button and switch clicked with the mouse, held and pulsed,
// several rounds). Tick by tick, the state of every component and the letter of every wire agree with
// the sheet as drawn, but for a short transient: a slot may differ for two ticks in a row (a
// switch at pass 7 reaches what lies before it in slot order a tick later, in what it draws);
// no fixture needs longer.
//
// Not in the inputs: operations on two devices in one tick. The two order effects by design (a
// set and a reset of one logic marker in the same tick, two coils interlocked through NC
// contacts started in the same tick) come only from such inputs in these sheets.
// The sheets that exchange with the outside run without it: a PLC module's link to a
// controller fails at once (the test program never connects beyond this machine, and nothing
// answers here), the clipboard exchange blocks read and write a clipboard of their own run,
// all-files mode is off.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../test_clock.h"
#include "editing/pointer.h"
#include "family_harness.h"
#include "fixture_files.h"
#include "slot_order.h"
#include "wire_segments.h"

namespace zvt_families_common_drawing_order_test {
namespace {

namespace {

// Faults of slot order still open, with what the check finds: each of these fixtures is run
// and must still disagree in some layout; once one agrees, take it off the list.
const std::map<std::string, const char*> kKnownOrderFaults = {};

// Order effects by design, left out of the comparison: in a fixture, the slots of a
// designation, and why.
struct ByDesign {
    const char* file;
    const char* name;
    const char* why;
};
const ByDesign kByDesign[] = {
    {"clamp_single.cad", "-a0", "both clamps switch the sensors -a0 and -a1: the later in slot order decides"},
    {"clamp_single.cad", "-a1", "both clamps switch the sensors -a0 and -a1: the later in slot order decides"},
};

constexpr int kTransient = 2;  // ticks in a row in which a slot may differ between layouts
constexpr int kSettle = 6;     // ticks after the start and after every operation
constexpr int kHold = 4;       // ticks a held button stays down
constexpr double kZoom = 3.0;

// ---- the fixtures ---------------------------------------------------------------------------

// The circuits of tests/data: its .cad files but the 999- and 250-slot bench sheets (the
// files under hostile/ are malformed on purpose and not circuits).
std::vector<std::string> FixtureCircuits() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ZV_TEST_DATA)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && entry.path().extension() == ".cad" && name.find("_bench_") == std::string::npos)
            files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// ---- the inputs -----------------------------------------------------------------------------

// A device the mouse operates, clicked in the middle of its hit box (the preselector in its
// lower zone, which raises the digit).
struct Device {
    int slot;
    double mx, my;
    bool momentary;  // let go when the button comes up
    bool rightSide;  // has a side worked by the right button
};

std::vector<Device> Devices(const CZentorvikView& v) {
    std::vector<Device> devices;
    std::set<std::string> names;
    for (int i = 0; i < v.ScanCount(); ++i) {
        if (!v.IsLive(i)) continue;
        const DeviceRule press = FindDeviceRule(DeviceEvent::Press, v.m_nType[i]);
        if (!press.fn) continue;
        // A click on one device operates its namesakes too.
        if (!v.m_strName[i].empty() && !names.insert(v.m_strName[i]).second) continue;
        const int x1 = v.m_nX[i] + v.m_nBoxX1[i] + 3, x2 = v.m_nX[i] + v.m_nBoxX2[i] - 1;
        const int y1 = v.m_nY[i] + v.m_nBoxY1[i] + press.topMargin, y2 = v.m_nY[i] + v.m_nBoxY2[i] - 1;
        if (x1 > x2 || y1 > y2) continue;
        const double my = v.m_nType[i] == 10074 ? y2 : (y1 + y2) / 2.0;
        devices.push_back({i, (x1 + x2) / 2.0, my, FindDeviceRule(DeviceEvent::Release, v.m_nType[i]).fn != nullptr,
                           FindDeviceRule(DeviceEvent::RightPress, v.m_nType[i]).fn != nullptr});
    }
    return devices;
}

// One pointer event at a device, before tick `tick` (1 = the first).
struct Operation {
    int tick;
    DeviceEvent event;
    Device device;
};

// The inputs of a run, one device at a time, each followed by time to settle:
//   round 1: every latching device switched on (breakers and switches closed), every button
//            held for kHold ticks;
//   round 2: every button clicked for one tick, every latching device switched off and on
//            again, the right-button side of a selector worked and undone;
//   round 3: every button clicked inside one tick (pressed and let go before a paint), then
//            held again.
struct Schedule {
    std::vector<Operation> operations;
    int ticks = 0;
};

Schedule MakeSchedule(const std::vector<Device>& devices) {
    Schedule s;
    int t = 1 + kSettle;
    auto op = [&](int tick, DeviceEvent e, const Device& d) { s.operations.push_back({tick, e, d}); };
    auto hold = [&](const Device& d, int ticks) {
        op(t, DeviceEvent::Press, d);
        op(t + ticks, DeviceEvent::Release, d);
        t += ticks + kSettle;
    };
    auto click = [&](const Device& d, DeviceEvent e) {
        op(t, e, d);
        t += kSettle;
    };
    for (const Device& d : devices) {
        if (d.momentary)
            hold(d, kHold);
        else
            click(d, DeviceEvent::Press);
    }
    for (const Device& d : devices) {
        if (d.momentary) {
            hold(d, 1);
        } else {
            click(d, DeviceEvent::Press);
            click(d, DeviceEvent::Press);
        }
        if (d.rightSide) {
            click(d, DeviceEvent::RightPress);
            click(d, DeviceEvent::RightPress);
        }
    }
    for (const Device& d : devices) {
        if (!d.momentary) continue;
        op(t, DeviceEvent::Press, d);
        click(d, DeviceEvent::Release);
        hold(d, kHold);
    }
    s.ticks = t + kSettle;
    return s;
}

// ---- the layouts ----------------------------------------------------------------------------

enum class Order { AsDrawn, Reversed, Shuffled };

struct Layout {
    Order order;
    int pieces;  // per wire: 1 whole, else cut into that many pieces
};

constexpr int kFinePieces = 6;  // the pieces of a wire in the finest layout

std::string Describe(const Layout& l) {
    const char* order = l.order == Order::AsDrawn ? "as drawn" : l.order == Order::Reversed ? "reversed" : "shuffled";
    return std::string(order) + (l.pieces == 1 ? ", wires whole" : ", wires in " + std::to_string(l.pieces) + " pieces");
}

// A seed per fixture, the same on every platform.
std::uint32_t SeedOf(const std::string& file) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : file) h = (h ^ c) * 16777619u;
    return h;
}

// What a user sees of one slot: a line's letter (a GRAFCET line keeps the slot its token came
// from in its state, which is no more than a slot number), a component's state and letter and,
// for the pneumatic components, the position to a tenth. A wire in pieces shows the letter of
// its first piece and the one its other pieces agree on (a whole wire its letter twice), or
// every other piece's letter in brackets where they disagree.
std::string Look(const CZentorvikView& v, int slot, const std::vector<int>& pieces) {
    if (!v.IsLive(slot) || v.m_nType[slot] < 1000) return {};
    const int type = v.m_nType[slot];
    std::string cell(1, v.m_szPotential[slot][0]);
    if (wiresegments::IsLine(type)) {
        if (pieces.empty()) return cell + cell;
        std::string rest;
        for (int p : pieces) rest += v.m_szPotential[p][0];
        return rest.find_first_not_of(rest[0]) == std::string::npos ? cell + rest[0] : cell + '[' + rest + ']';
    }
    cell += ' ' + std::to_string(v.m_nState[slot]) + ' ' + std::to_string(v.m_nPrevState[slot]) + ' ' +
            std::to_string(v.m_nValue[slot]);
    if (type >= 10500 && type <= 10550) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %.1f", static_cast<double>(v.m_fPosition[slot]));
        cell += buf;
    }
    return cell;
}

// A run: per tick, one cell per slot of the file (in the file's slot order), or "stopped"
// alone once a fault has stopped the simulation; the messages shown.
struct Trace {
    std::vector<std::vector<std::string>> ticks;
    std::vector<std::string> messages;
};

// A clipboard of its own for a run (the exchange blocks read and write it).
struct OwnClipboard {
    OwnClipboard() { services::SetClipboard(&clipboard); }
    ~OwnClipboard() { services::SetClipboard(nullptr); }
    MemoryClipboard clipboard;
};

// The cuts of every layout that cuts: per number of pieces.
using CutPlans = std::map<int, std::vector<wiresegments::Cut>>;

// A seed per fixture and layout: the finest layout shuffles the sheet another way.
std::uint32_t SeedOf(const std::string& file, const Layout& l) {
    return l.pieces == kFinePieces ? SeedOf(file) ^ 0x9e3779b9u : SeedOf(file);
}

Trace RunLayout(const std::string& file, const std::string& text, const CutPlans& cuts, const Layout& layout,
                const Schedule& schedule) {
    FamilyHarness h;
    const OwnClipboard clipboard;
    Trace run;
    if (!h.view.ParseSchematicText(text)) {
        ADD_FAILURE() << file << " does not load";
        return run;
    }
    const int n = h.view.ScanCount();
    const std::vector<std::vector<int>> pieces = layout.pieces > 1
                                                     ? wiresegments::CutWires(h.view, cuts.at(layout.pieces))
                                                     : std::vector<std::vector<int>>(static_cast<size_t>(n));
    std::vector<int> order = slotorder::Flatten(slotorder::Units(h.view));
    if (layout.order == Order::Reversed) order = slotorder::ReversedKeepingContinuations(h.view);
    if (layout.order == Order::Shuffled) order = slotorder::ShuffledKeepingContinuations(h.view, SeedOf(file, layout));
    slotorder::Permute(h.view, order);
    for (int i = 1; i < h.view.ScanCount(); ++i) {
        if (h.view.m_nType[i] != CT_CONTINUATION) continue;
        EXPECT_EQ(h.view.m_nType[i - 1], CT_AC_DRIVE_CONTROL) << file << ": continuation slot " << i << " apart";
    }
    std::vector<int> at(order.size());
    for (size_t k = 0; k < order.size(); ++k) at[static_cast<size_t>(order[k])] = static_cast<int>(k);

    h.doc.m_dZoom = kZoom;
    h.Simulate();
    size_t next = 0;
    for (int t = 1; t <= schedule.ticks; ++t) {
        // The pointer handlers operate devices only while the view simulates.
        for (; next < schedule.operations.size() && schedule.operations[next].tick == t; ++next) {
            const Operation& o = schedule.operations[next];
            if (h.view.m_bSimulating == 1) OperateDevicesAt(h.view, o.event, o.device.mx, o.device.my);
        }
        h.Tick();
        // A fault stop returns the view to edit mode, where no state is shown.
        if (h.view.m_bSimulating != 1) {
            run.ticks.push_back({"stopped"});
            continue;
        }
        std::vector<std::string> line;
        line.reserve(static_cast<size_t>(n) + 1);
        std::vector<int> moved;
        for (int k = 0; k < n; ++k) {
            moved.clear();
            for (int p : pieces[static_cast<size_t>(k)]) moved.push_back(at[static_cast<size_t>(p)]);
            line.push_back(Look(h.view, at[static_cast<size_t>(k)], moved));
        }
        run.ticks.push_back(std::move(line));
    }
    run.messages = h.Messages();
    return run;
}

// ---- the check ------------------------------------------------------------------------------

struct FixedClock {
    FixedClock() { services::SetClock([] { return ClockTime{10, 30, 3}; }); }
    ~FixedClock() { testclock::Restore(); }
};

std::string NameOf(const CZentorvikView& v, int slot) {
    return "slot " + std::to_string(slot) + " type " + std::to_string(v.m_nType[slot]) +
           (v.m_strName[slot].empty() ? std::string() : " " + v.m_strName[slot]);
}

// The differences of `run` from `ref` that outlast a transient: a slot whose cell differs for
// more than kTransient ticks in a row, or still differs at the end of the run (a difference
// in whether the simulation runs counts as one of the whole sheet). One line each: the layout, the tick, the operation before it, the slot and
// both cells.
std::vector<std::string> Differences(const CZentorvikView& sheet, const Schedule& schedule,
                                     const std::vector<bool>& compared, const std::string& layout, const Trace& ref,
                                     const Trace& run) {
    std::vector<std::string> found;
    if (run.messages != ref.messages) found.push_back(layout + ": other messages");
    const size_t sheetCell = static_cast<size_t>(sheet.ScanCount());
    std::vector<int> differing(sheetCell + 1, 0);  // per cell: ticks in a row it has differed
    size_t op = 0;
    std::string what = "start";
    const size_t ticks = std::min(ref.ticks.size(), run.ticks.size());
    for (size_t t = 0; t < ticks; ++t) {
        const int tick = static_cast<int>(t) + 1;
        for (; op < schedule.operations.size() && schedule.operations[op].tick <= tick; ++op) {
            const Operation& o = schedule.operations[op];
            what = std::string(o.event == DeviceEvent::Press ? "press" : o.event == DeviceEvent::Release ? "release" : "right press") +
                   " " + NameOf(sheet, o.device.slot) + " at tick " + std::to_string(o.tick);
        }
        const bool end = t + 1 == ticks;
        const std::string at = layout + ", tick " + std::to_string(tick) + " (after " + what + "): ";
        auto compare = [&](size_t k, bool same, const std::string& difference) {
            int& n = differing[k];
            n = same ? 0 : n + 1;
            if (n == kTransient + 1 || (n > 0 && n <= kTransient && end)) found.push_back(at + difference);
        };
        const std::vector<std::string>& want = ref.ticks[t];
        const std::vector<std::string>& got = run.ticks[t];
        const auto state = [](const std::vector<std::string>& line) { return line.size() == 1 ? "stopped" : "simulating"; };
        compare(sheetCell, want.size() == got.size(), std::string(state(got)) + ", as drawn " + state(want));
        if (want.size() != got.size()) continue;
        for (size_t k = 0; k < want.size() && k < sheetCell; ++k)
            compare(k, want[k] == got[k] || !compared[k], NameOf(sheet, static_cast<int>(k)) + " is '" + got[k] + "', as drawn '" + want[k] + "'");
    }
    return found;
}

class DrawingOrder : public ::testing::TestWithParam<std::string> {};

TEST_P(DrawingOrder, StatesAndLettersAgreeInEveryLayout) {
    const std::string file = GetParam();
    const FixedClock clock;
    const std::string text = FixtureText(file);
    FamilyHarness sheet;
    ASSERT_TRUE(sheet.view.ParseSchematicText(text)) << file;
    const Schedule schedule = MakeSchedule(Devices(sheet.view));
    std::vector<bool> compared(static_cast<size_t>(sheet.view.ScanCount()), true);
    for (const ByDesign& a : kByDesign)
        for (int i = 0; i < sheet.view.ScanCount(); ++i)
            if (file == a.file && sheet.view.m_strName[i] == a.name) compared[static_cast<size_t>(i)] = false;

    const Layout reference{Order::AsDrawn, 1};
    const CutPlans cuts = {{2, wiresegments::PlanCuts(text, 2)}, {kFinePieces, wiresegments::PlanCuts(text, kFinePieces)}};
    int wires = 0;
    for (int i = 0; i < sheet.view.ScanCount(); ++i)
        wires += sheet.view.IsLive(i) && wiresegments::IsWire(sheet.view.m_nType[i]) ? 1 : 0;
    const Trace ref = RunLayout(file, text, cuts, reference, schedule);
    // (A sheet that stops at its first tick shows no terminals to keep the cuts off.)
    EXPECT_TRUE(wires == 0 || !cuts.at(2).empty() || ref.ticks.front().size() == 1) << file << ": no wire cut";
    std::vector<std::string> found;
    for (const Layout& l : {Layout{Order::AsDrawn, 2}, Layout{Order::Reversed, 1}, Layout{Order::Reversed, 2},
                            Layout{Order::Shuffled, 1}, Layout{Order::Shuffled, 2}, Layout{Order::Shuffled, kFinePieces}}) {
        const Trace run = RunLayout(file, text, cuts, l, schedule);
        const std::vector<std::string> d = Differences(sheet.view, schedule, compared, Describe(l), ref, run);
        found.insert(found.end(), d.begin(), d.end());
    }
    std::string report;
    for (size_t k = 0; k < found.size() && k < 12; ++k) report += "\n  " + found[k];
    if (found.size() > 12) report += "\n  ... " + std::to_string(found.size() - 12) + " more";

    const auto known = kKnownOrderFaults.find(file);
    if (known != kKnownOrderFaults.end()) {
        EXPECT_FALSE(found.empty()) << file << " now agrees in every layout: take it off kKnownOrderFaults";
        std::printf("[ known fault ] %s (%s):%s\n", file.c_str(), known->second, report.c_str());
    } else {
        EXPECT_TRUE(found.empty()) << file << ":" << report;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DrawingOrder, ::testing::ValuesIn(FixtureCircuits()), [](const auto& info) {
    std::string name = info.param.substr(0, info.param.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace

}  // namespace
}  // namespace zvt_families_common_drawing_order_test
