// Reading and writing the schematic file (.cad): one line of Windows-1252 text holding the
// product tag, one record per live slot, "$$$", the sheet header, the title block, its 14
// flags and the trailer "***$$$&&&".

#include "model/schematic_file.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/dib.h"
#include "model/doc.h"
#include "model/globals.h"
#include "platform/saturate.h"
#include "model/view.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/services.h"
#include "platform/program_state.h"

namespace {

SchematicLoadHooks g_hooks;
std::optional<SheetDate> g_today;
ZV_PROGRAM_STATE(g_hooks, g_today);

constexpr std::string_view kTag = kProductTag;
constexpr std::string_view kTrailer = "***$$$&&&";

// Records of these types also carry m_strText9 and m_nParam9.
bool IsLongRecord(int type) {
    return type == 1052 || type == 1073 || (type >= 10500 && type <= 10550);
}

// The time switch keeps its Sunday box (m_nParam9) in the short record's second net field,
// which it does not use otherwise; a file without it reads as Sunday disabled.
constexpr int kTimeSwitch = 9014;
constexpr int kWeekdayEnabled = 49;

// The seven-segment display keeps its decimal point's label and flag (m_strText9, m_nParam9) in
// the short record's content field, which it does not use otherwise: the flag digit and the
// label ("1."). An empty field, or one of a file that has none, reads as an empty, hidden label.
constexpr int kDisplay7Seg = 10073;

std::string DecimalPointField(const CZentorvikView& v, int i) {
    if (v.m_nParam9[i] != 1 && v.m_strText9[i].empty()) return {};
    return (v.m_nParam9[i] == 1 ? "1" : "0") + v.m_strText9[i];
}

void ReadDecimalPointField(CZentorvikView& v, int i) {
    const std::string& field = v.m_strContent[i];
    if (field.empty() || (field[0] != '0' && field[0] != '1')) return;
    v.m_nParam9[i] = field[0] - '0';
    v.m_strText9[i] = field.substr(1);
    v.m_strContent[i].clear();
}

// The text element keeps its font's face name (m_strText9) in the short record's designation
// field, which it does not use otherwise. A file of an older version has that field empty:
// an empty face is the default face, which the text is drawn in.

// The folder of the schematic at path, whole, as the file system spells it; empty when the
// view has no file.
std::filesystem::path SchematicFolder(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    const std::filesystem::path abs = std::filesystem::absolute(std::filesystem::path(path), ec);
    if (ec) return {};
    return abs.lexically_normal().parent_path();
}

// A picture's path as the file stores it (Windows-1252): relative to the schematic's folder,
// with ".." steps for a picture outside it, when that fits the field of a picture's path;
// whole otherwise. A path that is not whole is stored as it stands.
std::string StoredPicturePath(const std::string& whole, const std::filesystem::path& folder) {
    std::string base;
    if (whole.empty() || whole.front() != '/' || folder.empty() || !cp1252::FromUtf8(folder.string(), base))
        return whole;
    const std::string relative =
        std::filesystem::path(whole).lexically_normal().lexically_relative(std::filesystem::path(base)).string();
    if (relative.empty() || relative == "." || relative.size() > kPicturePathMax) return whole;
    return relative;
}

// Reads the picture file a record names (Windows-1252) as far as a picture of at most
// maxPixels pixels needs it (ReadBitmapFile): a whole path as it stands, a relative one in
// the schematic's folder first, then in the folder the program started in (what files of
// older versions mean), never in whatever folder a dialog made current since. On success
// `whole` is the file's whole path (Windows-1252; the stored text when it cannot be spelt so).
bool ReadPictureFile(const std::string& stored, const std::filesystem::path& folder, std::int64_t maxPixels,
                     BitmapFileStart& file, std::string& whole) {
    if (stored.empty()) return false;
    const std::filesystem::path named(cp1252::ToUtf8(stored));
    std::vector<std::filesystem::path> candidates;
    if (named.is_absolute()) {
        candidates.push_back(named);
    } else {
        for (const std::filesystem::path& dir : {folder, std::filesystem::path(StartDirectory())})
            if (!dir.empty()) candidates.push_back(dir / named);
    }
    for (const std::filesystem::path& candidate : candidates) {
        const std::filesystem::path path = candidate.lexically_normal();
        if (!ReadBitmapFile(path.string(), maxPixels, file)) continue;
        if (!cp1252::FromUtf8(path.string(), whole)) whole = stored;
        return true;
    }
    return false;
}

// A decimal integer, right-aligned in `width` characters with leading blanks ("%*d").
void AppendInt(std::string& out, long long v, size_t width = 0) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    size_t len = static_cast<size_t>(r.ptr - buf);
    if (len < width) out.append(width - len, ' ');
    out.append(buf, len);
}

