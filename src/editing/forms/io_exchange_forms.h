// The data side of the dialogs of the I/O exchange blocks: the input block's (10200) and the
// output block's (10201). Each edits the designation and function text with their visible
// checks, the block's byte number 0..7 and the names of its eight bits, and shows beside each
// name the bit's address ("I3.5" is bit 5 of input byte 3, "Q3.5" the same output bit), which
// follows the byte field as it is edited. Toolkit-free; the widgets only move values in and out.
#pragma once

#include <array>
#include <string>

#include "editing/forms/component_forms.h"

// The names of bits 3 and 7 have no limit of their own; this bound keeps them to what a
// schematic record sensibly holds.
inline constexpr size_t kLongBitNameChars = 255;

class IoExchangeDialogModel {
public:
    // Control ids.
    enum {
        IDC_BYTE = 1135,
        IDC_BIT_NAME0 = 1118,   // .. 1125, bits 0..7
        IDC_BIT_LABEL0 = 1127,  // .. 1134
    };

    // The dialog of the output block (labels with Q), or of the input block (labels with I).
    explicit IoExchangeDialogModel(bool output) : m_bOutput(output) {}

    // The most characters the name of bit k takes.
    static size_t BitNameLimit(int k);

    // Takes the buffer's fields; the labels follow a byte number 0..7 and stay empty otherwise.
    void Open();
    // The byte field edited to `text`: a whole number becomes the byte number, and one of 0..7
    // relabels the bits. Anything else is refused with the field's message: a text that is not
    // a whole number leaves the old number in the field, one outside 0..7 leaves the labels.
    DialogRefusal ChangeByte(const std::string& text);
    // Checks and writes the buffer; nothing is written when a field is refused.
    DialogRefusal Confirm();

    bool m_bOutput;
    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::string m_strByte;  // the byte field as shown
    int m_nByte = 0;        // the number the field last held
    std::array<std::string, 8> m_strBitName;
    std::array<std::string, 8> m_strLabel;  // derived from the byte number, never stored

private:
    void Relabel();
};
