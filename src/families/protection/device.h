// The frame of the protective devices: texts, terminal labels in the state colour, sampling,
// the pole rule while the device conducts, and the drawing of its command lists (every call
// in edit mode and for the preview; in simulation only when the state changed).
//
// A member is a table: texts, terminals, poles, when it conducts, and its command lists,
// built once from the member's geometry.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "families/common/family_frame.h"
#include "engine/symbol_language.h"
#include "families/common/poles.h"

namespace protection {

// Command lines kept as texts and as the records DrawCommands draws, read once when the list is
// built. Moving keeps the views; a copy makes its own.
class CommandList {
public:
    CommandList() = default;
    CommandList(CommandList&&) = default;
    CommandList& operator=(CommandList&&) = default;
    CommandList(const CommandList& other) : text_(other.text_) { Seal(); }
    CommandList& operator=(const CommandList& other);

    CommandList& Add(std::string_view line);
    CommandList& Line(int x1, int y1, int x2, int y2);
    // A command word and its numeric fields ("POLI" takes the four corners of a filled polygon).
    CommandList& Cmd(std::string_view word, std::initializer_list<int> fields);
    CommandList& Append(const CommandList& other);

    std::span<const std::string_view> Lines() const { return views_; }
    std::span<const symbol::Command> Records() const { return records_; }
    std::size_t Size() const { return text_.size(); }

private:
    void Seal();
    std::vector<std::string> text_;
    std::vector<std::string_view> views_;
    std::vector<symbol::Command> records_;
};

// Terminal labels and their NUME commands, kept with the member.
class TerminalList {
public:
    TerminalList() = default;
    TerminalList(TerminalList&&) = default;
    TerminalList& operator=(TerminalList&&) = default;
    TerminalList(const TerminalList&) = delete;
    TerminalList& operator=(const TerminalList&) = delete;

    // A terminal whose NUME command has the offset (x, y) and the default label.
    TerminalList& Add(int x, int y, std::string_view label);
    std::span<const fam::TerminalDef> Defs() const { return defs_; }

private:
    std::vector<std::string> text_;  // NUME prefix and label, in turn
    std::vector<fam::TerminalDef> defs_;
};

// n poles 30 units apart: the upper terminals (labels 1, 3, 5, 7) at y 0 and the lower ones
// (2, 4, 6, 8) at `lowerY`, each row from left to right; pole p joins terminals p and n + p.
TerminalList PoleRows(int n, int lowerY);
std::vector<fam::Pole> PolePairs(int n);

enum class Conducts { Never, Always, WhenClosed };

// How the symbol shows a change of state in simulation.
enum class Redraw {
    // The fixed lines in the state colour, then for state 1 the open lines in white and the
    // closed lines red, else the closed lines in white and the open lines grey.
    Switch,
    // The edit lines again in the state colour, over the old picture.
    Recolour,
};

struct DeviceDef {
    fam::FamilyTexts texts;
    TerminalList terminals;
    std::vector<fam::Pole> poles;
    Conducts conducts = Conducts::WhenClosed;
    Redraw redraw = Redraw::Switch;
    bool labelsInStateColour = true;
    bool secondFunctionText = false;  // the function text again, left-aligned
    CommandList edit{};  // edit mode and preview
    CommandList fixed{};  // Switch: the lines that do not depend on the state
    CommandList open{};  // Switch: the open position
    CommandList closed{};  // Switch: the closed position
};

// The operating mechanism left of the poles (residual-current and motor-protection breakers).
void OperatingMechanism(CommandList& list);

// The member of a type code of this folder; nullptr for other codes.
const DeviceDef* MemberOf(int type);

// One call of a protective device's family function.
void PaintDevice(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const DeviceDef& def);

// The second function text's command, left-aligned at y 37: the first five characters, from
// x -70 for none or five and more, 7 units further right for each character short of five.
void SecondFunctionCommand(fam::CommandLine& line, std::string_view text);

}  // namespace protection

// Defines family function `fn` and `fn##Member`, which answers the member that `def` builds
// (once, at its first use).
#define ZV_PROTECTION_DEVICE(fn, def)                                  \
    const ::protection::DeviceDef& fn##Member() {                      \
        static const ::protection::DeviceDef d = def;                  \
        return d;                                                      \
    }                                                                  \
    void fn(CZentorvikView& v, CDC& dc, double z, int x, int y) {      \
        static const ::protection::DeviceDef& d = fn##Member();        \
        ::protection::PaintDevice(v, dc, z, x, y, d);                  \
    }
