// The data side of the module dialog (264) of the LOGO! module and the S7-1200 module:
// designation and function text with their visible checks, the picture style of the symbol,
// the controller's address, the connect check and the directions of the two exchanged areas.
// Toolkit-free, like editing/forms/plc_forms.h, whose address reading and checking it shares.
//
// Confirmation checks every field first and writes the component edit buffer only when all is
// accepted; a refusal names the control at fault.
#pragma once

#include <array>
#include <string>

#include "editing/forms/component_forms.h"

// The designation and function text of these modules have no limit of their own; this bound
// keeps them to what a schematic record sensibly holds.
inline constexpr size_t kModuleTextChars = 255;

class LogoModuleDialogModel {
public:
    // Control ids.
    enum {
        IDC_ADDRESS1 = 1045,  // .. 1048
        IDC_CONNECT = 1170,
        IDC_READ_INPUTS = 1143, IDC_WRITE_INPUTS = 1144, IDC_READ_OUTPUTS = 1145, IDC_WRITE_OUTPUTS = 1146,
        IDC_STYLE_SYMBOL = 1139, IDC_STYLE_PHOTO = 1140, IDC_STYLE_GREY = 1141, IDC_STYLE_MONO = 1142,
    };

    // The radio of picture style 0..3 (0 drawn symbol, 1 photo, 2 black-and-white, 3 grey).
    static int StyleRadioId(int style);

    // Takes the buffer's fields; the title and whether the drawn-symbol radio shows by
    // g_nEditType (10202 the LOGO! module, 10203 the S7-1200 module).
    void Open();
    // Checks and writes the buffer; nothing is written when a field is refused.
    DialogRefusal Confirm();
    // Radio buttons: each set keeps one choice; a hidden radio cannot be chosen.
    void ClickStyle(int style);
    void ClickInputDirection(int dir);   // 0 read from the controller, 1 write to it
    void ClickOutputDirection(int dir);

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    bool m_bSymbolShown = true;  // the drawn-symbol radio (the LOGO! module only)
    int m_nStyle = -1;           // 0..3, -1 none chosen
    std::array<std::string, 4> m_strAddress;  // as the edits show them
    int m_bConnect = 0;
    int m_nInputDirection = -1;   // 0 read, 1 write, -1 neither
    int m_nOutputDirection = -1;
};
