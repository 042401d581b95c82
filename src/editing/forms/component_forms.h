// The data side of the component property dialogs: one model per dialog, holding what its
// controls show, with the opening (from the component edit buffer), the click rules and the
// confirmation (back into the buffer). Toolkit-free; the widgets live in src/dialogs and only
// move values between their controls and these members.
//
// Texts of the members are UTF-8, as the controls show them; the buffer holds Windows-1252
// bytes. Confirmation checks every text first: a text longer than its field or holding a
// character the schematic file cannot hold is refused with a Spanish message, and the buffer
// is then left as it was.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// A refused confirmation: the message (Windows-1252, for the message box) and the control to
// give the focus to. Empty when the texts were accepted.
struct DialogRefusal {
    std::string message;
    int controlId = 0;
    explicit operator bool() const { return !message.empty(); }
};

// Limits of the component texts in the schematic's fields.
inline constexpr size_t kNameChars = 5;      // designation and function text
inline constexpr size_t kLabelChars = 2;     // terminal label
inline constexpr size_t kTimeValueChars = 3; // time value of a timer
inline constexpr size_t kLimitChars = 5;     // counter limit
inline constexpr size_t kClockChars = 2;     // hour or minute of the time switch

// Checks one text of a field (UTF-8): the separators '#', '*', '$', control characters and
// characters outside Windows-1252 are refused, and so is a text over maxChars characters.
// Answers the message, or an empty string and the text's bytes in out.
std::string CheckComponentText(const std::string& utf8, size_t maxChars, std::string& out);

// ---- the generic dialog and its two relatives --------------------------------------------------

// Designation, function text and nine terminal labels with their visible flags.
class ComponentFieldsModel {
public:
    virtual ~ComponentFieldsModel() = default;

    // Takes the buffer's fields; the description and the shown check boxes by g_nEditType.
    virtual void Open();
    // Checks the texts and writes every field into the buffer. Nothing is written when a
    // text is refused.
    virtual DialogRefusal Confirm();

    std::string m_strDescription;  // control 1055
    std::string m_strName;         // 1043
    std::string m_strFunction;     // 1044
    int m_bShowName = 0;           // 1053
    int m_bShowFunction = 0;       // 1054
    std::array<std::string, 9> m_strLabel;  // 1045..1052, 1056
    std::array<int, 9> m_nLabelVisible{};   // 1006..1014
    // Which label-visible check boxes are shown (row k = 1..9 at index k - 1).
    std::array<bool, 9> m_bRowShown{};

    // Control ids of label row k (1..9).
    static int LabelEditId(int k);
    static int LabelCheckId(int k);

protected:
    void ReadBuffer();
    DialogRefusal CheckTexts(std::array<std::string, 11>& bytes) const;
    void WriteBuffer(const std::array<std::string, 11>& bytes) const;
};

// The generic dialog (195).
class GenericDialogModel : public ComponentFieldsModel {
public:
    void Open() override;
};

// The description of the generic dialog for a type code ("" for a code without one) and the
// number of label rows whose visible check box it shows (all nine for a code without one).
std::string GenericDescription(int type);
int GenericShownRows(int type);

// The contact and gate-size dialog (224): the generic fields and a list of terminal pairs or
// gate sizes. A gate size changes the type the dialog confirms.
class ContactGateDialogModel : public ComponentFieldsModel {
public:
    void Open() override;
    DialogRefusal Confirm() override;
    // A choice from the list: a terminal pair sets labels 1 and 2, a gate size sets the type
    // and the description. Other texts change nothing.
    void Choose(const std::string& item);

    std::vector<std::string> m_items;  // list 1102, sorted
    int m_nType = 0;                   // the type the dialog confirms
};

// The sensor dialog (210): the generic fields and the connection, which selects the code.
class SensorDialogModel : public ComponentFieldsModel {
public:
    void Open() override;
    DialogRefusal Confirm() override;
    void ClickTwoWires();    // 1082
    void ClickThreeWires();  // 1083
    void ClickPnp();         // 1084
    void ClickNpn();         // 1085
    void ClickLateral();     // 1057

