// zvsim draw: runs one command line of the symbol language on a recording device context and
// prints what it drew, then the published terminal point.
#include <climits>
#include <cmath>
#include <cstdio>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/recording_dc.h"
#include "zvsim.h"

namespace zvsim {

namespace {

// The model point whose screen image at the zoom is the origin (trunc(model * zoom) ==
// origin), or the nearest model point when no model point lands exactly there.
int ModelOf(int origin, double zoom) {
    const double r = std::round(origin / zoom);
    if (!(std::fabs(r) < 1e9)) return 0;
    const int m = static_cast<int>(r);
    for (int c : {m, m + 1, m - 1})
        if (std::trunc(c * zoom) == static_cast<double>(origin)) return c;
    return m;
}

}  // namespace

int RunDraw(const std::vector<std::string>& argv) {
    const Args args(argv, {"origin", "scale", "orient", "type", "placed", "markers", "simulating"});
    if (args.Positional().size() != 1)
        throw UsageError("draw takes exactly one command line, got " + std::to_string(args.Positional().size()));
    const std::string& line = args.Positional()[0];
    const auto [x0, y0] = args.IntPair("origin");
    const double s = args.Double("scale");
    if (!(s > 0)) throw UsageError("--scale must be greater than 0");
    const int orientation = args.Int("orient", 0);
    const int type = args.Int("type", 0);
    const int placed = args.Flag("placed", 1);
    const int markers = args.Flag("markers", 0);
    const int simulating = args.Flag("simulating", 0);

    CZentorvikDoc doc;
    CZentorvikView view;
    view.SetDocument(&doc);
    const double zoom = 5 * s;
    doc.m_dZoom = zoom;
    doc.m_bShowConnections = markers;
    view.m_bSimulating = simulating;
    g_bComponentPicked = 0;

    if (placed) {
        const int slot = view.AppendSlot();
        view.m_nType[slot] = type;
        view.m_nOrientation[slot] = orientation;
        view.m_nX[slot] = ModelOf(x0, zoom);
        view.m_nY[slot] = ModelOf(y0, zoom);
        view.m_nCur = slot;
        view.m_bDrawPlaced = 1;
        g_nCurrentTool = 0;
    } else {
        view.m_nCur = view.m_nCount;
        view.m_bDrawPlaced = 0;
        g_nCurrentTool = type;
        view.m_nToolOrientation = orientation;
    }

    g_nPinX = g_nPinY = INT_MIN;
    RecordingDC dc;
    view.DrawSymbolCommand(dc, line, s, x0, y0);

    for (const std::string& l : dc.Lines()) std::printf("%s\n", l.c_str());
    const bool published = placed && orientation >= 0 && orientation <= 7 && g_nPinX != INT_MIN;
    if (published) {
        std::printf("pin %d %d\n", g_nPinX, g_nPinY);
        std::printf("pinmodel %d %d\n", g_nPinModelX, g_nPinModelY);
    }
    return kExitOk;
}

}  // namespace zvsim
