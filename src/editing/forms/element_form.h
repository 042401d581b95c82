// The data side of the property dialogs of the drawing elements: the wire and shape dialog,
// the text dialog and the picture dialog. Each reads the component edit buffer when it opens
// and writes it only on OK; the widgets live in dialogs/element_dialogs and
// dialogs/text_dialog. Toolkit-free, so the round trips run headless.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/dib.h"
#include "platform/dc.h"

// ---- wire and shape dialog ------------------------------------------------------------------

// The colour being edited: taken from the buffer when the dialog opens, put back on OK. A
// colour chosen before Cancel stays only here.
extern COLORREF g_crWireColourWork;

// Designation and function of a wire: at most 5 characters each.
inline constexpr size_t kWireTextMax = 5;

// The title of the element (Windows-1252), empty for a type without one.
std::string WireShapeTitle(int type);
// Whether the two visible check boxes are shown: not for the types 1 to 5.
bool WireShapeShowsChecks(int type);

struct WireShapeForm {
    std::string title;     // Windows-1252
    std::string name;      // Windows-1252
    std::string function;  // Windows-1252
    int showName = 0;
    int showFunction = 0;
    bool checksShown = true;
    // One flag per size button: 0 when selected, -1 when not.
    int size[4] = {-1, -1, -1, -1};

    // The dialog's initialisation: the members from the buffer, the working colour from the
    // element's colour.
    void Load();
    // A click on size button k (0..3): that one selected, the three others cleared.
    void SelectSize(int k);
    // The number of the selected size button, the highest when several are, -1 when none.
    int SelectedSize() const;
    // OK with the texts the fields hold (UTF-8). Answers the message to show, and writes
    // nothing, when a text is too long or holds a character the file cannot keep; otherwise
    // writes the buffer and answers an empty string.
    std::string Store(std::string_view nameUtf8, std::string_view functionUtf8);
};

// ---- text dialog ----------------------------------------------------------------------------

// The working font of the text dialog: all zero with an empty face name at start, kept
// between uses.
extern CFontSpec g_lfTextWork;

// The text of a text element: at most 30 characters.
inline constexpr size_t kTextElementMax = 30;

// A small font field as a text element stores it: "%2d" of the value held in 0..255.
std::string FontByteText(int value);
// The working font from the buffer (an existing text element's font).
void LoadTextWorkFont();
// The working font into the buffer: the five whole numbers, the eight small fields as texts,
// the face name.
void StoreTextWorkFont();

struct TextForm {
    std::string text;  // Windows-1252

    // The dialog's initialisation: for an existing element (g_bEditTextExisting 1) the text
    // and the working font from the buffer, and the flag cleared; for a new text an empty
    // text and the working font as it was.
    void Load();
    // OK with the text the field holds (UTF-8): the message to show, writing nothing, when
    // it is refused; otherwise the text into g_strNewText and g_strEditContent, the working
    // font into the buffer, and an empty string.
    std::string Store(std::string_view textUtf8);
};

// ---- picture dialog -------------------------------------------------------------------------

inline const char* const kMsgCannotOpenBitmap = "No se puede abrir el fichero";
inline const char* const kMsgBadPicturePath =
    "La ruta de la imagen no puede contener los caracteres # * $ ni caracteres que el archivo no admite";
inline const char* const kMsgLongPicturePath = "La ruta de la imagen no puede tener m\xE1s de 255 caracteres";

struct PictureForm {
    std::string shown;  // what the read-only name field shows (Windows-1252)
    std::string path;   // what OK stores: the element's path (Windows-1252)

    // The dialog's initialisation: "*.bmp" for a buffer content "0", else the content.
    void Load();
    // The file the file dialog chose (its full path as the file system spells it, UTF-8):
    // opened in g_fileBitmap. Answers the message to show when the path cannot be kept in a
    // schematic or the file cannot be opened (nothing changes then); else the field shows the
    // file's name and the path is kept for OK, and the answer is empty.
    std::string Browse(const std::string& fsPath);
    // OK: the path into g_strEditContent.
    void Store() const;
};
