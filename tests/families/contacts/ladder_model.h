// Relay ladders as a boolean model: rungs of contacts, push buttons and latching switches in
// series and parallel feeding relay coils, an on-delay timer relay and lamps, and how they go
// tick by tick under the project's timing (one relay stage per tick):
//   - a push button is down in a tick while the pointer holds it, and in the tick after a
//     click; a latching switch changes at each click;
//   - the contacts of a relay hold through a tick the state its coil took at the end of the
//     tick before;
//   - a coil takes, at the end of a tick, the state its rung gives with that tick's inputs and
//     contacts, the letter having crossed every closed element of the rung;
//   - the timer's instant contacts follow its coil as a relay's do, its timed contacts the
//     delayed output, which comes on at the end of the `preset`-th tick in a row that the coil
//     is fed and goes off with the coil;
//   - a lamp is lit in a tick when its rung conducts in that tick.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace laddertest {

// What drives an element of a rung, and whether it is normally closed.
struct Leaf {
    enum Source { Input, Relay, TimerCoil, TimerOut, Dead } source = Dead;
    int index = 0;  // the input or relay
    bool nc = false;
};

struct Input {
    std::string name;
    bool latching = false;
};

// A rung's net: an element, or parts in series or in parallel.
struct Net {
    enum Kind { Element, Series, Parallel } kind = Element;
    Leaf leaf;
    std::vector<Net> parts;
};

// A load at the foot of a rung: relay coil `index`, the timer, or lamp `index`.
struct Load {
    enum Kind { Coil, Timer, Lamp } kind = Coil;
    int index = 0;
};

struct Rung {
    Net net;
    std::vector<Load> loads;
};

struct Ladder {
    int relays = 0;  // -K1 .. -Kn
    int lamps = 0;   // -H1 .. -Hn
    bool timer = false;  // -KT1
    int preset = 0;      // its delay, in ticks
    std::vector<Input> inputs;
    std::vector<Rung> rungs;
};

// Names as drawn: relays -K1.., a relay without a coil -K9, the timer -KT1, inputs -S1..,
// lamps -H1...
inline std::string RelayName(int i) { return "-K" + std::to_string(i + 1); }
inline std::string LampName(int i) { return "-H" + std::to_string(i + 1); }
inline std::string InputName(int i) { return "-S" + std::to_string(i + 1); }
inline const char* const kTimerName = "-KT1";
inline const char* const kDeadName = "-K9";

inline std::string NameOf(const Ladder& l, const Leaf& f) {
    switch (f.source) {
    case Leaf::Input: return l.inputs[static_cast<size_t>(f.index)].name;
    case Leaf::Relay: return RelayName(f.index);
    case Leaf::TimerCoil:
    case Leaf::TimerOut: return kTimerName;
    case Leaf::Dead: return kDeadName;
    }
    return {};
}

// The type code an element is drawn with.
inline int TypeOf(const Ladder& l, const Leaf& f) {
    switch (f.source) {
    case Leaf::Input: return l.inputs[static_cast<size_t>(f.index)].latching ? (f.nc ? 8009 : 8008) : (f.nc ? 8001 : 8000);
    case Leaf::TimerOut: return f.nc ? 7005 : 7004;
    default: return f.nc ? 7001 : 7000;
    }
}

// An element as the failure report prints it: "/" before a normally closed one, then its name,
// and "*" after a push button, "^" after a latching switch, "~" after a timed contact.
inline std::string Describe(const Ladder& l, const Leaf& f) {
    std::string s = (f.nc ? "/" : "") + NameOf(l, f);
    if (f.source == Leaf::Input) s += l.inputs[static_cast<size_t>(f.index)].latching ? "^" : "*";
    if (f.source == Leaf::TimerOut) s += "~";
    return s;
}
inline std::string Describe(const Ladder& l, const Net& n) {
    if (n.kind == Net::Element) return Describe(l, n.leaf);
    std::string s;
    for (const Net& p : n.parts) {
        if (!s.empty()) s += n.kind == Net::Series ? " . " : " + ";
        s += Describe(l, p);
    }
    return n.kind == Net::Parallel ? "(" + s + ")" : s;
}
inline std::string Describe(const Ladder& l) {
    std::string s;
    for (const Rung& r : l.rungs) {
        std::string loads;
        for (const Load& d : r.loads) {
            if (!loads.empty()) loads += " & ";
            loads += d.kind == Load::Coil ? RelayName(d.index) : d.kind == Load::Timer ? std::string(kTimerName) + " (" + std::to_string(l.preset) + " ticks)" : LampName(d.index);
        }
        s += "  " + loads + " <- " + Describe(l, r.net) + "\n";
    }
    return s;
}

// The state of the model after a tick.
struct State {
    std::vector<int> in;     // per input: down or switched on
    std::vector<int> coils;  // per relay
    int timerCoil = 0, timerOut = 0, timerRun = 0;  // the timer, and the ticks in a row it was fed
    std::vector<int> lamps;

    explicit State(const Ladder& l = {})
        : in(l.inputs.size(), 0), coils(static_cast<size_t>(l.relays), 0), lamps(static_cast<size_t>(l.lamps), 0) {}
    bool operator==(const State&) const = default;
};

// The state an element's contact shows in a tick that began after `before`, with the inputs
// `in` of the tick.
inline int SourceState(const Leaf& f, const std::vector<int>& in, const State& before) {
    switch (f.source) {
    case Leaf::Input: return in[static_cast<size_t>(f.index)];
    case Leaf::Relay: return before.coils[static_cast<size_t>(f.index)];
    case Leaf::TimerCoil: return before.timerCoil;
    case Leaf::TimerOut: return before.timerOut;
    case Leaf::Dead: return 0;
    }
    return 0;
}

