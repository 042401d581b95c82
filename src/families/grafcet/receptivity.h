// Receptivity expressions of the GRAFCET transitions: the stored text is cut into at most
// kMaxReceptivityTokens tokens (operands, "+" OR, "*" AND, "(" and ")") and combined strictly
// from left to right, without precedence; a parenthesised group is combined with the value
// before it by the operator written before its "(". Operands are looked up by name: states of
// named slots, the shared signals of all-files mode, the position sensors of the actuators,
// the bits of the input exchange block and of the PLC modules; "_" negates an operand,
// "[FP]" and "[FN]" ask for its rising and falling edge.
//
// In the stored text AND is the byte 0xF7; the dialog shows it as '*'.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

class CZentorvikView;

namespace grafcet {

inline constexpr int kMaxReceptivityTokens = 20;
inline constexpr char kAndByte = static_cast<char>(0xF7);

// The tokens of a receptivity text. Tokens never written are empty; the first empty token
// ends the expression. `overflow` is set when the text holds more tokens than the list: such
// a text is never evaluated (it is false).
struct ReceptivityTokens {
    std::array<std::string, kMaxReceptivityTokens> token;
    bool overflow = false;
    // The tokens up to (not including) the first empty one.
    int Used() const;
};

// Cuts a stored receptivity into tokens. Blanks are dropped (they do not separate operands).
ReceptivityTokens CutReceptivity(std::string_view text);

// Whether the text is the always-true receptivity "=1" or "= 1".
bool IsAlwaysTrue(std::string_view text);

// The value (0 or 1) of the receptivity of transition `slot` in this evaluation. Reads the
// slot table, the shared signal table, the input image and the pass; writes only the edge
// memory of that transition's operands. 0 for a slot outside the table, an empty text, and a
// text holding more tokens than the list.
int EvaluateReceptivity(CZentorvikView& view, int slot);

// Combines operand values by the rules above; values[k] is the value of token k (ignored for
// operators and brackets). Exposed for the table tests.
int CombineReceptivity(const ReceptivityTokens& tokens, std::span<const int> values);

// The live slots below the count bearing `name` as designation, in slot order. Empty for an
// empty name. The list is made once per paint (rebuilt when the schematic changed).
std::span<const int> SlotsNamed(CZentorvikView& view, std::string_view name);

// The version of the table SlotsNamed answers from: it changes whenever that table is remade,
// and then the spans it answered before are no longer valid.
unsigned NameTableVersion(CZentorvikView& view);

// Drops the view's lookup table and the edge memory of its receptivities (Simulate, Stop).
void ForgetReceptivityMemory(CZentorvikView& view);
// Names the receptivities' edge detectors as run state (KeepRunState), once.
void KeepReceptivityEdges();

}  // namespace grafcet
