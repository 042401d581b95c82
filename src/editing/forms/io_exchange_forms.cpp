/*
 * Moves an I/O exchange block's fields between the component edit buffer and the dialog model.
 * Open fills the model and derives the bit labels from the byte number, ChangeByte keeps number
 * and labels in step with the edited field, and Confirm reads the field text again and writes the
 * buffer. Open has to run first, because Confirm overwrites the buffer with whatever the members
 * hold.
 */
#include "editing/forms/io_exchange_forms.h"

#include <climits>

#include "editing/forms/edit_buffer.h"
#include "editing/forms/settings_form.h"
#include "model/globals.h"
#include "platform/cp1252.h"

using namespace form;

namespace {

constexpr int kLastByte = 7;

}  // namespace

size_t IoExchangeDialogModel::BitNameLimit(int k) { return k == 3 || k == 7 ? kLongBitNameChars : kNameChars; }

void IoExchangeDialogModel::Relabel() {
    // The digit arithmetic below gives one decimal character just for 0..7; for any other number
    // the labels stay as they are.
    if (m_nByte < 0 || m_nByte > kLastByte) return;
    const char letter = m_bOutput ? 'Q' : 'I';
    for (int k = 0; k < 8; ++k)
        m_strLabel[k] = {letter, static_cast<char>('0' + m_nByte), '.', static_cast<char>('0' + k)};
}

void IoExchangeDialogModel::Open() {
    m_strDescription = m_bOutput ? "Salida" : "Entrada";
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    for (int k = 0; k < 8; ++k) m_strBitName[k] = Shown(*kBufferText[k]);
    m_nByte = g_nEditVariant;
    m_strByte = std::to_string(m_nByte);
    // Cleared first because Relabel leaves the labels alone when the stored number is outside
    // 0..7.
    m_strLabel = {};
    Relabel();
}

DialogRefusal IoExchangeDialogModel::ChangeByte(const std::string& text) {
    int v = 0;
    // The first read takes any int, so 9 still becomes the byte number before the second read
    // refuses it.
    if (std::string m = ReadIntField(text, INT_MIN, INT_MAX, v); !m.empty()) {
        m_strByte = std::to_string(m_nByte);
        return {std::move(m), IDC_BYTE};
    }
    m_strByte = text;
    m_nByte = v;
    if (std::string m = ReadIntField(text, 0, kLastByte, v); !m.empty()) return {std::move(m), IDC_BYTE};
    Relabel();
    return {};
}

DialogRefusal IoExchangeDialogModel::Confirm() {
    std::string name, function;
    std::array<std::string, 8> bits;
    if (std::string m = CheckComponentText(m_strName, kNameChars, name); !m.empty()) return {std::move(m), 1043};
    if (std::string m = CheckComponentText(m_strFunction, kNameChars, function); !m.empty())
        return {std::move(m), 1044};
    int byte = 0;
    if (std::string m = ReadIntField(m_strByte, 0, kLastByte, byte); !m.empty()) return {std::move(m), IDC_BYTE};
    for (int k = 0; k < 8; ++k)
        if (std::string m = CheckComponentText(m_strBitName[k], BitNameLimit(k), bits[k]); !m.empty())
            return {std::move(m), IDC_BIT_NAME0 + k};

    g_strEditName = name;
    g_strEditFunction = function;
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    for (int k = 0; k < 8; ++k) *kBufferText[k] = bits[k];
    g_nEditVariant = byte;
    return {};
}
