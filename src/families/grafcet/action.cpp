// The GRAFCET action: its condition, its attachment to a step or to the action on its left,
// the drive of the components of its name, its timers and its drawing.
#include "families/grafcet/action.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/simulation.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/state_paint.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/receptivity.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace grafcet {

namespace {

// Ticks of the pulse form's limit.
constexpr int kPulseTicks = 4;
// Value texts are read up to this many units, so that no tick count can overflow.
constexpr int kMaxUnits = 999999;

constexpr bool IsGrafcet(int type) { return type >= 10100 && type <= 10199; }

int UnitsOf(std::string_view text) {
    // Leading blanks, a sign and digits, as a C library conversion reads them.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = std::min<long long>(v * 10 + (text[i] - '0'), kMaxUnits);
    return negative ? 0 : static_cast<int>(v);
}

}  // namespace

int ActionTicks(std::string_view value, std::string_view base) {
    const int n = UnitsOf(value);
    if (n <= 0) return 0;
    if (base == "0") return 4 * (n + 1);
    if (base == "1") return 40 * (n + 1);
    if (base == "2") return 240 * (n + 1);
    return 0;
}

std::string_view ActionQualifiers(const CZentorvikView& view, int slot, char (&buf)[8]) {
    std::size_t q = 0;
    if (slot >= 0 && slot < kSlotCount) {
        if (!view.m_strContent[slot].empty()) buf[q++] = 'C';
        if (UnitsOf(view.m_strText2[slot]) > 0) buf[q++] = 'D';
        if (UnitsOf(view.m_strText4[slot]) > 0) buf[q++] = 'L';
        if (view.m_strText8[slot] == "1") buf[q++] = 'P';
        if (view.m_strText5[slot] == "1") buf[q++] = 'S';
        else if (view.m_strText5[slot] == "2") buf[q++] = 'R';
    }
    buf[q] = '\0';
    return {buf, q};
}

namespace {

using namespace fam;
using symbol::Command;

constexpr TerminalDef kLeft{"NUME,+005,+000,", " "};
constexpr TerminalDef kRight{"NUME,+095,+000,", " "};
constexpr Command kBox[] = {"LINE,+000,-015,+000,+015", "LINE,+000,-015,+090,-015", "LINE,+090,-015,+090,+015",
                            "LINE,+090,+015,+000,+015"};
constexpr Command kSeparator[] = {"LINE,+015,-015,+015,+015", "LINE,+025,-015,+025,+015", "LINE,+035,-015,+035,+015",
                                  "LINE,+045,-015,+045,+015"};
constexpr Command kConditionStub = symbol::Literal("LINE,+045,-030,+045,-015");
// Where the qualifier string and the name are drawn, by the number of qualifiers (0..4).
constexpr std::string_view kQualifierX[] = {"", "+002", "+008", "+015", "+022"};
constexpr std::string_view kNameX[5][5] = {{"+040", "+041", "+042", "+044", "+046"},
                                           {"+048", "+049", "+050", "+052", "+054"},
                                           {"+055", "+056", "+057", "+059", "+061"},
                                           {"+062", "+063", "+064", "+066", "+068"},
                                           {"+068", "+069", "+070", "+072", "+074"}};

// Per view, kept with the shared lookup tables: for each action, the steps and actions whose
// terminal is at its left terminal, and the groups of same-named actions. Worked out from the
// types, removal flags, ids and positions of the steps and actions and the actions' conditions
// (and the name table), all of which the shared tables' check covers; remade when they were
// rebuilt.
struct Attachments {
    Attachments() { KeyTableMembers(); }
    unsigned generation = 0;  // the build of the shared tables it was made from
    struct Sources {
        bool known = false;
        long long px = 0, py = 0;
        std::vector<int> slots;
        // The slots of its condition, its group of same-named actions (-1 for an empty name)
        // and whether the group counts it as active.
        std::span<const int> condition;
        int group = -1;
        bool counted = false;
    };
    std::vector<Sources> of;  // per slot below the count
    // The actions of one name: the circuit components they drive and how many of them are
    // active. An action's state changes only in its own call, which keeps the count.
    struct Group {
        std::vector<int> targets;
        int active = 0;
    };
    std::vector<Group> groups;
    unsigned names = 0;  // the name table the groups and conditions were taken from

    void TakeNames(CZentorvikView& v, unsigned version) {
        names = version;
        groups.clear();
        std::unordered_map<std::string_view, int> ids;
        const int n = std::min(v.ScanCount(), static_cast<int>(of.size()));
        for (int i = 0; i < n; ++i) {
            if (v.m_nType[i] != CT_GRAFCET_ACTION || v.m_bDeleted[i] != 0) continue;
            Sources& s = of[static_cast<size_t>(i)];
            s.condition = SlotsNamed(v, v.m_strContent[i]);
            s.group = -1;
            s.counted = false;
            const std::string& name = v.m_strName[i];
            if (name.empty()) continue;
            auto [it, added] = ids.emplace(name, static_cast<int>(groups.size()));
            if (added) {
                Group g;
                for (const int w : SlotsNamed(v, name))
                    if (!IsGrafcet(v.m_nType[w])) g.targets.push_back(w);
                groups.push_back(std::move(g));
            }
            s.group = it->second;
            s.counted = v.m_nState[i] == 1;
            if (s.counted) ++groups[static_cast<size_t>(s.group)].active;
        }
    }

