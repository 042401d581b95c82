// The symbol drawing language in its read form: a fixed-column command line ("LINE,+000,
// -010,+000,+000", "NUME,+005,+000,13", "TEXT,-010,-023,   -X,2") turned into an integer
// record once, and the record drawn as often as needed.
//
// A family keeps its fixed command lines as records made when the program is compiled
// (`constexpr symbol::Command kBody[] = {"LINE,...", ...};`), builds its variable lines
// straight into records (symbol::MakeCommand, Command::WithLabel, symbol::TextCommandOf)
// and draws them with symbol::Draw. CZentorvikView::DrawSymbolCommand reads a line into a
// record and draws it the same way, so both forms draw exactly alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

class CDC;
class CZentorvikView;

namespace symbol {

enum class Verb : std::uint8_t { None, Punt, Line, Elip, Arco, Cuer, Poli, Rell, Nume, Text };

namespace detail {

// Column layout of a command line.
inline constexpr std::size_t kFirstField = 5;  // numeric field i occupies columns 5 + 5i .. 8 + 5i
inline constexpr std::size_t kFieldStep = 5;
inline constexpr std::size_t kFieldWidth = 4;
inline constexpr std::size_t kLabelColumn = 15;  // NUME label: columns 15..17; TEXT text: 15..19
inline constexpr std::size_t kLabelWidth = 3;
inline constexpr std::size_t kLabelSecond = 16;  // second label character (supply rule)
inline constexpr std::size_t kTextWidth = 5;
inline constexpr std::size_t kAlignColumn = 21;  // TEXT alignment digit

constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The columns [from, from + count) of the line, shorter where the line ends inside them.
constexpr std::string_view Columns(std::string_view line, std::size_t from, std::size_t count) {
    if (from >= line.size()) return {};
    return line.substr(from, count);
}

// Decimal conversion: leading white space, an optional sign, digits up to the first
// non-digit; no digit gives 0. At most nine digits are read, so the value cannot overflow.
constexpr int DecimalValue(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && IsSpace(t[i])) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    int v = 0;
    for (int digits = 0; i < t.size() && IsDigit(t[i]) && digits < 9; ++i, ++digits) v = v * 10 + (t[i] - '0');
    return negative ? -v : v;
}

// The value of a field's columns (at most four).
constexpr int FieldValue(std::string_view columns) {
    // The usual form, a sign and three digits, read at once.
    if (columns.size() == kFieldWidth) {
        const char s = columns[0], a = columns[1], b = columns[2], c = columns[3];
        if ((s == '+' || s == '-') && IsDigit(a) && IsDigit(b) && IsDigit(c)) {
            const int v = (a - '0') * 100 + (b - '0') * 10 + (c - '0');
            return s == '-' ? -v : v;
        }
    }
    return DecimalValue(columns);
}

constexpr int Field(std::string_view line, int i) {
    return FieldValue(Columns(line, kFirstField + kFieldStep * static_cast<std::size_t>(i), kFieldWidth));
}

// The line up to its first NUL, as a C string would end.
constexpr std::string_view UpToNul(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '\0') return line.substr(0, i);
    return line;
}

constexpr std::uint32_t Word(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}
constexpr std::uint32_t Word(const char (&w)[5]) { return Word(w[0], w[1], w[2], w[3]); }

constexpr Verb VerbOf(std::string_view line) {
    if (line.size() < 4) return Verb::None;
    switch (Word(line[0], line[1], line[2], line[3])) {
    case Word("PUNT"): return Verb::Punt;
    case Word("LINE"): return Verb::Line;
    case Word("ELIP"): return Verb::Elip;
    case Word("ARCO"): return Verb::Arco;
    case Word("CUER"): return Verb::Cuer;
    case Word("POLI"): return Verb::Poli;
    case Word("RELL"): return Verb::Rell;
    case Word("NUME"): return Verb::Nume;
    case Word("TEXT"): return Verb::Text;
    default: return Verb::None;
    }
}

}  // namespace detail

// One command line, read.
struct Command {
    Verb verb = Verb::None;
    std::uint8_t textSize = 0;  // NUME: label columns present (0..3); TEXT: text columns (0..5)
    char second = '\0';         // NUME: column 16, '\0' when the line ends before it
    char align = '\0';          // TEXT: column 21, '\0' when the line ends before it
    int label = 0;              // NUME: decimal value of the label columns
    std::int16_t f[8] = {};     // numeric fields (four columns: -999..9999)
    char text[5] = {};          // NUME label or TEXT text columns
    std::uint8_t size = 0;      // length of the line read (up to its NUL), at most 255 kept

