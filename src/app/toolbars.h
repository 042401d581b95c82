// What the main window's toolbars show: button image sizes and tooltips.
#pragma once

#include <QSize>

// The image size of the buttons of palette page 1..17.
QSize PaletteImageSize(int page);
// The tooltip and status-line text of a button's command (UTF-8), or nullptr.
const char* CommandTip(int id);
