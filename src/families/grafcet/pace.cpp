#include "families/grafcet/pace.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/pass_plan.h"
#include "model/view.h"

namespace grafcet {

namespace {

enum class Seen : unsigned char {
    Unknown,  // no call of the step yet in this run
    Left,     // inactive at its last call
    Pending,  // active at a call, not yet at the last pass of a paint
    Before,   // active since before its first call of the run
    Shown,    // active at the last pass of paint `paint`, and at every call since
};

struct Mark {
    Seen seen = Seen::Unknown;
    unsigned paint = 0;
};

struct Pace {
    const CZentorvikView* view = nullptr;
    std::vector<Mark> marks;
};

std::vector<std::unique_ptr<Pace>> g_paces;

Pace& PaceOf(const CZentorvikView& v) {
    for (auto& p : g_paces)
        if (p->view == &v) return *p;
    g_paces.push_back(std::make_unique<Pace>());
    g_paces.back()->view = &v;
    return *g_paces.back();
}

// The mark of slot `step`, made (as unknown) when the table has grown; nullptr outside it.
Mark* MarkOf(const CZentorvikView& v, int step) {
    if (step < 0 || step >= v.ScanCount()) return nullptr;
    Pace& p = PaceOf(v);
    if (p.marks.size() <= static_cast<size_t>(step)) p.marks.resize(static_cast<size_t>(v.ScanCount()));
    return &p.marks[static_cast<size_t>(step)];
}

}  // namespace

void StepCalled(CZentorvikView& v, int step) {
    Mark* m = MarkOf(v, step);
    if (!m) return;
    if (v.m_nState[step] != 1)
        m->seen = Seen::Left;
    else if (m->seen == Seen::Unknown)
        m->seen = Seen::Before;
    else if (m->seen == Seen::Left)
        m->seen = Seen::Pending;
}

void StepShown(CZentorvikView& v, int step) {
    Mark* m = MarkOf(v, step);
    if (!m) return;
    if (v.m_nState[step] != 1) {
        m->seen = Seen::Left;
    } else if (m->seen != Seen::Before && m->seen != Seen::Shown) {
        m->seen = Seen::Shown;
        m->paint = PaintSerial();
    }
}

bool StepSettled(const CZentorvikView& v, int step) {
    if (step < 0 || step >= v.ScanCount() || v.m_nState[step] != 1) return false;
    const Pace* p = nullptr;
    for (const auto& q : g_paces)
        if (q->view == &v) p = q.get();
    if (!p || p->marks.size() <= static_cast<size_t>(step)) return true;  // never called: active from before
    const Mark& m = p->marks[static_cast<size_t>(step)];
    switch (m.seen) {
    case Seen::Unknown:
    case Seen::Before:
        return true;
    case Seen::Shown:
        return m.paint != PaintSerial();
    default:
        return false;
    }
}

void ForgetStepPace(CZentorvikView& v) {
    std::erase_if(g_paces, [&v](const auto& p) { return p->view == &v; });
}

}  // namespace grafcet
