// The frame every component family shares: scale and brush, the designation and function
// texts, terminal labels through NUME commands, the colours of states and letters, and the
// command lines, built on the stack without allocation.
//
// A family describes itself with tables (texts, terminals, poles, symbol command lists) and
// calls these helpers in its order; the electrical side is in terminals.h and poles.h.
//
// Command lists are tables of symbol::Command, read when the program is compiled
// (`constexpr symbol::Command kBody[] = {"LINE,...", ...};`); a line with numbers worked out
// at run time is made with symbol::MakeCommand, a terminal is a TerminalDef (or Terminal(...))
// drawn with DrawTerminal / DrawAndSampleTerminals, texts go through DrawTexts. Through these
// the family gets, on a context that draws nothing (the headless simulation), texts that are
// not formatted, drawing that is left out and terminal points that are remembered per slot.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/symbol_language.h"
#include "model/view.h"
#include "platform/dc.h"

namespace fam {

// Colours of the families.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// The colour a wire or connection point of this letter is drawn in while simulating; false
// for a character that has none.
bool LetterColour(char letter, COLORREF& colour);

// One command line of the symbol language, built in place.
class CommandLine {
public:
    CommandLine() = default;
    explicit CommandLine(std::string_view text) { Add(text); }
    CommandLine& Add(std::string_view text);
    CommandLine& Add(char c);
    // A numeric field: sign and three digits ("+030", "-005"); values beyond 999 are held there.
    CommandLine& AddField(int v);
    // "WORD,f0,f1,...": a command word and its numeric fields.
    CommandLine& Command(std::string_view word, std::initializer_list<int> fields);
    std::string_view View() const { return {buf_, n_}; }

private:
    static constexpr std::size_t kCapacity = 96;
    char buf_[kCapacity];
    std::size_t n_ = 0;
};

// Where a family draws one of its texts: the two offset fields ("-020", "+022") and the
// alignment digit of the TEXT command ('0' left, '2' right, '3' centred).
struct TextSpot {
    std::string_view x;
    std::string_view y;
    char align = '2';
};

// Designation and function texts of a family.
struct FamilyTexts {
    std::string_view ghostName;  // designation the preview shows ("" for none)
    TextSpot name;
    TextSpot function;
};

// A terminal: the NUME command up to its label field ("NUME,+005,+000,") and the label the
// preview shows. The command is read when the table is compiled.
struct TerminalDef {
    constexpr TerminalDef(std::string_view numeLine, std::string_view ghost)
        : nume(numeLine), ghostLabel(ghost), command(numeLine) {}
    std::string_view nume;
    std::string_view ghostLabel;
    symbol::Command command;
};

// A NUME prefix read when the program is compiled, for a terminal drawn with a label of the
// family's choosing: DrawTerminal(..., Terminal("NUME,+005,+000,"), label).
consteval TerminalDef Terminal(std::string_view nume) { return TerminalDef(nume, {}); }

// Scale zoom / 5, after selecting the hollow brush so that outlines stay unfilled.
inline double BeginSymbol(CDC& dc, double zoom) {
    dc.SelectBrush(CBrush::Hollow());
    return zoom / 5.0;
}

// "TEXT,x,y,ttttt,a": the text right-aligned in five places; a longer text is cut to its first
// five characters, so that the alignment digit keeps its column.
void TextCommand(CommandLine& line, const TextSpot& at, std::string_view text);

namespace detail {
// The designation DrawTexts draws: the preview's default, or the slot's when shown.
inline std::string_view NameText(const CZentorvikView& view, const FamilyTexts& texts) {
    if (view.m_bDrawPlaced != 1) return texts.ghostName;
    const int cur = view.m_nCur;
    return view.m_bShowName[cur] == 1 ? std::string_view(view.m_strName[cur]) : std::string_view();
}
// Whether DrawTexts draws the function text too.
inline bool ShowsFunction(const CZentorvikView& view) {
    return view.m_bDrawPlaced == 1 && view.m_bShowFunction[view.m_nCur] == 1;
}
// DrawTexts on a context that draws.
std::string_view DrawTextsOn(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyTexts& texts);
}  // namespace detail

// Draws the designation (the preview's default, or the slot's when shown) and, for a placed
// slot that shows it, the function text. Answers the text drawn last, for the families whose
// labels repeat it.
[[gnu::always_inline]] inline std::string_view DrawTexts(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                                    const FamilyTexts& texts) {
    // On a context that draws nothing the texts are not even formatted, and the text answered
    // is read only where the caller uses it.
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return detail::ShowsFunction(view) ? std::string_view(view.m_strFunction[view.m_nCur])
                                           : detail::NameText(view, texts);
    }
    return detail::DrawTextsOn(view, dc, s, x, y, texts);
}

namespace detail {
inline constexpr const auto& kText = kTextMembers;
inline constexpr const auto& kParam = kParamMembers;
}  // namespace detail

// The label text of terminal k: the preview's default, else the slot's label when shown,
// else a single blank.
inline std::string_view LabelText(CZentorvikView& view, int k, std::string_view ghostLabel) {
    if (view.m_bDrawPlaced != 1) return ghostLabel;
    const int cur = view.m_nCur;
    const int m = k >= 1 && k <= 9 ? k - 1 : 0;
    if ((view.*detail::kParam[m])[cur] == 1) return (view.*detail::kText[m])[cur];
    return " ";
}

// Draws a NUME command: the prefix, then the label's first four characters (ending at the
// label's end). The interpreter publishes the terminal point.
void DrawTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view nume,
                  std::string_view label);
// The same with the NUME prefix already read (the terminal's own label is not used).
void DrawTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, const TerminalDef& t,
                  std::string_view label);
inline void DrawTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const TerminalDef& t) {
    DrawTerminal(view, dc, s, x, y, t, LabelText(view, k, t.ghostLabel));
}

// Draws one command in the current pen.
inline void Draw(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c) {
    symbol::Draw(view, dc, c, s, x, y);
}
// Draws each command of a list in the current pen.
void DrawCommands(CZentorvikView& view, CDC& dc, double s, int x, int y, std::span<const symbol::Command> lines);

// Whether the view prints without colour (the families then draw their own pens black).
bool PrintsBlack(const CZentorvikView& view);

// Whether this call evaluates a placed slot of a simulating view.
inline bool Evaluates(const CZentorvikView& view) {
    return view.m_bSimulating == 1 && view.m_nCur >= 0 && view.m_nCur < view.m_nCount && view.m_nCur < kSlotCount;
}

}  // namespace fam