// Whether a byte cannot stand in a text of the file: the separators '#', '*' and '$', control
// characters (the file is one line) and the five bytes Windows-1252 leaves undefined.
bool BreaksTheFormat(unsigned char c) {
    return c == '#' || c == '*' || c == '$' || c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D ||
           c == 0x8F || c == 0x90 || c == 0x9D;
}

// Appends a text as the file holds it. The dialogs refuse the characters that would break
// the format; a text that holds one all the same (set by other means) gets '_' in its place,
// so that the file always reads back.
void AppendText(std::string& out, const std::string& s) {
    const size_t start = out.size();
    out += s;
    for (size_t k = start; k < out.size(); ++k)
        if (BreaksTheFormat(static_cast<unsigned char>(out[k]))) out[k] = '_';
}

// A text, left-aligned and blank-padded to `width` ("%-*s"); a longer text is written whole.
void AppendPadded(std::string& out, const std::string& s, size_t width) {
    AppendText(out, s);
    if (s.size() < width) out.append(width - s.size(), ' ');
}

// A number field: leading white space, an optional sign and the digits up to the first
// other character; an empty or non-numeric field reads 0, values beyond int saturate.
int ParseInt(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > kLimit) v = kLimit;
    }
    if (neg) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A reading position in the file's text. Every access is checked against the end.
class Cursor {
public:
    Cursor(std::string_view text, size_t pos) : t_(text), pos_(pos) {}

    char Peek() const { return pos_ < t_.size() ? t_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ >= t_.size(); }
    size_t Pos() const { return pos_; }
    void SetPos(size_t p) { pos_ = p < t_.size() ? p : t_.size(); }
    std::string_view Text() const { return t_; }

    // Steps over `c` when it is the next character.
    bool Skip(char c) {
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }
    bool Expect(std::string_view lit) {
        if (t_.substr(pos_, lit.size()) != lit) return false;
        pos_ += lit.size();
        return true;
    }
    // The characters up to (not including) the next one of `ends`; the cursor stops on that
    // character. False, with the cursor unmoved, when none follows.
    bool Until(std::string_view ends, std::string_view& out) {
        size_t e = t_.find_first_of(ends, pos_);
        if (e == std::string_view::npos) return false;
        out = t_.substr(pos_, e - pos_);
        pos_ = e;
        return true;
    }
    // A field that ends at `end`, which is stepped over.
    bool Field(char end, std::string_view& out) {
        return Until(std::string_view(&end, 1), out) && Skip(end);
    }

private:
    std::string_view t_;
    size_t pos_;
};

// One record as it stands in the file.
struct Record {
    int type = 0;
    std::string_view text[11];  // name, function, text1..text9 (text9 in long records only)
    int number[24] = {};        // param1..param8 (param9), x, y, x2, y2, box, variant..., net1, net2
    std::string_view content;
    bool isLong = false;
};

bool ReadRecord(Cursor& c, Record& r) {
    std::string_view f;
    if (!c.Skip('*')) return false;
    if (!c.Field('*', f)) return false;  // the id; loading renumbers
    if (!c.Field('#', f)) return false;
    r.type = ParseInt(f);
    r.isLong = IsLongRecord(r.type);
    // m_strName, m_strFunction, m_strText1..m_strText7 end at '#'.
    for (int k = 0; k < 9; ++k)
        if (!c.Field('#', r.text[k])) return false;
    if (r.isLong) {
        if (!c.Field('#', r.text[9])) return false;   // m_strText8
        if (!c.Field('*', r.text[10])) return false;  // m_strText9
    } else {
        if (!c.Field('*', r.text[9])) return false;   // m_strText8
    }
    const int count = r.isLong ? 24 : 23;
    for (int k = 0; k < count; ++k) {
        if (!c.Field(k == count - 1 ? '#' : '*', f)) return false;  // m_nNet2 ends at '#'
        r.number[k] = ParseInt(f);
    }
    // m_strContent runs to the next record's '*' or the separator's '$'.
    return c.Until("*$", r.content);
}

