#include "exercise.h"

#include "engine/all_files.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/services.h"
#include "platform/window.h"

namespace {

void ResetEditGlobals() {
    g_nCurrentTool = 0;
    g_bComponentPicked = 0;
    g_nSelectedCount = 0;
    g_nBitmapSlot = 0;
    g_bOpenWithoutDialog = 0;
}

}  // namespace

void ExerciseSchematic(std::string_view bytes, const std::function<void(CZentorvikView&)>& paint) {
    RecordingMessageBox boxes;
    MemoryClipboard clipboard;
    msgbox::SetBackend(&boxes);
    services::SetClipboard(&clipboard);
    ResetEditGlobals();
    {
        CZentorvikDoc doc;
        CZentorvikView view;
        HeadlessWindow window;
        MemoryStatusBar bar;
        view.SetDocument(&doc);
        view.SetWindow(&window);
        view.m_pStatusBar = &bar;
        auto draw = [&] {
            if (paint) {
                paint(view);
            } else {
                NullDC dc;
                view.OnDraw(dc);
            }
        };

        view.ParseSchematicText(bytes);
        draw();
        view.OnModeSimulate();
        for (int tick = 0; tick < 3 && view.m_bSimulating; ++tick) {
            view.OnTimer(1);
            draw();
        }
        view.OnModeStop();

        view.OnEditSelectAllElements();
        draw();
        view.OnEditCut();
        draw();
        view.OnEditPaste();
        draw();
        // The pasted element (or group) follows the pointer and is put down; then the largest
        // zoom.
        view.OnMouseMove(0, CPoint{400, 300});
        view.OnLButtonDown(MK_LBUTTON, CPoint{400, 300});
        view.OnMouseMove(MK_LBUTTON, CPoint{430, 310});
        view.OnLButtonUp(0, CPoint{430, 310});
        for (int k = 0; k < 12; ++k) view.OnViewZoomIn();
        draw();
        view.OnEditSelectAllElements();
        view.OnEditCopy();
        view.OnEditPaste();
        draw();
        g_bComponentPicked = 0;
        view.OnEditUndo();
        draw();
        (void)view.BuildSchematicText();
        ReleaseSharedSignals(&view);
    }
    ResetEditGlobals();
    msgbox::SetBackend(nullptr);
    services::SetClipboard(nullptr);
}
