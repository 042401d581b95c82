// The double click of the view: the component edit buffer filled from the picked slot, the
// dialog of its type, and the slot written back after OK.
#include "editing/property_dispatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "editing/forms/drive_panel_form.h"
#include "editing/forms/edit_buffer.h"
#include "editing/ghost_boxes.h"
#include "editing/pick.h"
#include "editing/pointer.h"
#include "editing/type_defaults.h"
#include "engine/text_element.h"
#include "model/dib.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/saturate.h"
#include "platform/services.h"
#include "platform/program_state.h"

using namespace form;

namespace {

constexpr int kLineSizes = 4;  // line size 0..3

std::array<std::function<int()>, static_cast<size_t>(PropertyDialog::Count)> g_hooks;
ZV_PROGRAM_STATE(g_hooks);

// The component rows, tested in this order; a code in none of them gets the generic dialog.
struct DispatchRow {
    int first, last;
    PropertyDialog dialog;
};
constexpr DispatchRow kRows[] = {
    {4000, 4000, PropertyDialog::WireShape},    {4009, 4010, PropertyDialog::WireShape},
    {4018, 4019, PropertyDialog::WireShape},    {1062, 1063, PropertyDialog::SoftStarter},
    {8023, 8023, PropertyDialog::PilotLight},
    {9008, 9009, PropertyDialog::PilotLight},   {10072, 10073, PropertyDialog::PilotLight},
    {9004, 9007, PropertyDialog::Timer},        {9015, 9015, PropertyDialog::PulseTimer},
    {7000, 7001, PropertyDialog::ContactGate},  {7500, 7549, PropertyDialog::Sensor},
    {7551, 7600, PropertyDialog::Sensor},       {1056, 1056, PropertyDialog::AcDrive},
    {1061, 1061, PropertyDialog::DcDrive},      {10000, 10033, PropertyDialog::ContactGate},
    {CT_GRAFCET_TRANSITION, CT_GRAFCET_TRANSITION, PropertyDialog::Transition},
    {CT_GRAFCET_ACTION, CT_GRAFCET_ACTION, PropertyDialog::Action},
    {10063, 10063, PropertyDialog::Counter},    {10075, 10075, PropertyDialog::Counter},
    {10066, 10068, PropertyDialog::Timer},      {10069, 10069, PropertyDialog::PulseTimer},
    {9014, 9014, PropertyDialog::TimeSwitch},   {9016, 9016, PropertyDialog::Counter},
    // Pneumatic components and the electric actuator.
    {10500, 10509, PropertyDialog::Pneumatic},  {10550, 10550, PropertyDialog::Pneumatic},
    {10204, 10208, PropertyDialog::PlcModule},
    // The exchange blocks and the LOGO! and S7-1200 modules.
    {10200, 10200, PropertyDialog::IoExchangeIn},
    {10201, 10201, PropertyDialog::IoExchangeOut},
    {10202, 10203, PropertyDialog::LogoModule},
};

bool RunDialog(PropertyDialog d) {
    const std::function<int()>& hook = PropertyDialogHook(d);
    return hook && hook() == IDOK;
}

CPoint ScrollOf(const CZentorvikView& v) { return v.Window() ? v.Window()->GetScrollPosition() : CPoint{}; }

// Device rectangle of two model points at zoom z, less the scroll position.
CRect DeviceRect(int x1, int y1, int x2, int y2, double z, CPoint s) {
    return {SatSub(ScaleTrunc(x1, z), s.x), SatSub(ScaleTrunc(y1, z), s.y), SatSub(ScaleTrunc(x2, z), s.x),
            SatSub(ScaleTrunc(y2, z), s.y)};
}

// Everything the dispatch may write into slot p and its continuation slot, to tell whether
// an OK changed the schematic.
struct SlotImage {
    int type, variant, orientation, lineSize, showName, showFunction, net1, x2, y2;
    std::array<int, 4> box;
    std::string name, function, content;
    std::array<std::string, 9> text;
    std::array<int, 9> param;
    std::array<std::string, 6> nextText;
    std::array<int, 6> nextParam;

