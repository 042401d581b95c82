/*
 * Reads and formats controller addresses, and moves a PLC module's fields between the component
 * edit buffer and its dialog model. ReadPlcAddress is lenient and makes four numbers of whatever
 * was stored, while CheckPlcAddress is strict and refuses an edit outside 0..255. Open shows the
 * stored address through the first and Confirm builds the new one through the second. Open sets
 * m_bNetworkShown from the type code, and that flag gates the network fields in both directions,
 * so Open has to come before Confirm.
 */
#include "editing/forms/plc_forms.h"

#include <cstdio>
#include <vector>

#include "editing/forms/edit_buffer.h"
#include "editing/forms/settings_form.h"
#include "model/globals.h"
#include "platform/cp1252.h"

using namespace form;

namespace {

// A decimal number from the leading blanks, sign and digits of a part (none: 0), held to a
// few digits so that it cannot overflow.
int PartValue(std::string_view t) {
    // Reading stops at the first character that does not fit: " -12x" gives -12, and "x12" gives
    // 0.
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    int v = 0;
    // Nine digits reach at most 999999999, which fits a 32-bit int; later digits are ignored.
    for (int digits = 0; i < t.size() && t[i] >= '0' && t[i] <= '9' && digits < 9; ++i, ++digits)
        v = v * 10 + (t[i] - '0');
    return negative ? -v : v;
}

const char* Title(int type) {
    switch (type) {
    case 10204: return "Entrada digital PLC";
    case 10205: return "Salida digital PLC";
    case 10206: return "CPU PLC";
    case 10207: case 10208: return "Alimentaci\xC3\xB3n I/O digital PLC";  // UTF-8, as the control shows it
    default: return "";
    }
}

}  // namespace

std::array<int, 4> ReadPlcAddress(std::string_view stored) {
    std::array<int, 4> n{};
    const std::string_view t = stored.substr(0, stored.size() < 19 ? stored.size() : 19);
    size_t from = 0;
    for (int k = 0; k < 4; ++k) {
        // The fourth part never looks for a dot and takes the rest, where PartValue stops at the
        // next one: "1.2.3.4.5" gives 1, 2, 3, 4. With "10.5.7" the third part has no dot, so it
        // is read to the end and the result is 10, 5, 7, 0.
        const size_t dot = k < 3 ? t.find('.', from) : std::string_view::npos;
        // The first two parts need their dot; the third ends at its dot or at the end; the
        // fourth is the rest after the third dot.
        if (k < 2 && dot == std::string_view::npos) break;
        if (k == 3 && from > t.size()) break;
        n[k] = PartValue(t.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    return n;
}

std::array<std::string, 4> ShownPlcAddress(std::string_view stored) {
    const std::array<int, 4> n = ReadPlcAddress(stored);
    std::array<std::string, 4> shown;
    for (int k = 0; k < 4; ++k) shown[k] = std::to_string(n[k]);
    return shown;
}

DialogRefusal CheckPlcAddress(const std::array<std::string, 4>& edits, int firstEditId, std::string& out) {
    std::array<int, 4> n{};
    for (int k = 0; k < 4; ++k) {
        std::string message = ReadIntField(edits[k], 0, 255, n[k]);
        if (!message.empty()) return {std::move(message), firstEditId + k};
    }
    // With each number held to 0..255 the longest text is 15 characters, well inside the array.
    // The out string is assigned after all four checks, so a refusal leaves it as it was.
    char text[48];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", n[0], n[1], n[2], n[3]);
    out = text;
    return {};
}

void PlcModuleDialogModel::Open() {
    m_strDescription = Title(g_nEditType);
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    for (int k = 0; k < 3; ++k) {
        m_strText[k] = Shown(*kBufferText[k]);
        m_nTextVisible[k] = Flag(*kBufferParam[k]);
    }
    // A variant other than 0 and 1 checks neither radio, and Confirm then leaves the variant in
    // the buffer unchanged.
    m_nCurrent = g_nEditVariant == 0 ? 0 : (g_nEditVariant == 1 ? 1 : -1);
    m_bNetworkShown = g_nEditType == 10206;
    // The network members keep their earlier values for the other types; Confirm skips them by the
    // same flag.
    if (!m_bNetworkShown) return;
    m_strAddress = ShownPlcAddress(g_strEditContent);
    m_bConnect = Flag(g_nEditLineSize);
    m_nInputDirection = g_nEditParam7 == 0 ? 0 : 1;
    m_nOutputDirection = g_nEditParam8 == 0 ? 0 : 1;
}

void PlcModuleDialogModel::ClickCurrent(int dc) {
    if (dc == 0 || dc == 1) m_nCurrent = dc;
}
void PlcModuleDialogModel::ClickInputDirection(int dir) {
    if (dir == 0 || dir == 1) m_nInputDirection = dir;
}
void PlcModuleDialogModel::ClickOutputDirection(int dir) {
    if (dir == 0 || dir == 1) m_nOutputDirection = dir;
}

DialogRefusal PlcModuleDialogModel::Confirm() {
    struct TextCheck {
        const std::string* text;
        size_t limit;
        int controlId;
    };
    // The function text names the module's I/O group; it has no limit of its own.
    const TextCheck checks[] = {{&m_strName, kNameChars, 1043},
                                {&m_strFunction, 255, 1044},
                                {&m_strText[0], kPlcTextChars, IDC_TEXT1},
                                {&m_strText[1], kPlcTextChars, IDC_TEXT2},
                                {&m_strText[2], kPlcTextChars, IDC_TEXT3}};
    // Runs parallel to checks: entry 0 is the name, 1 the function text and 2..4 the three free
    // texts. A reordering of checks must be matched in the assignments below.
    std::vector<std::string> bytes(std::size(checks));
    for (size_t k = 0; k < std::size(checks); ++k) {
        std::string message = CheckComponentText(*checks[k].text, checks[k].limit, bytes[k]);
        if (!message.empty()) return {std::move(message), checks[k].controlId};
    }
    std::string address;
    if (m_bNetworkShown)
        if (DialogRefusal r = CheckPlcAddress(m_strAddress, IDC_ADDRESS1, address)) return r;

    g_strEditName = bytes[0];
    g_strEditFunction = bytes[1];
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    for (int k = 0; k < 3; ++k) {
        *kBufferParam[k] = Flag(m_nTextVisible[k]);
        *kBufferText[k] = bytes[2 + k];
    }
    if (m_nCurrent == 0 || m_nCurrent == 1) g_nEditVariant = m_nCurrent;
    if (m_bNetworkShown) {
        g_strEditContent = address;
        g_nEditLineSize = Flag(m_bConnect);
        if (m_nInputDirection == 0 || m_nInputDirection == 1) g_nEditParam7 = m_nInputDirection;
        if (m_nOutputDirection == 0 || m_nOutputDirection == 1) g_nEditParam8 = m_nOutputDirection;
    }
    return {};
}
