#include "families/grafcet/receptivity.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/pass_plan.h"
#include "engine/run_keeping.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"
#include "model/globals.h"
#include "model/shared_signals.h"
#include "model/view.h"

namespace grafcet {

int ReceptivityTokens::Used() const {
    int n = 0;
    while (n < kMaxReceptivityTokens && !token[static_cast<size_t>(n)].empty()) ++n;
    return n;
}

ReceptivityTokens CutReceptivity(std::string_view text) {
    ReceptivityTokens out;
    int n = 0;
    // Writes into token n; a token beyond the list marks the text as too long.
    auto at = [&out](int k) -> std::string* {
        if (k < 0 || k >= kMaxReceptivityTokens) {
            out.overflow = true;
            return nullptr;
        }
        return &out.token[static_cast<size_t>(k)];
    };
    for (const char c : text) {
        if (c == ' ') continue;
        if (c == '+' || c == kAndByte) {
            ++n;
            if (std::string* t = at(n)) *t = c == '+' ? "+" : "*";
            ++n;
        } else if (c == '(') {
            if (std::string* t = at(n)) *t = "(";
            ++n;
        } else if (c == ')') {
            ++n;
            if (std::string* t = at(n)) *t = ")";
        } else if (std::string* t = at(n)) {
            t->push_back(c);
        }
        if (out.overflow) break;
    }
    return out;
}

bool IsAlwaysTrue(std::string_view text) { return text == "=1" || text == "= 1"; }

namespace {

// What a token is, for combining.
enum class TokenKind : std::uint8_t { End, Operand, And, Or, Open, Close };

TokenKind KindOf(const std::string& t) {
    if (t.empty()) return TokenKind::End;
    if (t.size() == 1) {
        switch (t[0]) {
        case '*': return TokenKind::And;
        case '+': return TokenKind::Or;
        case '(': return TokenKind::Open;
        case ')': return TokenKind::Close;
        default: break;
        }
    }
    return TokenKind::Operand;
}

using Kinds = std::array<TokenKind, kMaxReceptivityTokens>;

Kinds KindsOf(const ReceptivityTokens& tokens) {
    Kinds kinds{};
    for (int k = 0; k < kMaxReceptivityTokens; ++k) kinds[static_cast<size_t>(k)] = KindOf(tokens.token[static_cast<size_t>(k)]);
    return kinds;
}

// Left to right, without precedence; each "(" saves the value so far with the operator
// written before it, and its ")" combines the group with them.
int Combine(const Kinds& kinds, const std::array<int, kMaxReceptivityTokens>& values) {
    enum Op : std::uint8_t { kNone, kAnd, kOr };
    struct Saved {
        int value;
        Op op;  // the operator written before the group's "("
    };
    // One entry per open "(": at most one per token, so the stack cannot overflow. An entry
    // is read only after it was written.
    std::array<Saved, kMaxReceptivityTokens> stack;
    int depth = 0;
    int s0 = 0;
    bool first = true;
    Op mode = kNone;
    for (int k = 0; k < kMaxReceptivityTokens; ++k) {
        const TokenKind t = kinds[static_cast<size_t>(k)];
        const int v = t == TokenKind::Operand ? values[static_cast<size_t>(k)] : 0;
        if (first) {
            s0 = v;
            first = false;
        }
        switch (t) {
        case TokenKind::And: mode = kAnd; break;
        case TokenKind::Or: mode = kOr; break;
        case TokenKind::Operand:
            if (mode == kAnd) s0 &= v;
            if (mode == kOr) s0 |= v;
            break;
        case TokenKind::Open: {
            const TokenKind before = k >= 1 ? kinds[static_cast<size_t>(k - 1)] : TokenKind::End;
            stack[static_cast<size_t>(depth++)] = {s0, before == TokenKind::And ? kAnd : before == TokenKind::Or ? kOr : kNone};
            first = true;
            break;
        }
        case TokenKind::Close:
            if (depth > 0) {
                const Saved saved = stack[static_cast<size_t>(--depth)];
                if (saved.op == kOr) s0 |= saved.value;
                if (saved.op == kAnd) s0 &= saved.value;
            }
            break;
        case TokenKind::End: return s0;
        }
    }
    return s0;
}

}  // namespace

int CombineReceptivity(const ReceptivityTokens& tokens, std::span<const int> values) {
    std::array<int, kMaxReceptivityTokens> v{};
    for (std::size_t k = 0; k < v.size() && k < values.size(); ++k) v[k] = values[k] != 0 ? 1 : 0;
    return Combine(KindsOf(tokens), v);
}

namespace {

// What a key of the lookup table stands for in a slot.
enum class Kind : std::uint8_t {
    Pneumatic, // a position-sensor label of a pneumatic actuator (k = its aux member, 1..7)
    Electric,  // a position-sensor label of the electric actuator (k = 1..5)
    Exchange,  // a bit name of the input exchange block (k = bit 0..7 of its byte)
    PlcShort,  // "I1".."I8" of the exchange output block, LOGO! and digital input module
    PlcLong,   // "I0.0".."I1.5" of the S7-1200 and the digital input module (k = byte × 8 + bit)
};
struct Entry {
    int slot;
    Kind kind;
    int k;
};

// Label k (1..9) of slot i and its flag.
const std::string& LabelOf(const CZentorvikView& v, int k, int i) { return (v.*fam::detail::kText[k - 1])[i]; }
int FlagOf(const CZentorvikView& v, int k, int i) { return (v.*fam::detail::kParam[k - 1])[i]; }

// The labelled types (their label texts and flags are keyed for the shared tables' check, see
// KeyTableMembers): the pneumatic actuators, the electric actuator and the input exchange block.
constexpr bool IsPneumatic(int type) { return type >= 10500 && type <= 10507; }
constexpr bool HasShortInputs(int type) { return type == 10201 || type == 10202 || type == 10204; }
constexpr bool HasLongInputs(int type) { return type == 10203 || type == 10204; }

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

enum class Form { Plain, Negated, Rising, Falling };

// What an operand reads in one slot that matched it.
enum class Source : std::uint8_t {
    State,         // the slot's state is 1
    ActionEffect,  // an action that is active, in effect and within its limit
    Aux,           // a position sensor of a pneumatic actuator
    AuxAtPass7,    // a position sensor of the electric actuator, read at pass 7 only
    ExchangeBit,   // bit k of the input byte the exchange block names
    InputBit,      // bit k % 8 of input byte k / 8
};

// One match of an operand: its rank (slot × 32 + row of the lookup; the highest rank that
// applies decides), where it reads and whether it reads the inverse.
struct Probe {
    int rank;
    int slot;
    Source source;
    std::uint8_t k;
    bool invert;
};

// A transition's receptivity read once: its tokens and, for each operand, what it reads.
// Kept until the text or the lookup table changes.
struct Compiled {
    std::string text;
    unsigned version = 0;
    bool alwaysTrue = false;
    bool refused = false;  // too many tokens
    Kinds kinds{};
    struct Operand {
        std::vector<Probe> value, level;  // highest rank first
        std::string key;                  // the token, for the shared signals
        bool rising = false;
    };
    std::array<Operand, kMaxReceptivityTokens> operand;
};

// Counts the lookup tables made, so that no two tables share a version.
unsigned g_tableVersions = 0;

// Per view, kept with the shared lookup tables: the lookup table of names and labels, made
// from the build of those tables it answers for, and the edge memory.
struct Memory {
    Memory() { KeyTableMembers(); }
    unsigned generation = 0;                // the build of the shared tables the lookup was made from
    StringMap<std::vector<int>> names;      // live slots by designation, slot order
    StringMap<std::vector<Entry>> labels;  // every other key, slot order
    unsigned version = 0;                   // counts the rebuilds
    // Per transition slot: its receptivity as last read, and its edge detectors (one per token).
    // Both outlive a rebuild of the lookup: a receptivity is read again when the version moved
    // on, and the edges are dropped only with the whole memory (Simulate, Stop).
    std::vector<std::unique_ptr<Compiled>> compiled;
    std::vector<std::array<std::uint8_t, kMaxReceptivityTokens>> edges;
    // The shared signal names of all-files mode in the paint `sharedPaint` (SharedNames).
    unsigned sharedPaint = 0;
    StringMap<int> shared;

