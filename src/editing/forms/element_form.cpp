/*
 * Moves the properties of wires, shapes, texts and pictures between the component edit buffer and
 * the dialog forms. Load fills a form from the buffer and Store puts it back; the wire and text
 * forms check their texts in Store, while the picture form checks its path earlier, in Browse. The
 * colour and the font being edited live in two globals outside the forms, so they outlast a single
 * dialog.
 */
#include "editing/forms/element_form.h"

#include <cstdio>

#include "editing/forms/title_block_form.h"
#include "engine/text_element.h"
#include "model/dib.h"
#include "model/globals.h"
#include "platform/cp1252.h"
#include "platform/program_state.h"

COLORREF g_crWireColourWork = 0;

CFontSpec g_lfTextWork = [] {
    CFontSpec f;
    f.face = "";
    return f;
}();
ZV_PROGRAM_STATE(g_crWireColourWork, g_lfTextWork);

namespace {

// Values outside a byte go to the nearer end: 300 is taken as 255 and -4 as 0.
int ByteField(const std::string& s) {
    const int v = TextFieldNumber(s);
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

}  // namespace

// ---- wire and shape dialog ------------------------------------------------------------------

std::string WireShapeTitle(int type) {
    switch (type) {
    // The accents are Windows-1252 bytes written as hex escapes. Such an escape takes in all hex
    // digits that follow it, so a title with a letter from a to f right after the accent needs its
    // literal split.
    case 1: return "L\xEDnea";
    case 2: return "Rect\xE1ngulo";
    case 3: return "Elipse";
    case 4: return "Rect\xE1ngulo relleno";
    case 5: return "Elipse rellena";
    case 4000: return "Cable fase";
    case 4009: return "Cable neutro";
    case 4010: return "Cable PE";
    case 4018: return "Cable +";
    case 4019: return "Cable -";
    default: return {};
    }
}

bool WireShapeShowsChecks(int type) { return type < 1 || type > 5; }

void WireShapeForm::Load() {
    title = WireShapeTitle(g_nEditType);
    checksShown = WireShapeShowsChecks(g_nEditType);
    name = g_strEditName;
    function = g_strEditFunction;
    // Below 4000 the two flags keep the form's own values, and Store likewise leaves the buffer's
    // flags as they are.
    if (g_nEditType >= 4000) {
        showName = g_bEditShowName;
        showFunction = g_bEditShowFunction;
    }
    g_crWireColourWork = static_cast<COLORREF>(g_nEditVariant);
    // A line size of 2 gives -1, -1, 0, -1. One outside 0..3 selects no button.
    for (int k = 0; k < 4; ++k) size[k] = k == g_nEditLineSize ? 0 : -1;
}

void WireShapeForm::SelectSize(int k) {
    if (k < 0 || k > 3) return;
    for (int j = 0; j < 4; ++j) size[j] = j == k ? 0 : -1;
}

int WireShapeForm::SelectedSize() const {
    for (int k = 3; k >= 0; --k)
        if (size[k] == 0) return k;
    return -1;
}

std::string WireShapeForm::Store(std::string_view nameUtf8, std::string_view functionUtf8) {
    // Both texts are converted into locals, so a refusal of the second leaves the form's members
    // as well as the buffer unchanged.
    std::string n, f;
    std::string message = CheckFileText(nameUtf8, kWireTextMax, n);
    if (message.empty()) message = CheckFileText(functionUtf8, kWireTextMax, f);
    if (!message.empty()) return message;
    name = n;
    function = f;
    g_strEditName = name;
    g_strEditFunction = function;
    if (g_nEditType >= 4000) {
        g_bEditShowName = showName;
        g_bEditShowFunction = showFunction;
    }
    g_nEditVariant = static_cast<int>(g_crWireColourWork);
    const int k = SelectedSize();
    // With no button selected the buffer keeps its line size, so a size outside 0..3 survives an
    // OK.
    if (k >= 0) g_nEditLineSize = k;
    return {};
}

// ---- text dialog ----------------------------------------------------------------------------

std::string FontByteText(int value) {
    char buf[8];
    // Padded to two columns: 7 becomes " 7" and 255 stays "255". Limiting the value to three
    // digits keeps the text well inside buf.
    std::snprintf(buf, sizeof buf, "%2d", value < 0 ? 0 : (value > 255 ? 255 : value));
    return buf;
}

// A text element keeps its font in buffer fields that mean something else for other elements: the
// escapement sits in the line size, the weight in the function flag. StoreTextWorkFont must mirror
// this mapping exactly, or an OK without changes would alter the font.
void LoadTextWorkFont() {
    CFontSpec& f = g_lfTextWork;
    f.height = g_nEditNet1;
    f.width = g_nEditOrientation;
    f.escapement = g_nEditLineSize;
    f.orientation = g_bEditShowName;
    f.weight = g_bEditShowFunction;
    f.italic = ByteField(g_strEditText1) != 0;
    f.underline = ByteField(g_strEditText2) != 0;
    f.strikeOut = ByteField(g_strEditText3) != 0;
    f.charSet = ByteField(g_strEditText4);
    f.outPrecision = ByteField(g_strEditText5);
    f.clipPrecision = ByteField(g_strEditText6);
    f.quality = ByteField(g_strEditText7);
    f.pitchAndFamily = ByteField(g_strEditText8);
    f.face = g_strEditText9;  // at most 31 characters
}

void StoreTextWorkFont() {
    const CFontSpec& f = g_lfTextWork;
    g_nEditNet1 = f.height;
    g_nEditOrientation = f.width;
    g_nEditLineSize = f.escapement;
    g_bEditShowName = f.orientation;
    g_bEditShowFunction = f.weight;
    // The three switches go back as 0 or 1 whatever nonzero number they were read from.
    g_strEditText1 = FontByteText(f.italic ? 1 : 0);
    g_strEditText2 = FontByteText(f.underline ? 1 : 0);
    g_strEditText3 = FontByteText(f.strikeOut ? 1 : 0);
    g_strEditText4 = FontByteText(f.charSet);
    g_strEditText5 = FontByteText(f.outPrecision);
    g_strEditText6 = FontByteText(f.clipPrecision);
    g_strEditText7 = FontByteText(f.quality);
    g_strEditText8 = FontByteText(f.pitchAndFamily);
    g_strEditText9 = f.face.str();
}

void TextForm::Load() {
    if (g_bEditTextExisting == 0) {
        text.clear();
        return;
    }
    LoadTextWorkFont();
    text = g_strEditContent;
    // The flag serves one opening: unless it is set again, the next Load starts with an empty
    // text.
    g_bEditTextExisting = 0;
}

std::string TextForm::Store(std::string_view textUtf8) {
    std::string t;
    const std::string message = CheckFileText(textUtf8, kTextElementMax, t);
    if (!message.empty()) return message;
    text = t;
    g_strNewText = text;
    g_strEditContent = text;
    StoreTextWorkFont();
    return {};
}

// ---- picture dialog -------------------------------------------------------------------------

void PictureForm::Load() {
    // path keeps the "0" that the field shows as "*.bmp", so an OK without browsing writes "0"
    // back.
    path = g_strEditContent;
    shown = g_strEditContent == "0" ? std::string("*.bmp") : g_strEditContent;
}

std::string PictureForm::Browse(const std::string& fsPath) {
    std::string bytes;
    // These three are ASCII, and ASCII bytes do not occur inside longer UTF-8 sequences, so they
    // can be sought before the conversion.
    if (fsPath.find_first_of("#*$") != std::string::npos || !cp1252::FromUtf8(fsPath, bytes))
        return kMsgBadPicturePath;
    // The unsigned type matters: as negative chars, accented letters would compare below 0x20 and
    // be refused.
    for (unsigned char c : bytes)
        if (c < 0x20 || c == 0x7F) return kMsgBadPicturePath;
    if (bytes.size() > kPicturePathMax) return kMsgLongPicturePath;
    // Opened last, once the path is known to be storable. The members are set only after success,
    // so a refused file leaves the earlier choice in place.
    if (!g_fileBitmap.Open(fsPath)) return kMsgCannotOpenBitmap;
    path = bytes;
    const size_t slash = bytes.find_last_of('/');
    shown = slash == std::string::npos ? bytes : bytes.substr(slash + 1);
    return {};
}

void PictureForm::Store() const { g_strEditContent = path; }
