// The data side of the two GRAFCET dialogs: the transition (240), which edits the
// receptivity with operator buttons and a preview with overbars, and the action (234), which
// edits the kind, delay, limit, pulse and condition. Toolkit-free; the widgets in
// src/dialogs/grafcet_dialogs.h only move values between their controls and these members.
//
// Texts of the members are UTF-8, as the controls show them; the component edit buffer holds
// Windows-1252 bytes. Inside the transition dialog AND is '*'; in the buffer and the slot it
// is the byte 0xF7.
#pragma once

#include <cstddef>
#include <string>

#include "editing/forms/component_forms.h"

// Limits of the GRAFCET fields.
inline constexpr std::size_t kReceptivityChars = 255;  // the receptivity text
inline constexpr std::size_t kConditionChars = 5;      // an action's condition
inline constexpr std::size_t kActionValueChars = 3;    // an action's delay or limit value

// The refusal of a receptivity holding more tokens than an evaluation reads.
inline const char* const kMsgReceptivityTooLong =
    "La receptividad tiene demasiados t\xE9rminos: escriba como m\xE1ximo 20 operandos, operadores y par\xE9ntesis.";

// The transition dialog (240).
class TransitionDialogModel {
public:
    // Control ids.
    enum : int {
        IDC_DESCRIPTION = 1055,
        IDC_NAME = 1043,
        IDC_FUNCTION = 1044,
        IDC_SHOW_NAME = 1053,
        IDC_SHOW_FUNCTION = 1054,
        IDC_RECEPTIVITY = 1115,
        IDC_AND = 1116,
        IDC_OR = 1117,
        IDC_NOT = 1118,
        IDC_OPEN = 1119,
        IDC_CLOSE = 1120,
        IDC_RISING = 1121,
        IDC_FALLING = 1122,
    };

    // Takes the name, function text, flags and receptivity from the buffer; the preview shows
    // the receptivity as stored, without bars.
    void Open();
    // Operator button 1116..1122: appends its text to the receptivity (" * ", " + ", " _",
    // "(", ")", " [FP]", " [FN]") and rebuilds the preview. Other ids change nothing.
    void ClickOperator(int id);
    // The receptivity was edited: the preview follows it.
    void ReceptivityChanged();
    // Checks the texts and writes the buffer: '*' becomes the AND byte. Nothing is written
    // when a text is refused (too long, a character the file cannot hold, or more tokens than
    // the evaluation reads).
    DialogRefusal Confirm();

    // The text an operator button appends ("" for another id).
    static const char* OperatorText(int id);

    std::string m_strDescription;
    std::string m_strName;
    std::string m_strReceptivity;
    int m_bShowName = 0;
    int m_bShowFunction = 0;
    std::string m_strFunction;
    // The preview: the receptivity without its '_' marks, and a line of '_' over the
    // characters of each negated operand (a blank ends the bar).
    std::string m_strShown;
    std::string m_strOverbar;
};

// The action dialog (234).
class ActionDialogModel {
public:
    enum : int {
        IDC_DESCRIPTION = 1055,
        IDC_NAME = 1043,
        IDC_FUNCTION = 1044,
        IDC_SHOW_NAME = 1053,
        IDC_SHOW_FUNCTION = 1054,
        IDC_DELAY = 1103,
        IDC_LIMIT = 1076,
        IDC_CONDITION = 1109,
        IDC_NEGATED = 1056,
        IDC_PULSE = 1080,
    };
    // Buttons of the three rows, in the order "0", "1", "2".
    static constexpr int kKindIds[3] = {1084, 1085, 1086};
    static constexpr int kDelayBaseIds[3] = {1104, 1105, 1106};
    static constexpr int kLimitBaseIds[3] = {1077, 1078, 1079};

    // Takes the fields from the buffer; the description by g_nEditType.
    void Open();
    // A button of a row: it is checked and the other two of its row are not.
    void ClickKind(int k);
    void ClickDelayBase(int k);
    void ClickLimitBase(int k);
    // The pulse button: delay and limit become "0" and the pulse is toggled.
    void ClickPulse();
    // A delay or limit value typed: the pulse goes off.
    void ValueEdited();
    // Checks the texts and writes the buffer; nothing is written when a text is refused. A row
    // without a checked button leaves its buffer text as it was.
    DialogRefusal Confirm();

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::string m_strLimit, m_strDelay;
    std::string m_strCondition;
    int m_bNegated = 0;
    bool m_bPulse = false;
    // The checked button of each row (0..2), -1 when none is.
    int m_nKind = -1, m_nDelayBase = -1, m_nLimitBase = -1;
};

// The description line of the action dialog for a type code.
std::string ActionDescription(int type);