    void AddLabel(const std::string& key, int slot, Kind kind, int k) {
        if (!key.empty()) labels[key].push_back({slot, kind, k});
    }

    void Rebuild(const CZentorvikView& v, unsigned build) {
        const int n = v.ScanCount();
        names.clear();
        labels.clear();
        static const std::array<std::string, 8> kShort = {"I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8"};
        static const std::array<std::string, 14> kLong = {"I0.0", "I0.1", "I0.2", "I0.3", "I0.4", "I0.5", "I0.6",
                                                          "I0.7", "I1.0", "I1.1", "I1.2", "I1.3", "I1.4", "I1.5"};
        for (int i = 0; i < n; ++i) {
            const int type = v.m_nType[i];
            if (type < 1 || v.m_bDeleted[i] != 0) continue;
            if (!v.m_strName[i].empty()) names[v.m_strName[i]].push_back(i);
            if (IsPneumatic(type))
                for (int k = 3; k <= 9; ++k)
                    if (FlagOf(v, k, i) == 1) AddLabel(LabelOf(v, k, i), i, Kind::Pneumatic, k - 2);
            if (type == 10550)
                for (int k = 3; k <= 7; ++k)
                    if (FlagOf(v, k, i) == 1) AddLabel(LabelOf(v, k, i), i, Kind::Electric, k - 2);
            if (type == 10200)
                for (int k = 1; k <= 8; ++k) AddLabel(LabelOf(v, k, i), i, Kind::Exchange, k - 1);
            if (HasShortInputs(type))
                for (int k = 0; k < 8; ++k) AddLabel(kShort[static_cast<size_t>(k)], i, Kind::PlcShort, k);
            if (HasLongInputs(type))
                for (int k = 0; k < 14; ++k) AddLabel(kLong[static_cast<size_t>(k)], i, Kind::PlcLong, k);
        }
        version = ++g_tableVersions;
        generation = build;
    }
};

// The view's memory, its lookup remade when the shared tables were rebuilt. The shared
// tables are checked against the slot table once per paint (at every call outside a paint);
// they cover the designations, types and removal flags of every slot and the label texts and
// flags of the labelled types (KeyTableMembers).
Memory& CheckedMemory(CZentorvikView& view) {
    return FamilyIndex::Table<Memory>(view);
}

// Bit `bit` of input byte `byte`; a byte or bit outside the image reads 0.
bool ImageBit(int byte, int bit) {
    if (byte < 0 || byte > 7 || bit < 0 || bit > 7) return false;
    return g_nInBit[byte][bit] == 1;
}

int AuxOf(const CZentorvikView& v, int slot, int k) {
    switch (k) {
    case 1: return v.m_nAux1[slot];
    case 2: return v.m_nAux2[slot];
    case 3: return v.m_nAux3[slot];
    case 4: return v.m_nAux4[slot];
    case 5: return v.m_nAux5[slot];
    case 6: return v.m_nAux6[slot];
    case 7: return v.m_nAux7[slot];
    default: return 0;
    }
}

// Adds the matches of `key` read in `form`: the value probes (plain and negated forms) or the
// edge level probes (edge forms).
void Collect(const CZentorvikView& v, const Memory& m, std::string_view key, Form form, std::vector<Probe>& value,
             std::vector<Probe>& level) {
    if (key.empty()) return;
    const bool negated = form == Form::Negated;
    const bool edge = form == Form::Rising || form == Form::Falling;
    std::vector<Probe>& out = edge ? level : value;
    auto add = [&out](int slot, int row, Source source, int k, bool invert) {
        out.push_back({slot * 32 + row, slot, source, static_cast<std::uint8_t>(k), invert});
    };
    if (auto it = m.names.find(key); it != m.names.end()) {
        for (const int j : it->second) {
            if (edge) {
                add(j, form == Form::Rising ? 16 : 18, Source::State, 0, false);
            } else {
                add(j, negated ? 9 : 1, Source::State, 0, negated);
                if (!negated && v.m_nType[j] == CT_GRAFCET_ACTION) add(j, 5, Source::ActionEffect, 0, false);
            }
        }
    }
    auto it = m.labels.find(key);
    if (it == m.labels.end()) return;
    for (const Entry& e : it->second) {
        switch (e.kind) {
        case Kind::Pneumatic:
            if (!edge) add(e.slot, negated ? 11 : 3, Source::Aux, e.k, negated);
            break;
        case Kind::Electric:
            if (!edge) add(e.slot, negated ? 12 : 4, Source::AuxAtPass7, e.k, negated);
            break;
        case Kind::Exchange:
            add(e.slot, edge ? (form == Form::Rising ? 17 : 19) : negated ? 13 : 6, Source::ExchangeBit, e.k, negated);
            break;
        case Kind::PlcShort:
            if (!edge) add(e.slot, negated ? 14 : 7, Source::InputBit, e.k, negated);
            break;
        case Kind::PlcLong:
            if (!edge) add(e.slot, negated ? 15 : 8, Source::InputBit, e.k, negated);
            break;
        }
    }
}

// The rank and value of the highest-ranked probe that applies now; rank -1 when none does.
std::pair<int, int> Read(const CZentorvikView& v, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        bool on = false;
        const int j = p.slot;
        switch (p.source) {
        case Source::State: on = v.m_nState[j] == 1; break;
        case Source::ActionEffect: on = v.m_nState[j] == 1 && v.m_nNet8[j] == 1 && v.m_nValue[j] == 0; break;
        case Source::Aux: on = AuxOf(v, j, p.k) == 1; break;
        case Source::AuxAtPass7:
            if (g_nPass != 7) continue;
            on = AuxOf(v, j, p.k) == 1;
            break;
        case Source::ExchangeBit: on = ImageBit(v.m_nVariant[j], p.k); break;
        case Source::InputBit: on = ImageBit(p.k / 8, p.k % 8); break;
        }
        return {p.rank, on != p.invert ? 1 : 0};
    }
    return {-1, 0};
}

// The shared signals of all-files mode, which change from paint to paint (never within one):
// for each name, the last live slot of this sheet whose shared entry bears it.
const StringMap<int>& SharedNames(const CZentorvikView& v, Memory& m) {
    const unsigned paint = PaintSerial();
    if (paint != 0 && m.sharedPaint == paint) return m.shared;
    m.sharedPaint = paint;
    m.shared.clear();
    const SharedTable& table = SharedTableOf(v);
    const int n = v.ScanCount();
    for (int j = 0; j < n; ++j) {
        const std::string& name = table.names[static_cast<size_t>(j)];
        if (v.m_nType[j] >= 1 && v.m_bDeleted[j] == 0 && !name.empty()) m.shared[name] = j;
    }
    return m.shared;
}

// The match of the plain (row 2) or negated (row 10) form in the shared signals, when it
// ranks above the best match so far.
void ReadShared(const SharedTable& table, const StringMap<int>& shared, std::string_view key, bool negated,
                std::pair<int, int>& best) {
    if (key.empty()) return;
    const auto it = shared.find(key);
    if (it == shared.end()) return;
    const int j = it->second;
    const int rank = j * 32 + (negated ? 10 : 2);
    const bool on = table.states[static_cast<size_t>(j)] == 1;
    if (rank > best.first) best = {rank, on != negated ? 1 : 0};
}

// The rising-edge detector: 1 in the first evaluation that sees the level at 1.
int Rising(std::uint8_t& e, bool level) {
    if (e == 0 && level) {
        e = 1;
        return 1;
    }
    if (e == 1 && !level) e = 0;
    return 0;
}

// The falling-edge detector: 1 in two consecutive evaluations, after it has seen the level at
// 0 twice, then at 1, then at 0.
int Falling(std::uint8_t& e, bool level) {
    if (!level && e == 0) {
        e = 1;
    } else if (!level && e == 1) {
        e = 2;
    } else if (level && e == 2) {
        e = 3;
    } else if (!level && e == 3) {
        e = 4;
        return 1;
    } else if (e == 4) {
        e = 0;
        return 1;
    }
    return 0;
}

void CompileInto(Compiled& c, const CZentorvikView& v, const Memory& m, const std::string& text) {
    c.text = text;
    c.version = m.version;
    c.alwaysTrue = IsAlwaysTrue(text);
    const ReceptivityTokens tokens = CutReceptivity(text);
    c.refused = tokens.overflow;
    c.kinds = KindsOf(tokens);
    const auto byRank = [](const Probe& a, const Probe& b) { return a.rank > b.rank; };
    for (int k = 0; k < kMaxReceptivityTokens; ++k) {
        Compiled::Operand& o = c.operand[static_cast<size_t>(k)];
        o.value.clear();
        o.level.clear();
        o.key.clear();
        if (c.kinds[static_cast<size_t>(k)] != TokenKind::Operand) continue;
        const std::string& t = tokens.token[static_cast<size_t>(k)];
        o.key = t;
        Collect(v, m, t, Form::Plain, o.value, o.level);
        if (t.size() > 1 && t[0] == '_') Collect(v, m, std::string_view(t).substr(1), Form::Negated, o.value, o.level);
        o.rising = t.starts_with("[FP]");
        if (o.rising || t.starts_with("[FN]"))
            Collect(v, m, std::string_view(t).substr(4), o.rising ? Form::Rising : Form::Falling, o.value, o.level);
        std::stable_sort(o.value.begin(), o.value.end(), byRank);
        std::stable_sort(o.level.begin(), o.level.end(), byRank);
    }
}

}  // namespace

