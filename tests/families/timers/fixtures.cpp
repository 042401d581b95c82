// The circuits of the timers fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "circuit.h"

namespace zvt_families_timers_fixtures {
namespace {

using timertest::ContactToWire;
using timertest::FedDevice;

// A timer of `type` named `name` with ON value and base (and OFF value and base), fed through
// control switch swName, and a timed contact of `contact` type with its designation: 11 slots
// from base b: switch b+2, timer b+4, contact b+9, the wire behind the contact b+10.
void TimerWithContact(FamilyHarness& h, int x, int type, const char* name, const char* swName, int contact,
                      const char* value, const char* offValue = "1") {
    int sw = 0, out = 0;
    const int t = FedDevice(h, type, name, x, sw, swName);
    h.view.m_strText3[t] = "3";
    h.view.m_strText4[t] = value;
    h.view.m_strText5[t] = "3";
    h.view.m_strText6[t] = offValue;
    ContactToWire(h, contact, name, x + 28, out);
}

// On-delay -K1 (timer 4, contact 9, out 10) by -S1; off-delay -K2 (15, 20, 21) by -S2; on- and
// off-delay -K3 (26, 31, 32) by -S3; flasher -K4 (37, NC contact 42, out 43) by -S4; pulse
// generator -K5 (48, NC contact 53, out 54) by -S5. Presets 3 ticks (the pulse generator's OFF
// time 2).
void BuildTimerRelays(FamilyHarness& h) {
    TimerWithContact(h, 40, 9004, "-K1", "-S1", 7004, "3");
    TimerWithContact(h, 90, 9005, "-K2", "-S2", 7008, "3");
    TimerWithContact(h, 140, 9006, "-K3", "-S3", 7012, "3");
    TimerWithContact(h, 190, 9007, "-K4", "-S4", 7005, "3");
    TimerWithContact(h, 240, 9015, "-K5", "-S5", 7013, "3", "2");
}

// Time switch -T1 (4) by -S1, switching on at 00:00 on every weekday with no off time, and its
// contact -T1 (9, out 10); pulse counter -C1 (27) fed by -SA, counting by -SC, down by -SD, reset
// by -SR, window 2..4, with its contact -C1 (32, out 33).
void BuildClockAndCounter(FamilyHarness& h) {
    int sw = 0, out = 0;
    const int ts = FedDevice(h, 9014, "-T1", 40, sw, "-S1");
    h.view.m_strText8[ts] = "1";
    for (int k = 3; k <= 9; ++k) h.view.Param(k)[ts] = 49;
    ContactToWire(h, 7000, "-T1", 68, out);
    static const char* const kNames[4] = {"-SA", "-SC", "-SD", "-SR"};
    int csw[4];
    const int c = timertest::FedCounter(h, 110, csw, kNames, 90);
    h.view.m_strText5[c] = "2";
    h.view.m_strText6[c] = "4";
    ContactToWire(h, 7000, "-C1", 150, out);
}

// A relay sheet as a user draws one: the stop button -S0 (normally closed) over the start
// buttons -S1 and -S2, each with the hold contact of its relay beside it and the NC contact of
// the other relay below (-K1 and -K2 lock each other out); an NO contact of -K1 feeds the
// on-delay timer -KT1 (3 ticks); its timed contact lights -H2, NO contacts of -K1 and -K2
// light -H1 and -H3.
void BuildRelaySheet(FamilyHarness& h) {
    using coiltest::Column;
    Column(h, 40, 20, {{8001, "-S0"}, {8000, "-S1", "-K1"}, {7001, "-K2"}}, {{9000, "-K1"}});
    Column(h, 100, 20, {{8001, "-S0"}, {8000, "-S2", "-K2"}, {7001, "-K1"}}, {{9000, "-K2"}});
    Column(h, 160, 20, {{7000, "-K1"}}, {{9004, "-KT1"}});
    Column(h, 210, 20, {{7004, "-KT1"}}, {{9008, "-H2"}});
    Column(h, 250, 20, {{7000, "-K1"}}, {{9008, "-H1"}});
    Column(h, 290, 20, {{7000, "-K2"}}, {{9008, "-H3"}});
    const int timer = h.view.FindByName("-KT1");
    h.view.m_strText3[timer] = "3";
    h.view.m_strText4[timer] = "3";
}

// 999 slots for the timing of ticks (zvsim bench): cells of each timer kind, the time switch
// and the counter, fed straight or through a closed switch, each with a contact of its
// designation; wires fill the rest.
void BuildBenchSheet(FamilyHarness& h) {
    const int kinds[] = {9004, 9005, 9006, 9007, 9015, 9014, 9016};
    const int contacts[] = {7004, 7009, 7014, 7006, 7015, 7001, 7000};
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 30 + (cell % 16) * 40;
        const int y = 80 * (cell / 16);
        if (CZentorvikView::kMaxCount - v.m_nCount < 11) {
            h.Wire(x, y + 70, x + 3, y + 70);
            continue;
        }
        const int k = cell % 7;
        const std::string name = "-K" + std::to_string(cell % 21);
        int sw = 0, out = 0;
        coiltest::Supply(h, '1', x, y + 12);
        h.Wire(x, y + 12, x, y + 20);
        if (cell % 2 == 0) {
            h.Wire(x, y + 20, x, y + 40);
        } else {
            sw = h.Place(8008, x, y + 20);
            v.m_strName[sw] = "-S" + std::to_string(cell % 5);
            h.Wire(x, y + 32, x, y + 40);
        }
        const int dev = h.Place(kinds[k], x, y + 40);
        v.m_strName[dev] = name;
        for (int d = 3; d <= 9 && kinds[k] == 9014; ++d) v.Param(d)[dev] = 49;
        coiltest::FedBelow(h, 'N', x + (kinds[k] == 9016 ? 6 : 0), y + 52);
        h.Wire(x + 20, y + 40, x + 20, y + 32);
        coiltest::Supply(h, '1', x + 20, y + 32);
        v.m_strName[h.Place(contacts[k], x + 20, y + 40)] = name;
        out = h.Wire(x + 20, y + 52, x + 20, y + 60);
        (void)out;
    }
}

}  // namespace
}  // namespace zvt_families_timers_fixtures

const std::vector<FixtureFile>& TimersFixtureFiles() {
    using namespace zvt_families_timers_fixtures;
    static const std::vector<FixtureFile> f = {
        {"timers_relays.cad", BuildTimerRelays},
        {"timers_clock_counter.cad", BuildClockAndCounter},
        {"timers_relay_sheet.cad", BuildRelaySheet},
        {"timers_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
