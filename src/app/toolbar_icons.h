// The program's own images: toolbar buttons, the application icon and the zoom cursor.
// Palette buttons show their component's symbol, drawn by the component's family at the
// button's size; components whose family is not in the dispatch table yet get a plain box
// with their type code. The fixed bars' buttons are simple drawings of their own.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

namespace icons {

// Draws component symbols through their families on images. It holds a view of its own
// while it lives: keep one only while buttons are being drawn.
class SymbolRenderer {
public:
    SymbolRenderer();
    ~SymbolRenderer();
    SymbolRenderer(const SymbolRenderer&) = delete;
    SymbolRenderer& operator=(const SymbolRenderer&) = delete;

    // The symbol in black on white at six times size, fitted and centred; a null image when
    // the type has no family in the dispatch table or the family draws nothing.
    QImage Canvas(int type, QSize size);

    struct Host;

private:
    Host& TheHost();
    std::unique_ptr<Host> host_;
};

// The button image of a command of the main bar, the page selector, the drawing bar or the
// colour and line-size bar; a null icon for other commands.
QIcon CommandIcon(int id, QSize size);
// The button image of a palette command.
QIcon PaletteIcon(int id, QSize size, SymbolRenderer& renderer);

// The button images of one palette page, drawn the first time any of them is painted (the
// page is shown), all with one renderer; until then they cost nothing.
class PalettePageIcons : public std::enable_shared_from_this<PalettePageIcons> {
public:
    static std::shared_ptr<PalettePageIcons> Make(std::vector<int> ids, QSize size);
    // The icon of command id, which draws the page when it is first asked for pixels.
    QIcon Icon(int id);
    // The drawn image of command id (drawing the page now if it has not been).
    const QIcon& Drawn(int id);
    bool IsDrawn() const { return drawn_; }
    QSize Size() const { return size_; }

private:
    PalettePageIcons(std::vector<int> ids, QSize size) : ids_(std::move(ids)), size_(size) {}
    std::vector<int> ids_;
    QSize size_;
    bool drawn_ = false;
    std::vector<QIcon> icons_;
};

// The symbol of a component type as its family draws the tool preview, in black, fitted into
// size and centred; a null image when the type has no family in the dispatch table or the
// family draws nothing.
QImage RenderSymbol(int type, QSize size);
// Whether the palette command's button shows a drawing of its own (wires, bundles, hoses,
// GRAFCET links and bars: tools without a preview).
bool HasDrawnIcon(int id);

QIcon AppIcon();
// The cursor of zoom-window mode: a magnifier whose lens centre is the hot spot.
QCursor ZoomCursor();

}  // namespace icons
