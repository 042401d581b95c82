/*
 * Turns a device's table into the work of one paint call. The list builders assemble command texts
 * and terminal definitions ahead of time, and PaintDevice reads them: it draws the texts, samples
 * the terminals, lets the poles conduct and last draws the symbol. The state it compares and
 * stores sits in the view under the current component, so components of one type can share a
 * constant table.
 */
#include "families/protection/device.h"

#include "families/common/family_index.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "model/view.h"

namespace protection {

using namespace fam;

// Copies only the texts, because the other list's views point into its own strings.
CommandList& CommandList::operator=(const CommandList& other) {
    text_ = other.text_;
    Seal();
    return *this;
}

// Must run after every change of text_: growth can move the strings, and a short string keeps its
// characters inside itself, so older views would dangle.
void CommandList::Seal() {
    views_.assign(text_.begin(), text_.end());
    records_.clear();
    for (const std::string& line : text_) records_.emplace_back(std::string_view(line));
}

CommandList& CommandList::Add(std::string_view line) {
    text_.emplace_back(line);
    Seal();
    return *this;
}

CommandList& CommandList::Line(int x1, int y1, int x2, int y2) { return Cmd("LINE", {x1, y1, x2, y2}); }

CommandList& CommandList::Cmd(std::string_view word, std::initializer_list<int> fields) {
    CommandLine l;
    l.Command(word, fields);
    // Add copies the characters, so the local buffer may end with this call.
    return Add(l.View());
}

CommandList& CommandList::Append(const CommandList& other) {
    text_.insert(text_.end(), other.text_.begin(), other.text_.end());
    Seal();
    return *this;
}

TerminalList& TerminalList::Add(int x, int y, std::string_view label) {
    CommandLine l;
    l.Command("NUME", {x, y}).Add(',');
    text_.emplace_back(l.View());
    text_.emplace_back(label);
    // Rebuilt whole, as the definitions refer to strings that the two insertions may have moved.
    defs_.clear();
    for (std::size_t i = 0; i + 1 < text_.size(); i += 2) defs_.push_back({text_[i], text_[i + 1]});
    return *this;
}

TerminalList PoleRows(int n, int lowerY) {
    static constexpr std::string_view kUpper[] = {"1", "3", "5", "7"};
    static constexpr std::string_view kLower[] = {"2", "4", "6", "8"};
    TerminalList t;
    // The whole upper row goes in first, which gives the numbering PolePairs relies on: for n = 2
    // the upper terminals are 1 and 2, the lower ones 3 and 4, and the pairs are 1-3 and 2-4.
    for (int p = 0; p < n && p < 4; ++p) t.Add(30 * p + 5, 0, kUpper[p]);
    for (int p = 0; p < n && p < 4; ++p) t.Add(30 * p + 5, lowerY, kLower[p]);
    return t;
}

std::vector<Pole> PolePairs(int n) {
    std::vector<Pole> poles;
    for (int p = 1; p <= n; ++p) poles.push_back({static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(n + p)});
    return poles;
}

void OperatingMechanism(CommandList& l) {
    l.Line(-50, 20, -50, 40).Line(-50, 30, -40, 30).Line(-40, 20, -40, 40).Line(-30, 20, -30, 40);
    l.Line(-20, 20, -20, 40).Line(-40, 40, -20, 40).Line(-40, 30, -20, 30).Line(-40, 20, -20, 20);
    l.Cmd("PUNT", {-20, 40});
}

void SecondFunctionCommand(CommandLine& line, std::string_view text) {
    const std::size_t n = text.size();
    // Two characters give -70 + 7 * 3 = -49; an empty text stays at -70.
    const int x = n >= 1 && n <= 4 ? -70 + 7 * static_cast<int>(5 - n) : -70;
    line.Add("TEXT,").AddField(x).Add(",+037,");
    // A shorter text ends the line: the missing alignment digit reads as left alignment.
    if (n < 5)
        line.Add(text);
    else
        line.Add(text.substr(0, 5)).Add(",0");
}

void PaintDevice(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const DeviceDef& def) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, def.texts);
    const int cur = view.m_nCur;
    if (def.secondFunctionText && view.m_bDrawPlaced == 1 && view.m_bShowFunction[cur] == 1) {
        CommandLine line;
        SecondFunctionCommand(line, view.m_strFunction[cur]);
        view.DrawSymbolCommand(dc, line.View(), s, x, y);
    }
    const bool simulating = view.m_bSimulating == 1;
    const int state = simulating ? view.m_nState[cur] : 0;
    const COLORREF stateColour = StatePen(state == 1);
    if (simulating && def.labelsInStateColour) view.m_crPen = stateColour;

    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    DrawAndSampleTerminals(view, dc, s, x, y, def.terminals.Defs(), ix);
    const bool conducts = def.conducts == Conducts::Always || (def.conducts == Conducts::WhenClosed && state == 1);
    // A false answer ends the call before m_nPrevState is written below, so a change of state is
    // still due for drawing later.
    if (ix && !ConductPoles(view, *ix, conducts ? std::span<const Pole>(def.poles) : std::span<const Pole>{})) return;

    if (!simulating) {
        DrawCommands(view, dc, s, x, y, def.edit.Records());
        return;
    }
    if (state == view.m_nPrevState[cur]) return;
    view.m_nPrevState[cur] = state;
    view.m_crPen = stateColour;
    if (def.redraw == Redraw::Recolour) {
        DrawCommands(view, dc, s, x, y, def.edit.Records());
        return;
    }
    DrawCommands(view, dc, s, x, y, def.fixed.Records());
    const CommandList& gone = state == 1 ? def.open : def.closed;
    const CommandList& shown = state == 1 ? def.closed : def.open;
    // White removes the old position before the new one is drawn, since the two can share points:
    // in the motor breakers both blades end at (30 * p, 45).
    view.m_crPen = kWhite;
    DrawCommands(view, dc, s, x, y, gone.Records());
    view.m_crPen = stateColour;
    DrawCommands(view, dc, s, x, y, shown.Records());
}

}  // namespace protection
