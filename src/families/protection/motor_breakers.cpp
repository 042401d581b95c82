// Motor-protection breakers (6008-6012): switches with an operating handle, a trip element
// marked I> in each protected pole inside a trip box, and a link that moves the poles
// together. While simulating, the whole symbol takes the state colour and is drawn only when
// the state changed.
#include <string_view>
#include <utility>
#include <vector>

#include "families/protection/device.h"
#include "families/protection/protection.h"

namespace {

using namespace protection;
using Span = std::pair<int, int>;  // x from, x to of a dash at y 30

constexpr fam::FamilyTexts kTexts{"-Q", {"-060", "+022", '2'}, {"-060", "+037", '2'}};

struct MotorBreaker {
    int poles;
    bool neutral;                     // the last pole is the unprotected neutral
    int handleLinkTo;                 // the link from the handle runs from -20 to here
    std::vector<Span> staticDashes;   // link dashes of the fixed lines
    std::vector<Span> editDashes;     // link dashes of the edit lines
    std::vector<Span> openDashes;     // drawn with the open blades (10 units right when closed)
    std::vector<std::string_view> marks;  // the I> mark of each protected pole
};

void Dashes(CommandList& list, const std::vector<Span>& dashes, int shift = 0) {
    for (const Span& d : dashes) list.Line(d.first + shift, 30, d.second + shift, 30);
}

// The fixed part, and with `edit` the edit list: the open blades among the pole pieces and
// the edit dashes in place of the fixed ones.
CommandList Body(const MotorBreaker& m, bool edit) {
    CommandList l;
    const int protectedPoles = m.neutral ? m.poles - 1 : m.poles;
    for (int p = 0; p < m.poles; ++p) {
        const int x = 30 * p;
        const bool openBlade = edit;
        if (m.poles == 1 && openBlade) l.Line(x - 15, 15, x, 45);
        l.Line(x, 0, x, 15).Line(x, 45, x, 60);
        if (p < protectedPoles) {
            l.Line(x, 90, x, 105);
            if (m.poles > 1 && openBlade) l.Line(x - 15, 15, x, 45);
            l.Line(x, 60, x, 64).Line(x, 64, x + 7, 64).Line(x + 7, 64, x + 7, 71).Line(x + 7, 71, x, 71);
            l.Line(x, 71, x, 75).Add(m.marks[static_cast<size_t>(p)]);
        } else {
            l.Line(x, 60, x, 105);
            if (openBlade) l.Line(x - 15, 15, x, 45);
        }
    }
    const int w = 30 * (protectedPoles - 1) + 15;  // right edge of the trip box
    for (int y : {60, 75, 90}) l.Line(-15, y, w, y);
    for (int x = -15; x <= w; x += 30) l.Line(x, 60, x, 90);
    OperatingMechanism(l);
    l.Line(-20, 30, m.handleLinkTo, 30);
    Dashes(l, edit ? m.editDashes : m.staticDashes);
    l.Line(-30, 40, -30, 45).Line(-30, 50, -30, 57).Line(-30, 62, -30, 72).Line(-30, 67, -25, 67);
    l.Line(-20, 67, -15, 67).Line(-30, 77, -30, 82).Line(-30, 82, -25, 82).Line(-20, 82, -15, 82);
    return l;
}

DeviceDef Build(const MotorBreaker& m) {
    DeviceDef d{kTexts, PoleRows(m.poles, 90), PolePairs(m.poles)};
    d.edit = Body(m, true);
    d.fixed = Body(m, false);
    for (int p = 0; p < m.poles; ++p) d.open.Line(30 * p - 15, 15, 30 * p, 45);
    Dashes(d.open, m.openDashes);
    for (int p = 0; p < m.poles; ++p) d.closed.Line(30 * p - 5, 15, 30 * p, 45);
    for (int p = 0; p < m.poles; ++p) d.closed.Line(30 * p - 5, 15, 30 * p, 15);
    Dashes(d.closed, m.openDashes, 10);
    return d;
}

constexpr std::string_view kMark1 = "TEXT,-000,+075,I>    ,0";
const std::vector<Span> kTwoPoleDashes = {{-7, 3}, {14, 24}};
const std::vector<Span> kThreePoleDashes = {{-7, 3}, {18, 28}, {42, 52}};
const std::vector<Span> kFourPoleDashes = {{-7, 3}, {18, 28}, {42, 52}, {72, 82}};
const std::vector<std::string_view> kThreeMarks = {"TEXT,+000,+075,I>    ,0", "TEXT,+030,+075,I>    ,0",
                                                   "TEXT,+060,+075,I>    ,0"};

}  // namespace

ZV_PROTECTION_DEVICE(PaintMotorBreaker1P, Build({1, false, -10, {}, {}, {}, {kMark1}}))
ZV_PROTECTION_DEVICE(PaintMotorBreaker2P, Build({2, false, -10, {{10, 20}}, {{10, 20}}, kTwoPoleDashes,
                                                 {kMark1, "TEXT,0030,+075,I>    ,0"}}))
ZV_PROTECTION_DEVICE(PaintMotorBreaker3P, Build({3, false, -15, kThreePoleDashes, kThreePoleDashes,
                                                 kThreePoleDashes, kThreeMarks}))
ZV_PROTECTION_DEVICE(PaintMotorBreaker1PN, Build({2, true, -10, {{10, 20}}, {{10, 20}}, kTwoPoleDashes, {kMark1}}))
ZV_PROTECTION_DEVICE(PaintMotorBreaker3PN, Build({4, true, -15, kThreePoleDashes, kFourPoleDashes,
                                                  kFourPoleDashes, kThreeMarks}))