// Whether picture element i was read: its table entry holds its picture (shown or not). One
// whose file could not be read keeps its path as the record held it, relative to the folder of
// the view's file.
bool PictureRead(const CZentorvikView& v, int i) {
    const CZentorvikDoc* doc = v.GetDocument();
    const int entry = v.m_nVariant[i];
    return doc && entry >= 0 && entry < static_cast<int>(doc->m_pBitmap.size()) &&
           doc->m_pBitmap[static_cast<size_t>(entry)] != nullptr;
}

// The path a picture record holds: a picture that was read in the form StoredPicturePath
// gives its whole path; one whose file could not be read as the element keeps it.
std::string PictureField(const CZentorvikView& v, int i, const std::filesystem::path& folder) {
    return PictureRead(v, i) ? StoredPicturePath(v.m_strContent[i], folder) : v.m_strContent[i];
}

void AppendRecord(const CZentorvikView& v, int i, const std::filesystem::path& folder, std::string& out) {
    const bool isLong = IsLongRecord(v.m_nType[i]);
    const bool textElement = v.m_nType[i] == CT_TEXT;
    out += '*';
    AppendInt(out, v.m_nId[i]);
    out += '*';
    AppendInt(out, v.m_nType[i]);
    auto text = [&](const std::string& s) {
        out += '#';
        AppendText(out, s);
    };
    auto number = [&](int n) {
        out += '*';
        AppendInt(out, n);
    };
    text(textElement ? v.m_strText9[i] : v.m_strName[i]);
    text(v.m_strFunction[i]);
    text(v.m_strText1[i]);
    text(v.m_strText2[i]);
    text(v.m_strText3[i]);
    text(v.m_strText4[i]);
    text(v.m_strText5[i]);
    text(v.m_strText6[i]);
    text(v.m_strText7[i]);
    text(v.m_strText8[i]);
    if (isLong) text(v.m_strText9[i]);
    number(v.m_nParam1[i]);
    number(v.m_nParam2[i]);
    number(v.m_nParam3[i]);
    number(v.m_nParam4[i]);
    number(v.m_nParam5[i]);
    number(v.m_nParam6[i]);
    number(v.m_nParam7[i]);
    number(v.m_nParam8[i]);
    if (isLong) number(v.m_nParam9[i]);
    number(v.m_nX[i]);
    number(v.m_nY[i]);
    number(v.m_nX2[i]);
    number(v.m_nY2[i]);
    number(v.m_nBoxX1[i]);
    number(v.m_nBoxY1[i]);
    number(v.m_nBoxX2[i]);
    number(v.m_nBoxY2[i]);
    number(v.m_nVariant[i]);
    number(v.m_nOrientation[i]);
    number(v.m_nLineSize[i]);
    number(v.m_bShowName[i]);
    number(v.m_bShowFunction[i]);
    number(v.m_nNet1[i]);
    number(v.m_nType[i] == kTimeSwitch && !isLong ? v.m_nParam9[i] : v.m_nNet2[i]);
    if (v.m_nType[i] == CT_PICTURE) text(PictureField(v, i, folder));
    else if (v.m_nType[i] == kDisplay7Seg && !isLong) text(DecimalPointField(v, i));
    else text(v.m_strContent[i]);
}