int EvaluateReceptivity(CZentorvikView& view, int slot) {
    if (slot < 0 || slot >= kSlotCount || slot >= view.ScanCount()) return 0;
    const std::string& text = view.m_strContent[slot];
    if (text.empty()) return 0;
    Memory& m = CheckedMemory(view);
    if (m.compiled.empty()) m.compiled.resize(kSlotCount);
    std::unique_ptr<Compiled>& cp = m.compiled[static_cast<size_t>(slot)];
    if (!cp) cp = std::make_unique<Compiled>();
    Compiled& c = *cp;
    if (c.version != m.version || c.text != text) CompileInto(c, view, m, text);
    if (c.alwaysTrue) return 1;
    if (c.refused || c.kinds[0] == TokenKind::End) return 0;
    std::array<int, kMaxReceptivityTokens> values;  // read for the operands only, all written below
    for (int k = 0; k < kMaxReceptivityTokens; ++k) {
        const TokenKind kind = c.kinds[static_cast<size_t>(k)];
        if (kind == TokenKind::End) break;
        if (kind != TokenKind::Operand) continue;
        const Compiled::Operand& o = c.operand[static_cast<size_t>(k)];
        std::pair<int, int> value = Read(view, o.value);
        if (g_bAllFilesMode == 1) {
            const SharedTable& table = SharedTableOf(view);
            const StringMap<int>& shared = SharedNames(view, m);
            ReadShared(table, shared, o.key, false, value);
            if (o.key.size() > 1 && o.key[0] == '_')
                ReadShared(table, shared, std::string_view(o.key).substr(1), true, value);
        }
        const std::pair<int, int> level = Read(view, o.level);
        if (level.first >= 0) {
            if (m.edges.empty()) m.edges.assign(kSlotCount, {});
            std::uint8_t& e = m.edges[static_cast<size_t>(slot)][static_cast<size_t>(k)];
            value.second = o.rising ? Rising(e, level.second != 0) : Falling(e, level.second != 0);
        }
        values[static_cast<size_t>(k)] = value.second;
    }
    return Combine(c.kinds, values);
}