inline bool Conducts(const Net& n, const std::vector<int>& in, const State& before) {
    switch (n.kind) {
    case Net::Element: return (SourceState(n.leaf, in, before) == 1) != n.leaf.nc;
    case Net::Series:
        return std::all_of(n.parts.begin(), n.parts.end(), [&](const Net& p) { return Conducts(p, in, before); });
    case Net::Parallel:
        return std::any_of(n.parts.begin(), n.parts.end(), [&](const Net& p) { return Conducts(p, in, before); });
    }
    return false;
}

// One tick with the inputs `in`.
inline State Tick(const Ladder& l, const State& before, const std::vector<int>& in) {
    State next = before;
    next.in = in;
    for (const Rung& r : l.rungs) {
        const int fed = Conducts(r.net, in, before) ? 1 : 0;
        for (const Load& d : r.loads) {
            if (d.kind == Load::Coil) next.coils[static_cast<size_t>(d.index)] = fed;
            if (d.kind == Load::Lamp) next.lamps[static_cast<size_t>(d.index)] = fed;
            if (d.kind == Load::Timer) {
                next.timerCoil = fed;
                next.timerRun = fed ? before.timerRun + 1 : 0;
                next.timerOut = fed && next.timerRun >= l.preset ? 1 : 0;
            }
        }
    }
    return next;
}

// ---- races ------------------------------------------------------------------------------------
//
// For the question whether a ladder races, its memory is a word of bits: the relays, then the
// timer's coil and output (an output that follows its coil after some delay). A bit's
// excitation is what its rung gives with the inputs and the word; a word whose bits all equal
// their excitation is stable.

using Word = unsigned;

inline State StateOf(const Ladder& l, Word w, const std::vector<int>& in) {
    State s(l);
    s.in = in;
    for (int i = 0; i < l.relays; ++i) s.coils[static_cast<size_t>(i)] = (w >> i) & 1u;
    s.timerCoil = (w >> l.relays) & 1u;
    s.timerOut = (w >> (l.relays + 1)) & 1u;
    return s;
}

inline Word WordOf(const Ladder& l, const State& s) {
    Word w = 0;
    for (int i = 0; i < l.relays; ++i) w |= static_cast<Word>(s.coils[static_cast<size_t>(i)] & 1) << i;
    w |= static_cast<Word>(s.timerCoil & 1) << l.relays;
    w |= static_cast<Word>(s.timerOut & 1) << (l.relays + 1);
    return w;
}

inline Word Excitation(const Ladder& l, Word w, const std::vector<int>& in) {
    const State s = StateOf(l, w, in);
    Word e = w & ~((1u << (l.relays + 2)) - 1u);
    for (const Rung& r : l.rungs) {
        const Word fed = Conducts(r.net, in, s) ? 1u : 0u;
        for (const Load& d : r.loads) {
            if (d.kind == Load::Coil) e |= fed << d.index;
            if (d.kind == Load::Timer) e |= fed << l.relays | fed << (l.relays + 1);
        }
    }
    return e;
}

// Whether the ladder, standing at `w` when its inputs become `in`, comes to rest in one stable
// word whichever of its relays switches first (any bit may switch before any other), and in
// that word also when all switch at once; that word in `rest`.
inline bool SettlesOnce(const Ladder& l, Word w, const std::vector<int>& in, Word* rest = nullptr) {
    const int bits = l.relays + 2;
    std::vector<Word> todo{w};
    std::set<Word> known{w};
    std::vector<Word> stable;
    std::vector<std::pair<Word, Word>> moves;
    while (!todo.empty()) {
        const Word at = todo.back();
        todo.pop_back();
        const Word e = Excitation(l, at, in);
        if (e == at) stable.push_back(at);
        for (int b = 0; b < bits; ++b) {
            if (((e ^ at) >> b & 1u) == 0) continue;
            const Word to = at ^ (1u << b);
            moves.emplace_back(at, to);
            if (known.insert(to).second) todo.push_back(to);
        }
    }
    if (stable.size() != 1) return false;
    // From every word reached the stable one can still be reached (no cycle to be caught in).
    std::set<Word> reaches{stable[0]};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [from, to] : moves)
            if (reaches.count(to) && reaches.insert(from).second) grew = true;
    }
    if (reaches.size() != known.size()) return false;
    Word sync = w;
    for (size_t k = 0; k <= known.size() && Excitation(l, sync, in) != sync; ++k) sync = Excitation(l, sync, in);
    if (sync != stable[0]) return false;
    if (rest) *rest = stable[0];
    return true;
}

// Whether the ladder races: from its start and from every stable word it can reach by single
// input changes (a button pressed or let go, a switch switched), some single input change
// leaves it more than one stable word, or none. Explores at most `limit` stable situations.
inline bool Races(const Ladder& l, size_t limit = 4000) {
    struct Situation {
        std::vector<int> in;
        Word w;
        bool operator<(const Situation& o) const { return in != o.in ? in < o.in : w < o.w; }
    };
    Situation start{std::vector<int>(l.inputs.size(), 0), 0};
    if (!SettlesOnce(l, 0, start.in, &start.w)) return true;
    std::set<Situation> known{start};
    std::vector<Situation> todo{start};
    while (!todo.empty() && known.size() < limit) {
        const Situation s = todo.back();
        todo.pop_back();
        for (size_t k = 0; k < s.in.size(); ++k) {
            Situation next{s.in, 0};
            next.in[k] ^= 1;
            if (!SettlesOnce(l, s.w, next.in, &next.w)) return true;
            if (known.insert(next).second) todo.push_back(next);
        }
    }
    return false;
}

}  // namespace laddertest