void StoreRecord(CZentorvikView& v, int i, const Record& r) {
    v.m_nId[i] = i;
    v.m_bDeleted[i] = 0;
    v.m_nType[i] = r.type;
    if (r.type == CT_TEXT) {
        v.m_strText9[i].assign(r.text[0].substr(0, FaceName::kMaxLength));
    } else {
        v.m_strName[i].assign(r.text[0]);
    }
    v.m_strFunction[i].assign(r.text[1]);
    for (int k = 1; k <= 8; ++k) v.Text(k)[i].assign(r.text[1 + k]);
    if (r.isLong) v.m_strText9[i].assign(r.text[10]);
    int n = 0;
    for (int k = 1; k <= 8; ++k) v.Param(k)[i] = r.number[n++];
    if (r.isLong) v.m_nParam9[i] = r.number[n++];
    auto coordinate = [&] { return Clamp(r.number[n++], -kCoordinateLimit, kCoordinateLimit); };
    v.m_nX[i] = coordinate();
    v.m_nY[i] = coordinate();
    v.m_nX2[i] = coordinate();
    v.m_nY2[i] = coordinate();
    v.m_nBoxX1[i] = coordinate();
    v.m_nBoxY1[i] = coordinate();
    v.m_nBoxX2[i] = coordinate();
    v.m_nBoxY2[i] = coordinate();
    v.m_nVariant[i] = r.number[n++];
    v.m_nOrientation[i] = r.number[n++];
    v.m_nLineSize[i] = coordinate();
    v.m_bShowName[i] = r.number[n++];
    v.m_bShowFunction[i] = r.number[n++];
    v.m_nNet1[i] = r.number[n++];
    v.m_nNet2[i] = r.number[n++];
    if (r.type == kTimeSwitch && !r.isLong) v.m_nParam9[i] = v.m_nNet2[i] == kWeekdayEnabled ? kWeekdayEnabled : 0;
    v.m_strContent[i].assign(r.content);
    if (r.type == kDisplay7Seg && !r.isLong) ReadDecimalPointField(v, i);
}

// What the pictures of one load have said so far.
struct PictureNotes {
    bool tooLargeShown = false;
    std::set<std::string> unread;  // files (as records name them) that could not be read
};

// The picture of a picture record: the .bmp file named by its content goes into the
// document's picture entry m_nVariant, and the content becomes the file's whole path. A
// sound bitmap for which the document's pixel budget has no room gets an empty picture:
// kMsgDibNoMemory says so once a load. Both are told from the file's headers and length
// before its pixels are read, so a file of any length costs no more than its headers. A file
// that cannot be opened or is no usable bitmap says so once a file; its entry stays empty and
// the content stays as the record held it, so that it is saved so (re-based by Save As into
// another folder: RebaseUnreadPictures). Either way the element stays, drawn as its frame.
void LoadRecordPicture(CZentorvikView& v, CZentorvikDoc* doc, int i, const std::filesystem::path& folder,
                       PictureNotes& notes) {
    const int entry = v.m_nVariant[i];
    if (!doc) return;
    if (entry < 0 || entry >= static_cast<int>(doc->m_pBitmap.size())) {
        msgbox::Show(kMsgInvalidFile);
        v.m_nType[i] = CT_NONE;
        return;
    }
    const std::string stored = v.m_strContent[i];
    if (notes.unread.count(stored) != 0) return;
    // The file is judged from its headers and its length against the room the budget has
    // left before its pixels are read.
    const std::int64_t room = PicturePixelsLeft(*doc, entry);
    BitmapFileStart file;
    std::string whole;
    if (!ReadPictureFile(stored, folder, room, file, whole)) {
        msgbox::Show(kMsgCannotOpenFile);
        notes.unread.insert(stored);
        return;
    }
    auto dib = std::make_shared<CDIB>();
    if (CDIB::Oversized(file, room)) {
        if (!notes.tooLargeShown) msgbox::Show(kMsgDibNoMemory);
        notes.tooLargeShown = true;
    } else if (!dib->Read(file, room)) {
        msgbox::Show(kMsgCannotReadFile);
        notes.unread.insert(stored);
        return;
    }
    doc->m_pBitmap[static_cast<size_t>(entry)] = std::move(dib);
    v.m_strContent[i] = whole;
    g_nBitmapSlot = entry + 1;
}

// Title-block fields: the width each is written with and the most that is read back.
struct TitleField {
    std::string CZentorvikDoc::*member;
    size_t width;
    size_t readLimit;
};
constexpr TitleField kTitleFields[10] = {
    {&CZentorvikDoc::m_strDrawnDate, 11, 11},  {&CZentorvikDoc::m_strDrawnName, 11, 11},
    {&CZentorvikDoc::m_strCheckedDate, 11, 11}, {&CZentorvikDoc::m_strCheckedName, 11, 11},
    {&CZentorvikDoc::m_strDesigner, 25, 25},   {&CZentorvikDoc::m_strTitle, 25, 25},
    {&CZentorvikDoc::m_strDate, 11, 11},       {&CZentorvikDoc::m_strSheetNo, 11, 11},
    {&CZentorvikDoc::m_strSheetCount, 11, 11}, {&CZentorvikDoc::m_strFile, 21, kTitleFileWidth},
};

