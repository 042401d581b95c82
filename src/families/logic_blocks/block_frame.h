// What the counters, the bistable, the divider, the logic timers, the displays and the
// preselector add to the logic blocks' shared code (families/logic/logic_common.h): the join
// of an input pin that also says whether a wire joined, the timers' input join (whose direct
// joins come from NO and NC contacts only), the join of a display or preselector pin (wire
// ends and connection dots), and the lookup of connection dots by their point.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/logic/logic_common.h"
#include "model/view.h"

namespace lblk {

// Live connection dots (4001) by their point, made from one build of the view's shared tables
// (FamilyIndex, whose check covers the dots' types, removal flags and origins) and made again
// when they were built again.
class DotIndex {
public:
    // The view's index as its slot table stands (checked once per paint, every call outside).
    static const DotIndex& Of(CZentorvikView& view);
    // The dots at model point (x, y), slot order.
    std::span<const int> At(int x, int y) const;

private:
    struct Keyed {
        std::uint64_t key;
        int slot;
        bool operator<(const Keyed& o) const { return key != o.key ? key < o.key : slot < o.slot; }
    };
    static std::uint64_t Key(int x, int y) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
    }
    void Rebuild(const CZentorvikView& v);

    friend class ::FamilyIndex;  // makes it (Table)
    std::vector<Keyed> dots_;
    std::vector<int> slots_;  // the slots of dots_, in its order
};

// The output pin of a block: the wire's slot and net, its letter as the sweep began.
constexpr logic::PinJoin kOutputJoin{logic::PinRecord::Output, false, logic::kNoSources, true};

// Which adjacent logic blocks an input pin takes: the four contact kinds (counters, bistable,
// divider) or the NO and NC contacts only (timers).
enum class Sources { AllContacts, NoAndNc };

// Joins input pin k of the current slot after its NUME command published the point (wires at
// an end and, with `through`, vertical wires through it; direct joins from `sources`; the last
// joining slot deciding the net member), letters and direct joins as the sweep began. Answers
// whether a wire was joined.
bool JoinInput(CZentorvikView& view, const FamilyIndex& ix, int k, Sources sources, bool through = false);

// Joins a display or preselector pin k: of the wires and connection dots ending on the
// published point, the last in slot order gives its letter to the pin and its slot index to
// the pin's net member; answers that slot. Nothing there: the pin keeps both, -1 is answered.
// `dots` is the view's DotIndex, asked for once per call of the block (before any of its
// pins is joined: its check may make `ix` again).
int JoinPoint(CZentorvikView& view, const FamilyIndex& ix, const DotIndex& dots, int k);

// Gives every NO and NC logic contact named like the current slot the state `on`.
void CoupleContacts(CZentorvikView& view, bool on);

// Whether the output of the counter or logic timer in `slot` is on, as its state stands: the
// on-delay timer's output flag, the state of the others.
bool BlockOutputOn(const CZentorvikView& view, int slot);
// The designation copy of a counter or logic timer (10063, 10066-10069, 10075) from its output
// as it stands, without evaluating it: the copy its own call makes before it evaluates, made
// again before every sweep, so that its contacts follow a change from the next sweep (from
// the next tick after pass 7) wherever they lie in slot order.
void CoupleBlockOutput(CZentorvikView& view, int slot);

// A decimal text as the blocks read it (blanks, a sign, digits up to the first other
// character; no digits: 0), held to lo..hi.
int BoundedValue(std::string_view text, int lo, int hi);

}  // namespace lblk
