// Contacts and manual controls: auxiliary contacts (7000-7003), timed contacts (7004-7015),
// push and mushroom buttons (8000-8007), latching control switches (8008-8011), limit switches
// (8012-8015), the auxiliary contacts of the thermal relay (8016-8019), the selectors and the crossover switch
// (8020-8022) and the round panel button (8023).
//
// Every member but the panel button is a switching element (switching.h): it never writes its
// own state; the driving device, the mouse rules of the pointer table and the shared signal
// table do. The panel button draws a lamp-like disc and conducts nothing.
#pragma once

class CZentorvikView;
class CDC;
namespace contacts {
struct SwitchDef;
}

void PaintContactNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// Timed contacts: on-delay (7004-7007), off-delay (7008-7011), on- and off-delay (7012-7015),
// moved by the timer relay of their kind and designation.
void PaintContactOnDelayNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOnDelayNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOnDelayNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOnDelayChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOffDelayNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOffDelayNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOffDelayNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOffDelayChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOnOffDelayNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOnOffDelayNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOnOffDelayNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactOnOffDelayChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintPushButtonNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPushButtonNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPushButtonNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPushButtonChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMushroomButtonNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMushroomButtonNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMushroomButtonNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMushroomButtonChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPushButtonPanel(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintControlSwitchNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintControlSwitchNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintControlSwitchNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintControlSwitchChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintLimitSwitchNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLimitSwitchNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLimitSwitchNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLimitSwitchChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintThermalAuxNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintThermalAuxNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintThermalAuxNoNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintThermalAuxChangeover(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintSelector0II(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSelectorIIToIII(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintCrossSwitch(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace contacts {
// The switching-element table of a type code of this folder; nullptr for the panel button and
// for other codes.
const SwitchDef* SwitchOf(int type);
}  // namespace contacts
