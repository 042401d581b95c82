// Palette button images are drawn when first asked for, a page at a time.
#include <gtest/gtest.h>

#include <QPixmap>

#include "app/toolbar_icons.h"
#include "editing/tool_commands.h"

namespace zvt_app_palette_icons_test {
namespace {

// The first pixmap asked of one button draws the page; afterwards each button must match the same
// icon drawn directly.
TEST(PaletteIcons, APageIsDrawnWhenItsFirstImageIsAskedForAndLooksAsDrawnAtOnce) {
    const PalettePage& page = PalettePages().front();
    std::vector<int> ids;
    for (const PaletteButton& b : page.buttons) ids.push_back(b.id);
    const QSize size(31, 21);
    const auto lazy = icons::PalettePageIcons::Make(ids, size);
    std::vector<QIcon> buttons;
    for (int id : ids) buttons.push_back(lazy->Icon(id));

    // Laying out a bar asks for sizes only.
    EXPECT_FALSE(buttons[0].isNull());
    // Offered 64 x 64, the icon answers with its own 31 x 21, and it does so without drawing.
    EXPECT_EQ(buttons[0].actualSize(QSize(64, 64)), size);
    EXPECT_FALSE(lazy->IsDrawn());

    // Asking for pixels, unlike asking for a size, sets off the drawing.
    const QImage first = buttons[0].pixmap(size).toImage();
    EXPECT_TRUE(lazy->IsDrawn());
    icons::SymbolRenderer renderer;
    for (size_t k = 0; k < ids.size(); ++k) {
        const QImage now = icons::PaletteIcon(ids[k], size, renderer).pixmap(size).toImage();
        EXPECT_TRUE(buttons[k].pixmap(size).toImage() == now) << ids[k];
    }
    // Two blank images would compare equal too, so at least one pixel must not be fully
    // transparent.
    bool ink = false;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) ink = ink || qAlpha(first.pixel(x, y)) != 0;
    EXPECT_TRUE(ink);
}

}  // namespace
}  // namespace zvt_app_palette_icons_test
