// The data side of the settings dialog and its command: the exchange globals between the
// command and the dialog, the dialog's own state (option buttons, check boxes, number
// fields, working speed), the checks of its number fields and the sheet's scroll size.
// Toolkit-free; the widgets live in dialogs/settings_dialog.
#pragma once

#include <string>
#include <string_view>

#include "model/settings_file.h"

class CZentorvikDoc;
class CZentorvikView;

// ---- exchange globals ------------------------------------------------------------------
// The seventeen document settings on their way between the command and the dialog.
extern int g_nSetPageFormat;
extern int g_bSetFrameOutline;
extern int g_nSetTitleBlock;
extern int g_nSetRefOrientation;
extern int g_bSetShowRefs;
extern int g_bSetShowConnections;
extern int g_bSetShowWireNumbers;
extern int g_bSetAutoJunction;
extern int g_bSetCrossHair;
extern int g_bSetFrameRefs;
extern int g_nSetCustomWidth;
extern int g_nSetCustomHeight;
extern int g_nSetOffsetX;
extern int g_nSetOffsetY;
extern float g_fSetPrintScale;
extern int g_nSetPrintLineWidth;
extern int g_bSetColorPrint;
// The speed the dialog edits while it is open; g_nSimSpeed takes it on OK and Save.
extern int g_nSetSpeedWork;

// ---- number fields -------------------------------------------------------------------------
// Messages, Windows-1252 bytes.
inline const char* const kMsgEnterInteger = "Escriba un entero.";
inline const char* const kMsgEnterNumber = "Escriba un n\xFAmero.";
std::string IntRangeText(int lower, int upper);          // "Escriba un entero entre 1 y 5."
std::string FloatRangeText(float lower, float upper);    // "Escriba un número entre 0 y 5."

// Reads a whole-number field: blanks around, an optional sign, digits. Answers an empty
// string and sets value when the text is a number within lower..upper, else the message
// to show (value untouched).
std::string ReadIntField(std::string_view text, int lower, int upper, int& value);
// The same for a decimal field ('.' as the decimal point, whatever the locale).
std::string ReadFloatField(std::string_view text, float lower, float upper, float& value);
// How a decimal field shows its value: the shortest text that reads back the same.
std::string FormatFloatField(float value);

// ---- the dialog's own state ----------------------------------------------------------------
class CSettingsDialogState {
public:
    // Control ids.
    enum {
        IDC_A4_PORTRAIT = 1000,
        IDC_A4_LANDSCAPE = 1001,
        IDC_A3_FORMAT1 = 1002,
        IDC_A3_FORMAT2 = 1003,
        IDC_CUSTOM_FORMAT = 1016,
        IDC_CUSTOM_HEIGHT = 1058,
        IDC_CUSTOM_WIDTH = 1059,
        IDC_FRAME_OUTLINE = 1004,
        IDC_FRAME_REFS = 1013,
        IDC_TITLE_NONE = 1018,
        IDC_TITLE_FAC1 = 1017,
        IDC_TITLE_FAC2 = 1019,
        IDC_OFFSET_X = 1055,
        IDC_OFFSET_Y = 1056,
        IDC_PRINT_SCALE = 1014,
        IDC_LINE_WIDTH = 1015,
        IDC_COLOR_PRINT = 1008,
        IDC_SPEED = 1081,
        IDC_REF_VERTICAL = 1006,
        IDC_REF_HORIZONTAL = 1007,
        IDC_SHOW_REFS = 1009,
        IDC_SHOW_CONNECTIONS = 1011,
        IDC_SHOW_WIRE_NUMBERS = 1020,
        IDC_AUTO_JUNCTION = 1010,
        IDC_CROSS_HAIR = 1012,
        IDC_SAVE = 1101,
        IDC_RESTORE = 1102,
    };
    static constexpr int kOptionCount = 10;
    static constexpr int kCheckCount = 8;
    // Option buttons in the order of m_nOption, check boxes in the order of m_bCheck.
    static const int kOptionIds[kOptionCount];
    static const int kCheckIds[kCheckCount];

    CSettingsDialogState();

    // Fills the state from the exchange globals and g_nSimSpeed, every value brought into
    // the dialog's ranges (ClampSettings).
    void InitDialog();
    // A click on option button id: selects it and deselects the others of its group.
    void ClickOption(int id);
    // A click on check box id: inverts its flag.
    void ClickCheck(int id);
    bool IsSelected(int id) const;  // option id
    int Check(int id) const;        // check box id, 1 = checked
    // The slider moved to pos: the working speed follows it, within 1..100.
    void SetSpeedWork(int pos);
    // OK's copy into the exchange globals, then g_nSimSpeed := the working speed.
    void StoreToExchange() const;
    // The factory settings into the exchange globals, g_nSimSpeed := 50, then InitDialog.
    void Restore();

    // One int per option button (0 = selected), one per check box (1 = checked).
    int m_nOption[kOptionCount];
    int m_bCheck[kCheckCount];
    // Number fields.
    int m_nOffsetX = 0, m_nOffsetY = 0;
    float m_fPrintScale = 0.0f;
    int m_nPrintLineWidth = 0;
    int m_nCustomHeight = 0, m_nCustomWidth = 0;

private:
    int OptionIndex(int id) const;
    int CheckIndex(int id) const;
    int& CheckRef(int id) { return m_bCheck[CheckIndex(id)]; }
    int SelectedValue(int group, int keep) const;
};

// ---- the command -----------------------------------------------------------------------------
// The exchange globals and the speed as the settings file holds them.
AppSettings SettingsOfExchange();
// Step one of the command: the document's settings into the exchange globals.
void CopyDocumentToSettingsExchange(const CZentorvikDoc& doc);
// After OK: the exchange globals into the document. A change of a setting that the
// schematic file stores marks the document modified. Answers whether one did.
bool CopySettingsExchangeToDocument(CZentorvikDoc& doc);

// The whole command around a dialog run: Begin copies the document in and remembers the
// speed; End takes the outcome. OK: the document takes the settings, the view's scroll
// sizes follow the sheet format and the view is redrawn. Cancel: nothing reaches the
// document and the speed returns to its value before the dialog.
class CSettingsCommand {
public:
    explicit CSettingsCommand(CZentorvikView& view);
    void End(bool ok);

private:
    CZentorvikView& m_view;
    int m_nSavedSpeed;
};
