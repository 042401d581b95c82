// The circuits of the LOGO! fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "../logic/rig.h"
#include "rig.h"

namespace zvt_families_logo_fixtures {
namespace {

using logictest::FeedPlus;

// A rung far from the modules: '+' feed, a NO contact named `in` and an assign named `out`,
// both with the function text `module` (shown).
void Rung(FamilyHarness& h, int x, int y, const char* in, const char* out, const char* module) {
    FeedPlus(h, x, y);
    const int c = logictest::Named(h, 10050, x, y, in);
    const int a = logictest::Named(h, 10060, x + 12, y, out);
    for (int i : {c, a}) {
        h.view.m_strFunction[i] = module;
        h.view.m_bShowFunction[i] = 1;
    }
}

// Module "LOGO" (slot 0, line drawing) at (60, 60) on '+' / '-'; I1 through the control switch
// -S1, I2 fed directly; rungs I1 -> Q1 and I2 -> Q2; the relays Q1 and Q2 fed with '+' on their
// first terminal, their second terminals wired to the indicators -H1 and -H2.
// Slots: module 0, -S1 7, Q1 lead 13, -H1 14, Q2 lead 17, -H2 18, rungs I1 21, Q1 22, I2 25, Q2 26.
void BuildModule(FamilyHarness& h) {
    logotest::Logo m = logotest::Place(h, 0, 60, 60);
    m.Feed(0, '+');
    m.Feed(1, '-', 27);
    coiltest::Switched(h, '+', m.X(2), m.Y(), "-S1");
    m.Feed(3, '+', 18);
    m.FeedRelay(0, '+');
    h.Wire(m.QX(1), m.QY(), m.QX(1), m.QY() + 15);
    logictest::Named(h, 10071, m.QX(1), m.QY() + 15, "-H1");
    m.FeedRelay(2, '+');
    h.Wire(m.QX(3), m.QY(), m.QX(3), m.QY() + 15);
    logictest::Named(h, 10071, m.QX(3), m.QY() + 15, "-H2");
    Rung(h, 300, 60, "I1", "Q1", "");
    Rung(h, 300, 90, "I2", "Q2", "");
}

// Three modules L1, L2, L3 in the picture styles 1, 2 and 3 at x 60, 200, 340, each on '1' / 'N'
// with I1 fed '1', a rung I1 -> Q1 of its own (function text its designation) and its relay Q1
// fed '1' onto a lead (slots 11, 22, 33).
void BuildPictures(FamilyHarness& h) {
    for (int style = 1; style <= 3; ++style) {
        const std::string name = "L" + std::to_string(style);
        logotest::Logo m = logotest::Place(h, style, 60 + 140 * (style - 1), 60);
        h.view.m_strName[m.slot] = name;
        m.Feed(0, '1');
        m.Feed(1, 'N', 27);
        m.Feed(2, '1', 18);
        Rung(h, 60 + 140 * (style - 1), 260, "I1", "Q1", name.c_str());
        m.FeedRelay(0, '1');
        m.Lead(1);
    }
}

// Modules in the four styles, each with its supply, two inputs, a rung I1 -> Q1 bound to it and
// its relay Q1 fed onto a lead, filling the sheet to 999 slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount + 14 <= CZentorvikView::kMaxCount; ++cell) {
        const int x = 40 + (cell % 8) * 140, y = 60 + (cell / 8) * 180;
        const std::string name = "L" + std::to_string(cell);
        logotest::Logo m = logotest::Place(h, cell % 4, x, y);
        h.view.m_strName[m.slot] = name;
        m.Feed(0, '+');
        m.Feed(1, '-', 27);
        m.Feed(2, '+', 18);
        Rung(h, x, y + 140, "I1", "Q1", name.c_str());
        m.FeedRelay(0, '+');
        m.Lead(1);
    }
    while (v.m_nCount < CZentorvikView::kMaxCount) h.Wire(0, 9000 + v.m_nCount, 3, 9000 + v.m_nCount);
}

}  // namespace
}  // namespace zvt_families_logo_fixtures

const std::vector<FixtureFile>& LogoFixtureFiles() {
    using namespace zvt_families_logo_fixtures;
    static const std::vector<FixtureFile> f = {
        {"logo_module.cad", BuildModule},
        {"logo_pictures.cad", BuildPictures},
        {"logo_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
