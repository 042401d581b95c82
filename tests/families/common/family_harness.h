// A headless view for family tests: slots built in code, simulation started through the
// engine's own commands, ticks run as timer tick plus paint on a device context. The view has no
// window; its paints follow the rule of a view in a window: only a tick or Step asked for moves
// the run (engine/tick_asking.h).
#pragma once

#include <string>
#include <vector>

#include "editing/type_defaults.h"
#include "engine/dispatch.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/services.h"

class FamilyHarness {
public:
    explicit FamilyHarness(double zoom = 3.0) {
        view.SetDocument(&doc);
        doc.m_dZoom = zoom;
        doc.m_bGrid = 0;
        doc.m_nTitleBlock = 0;
        doc.m_bFrameRefs = 0;
        doc.m_bFrameOutline = 0;
        g_bComponentPicked = 0;
        g_nCurrentTool = 0;
        g_bAllFilesMode = 0;
        g_bIncrementalPaint = 0;
        msgbox::SetBackend(&boxes);
    }
    ~FamilyHarness() { msgbox::SetBackend(nullptr); }
    FamilyHarness(const FamilyHarness&) = delete;
    FamilyHarness& operator=(const FamilyHarness&) = delete;

    // A component of `type` at model point (x, y) with the type's defaults.
    int Place(int type, int x, int y) {
        const int i = view.AppendSlot();
        view.m_nType[i] = type;
        ApplyTypeDefaults(view, i, type);
        int box[4];
        if (DefaultBox(type, box)) {
            view.m_nBoxX1[i] = box[0];
            view.m_nBoxY1[i] = box[1];
            view.m_nBoxX2[i] = box[2];
            view.m_nBoxY2[i] = box[3];
        }
        view.m_nX[i] = x;
        view.m_nY[i] = y;
        view.m_bShowName[i] = 1;
        return i;
    }
    int Wire(int x1, int y1, int x2, int y2, int type = 4000) {
        const int i = view.AppendSlot();
        view.m_nType[i] = type;
        view.m_nX[i] = x1;
        view.m_nY[i] = y1;
        view.m_nX2[i] = x2;
        view.m_nY2[i] = y2;
        return i;
    }

    // Simulate. The view has no window, which Simulate would ask to paint the run's start: its
    // run begins with its first tick.
    void Simulate() { view.OnModeSimulate(); }
    // One timer tick and the paint it causes, on `target` (or the context that draws nothing).
    void Tick() { Tick(dc); }
    void Tick(CDC& target) {
        view.OnTimer(1);
        view.OnDraw(target);
    }
    // A paint nothing asked for (a repaint): it moves nothing, as on the screen. A running view
    // runs its last tick or Step again and puts everything back; a view that does not simulate
    // is drawn.
    void Paint(CDC& target) { view.OnDraw(target); }
    // Draws the red preview of palette tool `type` at (60, 60), zoom 3, as the paint routine
    // does while not simulating. False when no family serves the code.
    bool DrawPreview(int type, CDC& target) {
        const FamilyFn fn = Families().ForSlot(type, 0);
        if (!fn) return false;
        g_nCurrentTool = type;
        view.m_nCur = view.m_nCount;
        view.m_bDrawPlaced = 0;
        fn(view, target, 3.0, 60, 60);
        g_nCurrentTool = 0;
        return true;
    }

    char Letter(int slot) const { return view.m_szPotential[slot][0]; }
    char Term(int slot, int k) { return view.Term(k)[slot][0]; }
    std::vector<std::string> Messages() const {
        std::vector<std::string> m;
        for (const auto& b : boxes.Boxes()) m.push_back(b.text);
        return m;
    }

    CZentorvikDoc doc;
    CZentorvikView view;
    RecordingMessageBox boxes;
    NullDC dc;
};

inline const char* const kShortCircuit = "Se ha producido un cortocircuito";
inline const char* const kEarthLeakage = "Se ha producido una derivaci\xF3n a tierra";
