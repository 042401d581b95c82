// The data side of the title-block dialog and its command: the exchange globals, the table
// of the ten text fields, the row options and the check of a text before it may enter the
// document. Toolkit-free; the widgets live in dialogs/title_block_dialog.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CZentorvikDoc;
class CZentorvikView;

// ---- exchange globals ------------------------------------------------------------------
// Texts in the order drawn date, drawn name, checked date, checked name, designer, title,
// date, sheet number, sheet count, file (Windows-1252 bytes).
extern std::string g_strTitleText1, g_strTitleText2, g_strTitleText3, g_strTitleText4, g_strTitleText5,
    g_strTitleText6, g_strTitleText7, g_strTitleText8, g_strTitleText9, g_strTitleText10;
// Rows 1 to 7: shown (1) or hidden (0), and the alignment (0 left, 1 centre, 2 right).
extern int g_bTitleShow1, g_bTitleShow2, g_bTitleShow3, g_bTitleShow4, g_bTitleShow5, g_bTitleShow6,
    g_bTitleShow7;
extern int g_nTitleAlign1, g_nTitleAlign2, g_nTitleAlign3, g_nTitleAlign4, g_nTitleAlign5, g_nTitleAlign6,
    g_nTitleAlign7;

constexpr int kTitleTextCount = 10;
constexpr int kTitleRowCount = 7;

// One text field of the dialog.
struct TitleTextField {
    int controlId;
    size_t maxChars;
    std::string CZentorvikDoc::*member;
    std::string* global;
};
const TitleTextField& TitleTextFieldAt(int k);  // k = 0..9

// One row: its check box, its three options (left, centre, right) and its globals.
struct TitleRow {
    int checkId;
    int optionIds[3];
    int CZentorvikDoc::*show;
    int CZentorvikDoc::*align;
    int* showGlobal;
    int* alignGlobal;
};
const TitleRow& TitleRowAt(int r);  // r = 0..6 for rows 1 to 7

// ---- texts -----------------------------------------------------------------------------------
// Messages, Windows-1252 bytes.
inline const char* const kMsgBadFileText =
    "El texto no puede contener los caracteres # * $ ni caracteres que el archivo no admite";
std::string LengthText(size_t maxChars);  // "Escriba no más de 11 caracteres."

// Checks a text typed into a field (UTF-8) before it enters the document: refused when it
// holds '#', '*' or '$' (they delimit the schematic file) or a character that Windows-1252
// cannot hold, or when it is longer than maxChars. Answers an empty string and the text's
// bytes in out when it is acceptable, else the message to show.
std::string CheckFileText(std::string_view utf8, size_t maxChars, std::string& out);

// ---- dialog state: the 21 options, one int each (0 = selected) -----------------------------
class CTitleBlockOptions {
public:
    CTitleBlockOptions();
    // Selects the option of each row's alignment; an alignment outside 0..2 selects none.
    void Init(const int align[kTitleRowCount]);
    // A click on option id: selects it and deselects the other two of its row.
    void Click(int id);
    bool IsSelected(int id) const;
    // The row's alignment by its selected option; keep when none is selected.
    int Alignment(int row, int keep) const;

    int m_nOption[kTitleRowCount * 3];
};

// ---- the command -----------------------------------------------------------------------------
void CopyDocumentToTitleExchange(const CZentorvikDoc& doc);
// After OK: the 24 values into the document; any change marks it modified. Answers whether
// anything changed.
bool CopyTitleExchangeToDocument(CZentorvikDoc& doc);
// After OK: copies into the document and redraws the view with erasing.
void EndTitleBlockCommand(CZentorvikView& view, bool ok);
