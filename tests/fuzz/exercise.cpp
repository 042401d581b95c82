#include "exercise.h"

#include "app/composition.h"
#include "editing/forms/component_forms.h"
#include "editing/forms/grafcet_forms.h"
#include "editing/forms/io_exchange_forms.h"
#include "editing/forms/logo_forms.h"
#include "editing/forms/plc_forms.h"
#include "editing/forms/pneumatic_form.h"
#include "editing/property_dispatch.h"
#include "families/plc/plc_link.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/shared_signals.h"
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

// Every dialog confirmed as it opens, as a user pressing OK at once; the drawing elements'
// dialogs hand the buffer back as they found it.
template <class M>
int ConfirmModel(M m) {
    m.Open();
    return m.Confirm() ? IDCANCEL : IDOK;
}
void InstallConfirmingDialogs() {
    PropertyDialogHook(PropertyDialog::Generic) = [] { return ConfirmModel(GenericDialogModel()); };
    PropertyDialogHook(PropertyDialog::ContactGate) = [] { return ConfirmModel(ContactGateDialogModel()); };
    PropertyDialogHook(PropertyDialog::Sensor) = [] { return ConfirmModel(SensorDialogModel()); };
    PropertyDialogHook(PropertyDialog::Timer) = [] { return ConfirmModel(TimerDialogModel(false)); };
    PropertyDialogHook(PropertyDialog::PulseTimer) = [] { return ConfirmModel(TimerDialogModel(true)); };
    PropertyDialogHook(PropertyDialog::PilotLight) = [] { return ConfirmModel(PilotLightDialogModel()); };
    PropertyDialogHook(PropertyDialog::Counter) = [] { return ConfirmModel(CounterDialogModel()); };
    PropertyDialogHook(PropertyDialog::TimeSwitch) = [] { return ConfirmModel(TimeSwitchDialogModel()); };
    PropertyDialogHook(PropertyDialog::Transition) = [] { return ConfirmModel(TransitionDialogModel()); };
    PropertyDialogHook(PropertyDialog::Action) = [] { return ConfirmModel(ActionDialogModel()); };
    PropertyDialogHook(PropertyDialog::Pneumatic) = [] { return ConfirmModel(PneumaticDialogModel()); };
    PropertyDialogHook(PropertyDialog::PlcModule) = [] { return ConfirmModel(PlcModuleDialogModel()); };
    PropertyDialogHook(PropertyDialog::LogoModule) = [] { return ConfirmModel(LogoModuleDialogModel()); };
    PropertyDialogHook(PropertyDialog::IoExchangeIn) = [] { return ConfirmModel(IoExchangeDialogModel(false)); };
    PropertyDialogHook(PropertyDialog::IoExchangeOut) = [] { return ConfirmModel(IoExchangeDialogModel(true)); };
    for (PropertyDialog d : {PropertyDialog::WireShape, PropertyDialog::TextElement, PropertyDialog::Picture})
        PropertyDialogHook(d) = [] { return static_cast<int>(IDOK); };
}

}  // namespace

void ExerciseSchematic(std::string_view bytes, const std::function<void(CZentorvikView&)>& paint) {
    ComposeProgram();
    // A module in the bytes that asks for a PLC link reaches this machine at most.
    SetPlcLinkLoopbackOnly(true);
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

        // The property dialog of every element, confirmed.
        InstallConfirmingDialogs();
        for (int i = 0; i < view.ScanCount(); ++i) EditElementProperties(view, i);
        // And that of the element a double click finds under the pointer.
        view.OnLButtonDown(MK_LBUTTON, CPoint{400, 300});
        view.OnLButtonUp(0, CPoint{400, 300});
        view.OnLButtonDblClk(MK_LBUTTON, CPoint{400, 300});
        view.OnLButtonUp(0, CPoint{400, 300});
        ClearPropertyDialogHooks();
        draw();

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
