// The values a new element of each type code starts with: designation, terminal labels and
// their show flags, variant and parameter text.
#pragma once

#include <string_view>

class CZentorvikView;

// Writes the defaults of `type` into slot `slot` (labels after the type's last entry are left
// alone). Answers false for a code without defaults. The box is not written: the placement
// takes it from the ghost box. The connection point 4001 and the hose inlets 4003, 4004 answer
// true and write nothing (they receive only position and box). Code -1 gives the defaults of
// the continuation slot that follows the drive 1056. A slot outside 0..999 is never written.
bool ApplyTypeDefaults(CZentorvikView& view, int slot, int type);

// The default designation of a type ("" when it has none): previews draw it.
std::string_view DefaultDesignation(int type);

// The type's box in model units for tool orientation 0 (the ghost box divided by 5); false
// when the type has none.
bool DefaultBox(int type, int box[4]);

// The type's default labels, k = 1..DefaultLabelCount(type) (previews draw them); "" outside.
int DefaultLabelCount(int type);
std::string_view DefaultLabel(int type, int k);