    void Rebuild(const CZentorvikView& v, unsigned build) {
        generation = build;
        of.assign(static_cast<size_t>(v.ScanCount()), Sources{});
        groups.clear();
        names = 0;
    }
};

// The view's attachments, checked once per paint (at every call outside a paint).
Attachments& AttachmentsOf(CZentorvikView& view) {
    FamilyIndex& ix = FamilyIndex::Checked(view);
    Attachments& a = ix.Derived<Attachments>();
    if (a.generation != ix.Generation()) [[unlikely]]
        a.Rebuild(view, ix.Generation());
    return a;
}

// What an action reads: the steps whose action terminal (9, 6 units from their origin), and
// the other actions whose right terminal (18 units right of theirs), lie at the model point
// (px, py) of its left terminal, in slot order; its condition's slots and its group. Points
// are compared in model units, so that the join holds at every zoom.
Attachments::Sources& SourcesOf(Attachments& a, CZentorvikView& view, int cur, long long px, long long py) {
    const unsigned names = NameTableVersion(view);
    if (a.names != names) a.TakeNames(view, names);
    Attachments::Sources& s = a.of[static_cast<size_t>(cur)];
    if (s.known && s.px == px && s.py == py) return s;
    s.known = true;
    s.px = px;
    s.py = py;
    s.slots.clear();
    const int n = view.ScanCount();
    for (int j = 0; j < n; ++j) {
        const int t = view.m_nType[j];
        if (view.m_bDeleted[j] != 0) continue;
        const long long x = view.m_nX[j];
        const long long y = view.m_nY[j];
        if ((t == CT_GRAFCET_INITIAL_STEP || t == CT_GRAFCET_STEP) && x + 9 == px && y + 6 == py) s.slots.push_back(j);
        if (t == CT_GRAFCET_ACTION && view.m_nId[j] != view.m_nId[cur] && x + 18 == px && y == py) s.slots.push_back(j);
    }
    return s;
}

// The condition: 1 without one; else the state (or its inverse) of the last slot of that
// name, 0 when none bears it.
bool Condition(CZentorvikView& view, int cur, std::span<const int> named) {
    if (view.m_strContent[cur].empty()) return true;
    bool t = false;
    for (const int j : named)
        t = view.m_nParam8[cur] == 1 ? view.m_nState[j] != 1 : view.m_nState[j] == 1;
    return t;
}

void Drive(CZentorvikView& view, int cur, bool t, const Attachments::Group& group) {
    if (group.targets.empty()) return;
    const std::string& kind = view.m_strText5[cur];
    const bool inEffect = view.m_nNet8[cur] == 1 && view.m_nValue[cur] == 0;
    if (kind == "0") {
        // Several continuous actions of one name share the component: it stays on while any
        // of them is active.
        const bool any = group.active > 0;
        if (any) view.m_crPen = kRed;
        const bool expired = view.m_nNet8[cur] == 0 && view.m_nValue[cur] != 0;
        if (!inEffect && !expired) return;
        for (const int w : group.targets) view.m_nState[w] = inEffect && t && any ? 1 : 0;
    } else if (kind == "1" || kind == "2") {
        if (view.m_nState[cur] == 1 && inEffect && t)
            for (const int w : group.targets) view.m_nState[w] = kind == "1" ? 1 : 0;
        view.m_crPen = StatePen(kind == "1");
    }
}

void CountTimers(CZentorvikView& view, int cur) {
    int& started = view.m_nNet6[cur];
    int& delayLeft = view.m_nNet7[cur];
    int& inEffect = view.m_nNet8[cur];
    int& limitLeft = view.m_nNet9[cur];
    int& expired = view.m_nValue[cur];
    const int delay = ActionTicks(view.m_strText2[cur], view.m_strText6[cur]);
    int limit = ActionTicks(view.m_strText4[cur], view.m_strText7[cur]);
    if (started == 0) {
        delayLeft = delay;
        limitLeft = limit;
        expired = 0;
    }
    if (view.m_strText8[cur] == "1") {
        limit = kPulseTicks;
        if (started == 0) limitLeft = kPulseTicks;
    }
    if (inEffect == 0 && expired == 0) {
        started = 1;
        if (--delayLeft <= 0) {
            inEffect = 1;
            delayLeft = 0;
        }
    }
    if (inEffect == 1 && limit > 0 && --limitLeft <= 0) {
        expired = 1;
        limitLeft = 0;
    }
    if (expired == 1) inEffect = 0;
}

void DrawText(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view at, std::string_view dy,
              std::string_view text) {
    Draw(view, dc, s, x, y, symbol::TextCommandOf(at, dy, '3', text));
}

// The qualifier string with its separator; answers the number of qualifiers.
std::size_t DrawQualifiers(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view q) {
    if (q.empty() || q.size() > 4) return q.size();
    DrawText(view, dc, s, x, y, kQualifierX[q.size()], "-007", q);
    Draw(view, dc, s, x, y, kSeparator[q.size() - 1]);
    return q.size();
}

void DrawName(CZentorvikView& view, CDC& dc, double s, int x, int y, std::size_t q, std::string_view name) {
    if (q > 4 || name.empty() || name.size() > 5) return;
    DrawText(view, dc, s, x, y, kNameX[q][name.size() - 1], "-007", name);
}

void DrawCondition(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view content) {
    Draw(view, dc, s, x, y, kConditionStub);
    DrawText(view, dc, s, x, y, "+039", "-045", content);
}

void DrawOverbar(CZentorvikView& view, CDC& dc, double s, int x, int y, std::size_t length) {
    static constexpr std::string_view kBar = "_____";
    DrawText(view, dc, s, x, y, "+039", "-060", kBar.substr(0, std::min<std::size_t>(length, kBar.size())));
}

}  // namespace

}  // namespace grafcet

