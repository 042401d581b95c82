// The data side of the PLC module dialog (272) of the digital input and output modules, the
// CPU and the two I/O supply blocks: designation and function text, three free texts with
// their visible checks, a.c. or d.c., and for the CPU only the controller's address, the
// connect check and the directions of the two exchanged areas. Toolkit-free, like the models
// of editing/forms/component_forms.h: the widgets only move values in and out.
//
// Confirmation checks everything first (texts, then the four address numbers of the CPU) and
// writes the component edit buffer only when all is accepted; a refusal names the control.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "editing/forms/component_forms.h"

// Limit of the three free texts.
inline constexpr size_t kPlcTextChars = 10;

// The four numbers of a stored controller address: the text (at most its first 19
// characters) split at its dots, each part read as a decimal number from its leading sign and
// digits (none: 0); a part that the text does not reach reads 0.
std::array<int, 4> ReadPlcAddress(std::string_view stored);
// The same four numbers as the address edits show them, in plain decimal.
std::array<std::string, 4> ShownPlcAddress(std::string_view stored);
// Checks the four address edits (whole numbers 0..255; edit k has the id firstEditId + k) and
// formats the accepted address as "%d.%d.%d.%d" into out; a refusal names the edit at fault.
DialogRefusal CheckPlcAddress(const std::array<std::string, 4>& edits, int firstEditId, std::string& out);

class PlcModuleDialogModel {
public:
    // Control ids.
    enum {
        IDC_TEXT1 = 1162, IDC_TEXT2 = 1163, IDC_TEXT3 = 1164,
        IDC_SHOW1 = 1006, IDC_SHOW2 = 1007, IDC_SHOW3 = 1008,
        IDC_AC = 1165, IDC_DC = 1166,
        IDC_ADDRESS1 = 1045,  // .. 1048
        IDC_CONNECT = 1170,
        IDC_READ_INPUTS = 1143, IDC_WRITE_INPUTS = 1144, IDC_READ_OUTPUTS = 1145, IDC_WRITE_OUTPUTS = 1146,
        IDC_NETWORK_GROUP = 1171, IDC_DIRECTION_GROUP = 1172, IDC_ADDRESS_LABEL = 1173,
    };

    // Takes the buffer's fields; the title and whether the network controls show by g_nEditType.
    void Open();
    // Checks and writes the buffer; nothing is written when a field is refused.
    DialogRefusal Confirm();
    // Radio buttons: each set keeps one choice.
    void ClickCurrent(int dc);           // 0 a.c., 1 d.c.
    void ClickInputDirection(int dir);   // 0 read from the controller, 1 write to it
    void ClickOutputDirection(int dir);

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::array<std::string, 3> m_strText;
    std::array<int, 3> m_nTextVisible{};
    int m_nCurrent = -1;  // 0 a.c., 1 d.c., -1 neither
    // The CPU's network settings (shown for it only).
    bool m_bNetworkShown = false;
    std::array<std::string, 4> m_strAddress;  // as the edits show them
    int m_bConnect = 0;
    int m_nInputDirection = -1;   // 0 read, 1 write, -1 neither
    int m_nOutputDirection = -1;
};