int CZentorvikDoc::*const kFlags[14] = {
    &CZentorvikDoc::m_bTitleShow1,  &CZentorvikDoc::m_bTitleShow2,  &CZentorvikDoc::m_bTitleShow3,
    &CZentorvikDoc::m_bTitleShow4,  &CZentorvikDoc::m_bTitleShow5,  &CZentorvikDoc::m_bTitleShow6,
    &CZentorvikDoc::m_bTitleShow7,  &CZentorvikDoc::m_nTitleAlign1, &CZentorvikDoc::m_nTitleAlign2,
    &CZentorvikDoc::m_nTitleAlign3, &CZentorvikDoc::m_nTitleAlign4, &CZentorvikDoc::m_nTitleAlign5,
    &CZentorvikDoc::m_nTitleAlign6, &CZentorvikDoc::m_nTitleAlign7,
};

// Header: page format, frame, references, title block, zoom, reference orientation, grid,
// connection points, wire numbers, then the custom height and width and "&&&".
bool ReadHeader(Cursor& c, CZentorvikDoc* doc) {
    int h[11];
    std::string_view f;
    for (int k = 0; k < 9; ++k) {
        if (!c.Skip('*') || !c.Until("*", f)) return false;
        h[k] = ParseInt(f);
    }
    // The custom sizes are written three wide; a wider value is read whole so that the
    // fields behind it stay in place.
    if (!c.Skip('*') || !c.Until("*", f)) return false;
    h[9] = ParseInt(f);
    if (!c.Skip('*') || !c.Until("&", f)) return false;
    h[10] = ParseInt(f);
    if (!c.Expect("&&&")) return false;
    if (!doc) return true;
    doc->m_nPageFormat = h[0];
    doc->m_bFrameOutline = h[1];
    doc->m_bShowRefs = h[2];
    doc->m_nTitleBlock = h[3];
    // The zoom commands keep the zoom whole within 1..20; a zoom below 1 (saved after
    // zooming to the whole sheet) or beyond 20 would leave the view unusable.
    doc->m_dZoom = Clamp(h[4], 1, 20);
    doc->m_nRefOrientation = h[5];
    doc->m_bGrid = h[6];
    doc->m_bShowConnections = h[7];
    doc->m_bShowWireNumbers = h[8];
    doc->m_nCustomHeight = Clamp(h[9], 0, 999);
    doc->m_nCustomWidth = Clamp(h[10], 0, 999);
    return true;
}

bool ReadTitleBlock(Cursor& c, CZentorvikDoc* doc) {
    std::string values[10];
    const std::string_view t = c.Text();
    for (int k = 0; k < 10; ++k) {
        if (!c.Skip('*')) return false;
        const size_t start = c.Pos();
        const TitleField& tf = kTitleFields[k];
        // The next field's '*' follows the full width; a text written longer than its
        // width runs on to the next '*'.
        size_t end = start + tf.width;
        if (end >= t.size() || t[end] != '*') {
            end = t.find('*', start);
            if (end == std::string_view::npos) return false;
        }
        std::string& value = values[k];
        for (size_t j = start; j < end && j - start < tf.readLimit; ++j) {
            if (t[j] == ' ' && j + 1 < t.size() && t[j + 1] == ' ') break;
            value += t[j];
        }
        c.SetPos(end);
    }
    if (doc)
        for (int k = 0; k < 10; ++k) doc->*kTitleFields[k].member = std::move(values[k]);
    return true;
}

bool ReadFlags(Cursor& c, CZentorvikDoc* doc) {
    int flags[14];
    for (int k = 0; k < 14; ++k) {
        if (!c.Skip('*') || c.AtEnd()) return false;
        char ch = c.Peek();
        flags[k] = (ch >= '0' && ch <= '9') ? ch - '0' : 0;
        c.SetPos(c.Pos() + 1);
    }
    if (doc)
        for (int k = 0; k < 14; ++k) doc->*kFlags[k] = flags[k];
    return true;
}

}  // namespace