void PaintGrafcetAction(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    using namespace grafcet;
    const double s = BeginSymbol(dc, zoom);
    const int cur = view.m_nCur;
    const bool slotOk = cur >= 0 && cur < kSlotCount;
    const bool evaluates = Evaluates(view) && view.m_bDrawPlaced == 1;
    DrawTerminal(view, dc, s, x, y, 1, kLeft);
    bool t = true;
    if (evaluates) {
        Attachments& a = AttachmentsOf(view);
        Attachments::Sources& src = SourcesOf(a, view, cur, g_nPinModelX, g_nPinModelY);
        t = Condition(view, cur, src.condition);
        for (const int j : src.slots) view.m_nState[cur] = view.m_nState[j];
        if (src.group >= 0) {
            Attachments::Group& group = a.groups[static_cast<size_t>(src.group)];
            const bool on = view.m_nState[cur] == 1;
            if (on != src.counted) {
                group.active += on ? 1 : -1;
                src.counted = on;
            }
            Drive(view, cur, t, group);
        }
    }
    // Nothing reads the right terminal's point: a chained action finds this one by its origin.
    if (!dc.DrawsNothing()) DrawTerminal(view, dc, s, x, y, 2, kRight);
    if (evaluates) {
        if (view.m_nState[cur] == 0) {
            view.m_nNet6[cur] = 0;
            view.m_nNet7[cur] = 0;
            view.m_nNet8[cur] = 0;
        } else if (g_nPass == 7 && view.m_nState[cur] == 1 && t) {
            CountTimers(view, cur);
        }
    }
    if (dc.DrawsNothing() || !slotOk) return;

    char buf[8];
    const std::string_view q = ActionQualifiers(view, cur, buf);
    const std::string_view name = view.m_strName[cur];
    const std::string_view content = view.m_strContent[cur];
    const bool negated = view.m_nParam8[cur] == 1;
    if (!evaluates) {
        DrawCommands(view, dc, s, x, y, kBox);
        DrawName(view, dc, s, x, y, DrawQualifiers(view, dc, s, x, y, q), name);
        if (!content.empty()) {
            DrawCondition(view, dc, s, x, y, content);
            if (negated) DrawOverbar(view, dc, s, x, y, content.size());
        }
        return;
    }
    const COLORREF saved = view.m_crPen;
    const bool active = view.m_nState[cur] == 1;
    view.m_crPen = active ? kBlue : kGrey;
    DrawCommands(view, dc, s, x, y, kBox);
    const std::size_t nq = DrawQualifiers(view, dc, s, x, y, q);
    view.m_crPen = saved;
    if (!content.empty()) {
        view.m_crPen = t ? kBlue : kGrey;
        DrawCondition(view, dc, s, x, y, content);
        view.m_crPen = saved;
        if (negated) DrawOverbar(view, dc, s, x, y, content.size());
    }
    if (!active || (!content.empty() && !t)) view.m_crPen = kGrey;
    DrawName(view, dc, s, x, y, nq, name);
}

void RegisterGrafcetActions(FamilyTable& table) {
    table.Add(CT_GRAFCET_ACTION, PaintGrafcetAction);
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    SimulationHooks& hooks = GetSimulationHooks();
    // Every run starts with the actions inactive and their timers unloaded, so that an action
    // under an initial step loads its delay and limit at its first count like any other.
    hooks.resetSlot.push_back([](CZentorvikView& v, int i) {
        if (v.m_nType[i] != CT_GRAFCET_ACTION) return;
        for (int k = 6; k <= 9; ++k) v.Net(k)[i] = 0;
        v.m_nValue[i] = 0;
    });
    for (auto* list : {&hooks.afterReset, &hooks.onStop}) list->push_back(grafcet::ForgetReceptivityMemory);
}
