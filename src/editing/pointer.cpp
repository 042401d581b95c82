// Pointer handlers of the view: the press that opens every gesture, the motion that follows
// it, the right button and Esc that cancel, the wheel; and the generic devices' rules for
// operating them with the mouse while the view simulates.
#include "editing/pointer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "editing/ghost_boxes.h"
#include "engine/dispatch.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

int Trunc(double v) { return ScaleTrunc(v, 1.0); }

CPoint ScrollOf(const CZentorvikView& v) { return v.Window() ? v.Window()->GetScrollPosition() : CPoint{}; }

void Inval(CZentorvikView& v, int l, int t, int r, int b, bool erase) {
    if (WindowHost* w = v.Window()) w->InvalidateRect(CRect{l, t, r, b}, erase);
}

void InvalHighlight(CZentorvikView& v, CPoint s, bool erase) {
    Inval(v, v.m_nHiliteX1 - s.x, v.m_nHiliteY1 - s.y, v.m_nHiliteX2 - s.x, v.m_nHiliteY2 - s.y, erase);
}

// Group rectangle in device units less the scroll position, grown by m on each side.
void InvalGroup(CZentorvikView& v, double z, CPoint s, int m, bool erase) {
    Inval(v, ScaleTrunc(v.m_nGroupX1, z) - s.x - m, ScaleTrunc(v.m_nGroupY1, z) - s.y - m,
          ScaleTrunc(v.m_nGroupX2, z) - s.x + m, ScaleTrunc(v.m_nGroupY2, z) - s.y + m, erase);
}

void ClearLiveSelection(CZentorvikView& v) {
    for (int i = 0; i < kSlotCount; ++i)
        if (v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0) v.m_bSelected[i] = 0;
}

// ---- tool classes -------------------------------------------------------------------------------

// Tools drawn as lines from the press point.
bool IsLineTool(int t) {
    return t == 4000 || t == 4002 || (t >= 4005 && t <= 4010) || t == 4018 || t == 4019 || IsSequenceLine(t);
}
bool IsBundleTool(int t) { return t >= 4005 && t <= 4008; }
bool HasEndMarkers(int t) {
    return t == 4000 || t == 4009 || t == 4010 || t == 4018 || t == 4019 || t == CT_GRAFCET_LINK;
}
// Pen of the rubber lines of a line tool.
CPen FeedbackPen(CZentorvikView& v, int t) {
    if (IsSequenceLine(t)) return CPen{PenStyle::Solid, v.m_nPenWidth, kBlack};  // GRAFCET: width as it is
    v.m_nPenWidth = g_nLineSize + 1;
    const int w = v.m_nPenWidth;
    switch (t) {
    case 4000: return CPen{PenStyle::Solid, w, g_bColouredWire == 1 ? v.m_crCurrent : RGB(128, 0, 0)};
    case 4002: return CPen{PenStyle::Solid, 2 * w, RGB(0, 0, 255)};
    case 4009: return CPen{PenStyle::Solid, w, RGB(0, 0, 255)};
    case 4010: return CPen{PenStyle::Dot, w, RGB(0, 128, 0)};
    case 4018: return CPen{PenStyle::Solid, w, kRed};
    case 4019: return CPen{PenStyle::Solid, w, kBlack};
    default: return CPen{PenStyle::Solid, w, RGB(128, 0, 0)};  // bundles
    }
}

// ---- exclusive-or feedback ----------------------------------------------------------------------