    static SlotImage Of(CZentorvikView& v, int p) {
        SlotImage m{v.m_nType[p], v.m_nVariant[p], v.m_nOrientation[p], v.m_nLineSize[p], v.m_bShowName[p],
                    v.m_bShowFunction[p], v.m_nNet1[p], v.m_nX2[p], v.m_nY2[p],
                    {v.m_nBoxX1[p], v.m_nBoxY1[p], v.m_nBoxX2[p], v.m_nBoxY2[p]}, v.m_strName[p],
                    v.m_strFunction[p], v.m_strContent[p], {}, {}, {}, {}};
        for (int k = 1; k <= 9; ++k) {
            m.text[k - 1] = v.Text(k)[p];
            m.param[k - 1] = v.Param(k)[p];
        }
        for (int k = 1; k <= 6; ++k) {
            m.nextText[k - 1] = v.Text(k)[p + 1];
            m.nextParam[k - 1] = v.Param(k)[p + 1];
        }
        return m;
    }
    bool operator==(const SlotImage&) const = default;
};

void MarkModifiedIfChanged(CZentorvikView& v, int p, const SlotImage& before) {
    if (!(SlotImage::Of(v, p) == before))
        if (CZentorvikDoc* d = v.GetDocument()) d->SetModifiedFlag(true);
}

// The slot of a.c. drive p keeps its extra labels in the continuation slot that follows it.
bool HasContinuation(const CZentorvikView& v, int p) {
    return p + 1 < kSlotCount && v.m_nType[p + 1] == CT_CONTINUATION;
}

// ---- drawing elements -------------------------------------------------------------------------

bool EditText(CZentorvikView& v, int p, double z) {
    g_bEditTextExisting = 1;
    g_strEditContent = v.m_strContent[p];
    g_nEditNet1 = v.m_nNet1[p];
    g_nEditOrientation = v.m_nOrientation[p];
    g_nEditLineSize = v.m_nLineSize[p];
    g_bEditShowName = v.m_bShowName[p];
    g_bEditShowFunction = v.m_bShowFunction[p];
    for (int k = 1; k <= 9; ++k) *kBufferText[k - 1] = v.Text(k)[p];
    if (!RunDialog(PropertyDialog::TextElement)) return false;

    const SlotImage before = SlotImage::Of(v, p);
    v.m_strContent[p] = g_strEditContent;
    v.m_nNet1[p] = g_nEditNet1;
    v.m_nOrientation[p] = g_nEditOrientation;
    v.m_nLineSize[p] = g_nEditLineSize;
    v.m_bShowName[p] = g_bEditShowName;
    v.m_bShowFunction[p] = g_bEditShowFunction;
    for (int k = 1; k <= 9; ++k) v.Text(k)[p] = *kBufferText[k - 1];
    const CPoint s = ScrollOf(v);
    v.InvalidateRect(DeviceRect(v.m_nX[p], v.m_nY[p], v.m_nX2[p], v.m_nY2[p], z, s), true);
    SetTextElementExtent(v, p, z);
    v.InvalidateRect(DeviceRect(v.m_nX[p], v.m_nY[p], v.m_nX2[p], v.m_nY2[p], z, s), true);
    MarkModifiedIfChanged(v, p, before);
    return true;
}

bool EditShape(CZentorvikView& v, int p) {
    g_nEditVariant = v.m_nVariant[p];
    g_nEditLineSize = v.m_nLineSize[p];
    g_nEditType = v.m_nType[p];
    if (!RunDialog(PropertyDialog::WireShape)) return false;
    const SlotImage before = SlotImage::Of(v, p);
    v.m_nVariant[p] = g_nEditVariant;
    v.m_nLineSize[p] = std::clamp(g_nEditLineSize, 0, kLineSizes - 1);
    v.Invalidate(true);
    MarkModifiedIfChanged(v, p, before);
    return true;
}

bool EditPicture(CZentorvikView& v, int p) {
    g_strEditContent = v.m_strContent[p];
    if (!RunDialog(PropertyDialog::Picture)) return false;
    // The dialog left the chosen file open; the element takes its picture, or keeps its own
    // after the message when there is none or it cannot be read.
    const SlotImage before = SlotImage::Of(v, p);
    if (!ReplacePictureFromBitmapFile(v, p, g_strEditContent)) return true;
    v.Invalidate(true);
    MarkModifiedIfChanged(v, p, before);
    return true;
}

// ---- components -------------------------------------------------------------------------------

void FillComponent(CZentorvikView& v, int p, PropertyDialog d) {
    const int type = v.m_nType[p];
    g_nEditType = type;
    g_strEditName = v.m_strName[p];
    g_strEditFunction = v.m_strFunction[p];
    for (int k = 1; k <= 9; ++k) {
        *kBufferText[k - 1] = v.Text(k)[p];
        *kBufferParam[k - 1] = v.Param(k)[p];
    }
    g_bEditShowName = v.m_bShowName[p];
    g_bEditShowFunction = v.m_bShowFunction[p];
    if (type == 1056) {
        g_strEditContent = v.m_strContent[p];
        // Without its continuation slot the unit's extra labels show empty, not those of an
        // earlier dialog.
        const bool next = HasContinuation(v, p);
        for (int k = 1; k <= 6; ++k) {
            *kBufferNextText[k - 1] = next ? v.Text(k)[p + 1] : std::string();
            *kBufferNextParam[k - 1] = next ? v.Param(k)[p + 1] : 0;
        }
    }
    if (type == 1061 || type == CT_GRAFCET_TRANSITION || type == CT_GRAFCET_ACTION || d == PropertyDialog::SoftStarter)
        g_strEditContent = v.m_strContent[p];
    if (d == PropertyDialog::WireShape) {
        g_nEditVariant = v.m_nVariant[p];
        g_nEditLineSize = v.m_nLineSize[p];
    }
    // Pneumatic: the valve code (the electric actuator's sensor kind) and the coil of side b.
    if (d == PropertyDialog::Pneumatic) {
        g_nEditVariant = v.m_nVariant[p];
        g_strEditContent = v.m_strContent[p];
    }
    if (d == PropertyDialog::PlcModule) {
        g_nEditVariant = v.m_nVariant[p];
        if (type == CT_PLC_CPU) {
            g_strEditContent = v.m_strContent[p];
            g_nEditLineSize = v.m_nLineSize[p];
        }
    }
    // The exchange blocks: the byte number; the modules: picture style, address, connect.
    if (d == PropertyDialog::IoExchangeIn || d == PropertyDialog::IoExchangeOut) g_nEditVariant = v.m_nVariant[p];
    if (d == PropertyDialog::LogoModule) {
        g_nEditVariant = v.m_nVariant[p];
        g_strEditContent = v.m_strContent[p];
        g_nEditLineSize = v.m_nLineSize[p];
    }
}

// The box of a LOGO! or S7-1200 module in symbol units, by its picture style.
std::array<int, 4> ModuleBoxUnits(int type, int style) {
    if (type == CT_PLC_S7_1200) return {-15, -15, 825, 705};
    return style == 0 ? std::array<int, 4>{-15, -15, 495, 495} : std::array<int, 4>{-15, -15, 435, 525};
}

// The box of the symbol a sensor or gate code draws, when the code changes it.
bool SymbolBox(int type, std::array<int, 4>& box) {
    if (type == 7551) return box = {-18, -3, 9, 15}, true;
    if (type == 7552) return box = {-30, -3, 9, 9}, true;
    if (PropertyDialogOf(type) == PropertyDialog::Sensor) {
        // Families of six codes from the bases below: two wires, three wires PNP and NPN, and
        // the same three with the lateral connection.
        static const int kBases[] = {7500, 7506, 7512, 7520, 7526, 7532, 7553, 7559, 7570, 7576, 7582, 7588};
        for (int b : kBases)
            if (type >= b && type <= b + 5) {
                const int v = type - b;
                if (v >= 3) box = {-30, -3, 9, 9};
                else if (v == 0) box = {-18, -3, 9, 15};
                else box = {-18, -3, 15, 15};
                return true;
            }
        return false;
    }
    return false;
}

// Width of a text cell at a whole zoom (4 and 5 a little narrower than twice the zoom).
double TextCellWidth(double z) {
    if (z < 1 || z > 20 || z != static_cast<int>(z)) return 0;
    const int zi = static_cast<int>(z);
    return zi == 4 ? 7.0 : (zi == 5 ? 9.0 : 2.0 * zi);
}

// A transition's box reaches past its receptivity of 13 characters or more. The width comes
// from the transition's own box each time, so that confirming again does not widen it again.
void ReceptivityBox(CZentorvikView& v, int p, double z) {
    int base[4];
    if (!DefaultBox(CT_GRAFCET_TRANSITION, base)) return;
    const int n = static_cast<int>(v.m_strContent[p].size());
    v.m_nBoxX2[p] = n >= 13 ? SaturateInt(base[2] + TextCellWidth(z) / 3 * n / z) : base[2];
}

bool EditComponent(CZentorvikView& v, int p, double z) {
    const int oldType = v.m_nType[p];
    const PropertyDialog d = PropertyDialogOf(oldType);
    FillComponent(v, p, d);
    if (d == PropertyDialog::Sensor) v.Invalidate(true);
    if (!RunDialog(d)) return false;

    const SlotImage before = SlotImage::Of(v, p);
    // A dialog may change the code only within its own kind (a sensor's connection, a gate's
    // number of inputs); the pneumatic dialog never changes it.
    const int newType = PropertyDialogOf(g_nEditType) == d && d != PropertyDialog::Pneumatic ? g_nEditType : oldType;
    v.m_nType[p] = newType;
    v.m_strName[p] = g_strEditName;
    v.m_strFunction[p] = g_strEditFunction;
    for (int k = 1; k <= 9; ++k) {
        v.Text(k)[p] = *kBufferText[k - 1];
        v.Param(k)[p] = *kBufferParam[k - 1];
    }
    v.m_bShowName[p] = g_bEditShowName;
    v.m_bShowFunction[p] = g_bEditShowFunction;
    if (newType == 1056) {
        v.m_strContent[p] = g_strEditContent;
        if (HasContinuation(v, p))
            for (int k = 1; k <= 6; ++k) {
                v.Text(k)[p + 1] = *kBufferNextText[k - 1];
                v.Param(k)[p + 1] = *kBufferNextParam[k - 1];
            }
    }
    if (newType == 1061 || newType == CT_GRAFCET_TRANSITION || newType == CT_GRAFCET_ACTION ||
        d == PropertyDialog::SoftStarter)
        v.m_strContent[p] = g_strEditContent;
    if (d == PropertyDialog::WireShape) {
        v.m_nVariant[p] = g_nEditVariant;
        v.m_nLineSize[p] = std::clamp(g_nEditLineSize, 0, kLineSizes - 1);
    }
    if (d == PropertyDialog::Pneumatic) {
        v.m_nVariant[p] = g_nEditVariant;
        v.m_strContent[p] = g_strEditContent;
    }
    if (d == PropertyDialog::PlcModule) {
        v.m_nVariant[p] = g_nEditVariant;
        if (newType == CT_PLC_CPU) {
            v.m_strContent[p] = g_strEditContent;
            v.m_nLineSize[p] = g_nEditLineSize;
        }
    }
    if (d == PropertyDialog::IoExchangeIn || d == PropertyDialog::IoExchangeOut) v.m_nVariant[p] = g_nEditVariant;
    if (d == PropertyDialog::LogoModule) {
        v.m_nVariant[p] = g_nEditVariant;
        v.m_strContent[p] = g_strEditContent;
        v.m_nLineSize[p] = g_nEditLineSize;
    }

    std::array<int, 4> box{};
    bool boxChanged = false;
    if (d == PropertyDialog::PlcModule || d == PropertyDialog::LogoModule) {
        // The module's box in symbol units, through the ghost box at the zoom.
        const int sx2 = newType == CT_PLC_CPU ? 150 : 60;
        const std::array<int, 4> sym = d == PropertyDialog::LogoModule ? ModuleBoxUnits(newType, v.m_nVariant[p])
                                                                       : std::array<int, 4>{-60, -15, sx2, 135};
        int* ghost[4] = {&v.m_nGhostX1, &v.m_nGhostY1, &v.m_nGhostX2, &v.m_nGhostY2};
        for (int k = 0; k < 4; ++k) {
            *ghost[k] = SaturateInt(z / 5 * sym[k]);
            box[static_cast<size_t>(k)] = SaturateInt(*ghost[k] / z);
        }
        v.m_nBoxX1[p] = box[0];
        v.m_nBoxY1[p] = box[1];
        v.m_nBoxX2[p] = box[2];
        v.m_nBoxY2[p] = box[3];
        boxChanged = true;
    } else if (SymbolBox(newType, box)) {
        // Turned as the symbol is, as placing turns the ghost box.
        const GhostBox turned = TurnGhostBox({box[0], box[1], box[2], box[3]}, v.m_nOrientation[p]);
        v.m_nBoxX1[p] = turned.x1;
        v.m_nBoxY1[p] = turned.y1;
        v.m_nBoxX2[p] = turned.x2;
        v.m_nBoxY2[p] = turned.y2;
        boxChanged = true;
    } else if (IsResizableGate(newType)) {
        v.m_nBoxY2[p] = 15 + 6 * (newType % 10);  // 2, 3, 4, 5 inputs: 15, 21, 27, 33
        boxChanged = true;
    } else if (newType == CT_AC_DRIVE_CONTROL || newType == CT_DC_DRIVE_CONTROL) {
        // The symbol shows a potentiometer below the unit when its analog input is on.
        const std::string& content = v.m_strContent[p];
        const size_t flag = newType == CT_AC_DRIVE_CONTROL ? 2 : 0;
        v.m_nBoxY2[p] = flag < content.size() && content[flag] != '0' ? 36 : 33;
        boxChanged = true;
    }
    if (newType == CT_GRAFCET_TRANSITION) ReceptivityBox(v, p, z);
    v.Invalidate(true);
    if (boxChanged) {
        // The highlight follows the new box; the slot stays picked.
        v.m_nHiliteX1 = ScaleTrunc(SatAdd(v.m_nX[p], v.m_nBoxX1[p]), z);
        v.m_nHiliteY1 = ScaleTrunc(SatAdd(v.m_nY[p], v.m_nBoxY1[p]), z);
        v.m_nHiliteX2 = ScaleTrunc(SatAdd(v.m_nX[p], v.m_nBoxX2[p]), z);
        v.m_nHiliteY2 = ScaleTrunc(SatAdd(v.m_nY[p], v.m_nBoxY2[p]), z);
    }
    MarkModifiedIfChanged(v, p, before);
    return true;
}

// Moves the pick to the element drawn under the client point, as the press picks: the old
// highlight goes, the element's comes, and the grab offset follows it unless a group moves.
void PickElementDrawnAt(CZentorvikView& v, CPoint point) {
    const CZentorvikDoc* doc = v.GetDocument();
    if (!doc) return;
    const double z = doc->m_dZoom;
    const CPoint s = ScrollOf(v);
    const int i = ElementDrawnAt(v, CPoint{SatAdd(point.x, s.x), SatAdd(point.y, s.y)}, z);
    if (i < 0 || (g_bComponentPicked == 1 && v.m_nPicked == i)) return;
    auto highlight = [&v, s] {
        return CRect{SatSub(v.m_nHiliteX1, s.x), SatSub(v.m_nHiliteY1, s.y), SatSub(v.m_nHiliteX2, s.x),
                     SatSub(v.m_nHiliteY2, s.y)};
    };
    v.InvalidateRect(highlight(), true);
    // Where the press found nothing its click left an empty band behind; a hit ends it, as a
    // press on an element does.
    if (g_bComponentPicked == 0 && g_nSelectedCount == 0) {
        v.m_bRubberBand = 0;
        v.m_bGroupSelected = 0;
        v.m_bSelectAll = 0;
    }
    g_bComponentPicked = 1;
    v.m_nPicked = i;
    const CRect r = ElementWindowRect(v, i, z, CPoint{});
    v.m_nHiliteX1 = r.left;
    v.m_nHiliteY1 = r.top;
    v.m_nHiliteX2 = r.right;
    v.m_nHiliteY2 = r.bottom;
    v.InvalidateRect(highlight(), true);
    if (v.m_bSelectAll == 0 && v.m_bGroupSelected == 0) {
        int x = SatAdd(point.x, s.x), y = SatAdd(point.y, s.y);
        if (v.m_bSnap == 1) SnapToGrid(x, y, z);
        v.m_nGrabX = SatSub(SatSub(x, s.x), ScaleTrunc(v.m_nX[i], z));
        v.m_nGrabY = SatSub(SatSub(y, s.y), ScaleTrunc(v.m_nY[i], z));
    }
}

}  // namespace

