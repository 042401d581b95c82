/*
 * Turns texts, terminals and command lists into symbol commands for the view. DrawTextsOn and
 * DrawCommands hand ready commands to symbol::Draw; DrawTerminal does the same when the label goes
 * straight into the command already read, and otherwise assembles the line as text in a
 * CommandLine. A CommandLine fills a fixed buffer and drops what does not fit, so a long line is
 * shortened and not refused. The letter colours and the test for printing in black stand apart and
 * keep no state.
 */
#include "families/common/family_frame.h"

#include <cstring>
#include <string>

#include "model/doc.h"
#include "model/view.h"

namespace fam {

// Case matters: 'y' and 'r' to 't' have a colour, 'n' and 'a' have none. On false the caller's
// colour is left untouched.
bool LetterColour(char letter, COLORREF& colour) {
    switch (letter) {
    case '0': case 'Z':
        colour = kGrey;
        return true;
    case '1': case '2': case '3': case 'Y': case 'y': case 'R': case 'S': case 'T': case 'U':
    case 'V': case 'W': case 'r': case 's': case 't': case 'A': case 'B': case 'C':
        colour = kDarkRed;
        return true;
    case 'N': case 'D':
        colour = kBlue;
        return true;
    case 'P': case 'E':
        colour = kGreen;
        return true;
    case '+': case 'F': case 'H': case 'J':
        colour = kRed;
        return true;
    case '-': case 'G': case 'I': case 'K':
        colour = kBlack;
        return true;
    default:
        return false;
    }
}

CommandLine& CommandLine::Add(std::string_view text) {
    // Text beyond the capacity is cut without notice: with 90 of 96 places used, a text of 10
    // keeps its first 6. n_ stays within kCapacity, so this subtraction cannot wrap.
    const std::size_t room = kCapacity - n_;
    const std::size_t k = text.size() < room ? text.size() : room;
    // Command texts are short: word moves beat a block copy's set-up here.
    char* out = buf_ + n_;
    const char* in = text.data();
    std::size_t i = 0;
    // Whole words first, then single characters: a text of 21 takes two words and five single
    // steps.
    for (; i + 8 <= k; i += 8) std::memcpy(out + i, in + i, 8);
    for (; i < k; ++i) out[i] = in[i];
    n_ += k;
    return *this;
}

CommandLine& CommandLine::Add(char c) {
    if (n_ < kCapacity) buf_[n_++] = c;
    return *this;
}

CommandLine& CommandLine::AddField(int v) {
    // The clamp comes before the sign is dropped, so the field stays four characters wide and -v
    // cannot overflow for the lowest int. -42 gives "-042", 1500 gives "+999".
    if (v > 999) v = 999;
    if (v < -999) v = -999;
    const int a = v < 0 ? -v : v;
    Add(v < 0 ? '-' : '+');
    Add(static_cast<char>('0' + a / 100));
    Add(static_cast<char>('0' + a / 10 % 10));
    Add(static_cast<char>('0' + a % 10));
    return *this;
}

CommandLine& CommandLine::Command(std::string_view word, std::initializer_list<int> fields) {
    Add(word);
    for (int f : fields) Add(',').AddField(f);
    return *this;
}

void TextCommand(CommandLine& line, const TextSpot& at, std::string_view text) {
    if (text.size() > 5) text = text.substr(0, 5);
    line.Add("TEXT,").Add(at.x).Add(',').Add(at.y).Add(',');
    // The blanks go in front of the text: "-H" gets three of them.
    for (std::size_t pad = text.size(); pad < 5; ++pad) line.Add(' ');
    line.Add(text).Add(',').Add(at.align);
}

namespace detail {
std::string_view DrawTextsOn(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyTexts& texts) {
    const std::string_view name = NameText(view, texts);
    const bool function = ShowsFunction(view);
    const std::string_view last = function ? std::string_view(view.m_strFunction[view.m_nCur]) : name;
    const TextSpot& n = texts.name;
    symbol::Draw(view, dc, symbol::TextCommandOf(n.x, n.y, n.align, name), s, x, y);
    if (function) {
        const TextSpot& f = texts.function;
        symbol::Draw(view, dc, symbol::TextCommandOf(f.x, f.y, f.align, last), s, x, y);
    }
    // This is a view into the slot's string or the family's table, so it holds only while that
    // text stays unchanged.
    return last;
}
}  // namespace detail

namespace {
// The NUME line with the label's first four characters (ending at its end or at a NUL).
void DrawTerminalLine(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view nume,
                      std::string_view label) {
    std::size_t n = 0;
    while (n < 4 && n < label.size() && label[n] != '\0') ++n;
    CommandLine line(nume);
    line.Add(label.substr(0, n));
    view.DrawSymbolCommand(dc, line.View(), s, x, y);
}
}  // namespace

void DrawTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view nume, std::string_view label) {
    DrawTerminal(view, dc, s, x, y, TerminalDef(nume, {}), label);
}

void DrawTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, const TerminalDef& t, std::string_view label) {
    // A prefix that ends at the label column takes the label into its record directly.
    symbol::Command c;
    // When WithLabel answers false, or the prefix has another length, the line is put together as
    // text instead.
    if (t.nume.size() == symbol::detail::kLabelColumn && t.command.WithLabel(label, c))
        symbol::Draw(view, dc, c, s, x, y);
    else
        DrawTerminalLine(view, dc, s, x, y, t.nume, label);
}

void DrawCommands(CZentorvikView& view, CDC& dc, double s, int x, int y, std::span<const symbol::Command> lines) {
    if (lines.empty()) return;
    // On a context that draws nothing only a terminal command has an effect.
    if (dc.DrawsNothing()) {
        // A single terminal sends the whole list through symbol::Draw in its order; only a list
        // without one is replaced by one Discard.
        bool terminals = false;
        for (const symbol::Command& c : lines) terminals = terminals || c.verb == symbol::Verb::Nume;
        if (!terminals) {
            symbol::Discard(view);
            return;
        }
    }
    for (const symbol::Command& c : lines) symbol::Draw(view, dc, c, s, x, y);
}

bool PrintsBlack(const CZentorvikView& view) {
    const CZentorvikDoc* doc = view.GetDocument();
    // A view without a document answers false, as one that prints in colour does.
    return view.m_bPrinting == 1 && doc && doc->m_bColorPrint == 0;
}

}  // namespace fam