    // The type code the choices select for the opened code (the opened code when none fits).
    int ChosenType() const;

    int m_bTwoWires = 0, m_bThreeWires = 0, m_bPnp = 0, m_bNpn = 0;
    int m_bLateral = 0;
    bool m_bEmitter = false;  // the photo-barrier emitter: no option buttons
    int m_nType = 0;          // the opened code
};

// The description of a sensor code (7500..7600), "" when it has none.
std::string SensorDescription(int type);

// ---- timers -----------------------------------------------------------------------------------

// The timer dialogs: one time (209) or an ON and an OFF time (243).
class TimerDialogModel {
public:
    explicit TimerDialogModel(bool pulse) : m_bPulse(pulse) {}
    void Open();
    DialogRefusal Confirm();
    // A time-base button of a group (0 the first time, 1 the OFF time); base 0..3 in the
    // order 0.1, 1, 10, 60.
    void ClickBase(int group, int base);

    // Time-base code of button 0..3 ("3", "0", "1", "2") and the button of a code (-1 none).
    static const char* BaseCode(int base);
    static int BaseOfCode(const std::string& code);
    // Control ids of the time-base buttons of a group, in the order 0.1, 1, 10, 60.
    static int BaseButtonId(int group, int base);

    bool m_bPulse;
    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::string m_strLabel1, m_strLabel2;
    int m_nLabel1Visible = 0, m_nLabel2Visible = 0;
    std::string m_strTime[2];  // 1076, 1132
    int m_nBase[2] = {-1, -1};  // selected button of each group, -1 none
};

// ---- pilot lights -------------------------------------------------------------------------------

// The pilot-light dialog (208): eight labels and one of five colours.
class PilotLightDialogModel {
public:
    void Open();
    DialogRefusal Confirm();
    void ClickColour(int colour);  // 0 green .. 4 grey

    // Control id of colour 0..4.
    static int ColourButtonId(int colour);
    // Control ids of label row k = 1..8.
    static int LabelEditId(int k);
    static int LabelCheckId(int k);

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::array<std::string, 8> m_strLabel;
    std::array<int, 8> m_nLabelVisible{};
    std::array<bool, 8> m_bRowShown{};
    int m_nColour = -1;  // -1 none selected
};

// ---- counters -----------------------------------------------------------------------------------

// The counter dialog (236): labels 1 to 4 (5 for the pulse counter relay) and two limits.
class CounterDialogModel {
public:
    void Open();
    DialogRefusal Confirm();
    static int LabelEditId(int k);  // k = 1..5
    static int LabelCheckId(int k);

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::array<std::string, 5> m_strLabel;
    std::array<int, 5> m_nLabelVisible{};
    std::string m_strLimit1, m_strLimit2;  // 1112, 1113
    bool m_bFifthLabel = false;            // the pulse counter relay
};

// ---- time switch --------------------------------------------------------------------------------

// The time-switch dialog (237).
class TimeSwitchDialogModel {
public:
    enum Field { OnHour, OnMinute, OffHour, OffMinute };
    void Open();
    DialogRefusal Confirm();
    // The check of a time field after it changed: a value outside its range is refused with
    // the field's message (Windows-1252) and the field becomes "0". Empty when accepted.
    std::string CheckTimeField(Field f);
    static int FieldId(Field f);

    std::string m_strDescription;
    std::string m_strName, m_strFunction;
    int m_bShowName = 0, m_bShowFunction = 0;
    std::string m_strLabel1, m_strLabel2;
    int m_nLabel1Visible = 0, m_nLabel2Visible = 0;
    std::string m_strTime[4];  // on hour, on minute, off hour, off minute
    int m_bOnInactive = 0, m_bOffInactive = 0;
    std::array<int, 7> m_bDay{};  // Monday .. Sunday
};