void Line(CDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// The snap and end marker: a closed 3 × 3 outline around (px, py).
void Marker(CDC& dc, int px, int py) {
    dc.MoveTo(px - 1, py - 1);
    dc.LineTo(px + 1, py - 1);
    dc.LineTo(px + 1, py + 1);
    dc.LineTo(px - 1, py + 1);
    dc.LineTo(px - 1, py - 1);
}

// Outline of the rectangle with corners a and b, in whatever order they come.
void BandRect(CDC& dc, int ax, int ay, int bx, int by) {
    dc.Rectangle(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
}

// ---- device rules ---------------------------------------------------------------------------------

int Toggle(int state) { return state == 0 ? 1 : 0; }

// Latching devices: switches, the crossover switch, the two-position selector (left side),
// fuses, breakers, motor-protection breakers and surge limiters.
void PressToggle(CZentorvikView& v, int i, double, double) {
    CopyStateToNamesakes(v, i, Toggle(v.m_nState[i]));
    PublishOperatedDevice(v, i);
}

// The two-position selector's other side, on the right button.
void RightPressSelector0II(CZentorvikView& v, int i, double, double) {
    CopyStateToNamesakes(v, i, v.m_nState[i] == 0 ? 2 : 0);
    PublishOperatedDevice(v, i);
}

void PressSelectorIIIII(CZentorvikView& v, int i, double, double) {
    int s = v.m_nState[i] + 1;
    if (s <= 0 || s >= 3) s = 0;
    CopyStateToNamesakes(v, i, s);
    PublishOperatedDevice(v, i);
}

// The thermal relay moves only its own auxiliary contacts and publishes nothing.
void PressThermalRelay(CZentorvikView& v, int i, double, double) {
    const int s = Toggle(v.m_nState[i]);
    v.m_nState[i] = s;
    const std::string& name = v.m_strName[i];
    if (name.empty()) return;
    const int n = v.ScanCount();
    for (int j = 0; j < n; ++j)
        if (v.m_nType[j] >= 8016 && v.m_nType[j] <= 8019 && v.m_strName[j] == name)
            v.m_nState[j] = s;
}

// Momentary devices (push buttons, limit switches, sensors, the logic test input): actuated
// while the button is held, let go where the button comes up. Buttons and the logic test
// input press only namesakes that are not removed; sensors press removed ones as well. Their
// families replace these rules with held ones (families/contacts/momentary.h), which let go
// wherever the button comes up and hold a quick click for a paint.
void PressMomentary(CZentorvikView& v, int i, double, double) {
    CopyStateToNamesakes(v, i, 1, true);
    PublishOperatedDevice(v, i);
}

void PressSensor(CZentorvikView& v, int i, double, double) {
    CopyStateToNamesakes(v, i, 1);
    PublishOperatedDevice(v, i);
}

void ReleaseMomentary(CZentorvikView& v, int i, double, double) {
    CopyStateToNamesakes(v, i, 0, true);
    PublishOperatedDevice(v, i);
}

// Preselector: the top zone of its box lowers the digit, the bottom zone raises it.
void PressPreselector(CZentorvikView& v, int i, double, double my) {
    int d = v.m_nPrevState[i];
    const int top = v.m_nY[i] + v.m_nBoxY1[i];
    const int bottom = v.m_nY[i] + v.m_nBoxY2[i];
    if (top <= my && my <= top + 10) {
        --d;
        if (d < 0) d = 9;
    }
    if (bottom - 12 <= my && my <= bottom) {
        ++d;
        if (d > 9) d = 0;
    }
    v.m_nPrevState[i] = d;
}

// Whether the model point (px, py) lies in the box of slot i, its edges included.
bool InBox(const CZentorvikView& v, int i, double px, double py) {
    const int x1 = v.m_nX[i] + std::min(v.m_nBoxX1[i], v.m_nBoxX2[i]);
    const int x2 = v.m_nX[i] + std::max(v.m_nBoxX1[i], v.m_nBoxX2[i]);
    const int y1 = v.m_nY[i] + std::min(v.m_nBoxY1[i], v.m_nBoxY2[i]);
    const int y2 = v.m_nY[i] + std::max(v.m_nBoxY1[i], v.m_nBoxY2[i]);
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

// The press in simulation: every device under the snapped point (mx, my) is operated, in slot
// order. A momentary device (one let go wherever the button comes up) is pressed as well where
// the click itself (cx, cy), before the snap, falls in its box: its symbol lies in that box in
// every orientation, while the pick margins and the snap step leave a narrow symbol, turned, a
// strip of it only.
void PressDevicesAt(CZentorvikView& v, double mx, double my, double cx, double cy) {
    const int n = v.ScanCount();
    for (int i = 0; i < n; ++i) {
        const int type = v.m_nType[i];
        if (type < 1 || v.m_bDeleted[i] != 0) continue;
        const DeviceRule r = FindDeviceRule(DeviceEvent::Press, type);
        if (!r.fn) continue;
        const bool momentary = FindDeviceRule(DeviceEvent::Release, type).anywhere;
        if (InPickBox(v, i, mx, my, r.topMargin) || (momentary && InBox(v, i, cx, cy))) RunDeviceRule(v, r, i, mx, my);
    }
}

}  // namespace

void RegisterGenericDeviceRules() {
    auto set = [](DeviceEvent e, int lo, int hi, DeviceRuleFn fn, int top = 1) {
        for (int c = lo; c <= hi; ++c) RegisterDeviceRule(e, c, fn, top);
    };
    using E = DeviceEvent;
    set(E::Press, 2003, 2005, PressToggle);
    set(E::Press, 2007, 2007, PressToggle);
    set(E::Press, 8008, 8011, PressToggle);
    set(E::Press, 8022, 8022, PressToggle);
    set(E::Press, 8000, 8007, PressMomentary);
    set(E::Press, 8012, 8015, PressMomentary);
    set(E::Press, 8023, 8023, PressMomentary);
    set(E::Press, 8020, 8020, PressToggle);
    set(E::Press, 8021, 8021, PressSelectorIIIII);
    set(E::Press, 6007, 6007, PressThermalRelay);
    set(E::Press, 6000, 6006, PressToggle);
    set(E::Press, 6008, 6012, PressToggle);
    set(E::Press, 5000, 5009, PressToggle);
    set(E::Press, 6013, 6014, PressToggle);
    set(E::Press, 7500, 7600, PressSensor);
    set(E::Press, 10070, 10070, PressMomentary, -2);
    set(E::Press, 10074, 10074, PressPreselector, -2);

    set(E::Release, 8000, 8007, ReleaseMomentary);
    set(E::Release, 8012, 8015, ReleaseMomentary);
    set(E::Release, 8023, 8023, ReleaseMomentary);
    set(E::Release, 7500, 7600, ReleaseMomentary);
    set(E::Release, 10070, 10070, ReleaseMomentary, -2);

    set(E::RightPress, 8020, 8020, RightPressSelector0II);
}

// ---- shared helpers -----------------------------------------------------------------------------------

PickKind PickKindOf(int t) {
    if ((t >= 1 && t <= 9) || t == 4000 || t == 4002 || t == 4009 || t == 4010 || t == 4018 || t == 4019 ||
        IsSequenceLine(t))
        return PickKind::Extent;
    if ((t >= 1000 && t <= 3999) || t == 4001 || t == 4003 || t == 4004 || (t >= 4011 && t <= 4017) ||
        (t >= 4020 && !IsSequenceLine(t)))
        return PickKind::Box;
    return PickKind::None;
}

void SnapToGrid(int& x, int& y, double zoom) {
    const int step = ScaleTrunc(3.0, zoom);
    if (step <= 0) return;  // no zoom the commands make is this small
    x -= x % step;
    y -= y % step;
}

// ---- press ----------------------------------------------------------------------------------------------

void CZentorvikView::OnLButtonDown(unsigned flags, CPoint point) {
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return;
    const double z = doc->m_dZoom;
    const CPoint s = ScrollOf(*this);

    // The snapped point, absolute (scroll included); relative is the client point.
    int x = point.x + s.x, y = point.y + s.y;
    if (m_bSnap == 1) SnapToGrid(x, y, z);
    const int rx = x - s.x, ry = y - s.y;
    const double mx = x / z, my = y / z;

    // Zoom-window start.
    if (m_bZoomWindow == 1) {
        m_nPressX = m_nDragX = rx;
        m_nPressY = m_nDragY = ry;
        m_nZoomStartX = Trunc(x / z);
        m_nZoomStartY = Trunc(y / z);
        m_bZoomDragging = 1;
    }

    // Placing: the element is made at the release, a text at once.
    m_bPlacing = 0;
    if (g_nCurrentTool >= 1 && (flags & MK_LBUTTON) && m_bEditEnabled == 1 && m_bSimulating == 0) {
        m_bPlacing = 1;
        m_nPressX = m_nDragX = rx;
        m_nPressY = m_nDragY = ry;
        if (g_nCurrentTool == CT_TEXT) PlaceTextElement();
    }

    const bool editing = m_bZoomDragging == 0 && m_bSimulating == 0;

    // Rubber-band start.
    if (g_nCurrentTool == 0 && g_bComponentPicked == 0 && m_bSelectAll == 0 && editing) {
        if (g_nSelectedCount == 0) {
            ClearLiveSelection(*this);
            m_bRubberBand = 0;
            m_bGroupSelected = 0;
        }
        if (m_bGroupSelected == 0) m_bRubberBand = 1;
        m_bPastePending = 0;
        InvalGroup(*this, z, s, 10, false);
        m_nPressX = m_nDragX = rx;
        m_nPressY = m_nDragY = ry;
        InvalHighlight(*this, s, false);
        m_nGrabX = rx;
        m_nGrabY = ry;
    }

    // Select-all grab.
    if (g_nCurrentTool == 0 && m_bSelectAll == 1 && editing) {
        m_nGrabX = rx;
        m_nGrabY = ry;
    }

    // Pick: the highest slot under the point wins.
    if (g_nCurrentTool == 0 && editing) {
        g_bComponentPicked = 0;
        bool any = false;
        for (int i = ScanCount() - 1; i >= 0; --i) {
            if (m_bDeleted[i] != 0) continue;
            const PickKind kind = PickKindOf(m_nType[i]);
            if (kind == PickKind::None) continue;
            if (!any) InvalHighlight(*this, s, true);  // the old highlight goes
            any = true;
            bool hit;
            if (kind == PickKind::Box) {
                hit = InPickBox(*this, i, mx, my);
            } else {
                // Two-point elements whichever way their points were stored.
                hit = std::min(m_nX[i], m_nX2[i]) <= mx && mx <= std::max(m_nX[i], m_nX2[i]) &&
                      std::min(m_nY[i], m_nY2[i]) <= my && my <= std::max(m_nY[i], m_nY2[i]);
            }
            if (!hit) continue;
            g_bComponentPicked = 1;
            m_nPicked = i;
            if (kind == PickKind::Box) {
                m_nHiliteX1 = ScaleTrunc(m_nX[i] + m_nBoxX1[i], z);
                m_nHiliteY1 = ScaleTrunc(m_nY[i] + m_nBoxY1[i], z);
                m_nHiliteX2 = ScaleTrunc(m_nX[i] + m_nBoxX2[i], z);
                m_nHiliteY2 = ScaleTrunc(m_nY[i] + m_nBoxY2[i], z);
            } else {
                m_nHiliteX1 = ScaleTrunc(m_nX[i] - 5, z);
                m_nHiliteY1 = ScaleTrunc(m_nY[i] - 5, z);
                m_nHiliteX2 = ScaleTrunc(m_nX2[i] + 5, z);
                m_nHiliteY2 = ScaleTrunc(m_nY2[i] + 5, z);
            }
            InvalHighlight(*this, s, true);
            if (m_bSelectAll == 0 && m_bGroupSelected == 0) {
                m_nGrabX = rx - ScaleTrunc(m_nX[i], z);
                m_nGrabY = ry - ScaleTrunc(m_nY[i], z);
            }
            break;
        }
        if (any && g_bComponentPicked == 0) m_nPicked = 0;
    }

    // Selection after the pick: a hit on an element ends a band just started; a press beside
    // a selected group drops the group.
    if ((g_bComponentPicked == 0 && g_nSelectedCount > 0) || (g_bComponentPicked == 1 && g_nSelectedCount == 0)) {
        ClearLiveSelection(*this);
        if (m_bGroupSelected == 1 || m_bSelectAll == 1) InvalGroup(*this, z, s, ScaleTrunc(3.0, z), true);
        m_bRubberBand = 0;
        m_bGroupSelected = 0;
        m_bSelectAll = 0;
        g_nSelectedCount = 0;
    }

    // A single pasted element becomes an ordinary pick.
    if (g_bComponentPicked == 1 && g_nSelectedCount == 1 && m_bPastePending == 1 && m_bSimulating == 0) {
        g_nSelectedCount = 0;
        m_bPastePending = 0;
        InvalHighlight(*this, s, true);
    }

    // Simulation: every device under the pointer is operated; the next tick draws it.
    if (m_bSimulating == 1) PressDevicesAt(*this, mx, my, (point.x + s.x) / z, (point.y + s.y) / z);
}

// ---- motion ----------------------------------------------------------------------------------------------

void CZentorvikView::OnMouseMove(unsigned flags, CPoint point) {
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return;
    const double z = doc->m_dZoom;
    const CPoint s = ScrollOf(*this);
    const bool button = (flags & MK_LBUTTON) != 0;

    int x = point.x + s.x, y = point.y + s.y;
    if (m_bSnap == 1) SnapToGrid(x, y, z);
    int rx = x - s.x, ry = y - s.y;

    // Coordinates in sheet units.
    char text[96];
    std::snprintf(text, sizeof text, "X=%d, Y=%d (%d) %d", Trunc(x * 3.33 / z) + 1, Trunc(y * 3.33 / z) + 1,
                  m_nCount, Trunc(z));
    if (m_pStatusBar) m_pStatusBar->SetPaneText(0, text);
    m_nCursorX = x;
    m_nCursorY = y;

    // Everything drawn from here on is exclusive-or feedback that the same drawing removes.
    std::unique_ptr<CDC> dc = m_pWindow ? m_pWindow->GetClientDC() : std::make_unique<NullDC>();
    dc->SetROP2(R2_NOTXORPEN);

    // Snap marker of the drawing and line tools.
    {
        const int t = g_nCurrentTool;
        if (m_bZoomWindow == 0 && m_bPlacing == 0 && m_bSnap == 1 && ((t >= 1 && t <= 10) || IsLineTool(t))) {
            Marker(*dc, m_nMarkerX - s.x, m_nMarkerY - s.y);
            Marker(*dc, rx, ry);
            m_nMarkerX = x;
            m_nMarkerY = y;
        }
    }

    // Guide lines: the paint draws them; here their old and new strips are invalidated.
    if (m_bZoomWindow == 0 && m_bPlacing == 0 && doc->m_bCrossHair == 1) {
        if (IsSymbolTool(g_nCurrentTool)) {
            const CRect c = m_pWindow ? m_pWindow->GetClientRect() : CRect{};
            const int w = c.Width() + s.x, h = c.Height() + s.y;
            Inval(*this, m_nMarkerX - 1 - s.x, -s.y, m_nMarkerX + 1 - s.x, h - s.y, true);
            Inval(*this, -s.x, m_nMarkerY - 1 - s.y, w - s.x, m_nMarkerY + 1 - s.y, true);
            Inval(*this, x - 1 - s.x, -s.y, x + 1 - s.x, h - s.y, false);
            Inval(*this, -s.x, y - 1 - s.y, w - s.x, y + 1 - s.y, false);
        }
        m_nMarkerX = x;
        m_nMarkerY = y;
    }

    // Zoom-window rectangle, dotted black, dragged in any direction.
    if (m_bZoomWindow == 1 && m_bZoomDragging == 1) {
        g_bComponentPicked = 0;
        m_bSelectAll = 0;
        m_bRubberBand = 0;
        m_bGroupSelected = 0;
        auto band = [&](int bx, int by) {
            const CPen oldPen = dc->SelectPen(CPen{PenStyle::Dot, 1, kBlack});
            const CBrush oldBrush = dc->SelectBrush(CBrush::Hollow());
            BandRect(*dc, m_nPressX, m_nPressY, bx, by);
            dc->SelectBrush(oldBrush);
            dc->SelectPen(oldPen);
        };
        band(m_nDragX, m_nDragY);
        // The area inside is repainted now, before the new rectangle is drawn: a paint of it
        // (which may erase) cannot take the rectangle away, whichever way it is dragged.
        Inval(*this, std::min(m_nPressX, rx), std::min(m_nPressY, ry), std::max(m_nPressX, rx),
              std::max(m_nPressY, ry), false);
        if (m_pWindow) {
            dc.reset();
            m_pWindow->UpdateWindow();
            dc = m_pWindow->GetClientDC();
            dc->SetROP2(R2_NOTXORPEN);
        }
        band(rx, ry);
    }

    // Rubber band, dotted red, dragged in any direction.
    if (g_nCurrentTool == 0 && m_bRubberBand == 1 && m_bZoomWindow == 0 && m_bZoomDragging == 0) {
        const CPen oldPen = dc->SelectPen(CPen{PenStyle::Dot, 1, kRed});
        const CBrush oldBrush = dc->SelectBrush(CBrush::Hollow());
        BandRect(*dc, m_nPressX, m_nPressY, m_nDragX, m_nDragY);
        BandRect(*dc, m_nPressX, m_nPressY, rx, ry);
        dc->SelectBrush(oldBrush);
        dc->SelectPen(oldPen);
    }

    // Ghost box and the rubber lines of the line tools.
    if (g_nCurrentTool >= 1000 && m_bEditEnabled == 1) {
        const int t = g_nCurrentTool;
        const int px = m_nPressX, py = m_nPressY;  // relative press point
        if (IsLineTool(t) && button) {
            const CPen oldPen = dc->SelectPen(FeedbackPen(*this, t));
            if (!IsBundleTool(t)) {
                // Horizontal or vertical through the press point: the release makes this line.
                const int pax = px + s.x, pay = py + s.y;
                const int dx = pax - x, dy = pay - y;
                if (dx < dy) {
                    if (x != pax) y = pay;
                } else {
                    if (y != pay) x = pax;
                }
                rx = x - s.x;
                ry = y - s.y;
                if (IsGrafcetBar(t)) {
                    const int off = Trunc(z / 5 * 3);
                    for (int sign : {-1, 1}) {
                        Line(*dc, px, py + sign * off, m_nDragX, m_nDragY + sign * off);
                        Line(*dc, px, py + sign * off, rx, ry + sign * off);
                    }
                } else {
                    Line(*dc, px, py, m_nDragX, m_nDragY);
                    Line(*dc, px, py, rx, ry);
                }
            } else {
                const int off[3] = {0, ScaleTrunc(6.0, z), ScaleTrunc(12.0, z)};
                switch (t) {
                case 4005:  // three vertical lines, offset to the right
                    x = px + s.x;
                    rx = px;
                    for (int o : off) {
                        Line(*dc, px + o, py, m_nDragX + o, m_nDragY);
                        Line(*dc, px + o, py, rx + o, ry);
                    }
                    break;
                case 4007:  // three horizontal lines, offset downwards
                    y = py + s.y;
                    ry = py;
                    for (int o : off) {
                        Line(*dc, px, py + o, m_nDragX, m_nDragY + o);
                        Line(*dc, px, py + o, rx, ry + o);
                    }
                    break;
                case 4006:  // vertical, each line starting lower and further right
                    x = px + s.x;
                    rx = px;
                    if (ry < py) {  // above the press point: the tool ends
                        y = py + s.y;
                        ry = py;
                        g_nCurrentTool = 0;
                    }
                    for (int k = 0; k < 3; ++k) {
                        const int o = off[k];
                        if (k == 0 || m_nDragY > py + o) Line(*dc, px + o, py + o, px + o, m_nDragY);
                        if (k == 0 || ry > py + o) Line(*dc, px + o, py + o, px + o, ry);
                    }
                    break;
                case 4008:  // horizontal, each line starting lower and further right
                    y = py + s.y;
                    ry = py;
                    if (rx < px) {  // left of the press point: the tool ends
                        x = px + s.x;
                        rx = px;
                        g_nCurrentTool = 0;
                    }
                    for (int k = 0; k < 3; ++k) {
                        const int o = off[k];
                        if (k == 0 || m_nDragX > px + o) Line(*dc, px + o, py + o, m_nDragX, py + o);
                        if (k == 0 || rx > px + o) Line(*dc, px + o, py + o, rx, py + o);
                    }
                    break;
                default: break;
                }
            }
            dc->SelectPen(oldPen);
            if (HasEndMarkers(t)) {
                Marker(*dc, m_nDragX, m_nDragY);
                Marker(*dc, rx, ry);
            }
        } else if (t == CT_JUNCTION_DOT) {
            Marker(*dc, m_nDragX, m_nDragY);
            Marker(*dc, rx, ry);
        }

        const GhostBox g = ToolGhostBox(t, m_nPreviewVariant, z, m_nToolOrientation);
        m_nGhostX1 = g.x1;
        m_nGhostY1 = g.y1;
        m_nGhostX2 = g.x2;
        m_nGhostY2 = g.y2;
        if (x != m_nGhostPosX || y != m_nGhostPosY) {
            Inval(*this, m_nDragX + g.x1, m_nDragY + g.y1, m_nDragX + g.x2, m_nDragY + g.y2, true);
            m_nGhostPosX = x;
            m_nGhostPosY = y;
            Inval(*this, rx + g.x1, ry + g.y1, rx + g.x2, ry + g.y2, false);
        }
    }

    // Rubber shapes of the drawing tools.
    if (g_nCurrentTool >= 1 && button) {
        const int t = g_nCurrentTool;
        m_nPenWidth = g_nLineSize + 1;
        const CPen oldPen = dc->SelectPen(CPen{PenStyle::Solid, m_nPenWidth, m_crCurrent});
        if (t >= CT_RECTANGLE && t <= CT_FILLED_ELLIPSE && (rx < m_nPressX || ry < m_nPressY)) {
            // Shapes are drawn right of and below their press point only; the drag point and
            // the ghost stay where they were until the pointer comes back.
            dc->SelectPen(oldPen);
            return;
        }
        switch (t) {
        case CT_LINE:
            Line(*dc, m_nPressX, m_nPressY, m_nDragX, m_nDragY);
            Line(*dc, m_nPressX, m_nPressY, rx, ry);
            break;
        case CT_RECTANGLE:
        case CT_ELLIPSE:
        case CT_FILLED_RECTANGLE:
        case CT_FILLED_ELLIPSE: {
            CBrush oldBrush = dc->GetBrush();
            if (t == CT_RECTANGLE) oldBrush = dc->SelectBrush(CBrush::Hollow());
            if (t >= CT_FILLED_RECTANGLE) oldBrush = dc->SelectBrush(CBrush::Solid(m_crCurrent));
            const bool rect = t == CT_RECTANGLE || t == CT_FILLED_RECTANGLE;
            if (rect) {
                dc->Rectangle(m_nPressX, m_nPressY, m_nDragX, m_nDragY);
                dc->Rectangle(m_nPressX, m_nPressY, rx, ry);
            } else {
                dc->Ellipse(m_nPressX, m_nPressY, m_nDragX, m_nDragY);
                dc->Ellipse(m_nPressX, m_nPressY, rx, ry);
            }
            dc->SelectBrush(oldBrush);
            break;
        }
        default: break;
        }
        dc->SelectPen(oldPen);
    }

    dc->SetROP2(R2_COPYPEN);
    dc.reset();

    // Move the picked element with the pointer, keeping its grab offset.
    if (g_nCurrentTool == 0 && g_bComponentPicked == 1 && g_nSelectedCount == 0 && m_bGroupSelected == 0 &&
        m_bSelectAll == 0 && button && (x != m_nGhostPosX || y != m_nGhostPosY)) {
        const int p = m_nPicked;
        const PickKind kind = (p >= 0 && p < kSlotCount) ? PickKindOf(m_nType[p]) : PickKind::None;
        if (kind != PickKind::None && m_bDeleted[p] == 0) {
            InvalHighlight(*this, s, true);
            const int nx = Trunc((x - m_nGrabX - s.x) / z);
            const int ny = Trunc((y - m_nGrabY - s.y) / z);
            const bool moved = nx != m_nX[p] || ny != m_nY[p];
            if (kind == PickKind::Box) {
                m_nX[p] = nx;
                m_nY[p] = ny;
                m_nHiliteX1 = ScaleTrunc(m_nX[p] + m_nBoxX1[p], z);
                m_nHiliteY1 = ScaleTrunc(m_nY[p] + m_nBoxY1[p], z);
                m_nHiliteX2 = ScaleTrunc(m_nX[p] + m_nBoxX2[p], z);
                m_nHiliteY2 = ScaleTrunc(m_nY[p] + m_nBoxY2[p], z);
                InvalHighlight(*this, s, false);
            } else {
                const int w = SatSub(m_nX2[p], m_nX[p]), h = SatSub(m_nY2[p], m_nY[p]);
                m_nX[p] = nx;
                m_nY[p] = ny;
                m_nX2[p] = SatAdd(nx, w);
                m_nY2[p] = SatAdd(ny, h);
                Inval(*this, ScaleTrunc(m_nX[p] - 5, z) - s.x, ScaleTrunc(m_nY[p] - 5, z) - s.y,
                      ScaleTrunc(m_nX2[p] + 5, z) - s.x, ScaleTrunc(m_nY2[p] + 5, z) - s.y, false);
                m_nHiliteX1 = ScaleTrunc(m_nX[p] - 5, z);
                m_nHiliteY1 = ScaleTrunc(m_nY[p] - 5, z);
                m_nHiliteX2 = ScaleTrunc(m_nX2[p] + 10, z);
                m_nHiliteY2 = ScaleTrunc(m_nY2[p] + 10, z);
            }
            if (moved) doc->SetModifiedFlag(true);
        }
    }

    // Move the selected group by the pointer's displacement since the last move.
    if (g_nCurrentTool == 0 && g_nSelectedCount >= 1 && button && (x != m_nGhostPosX || y != m_nGhostPosY)) {
        const int dx = Trunc((x - m_nGrabX - s.x) / z);
        const int dy = Trunc((y - m_nGrabY - s.y) / z);
        bool moved = false;
        if (dx != 0 || dy != 0) {
            for (int i = 0; i < kSlotCount; ++i) {
                if (m_bSelected[i] != 1 || m_bDeleted[i] != 0) continue;
                const int t = m_nType[i];
                const PickKind kind = PickKindOf(t);
                if (kind == PickKind::None) continue;
                m_nX[i] = SatAdd(m_nX[i], dx);
                m_nY[i] = SatAdd(m_nY[i], dy);
                if (kind == PickKind::Extent || t == CT_JUNCTION_DOT) {
                    m_nX2[i] = SatAdd(m_nX2[i], dx);
                    m_nY2[i] = SatAdd(m_nY2[i], dy);
                }
                moved = true;
            }
        }
        InvalGroup(*this, z, s, ScaleTrunc(3.0, z), true);
        m_nGroupX1 = SatAdd(m_nGroupX1, dx);
        m_nGroupY1 = SatAdd(m_nGroupY1, dy);
        m_nGroupX2 = SatAdd(m_nGroupX2, dx);
        m_nGroupY2 = SatAdd(m_nGroupY2, dy);
        if (moved) doc->SetModifiedFlag(true);
    }
    if (g_nCurrentTool == 0 && g_nSelectedCount >= 1) {
        m_nGrabX = rx;
        m_nGrabY = ry;
    }

    m_nDragX = rx;
    m_nDragY = ry;
    m_nGhostPosX = x;
    m_nGhostPosY = y;
}

// ---- right button, Esc, wheel ------------------------------------------------------------------------

void CZentorvikView::OnRButtonDown(unsigned flags, CPoint point) {
    (void)flags;
    m_bZoomWindow = 0;
    g_nCurrentTool = 0;
    g_nToolVariant = 0;
    m_nGhostPosX = m_nGhostPosY = -1000;
    g_bComponentPicked = 0;
    m_bRubberBand = 0;
    m_bGroupSelected = 0;
    m_bSelectAll = 0;
    g_nSelectedCount = 0;
    ClearLiveSelection(*this);
    if (m_pWindow) m_pWindow->Invalidate(true);

    if (m_bSimulating == 1) {
        const CZentorvikDoc* doc = GetDocument();
        if (doc) {
            const CPoint s = ScrollOf(*this);
            const double z = doc->m_dZoom;
            OperateDevicesAt(*this, DeviceEvent::RightPress, (point.x + s.x) / z, (point.y + s.y) / z);
        }
    }
    g_bIncrementalPaint = 0;
}

void CZentorvikView::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
    (void)repeat;
    (void)flags;
    m_nLastKey = static_cast<int>(key);
    if (key == VK_DELETE) {
        OnEditCut();
    } else if (key == VK_ESCAPE) {
        // Esc ends the tool, the pick and the selection as the right button does; while
        // simulating it does nothing, so that it never operates a device.
        if (m_bSimulating == 0) OnRButtonDown(0, CPoint{0, 0});
    }
}

bool CZentorvikView::OnMouseWheel(unsigned flags, short delta, CPoint point) {
    (void)point;
    if (flags == MK_CONTROL) {
        if (delta > 0)
            OnViewZoomIn();
        else
            OnViewZoomOut();
        return true;
    }
    m_nGhostPosX = m_nGhostPosY = -1000;
    m_nMarkerX = m_nMarkerY = -1000;
    if (m_pWindow) m_pWindow->Invalidate(true);
    // With Shift or Ctrl held the scrolling view does not scroll.
    return (flags & (MK_SHIFT | MK_CONTROL)) != 0;
}
