// Fuse-disconnectors (5005-5009), circuit breakers (6000-6004) and residual-current breakers
// (6005, 6006): switches that the user closes (state 1) and opens with a click, every pole
// conducting while closed. Their symbols repeat one pole every 30 units; blades are slanted
// while open and nearly upright while closed.
#include <utility>
#include <vector>

#include "families/protection/device.h"
#include "families/protection/protection.h"

namespace {

using namespace protection;
using Span = std::pair<int, int>;  // x from, x to of a horizontal dash at y 30

constexpr fam::FamilyTexts kTexts30{"-F", {"-030", "+022", '2'}, {"-030", "+037", '2'}};
constexpr fam::FamilyTexts kTexts60{"-F", {"-060", "+022", '2'}, {"-060", "+037", '2'}};

void Dashes(CommandList& list, const std::vector<Span>& dashes, int shift = 0) {
    for (const Span& d : dashes) list.Line(d.first + shift, 30, d.second + shift, 30);
}

// ---- fuse-disconnectors -----------------------------------------------------------------------

enum class Kind { Fused, Neutral };

DeviceDef FuseDisconnector(const std::vector<Kind>& kinds, bool labelsInStateColour = true) {
    const int n = static_cast<int>(kinds.size());
    DeviceDef d{kTexts30, PoleRows(n, 45), PolePairs(n)};
    d.labelsInStateColour = labelsInStateColour;
    for (int p = 0; p < n; ++p) {
        const int x = 30 * p;
        if (kinds[p] == Kind::Fused) {
            // Open: the leads, the blade swung left from its bottom hinge with the fuse link
            // along it, and a point at the link's corner.
            d.open.Line(x, 0, x, 15).Line(x, 45, x, 60).Line(x - 15, 15, x, 45).Line(x - 20, 20, x - 8, 14);
            d.open.Line(x - 7, 46, x + 5, 40).Line(x - 20, 20, x - 7, 46).Line(x - 8, 14, x + 5, 40);
            d.open.Cmd("PUNT", {x + 5, 40});
            d.closed.Line(x, 0, x, 60).Line(x - 7, 15, x + 7, 15).Line(x - 7, 45, x + 7, 45);
            d.closed.Line(x - 7, 15, x - 7, 45).Line(x + 7, 15, x + 7, 45);
        } else {
            d.open.Line(x, 0, x, 15).Line(x, 45, x, 60).Line(x - 15, 15, x, 45);
            d.closed.Line(x, 0, x, 60).Line(x - 5, 15, x + 5, 15).Line(x - 5, 45, x + 5, 45);
        }
    }
    d.edit = d.open;
    return d;
}

// ---- circuit breakers -------------------------------------------------------------------------

// n poles; `handles` poles carry a handle (the first ones); `dashes` is the mechanical link
// in the open position.
DeviceDef Breaker(int n, int handles, const std::vector<Span>& dashes) {
    DeviceDef d{kTexts30, PoleRows(n, 45), PolePairs(n)};
    auto handle = [](CommandList& l, int x) { l.Cmd("POLI", {x - 20, 24, x - 12, 20, x - 8, 28, x - 16, 32}); };
    for (int p = 0; p < n; ++p) {
        const int x = 30 * p;
        d.edit.Line(x, 0, x, 15).Line(x, 45, x, 60).Line(x - 15, 15, x, 45);
        if (p == n - 1) Dashes(d.edit, dashes);
        if (p < handles) handle(d.edit, x);
    }
    for (int p = 0; p < n; ++p) d.fixed.Line(30 * p, 0, 30 * p, 15);
    for (int p = 0; p < n; ++p) d.fixed.Line(30 * p, 45, 30 * p, 60);
    for (int p = 0; p < n; ++p) d.open.Line(30 * p - 15, 15, 30 * p, 45);
    Dashes(d.open, dashes);
    for (int p = 0; p < handles; ++p) handle(d.open, 30 * p);
    for (int p = 0; p < n; ++p) d.closed.Line(30 * p - 5, 15, 30 * p, 45);
    for (int p = 0; p < n; ++p) d.closed.Line(30 * p - 5, 15, 30 * p, 15);
    Dashes(d.closed, dashes, 10);
    for (int p = 0; p < handles; ++p) handle(d.closed, 30 * p + 10);
    return d;
}

// ---- residual-current breakers ---------------------------------------------------------------------

// n poles inside the band; `link` is the dashed link of the edit and fixed lists, `dashes`
// the link of the open blades (10 units further right with the closed ones).
DeviceDef Rcd(int n, const std::vector<Span>& link, const std::vector<Span>& dashes) {
    DeviceDef d{kTexts60, PoleRows(n, 75), PolePairs(n)};
    const int w = 30 * (n - 1);
    CommandList body;  // what the edit list has after the poles, in both lists
    body.Line(0, 60, w, 60).Line(0, 75, w, 75);
    body.Cmd("ARCO", {-8, 60, 8, 75, 0, 60, 0, 75}).Cmd("ARCO", {w - 8, 60, w + 8, 75, w, 75, w, 60});
    OperatingMechanism(body);
    Dashes(body, link);
    body.Line(-30, 40, -30, 50).Line(-30, 62, -30, 67).Line(-30, 67, -25, 67).Line(-15, 67, -7, 67);
    for (int p = 0; p < n; ++p) {
        const int x = 30 * p;
        d.edit.Line(x, 0, x, 15).Line(x, 45, x, 90).Line(x - 15, 15, x, 45);
        d.fixed.Line(x, 0, x, 15).Line(x, 45, x, 90);
        d.open.Line(x - 15, 15, x, 45);
        d.closed.Line(x - 5, 15, x, 45);
    }
    d.edit.Append(body);
    d.fixed.Append(body);
    for (int p = 0; p < n; ++p) d.closed.Line(30 * p - 5, 15, 30 * p, 15);
    Dashes(d.open, dashes);
    Dashes(d.closed, dashes, 10);
    return d;
}

}  // namespace