void SetSchematicLoadHooks(SchematicLoadHooks hooks) { g_hooks = std::move(hooks); }
const SchematicLoadHooks& GetSchematicLoadHooks() { return g_hooks; }

std::string WholeFilePath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? path : p.lexically_normal().string();
}

void RebaseUnreadPictures(CZentorvikView& v, const std::string& oldPath) {
    if (oldPath.empty() || oldPath == "*.cad" || v.m_strPath.empty()) return;
    const std::filesystem::path from = SchematicFolder(oldPath), to = SchematicFolder(v.m_strPath);
    if (from.empty() || to.empty() || from == to) return;
    for (int i = 0; i < kSlotCount; ++i) {
        if (v.m_nType[i] != CT_PICTURE || PictureRead(v, i)) continue;
        std::string& path = v.m_strContent[i];
        if (path.empty()) continue;
        const std::filesystem::path named(cp1252::ToUtf8(path));
        if (named.is_absolute()) continue;
        std::string whole;
        if (!cp1252::FromUtf8((from / named).lexically_normal().string(), whole)) continue;
        path = StoredPicturePath(whole, to);
    }
}

std::string DocumentTitleOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string TitleBlockFileName(const std::string& path) {
    std::string name = DocumentTitleOf(path);
    if (name.size() > kTitleFileWidth) name.resize(kTitleFileWidth);
    return name;
}

std::string FormatSheetDate(const SheetDate& date) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string s;
    if (date.day >= 0 && date.day < 10) s += '0';
    AppendInt(s, date.day);
    s += '-';
    s += kMonths[Clamp(date.month, 1, 12) - 1];
    s += '-';
    AppendInt(s, date.year);
    return s;
}

