// The data side of the drive and soft-starter dialogs: the a.c. drive with control terminals
// (211), the d.c. drive with control terminals (221) and the controlled soft starters' ramp
// dialog (273). Each keeps its parameters in one fixed-column text, the slot's m_strContent,
// which these models read on opening and compose on confirmation. Toolkit-free, like the
// models of editing/forms/component_forms.h: the widgets only move values in and out.
//
// Confirmation checks everything first (texts, then numbers and their order) and writes the
// component edit buffer only when all is accepted; a refusal names the control at fault.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "editing/forms/component_forms.h"

// A label the original layout left without a limit still has one.
inline constexpr size_t kLongLabelChars = 5;

// Default parameter strings of newly placed units.
inline constexpr std::string_view kAcDriveDefaultParameters = "1-0-0-001-200-010-025-050-05-05-00-0";
inline constexpr std::string_view kDcDriveDefaultParameters = "0-050-230-0050-2000-05-05";
inline constexpr std::string_view kSoftStarterDefaultRamp = "000/030/000/400";

// Messages of the parameter checks (Windows-1252).
inline const char* const kMsgMinAboveMax = "El valor m\xEDnimo no puede ser mayor que el m\xE1ximo";
inline const char* const kMsgMaxVoltageZero = "La tensi\xF3n m\xE1xima no puede ser 0";

// The number in columns [from, from + width) of a parameter string: leading blanks, an
// optional sign, digits up to the first other character; columns past the end read as blanks,
// so a blank or missing field reads 0.
int ParameterField(std::string_view text, size_t from, size_t width);

// A whole-number field of a dialog: its control, width in the string and range.
struct NumberField {
    int controlId;
    int lower, upper;
};

// ---- a.c. drive with control terminals (211) ----------------------------------------------------

class AcDriveDialogModel {
public:
    // Number fields, in the order of the parameter string.
    enum Field { MinFreq, MaxFreq, Preset2, Preset3, Preset4, AccelRamp, DecelRamp, Injection, kFieldCount };

    void Open();
    DialogRefusal Confirm();
    // Radio buttons: speed class 0..3 (3000, 1500, 1000, 750), control 0 two-wire / 1
    // three-wire, injection 0 for a time after the stop / 1 permanent.
    void ClickSpeed(int k);
    void ClickControl(int k);
    void ClickInjection(int k);

    static int SpeedButtonId(int k);
    static int ControlButtonId(int k);
    static int InjectionButtonId(int k);
    static int LabelEditId(int k);  // k = 1..13
    static int LabelCheckId(int k);
    static const NumberField& FieldOf(Field f);
    // Label 13 is the long one.
    static size_t LabelLimit(int k) { return k == 13 ? kLongLabelChars : kLabelChars; }

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::array<std::string, 13> m_strLabel;  // 1..7 of the slot, 8..13 of its continuation
    std::array<int, 13> m_nLabelVisible{};
    int m_nSpeed = -1;          // selected radio, -1 none
    int m_nControl = -1;
    int m_nInjectionMode = -1;
    int m_bAnalog = 0;
    std::array<std::string, kFieldCount> m_strNumber;  // as the edits show them

private:
    // The characters an unselected radio group keeps (the stored one, or the default's).
    char m_cSpeed = '1', m_cControl = '0', m_cInjection = '0';
};

// ---- d.c. drive with control terminals (221) ----------------------------------------------------

class DcDriveDialogModel {
public:
    enum Field { MinVolts, MaxVolts, MinSpeed, MaxSpeed, AccelRamp, DecelRamp, kFieldCount };

    void Open();
    DialogRefusal Confirm();

    static int LabelEditId(int k);  // k = 1..7
    static int LabelCheckId(int k);
    static const NumberField& FieldOf(Field f);
    // Labels 4 and 7 are the long ones.
    static size_t LabelLimit(int k) { return k == 4 || k == 7 ? kLongLabelChars : kLabelChars; }

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::array<std::string, 7> m_strLabel;
    std::array<int, 7> m_nLabelVisible{};
    int m_bAnalog = 0;
    std::array<std::string, kFieldCount> m_strNumber;
};

// ---- controlled soft starters' ramp (273) ------------------------------------------------------

class SoftStarterDialogModel {
public:
    enum Field { StartTime, InitialVoltage, StopTime, RatedVoltage, kFieldCount };

    // Opens on the buffer; an empty ramp string opens with the default one (the buffer keeps
    // its own until OK).
    void Open();
    DialogRefusal Confirm();

    static int LabelEditId(int k);  // k = 1..4
    static int LabelCheckId(int k);
    static const NumberField& FieldOf(Field f);

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::array<std::string, 4> m_strLabel;
    std::array<int, 4> m_nLabelVisible{};
    std::array<std::string, kFieldCount> m_strNumber;  // in the order of the ramp string
};