PropertyDialog PropertyDialogOf(int type) {
    if (type == CT_TEXT) return PropertyDialog::TextElement;
    if (type == CT_PICTURE) return PropertyDialog::Picture;
    if (type >= 1 && type <= 7) return PropertyDialog::WireShape;
    if (type < 1000) return PropertyDialog::None;
    for (const DispatchRow& r : kRows)
        if (type >= r.first && type <= r.last) return r.dialog;
    return PropertyDialog::Generic;
}

std::function<int()>& PropertyDialogHook(PropertyDialog dialog) {
    const auto i = static_cast<size_t>(dialog);
    return g_hooks[i < g_hooks.size() ? i : 0];
}

void ClearPropertyDialogHooks() {
    for (auto& h : g_hooks) h = nullptr;
}

bool EditElementProperties(CZentorvikView& v, int p) {
    if (p < 0 || p >= kSlotCount || p >= v.ScanCount() || v.m_bDeleted[p] != 0) return false;
    CZentorvikDoc* doc = v.GetDocument();
    if (!doc) return false;
    const double z = doc->m_dZoom > 0 ? doc->m_dZoom : 1.0;
    switch (PropertyDialogOf(v.m_nType[p])) {
    case PropertyDialog::None: return false;
    case PropertyDialog::TextElement: return EditText(v, p, z);
    case PropertyDialog::Picture: return EditPicture(v, p);
    case PropertyDialog::WireShape:
        if (v.m_nType[p] < 1000) return EditShape(v, p);
        return EditComponent(v, p, z);
    default: return EditComponent(v, p, z);
    }
}

void CZentorvikView::OnLButtonDblClk(unsigned flags, CPoint point) {
    (void)flags;
    // The press of the double click has picked the highest element whose box holds the point;
    // the dialog opens for the element drawn under the pointer, which the pick moves to. A
    // pick left from before the simulation opens no dialog while it runs: a double click then
    // opens the drive panels.
    if (g_nCurrentTool == 0 && m_bZoomDragging == 0 && m_bSimulating != 1) PickElementDrawnAt(*this, point);
    if (g_bComponentPicked == 1 && m_bSimulating != 1) EditElementProperties(*this, m_nPicked);
    if (m_bSimulating == 1) {
        const CPoint s = ScrollOf(*this);
        OpenDrivePanelsAt(*this, SatAdd(point.x, s.x), SatAdd(point.y, s.y));
    }
}