std::span<const int> SlotsNamed(CZentorvikView& view, std::string_view name) {
    if (name.empty()) return {};
    const Memory& m = CheckedMemory(view);
    auto it = m.names.find(name);
    if (it == m.names.end()) return {};
    return it->second;
}

unsigned NameTableVersion(CZentorvikView& view) { return CheckedMemory(view).version; }

void ForgetReceptivityMemory(CZentorvikView& view) {
    FamilyIndex::Forget<Memory>(view);
}

void KeepReceptivityEdges() {
    // The edge detectors move with the ticks: run state, kept and put back with the marking.
    using Edges = std::vector<std::array<std::uint8_t, kMaxReceptivityTokens>>;
    KeepRunStateOf<Edges>(
        [](const CZentorvikView& v) -> const Edges* {
            if (!v.m_pFamilyIndex) return nullptr;
            const Edges& edges = v.m_pFamilyIndex->Derived<Memory>().edges;
            return edges.empty() ? nullptr : &edges;
        },
        [](CZentorvikView& v, const Edges& kept) {
            if (v.m_pFamilyIndex) v.m_pFamilyIndex->Derived<Memory>().edges = kept;
        },
        [](CZentorvikView& v) {
            if (v.m_pFamilyIndex) v.m_pFamilyIndex->Derived<Memory>().edges.clear();
        });
}

}  // namespace grafcet