ZV_PROTECTION_DEVICE(PaintFuseDisconnector1P, FuseDisconnector({Kind::Fused}))
ZV_PROTECTION_DEVICE(PaintFuseDisconnector1PN, FuseDisconnector({Kind::Fused, Kind::Neutral}))
ZV_PROTECTION_DEVICE(PaintFuseDisconnector2P, FuseDisconnector({Kind::Fused, Kind::Fused}))
ZV_PROTECTION_DEVICE(PaintFuseDisconnector3P, FuseDisconnector({Kind::Fused, Kind::Fused, Kind::Fused}))
// The four-pole member draws its labels in the caller's pen.
ZV_PROTECTION_DEVICE(PaintFuseDisconnector3PN, FuseDisconnector({Kind::Fused, Kind::Fused, Kind::Fused, Kind::Neutral}, false))

ZV_PROTECTION_DEVICE(PaintBreaker1P, Breaker(1, 1, {}))
ZV_PROTECTION_DEVICE(PaintBreaker1PN, Breaker(2, 1, {{-7, 3}, {14, 24}}))
ZV_PROTECTION_DEVICE(PaintBreaker2P, Breaker(2, 2, {{-7, 3}, {14, 24}}))
ZV_PROTECTION_DEVICE(PaintBreaker3P, Breaker(3, 3, {{-7, 3}, {18, 28}, {42, 52}}))
ZV_PROTECTION_DEVICE(PaintBreaker3PN, [] {
    DeviceDef d = Breaker(4, 3, {{-7, 3}, {18, 28}, {48, 58}, {73, 83}});
    d.secondFunctionText = true;
    return d;
}())

ZV_PROTECTION_DEVICE(PaintRcd1PN, Rcd(2, {{-20, -10}, {10, 20}}, {{-7, 3}, {14, 24}}))
ZV_PROTECTION_DEVICE(PaintRcd3PN, Rcd(4, {{-20, -10}, {-7, 3}, {18, 28}, {48, 58}, {73, 83}}, {{-7, 3}, {18, 28}, {48, 58}, {73, 83}}))
