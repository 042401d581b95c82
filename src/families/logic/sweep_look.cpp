#include "families/logic/sweep_look.h"

#include <algorithm>
#include <cstddef>

#include "families/logic/contact_rule.h"
#include "families/logic/view_tables.h"
#include "model/globals.h"

namespace logic {

namespace {

bool Live(const CZentorvikView& v, int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; }

}  // namespace

void TakeSweepLook(CZentorvikView& view) {
    tables::ViewTables* t = tables::FindTables(view);
    if (!t) return;  // no logic block in this run
    tables::SweepLook& look = t->look;
    const unsigned paint = PaintSerial();
    const int n = std::min(view.ScanCount(), kSlotCount);
    if (g_nPass == 0 && look.fromPass7 && look.paint != 0 && look.letter.size() == static_cast<std::size_t>(n)) {
        look.paint = paint;
        look.pass = 0;
        return;
    }
    // The wires and sources are listed once per build of the tables (a build follows any
    // change of a slot's type, removal or the count); without tables, in every sweep.
    const FamilyIndex* ix = view.m_pFamilyIndex.get();
    const unsigned build = ix ? ix->Generation() : 0;
    if (build == 0 || build != look.build || look.letter.size() != static_cast<std::size_t>(n)) {
        look.wires.clear();
        look.sources.clear();
        for (int i = 0; i < n; ++i) {
            const int type = view.m_nType[i];
            if (!Live(view, i)) continue;
            if (IsWireType(type)) look.wires.push_back(i);
            if (IsLogicContact(type) || IsLogicStateSource(type)) look.sources.push_back(i);
        }
        look.letter.assign(static_cast<std::size_t>(n), 0);
        look.one.assign(static_cast<std::size_t>(n), 0);
        look.build = build;
    }
    // Every listed wire lies below the count: the member's entries are read directly.
    char* letter = look.letter.data();
    const Letter15* potential = &view.m_szPotential[0];
    for (int w : look.wires) letter[w] = potential[w][0];
    for (int i : look.sources)
        look.one[static_cast<std::size_t>(i)] = SourcePassesOne(view, i, view.m_nType[i]) ? 1 : 0;
    look.paint = paint;
    look.pass = g_nPass;
    look.fromPass7 = g_nPass == kLastPass;
}

char SweepLetter(const CZentorvikView& view, int slot) {
    const tables::ViewTables* t = tables::FindTables(view);
    return tables::LetterAsBegan(view, t ? t->look.Now() : nullptr, slot);
}

bool SweepPassesOne(const CZentorvikView& view, int source) {
    const tables::ViewTables* t = tables::FindTables(view);
    return tables::PassedOneAsBegan(view, t ? t->look.Now() : nullptr, source, view.m_nType[source]);
}

}  // namespace logic