std::string TodaySheetDate() {
    if (g_today) return FormatSheetDate(*g_today);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatSheetDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

void SetTodayForTesting(std::optional<SheetDate> date) { g_today = date; }

std::string CZentorvikView::BuildSchematicText() const {
    const CZentorvikDoc* doc = GetDocument();
    std::string out;
    out.reserve(4096);
    out += kTag;
    const std::filesystem::path folder = SchematicFolder(m_strPath);
    for (int i = 0; i < kSlotCount; ++i)
        if (m_bDeleted[i] == 0 && (m_nType[i] >= 1 || m_nType[i] == CT_CONTINUATION))
            AppendRecord(*this, i, folder, out);
    out += "$$$";

    // A view without a document writes the document defaults.
    std::unique_ptr<CZentorvikDoc> fallback;
    if (!doc) {
        const int picked = g_bComponentPicked;
        fallback = std::make_unique<CZentorvikDoc>();
        g_bComponentPicked = picked;
    }
    const CZentorvikDoc& d = doc ? *doc : *fallback;
    for (int n : {d.m_nPageFormat, d.m_bFrameOutline, d.m_bShowRefs, d.m_nTitleBlock,
                  SaturateInt(d.m_dZoom), d.m_nRefOrientation, d.m_bGrid, d.m_bShowConnections,
                  d.m_bShowWireNumbers}) {
        out += '*';
        AppendInt(out, n);
    }
    out += '*';
    AppendInt(out, d.m_nCustomHeight, 3);
    out += '*';
    AppendInt(out, d.m_nCustomWidth, 3);
    out += "&&&";
    for (const TitleField& tf : kTitleFields) {
        out += '*';
        AppendPadded(out, d.*tf.member, tf.width);
    }
    for (auto flag : kFlags) {
        out += '*';
        AppendInt(out, d.*flag, 1);
    }
    out += kTrailer;
    return out;
}

bool CZentorvikView::WriteSchematic() {
    CZentorvikDoc* doc = GetDocument();
    if (!doc || !WriteFileAtomic(m_strPath, BuildSchematicText())) {
        msgbox::Show(kMsgCannotSaveFile);
        return false;
    }
    doc->SetModifiedFlag(false);
    return true;
}

bool CZentorvikView::ParseSchematicText(std::string_view text) {
    CZentorvikDoc* doc = GetDocument();
    auto invalid = [] {
        msgbox::Show(kMsgInvalidFile);
        return false;
    };
    ClearSlotTable();
    // The pictures belong to the slots read before; they neither stay on show nor take up the
    // pixel budget of the schematic read now.
    if (doc) doc->m_pBitmap.fill(nullptr);
    if (text.substr(0, kTag.size()) != kTag) return invalid();

    Cursor c(text, kTag.size());
    const std::filesystem::path folder = SchematicFolder(m_strPath);
    PictureNotes pictures;
    int records = 0;
    while (c.Peek() == '*') {
        Record r;
        if (!ReadRecord(c, r)) return invalid();
        // The first 1000 records fill slots 0..999; the count stops at 999. Records beyond
        // are read over and dropped.
        if (records < kSlotCount) {
            const int i = records;
            StoreRecord(*this, i, r);
            if (m_nCount < kMaxCount) ++m_nCount;
            // An exchange block names one byte of the I/O images: 0..7.
            if ((r.type == CT_IO_EXCHANGE_IN || r.type == CT_IO_EXCHANGE_OUT) &&
                (m_nVariant[i] < 0 || m_nVariant[i] > 7))
                return invalid();
            if (r.type == CT_PICTURE) LoadRecordPicture(*this, doc, i, folder, pictures);
        }
        ++records;
    }
    if (!c.Expect("$$$")) return invalid();
    if (!ReadHeader(c, doc)) return invalid();
    // The 14 flags are the 28 characters right before the first trailer: found there, they
    // are read even when a title-block text ran past its width or holds a separator.
    const size_t trailer = text.find(kTrailer, c.Pos());
    if (trailer != std::string_view::npos && trailer >= c.Pos() + 28) {
        const size_t flagsAt = trailer - 28;
        Cursor flags(text, flagsAt);
        Cursor title(text.substr(0, flagsAt + 1), c.Pos());  // up to the first flag's '*'
        if (ReadFlags(flags, nullptr) && ReadTitleBlock(title, doc)) {
            Cursor again(text, flagsAt);
            ReadFlags(again, doc);
            return true;
        }
    }
    if (!ReadTitleBlock(c, doc)) return invalid();
    if (!ReadFlags(c, doc)) return invalid();
    // The trailer and whatever follows it are not read.
    return true;
}

CZentorvikView::LoadOutcome CZentorvikView::LoadSchematic() {
    CZentorvikDoc* doc = GetDocument();
    bool chosen = true;
    bool read = false;
    if (g_bOpenWithoutDialog == 0) {
        std::string name = m_strPath;
        chosen = g_hooks.openDialog && g_hooks.openDialog(*this, name);
        if (chosen) {
            g_bOpenWithoutDialog = 1;
            m_strPath = name;
        }
    }
    if (chosen) {
        g_bOpenWithoutDialog = 0;
        // The view keeps the file it reads whole: a later change of the current directory
        // (another document's dialog) must not move its saves elsewhere.
        m_strPath = WholeFilePath(m_strPath);
        ClearSlotTable();
        // A file too large to be held in memory, or longer than any schematic, is reported
        // like one that cannot be read; the view is left empty, as after an invalid file.
        try {
            std::string bytes;
            bool tooLong = false;
            if (ReadWholeFile(m_strPath, bytes, &tooLong)) {
                read = ParseSchematicText(bytes);
            } else if (tooLong) {
                msgbox::Show(kMsgCannotReadFile);
            } else {
                msgbox::Show(kMsgCannotOpenFile);
                return LoadOutcome::Failed;
            }
        } catch (const std::bad_alloc&) {
            ClearSlotTable();
            msgbox::Show(kMsgCannotReadFile);
        }
        if (doc) {
            doc->SetTitle(DocumentTitleOf(m_strPath));
            doc->m_strFile = TitleBlockFileName(m_strPath);
        }
    }
    g_nCurrentTool = 0;
    g_bComponentPicked = 0;
    m_bSelectAll = 0;
    m_bRubberBand = 0;
    m_bGroupSelected = 0;
    if (g_hooks.afterLoad) g_hooks.afterLoad(*this);
    if (!chosen) return LoadOutcome::Cancelled;
    return read ? LoadOutcome::Read : LoadOutcome::Failed;
}