    constexpr Command() = default;
    // Reads a line: implicit, so that a table of literal lines is a table of records.
    constexpr Command(std::string_view line) {  // NOLINT(google-explicit-constructor)
        using namespace detail;
        line = UpToNul(line);
        size = static_cast<std::uint8_t>(line.size() < 255 ? line.size() : 255);
        verb = VerbOf(line);
        for (int i = 0; i < 8; ++i) f[i] = static_cast<std::int16_t>(Field(line, i));
        const std::size_t width = verb == Verb::Text ? kTextWidth : kLabelWidth;
        const std::string_view t = Columns(line, kLabelColumn, width);
        textSize = static_cast<std::uint8_t>(t.size());
        for (std::size_t i = 0; i < t.size(); ++i) text[i] = t[i];
        label = DecimalValue(t.substr(0, t.size() < kLabelWidth ? t.size() : kLabelWidth));
        second = line.size() > kLabelSecond ? line[kLabelSecond] : '\0';
        align = line.size() > kAlignColumn ? line[kAlignColumn] : '\0';
    }
    constexpr Command(const char* line) : Command(std::string_view(line)) {}  // NOLINT

    std::string_view Text() const { return {text, textSize}; }
    constexpr bool operator==(const Command&) const = default;

    // A NUME command that ends at its label column ("NUME,+005,+000,"), completed by the
    // label's first four characters (ending at the label's end or at a NUL inside it), as
    // when the label is appended to the line. False when this command is not such a prefix.
    constexpr bool WithLabel(std::string_view labelText, Command& out) const {
        if (verb != Verb::Nume || size != detail::kLabelColumn) return false;
        std::size_t n = 0;
        while (n < 4 && n < labelText.size() && labelText[n] != '\0') ++n;
        out = *this;
        out.size = static_cast<std::uint8_t>(size + n);
        const std::size_t k = n < detail::kLabelWidth ? n : detail::kLabelWidth;
        out.textSize = static_cast<std::uint8_t>(k);
        for (std::size_t i = 0; i < k; ++i) out.text[i] = labelText[i];
        out.label = detail::DecimalValue(labelText.substr(0, k));
        out.second = n > 1 ? labelText[1] : '\0';
        return true;
    }
};

// A literal line read when the program is compiled: Draw(..., symbol::Literal("LINE,...")).
consteval Command Literal(std::string_view line) { return Command(line); }

// "WORD,f0,f1,...": a command of numeric fields, each held to -999..999 as a written field is.
Command MakeCommand(Verb verb, std::initializer_list<int> fields);

// "TEXT,x,y,ttttt,a": the text right-aligned in five places (a longer one cut to its first
// five characters) at the offset fields x and y ("-010") with the alignment digit a.
Command TextCommandOf(std::string_view x, std::string_view y, char align, std::string_view text);

// Whether the terminal point a NUME command publishes for a slot of this type depends on
// the label (the supplies place it by the label's second character).
bool PointReadsLabel(int type);

// What drawing a command other than NUME leaves in the view (its pen width), for a caller
// that leaves out a command on a context that draws nothing.
void Discard(CZentorvikView& view);

// The model point that NUME command `c` publishes for placed slot `slot` (its orientation
// applied), without drawing: false when the slot is outside the table or its orientation is
// not one of 0..7 (a drawn command publishes no point then).
bool TerminalModelPoint(const CZentorvikView& v, int slot, const Command& c, int& x, int& y);

// Draws one command for the view's current slot (or its tool preview) at origin (x0, y0),
// scale s; a NUME command also publishes its terminal point (g_nPinX/Y, g_nPinModelX/Y).
void Draw(CZentorvikView& view, CDC& dc, const Command& c, double s, int x0, int y0);

// The font of a text fitted to a box: the symbols' font with this cell height and character
// width (0 for the font's own).
struct TextFit {
    int height = 0;
    int charWidth = 0;
};
// The symbols' font fitted so that `text` takes at most `width` units at scale s, a pixel for
// the shading of its edge and one for the edge of the box it is drawn in included: the font
// itself where the text fits so; else, of the cell heights down to three quarters of its own,
// each with the widest character width at which the text fits, the one it fills the room best
// in (the taller on a tie).
TextFit FitText(std::string_view text, double s, int width);
// Draws a TEXT command as Draw does, in the font FitText gives for `width` units: the text of
// a box `width` units wide stays in it. Any other command as Draw does.
void DrawFittedText(CZentorvikView& view, CDC& dc, const Command& c, double s, int x0, int y0, int width);

}  // namespace symbol
