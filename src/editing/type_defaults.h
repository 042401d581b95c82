// The values a new element of each type code starts with: designation, terminal labels and
// their show flags, variant and parameter text.
#pragma once

#include <string_view>

class CZentorvikView;

// Writes the defaults of `type` into slot `slot` (labels after the type's last entry are left
// alone). Answers false for a code without defaults.
bool ApplyTypeDefaults(CZentorvikView& view, int slot, int type);

// The default designation of a type ("" when it has none): previews draw it.
std::string_view DefaultDesignation(int type);
