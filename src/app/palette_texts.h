// Tooltip and status-line texts of the palette buttons (UTF-8).
#pragma once

// The text of palette command id, or nullptr when it is none.
const char* PaletteText(int id);
