/*
 * Draws the symbol pictures in code and stretches them onto a device context by name. A name is
 * looked up in a fixed table whose row gives the picture's number, its size in pixels, its size in
 * symbol units and its stretch mode; the number selects a drawing function. Those functions lay
 * shapes on a Canvas in symbol units, back to front, so a later shape covers an earlier one. The
 * Canvas turns units into pixels and hands over the finished image. Images are made at the first
 * request and kept in a cache, so later paints just copy them.
 */
#include "engine/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/view.h"

namespace {

// Columns after the name: picture number, pixel width and height of the copied part, width and
// height in symbol units, stretch mode, and a downward shift in symbol units. The numbers tie a
// row to a case of DrawResource, so a new picture needs both. The drawing functions carry their
// layout as literals in the row's symbol units: changing a drawn size here moves the scale under
// them, while changing a pixel size just changes the resolution.
constexpr NamedPicture kTable[] = {
    {"HUSILLO_2", 273, 1312, 242, 656, 121, STRETCH_DELETESCANS, 0},
    {"HUSILLO_3", 274, 293, 242, 141, 121, STRETCH_DELETESCANS, 0},
    {"HUSILLO_4", 277, 293, 242, 141, 121, STRETCH_DELETESCANS, 0},
    {"HUSILLO_5", 278, 1312, 242, 656, 121, STRETCH_DELETESCANS, 0},
    {"FINAL_CARRERA_1", 279, 97, 293, 25, 73, STRETCH_DELETESCANS, 0},
    {"FINAL_CARRERA_2", 280, 97, 293, 25, 73, STRETCH_DELETESCANS, 0},
    {"DET_IND_1", 281, 94, 225, 25, 73, STRETCH_DELETESCANS, 0},
    {"DET_IND_2", 282, 94, 225, 25, 73, STRETCH_DELETESCANS, 0},
    {"DET_CAP_1", 283, 94, 225, 25, 73, STRETCH_DELETESCANS, 0},
    {"DET_CAP_2", 284, 94, 225, 25, 73, STRETCH_DELETESCANS, 0},
    {"DET_MAG_1", 285, 167, 94, 41, 24, STRETCH_DELETESCANS, 0},
    {"DET_MAG_2", 286, 167, 94, 41, 24, STRETCH_DELETESCANS, 0},
    {"FOTO_REFLEX_1", 287, 223, 346, 40, 75, STRETCH_DELETESCANS, 0},
    {"FOTO_REFLEX_2", 288, 223, 346, 40, 75, STRETCH_DELETESCANS, 0},
    {"FOTO_EMI_1", 289, 80, 289, 25, 72, STRETCH_DELETESCANS, 0},
    {"FOTO_EMI_2", 290, 80, 289, 25, 72, STRETCH_DELETESCANS, 0},
    {"S7_1200_FOT", 262, 644, 544, 809, 690, STRETCH_DELETESCANS, 0},
    {"S7_1200_SIM", 263, 612, 557, 809, 690, STRETCH_ANDSCANS, 0},
    {"S7_1200_3D", 266, 770, 700, 770, 700, STRETCH_DELETESCANS, 0},
    {"LOGO_8_FOT", 258, 342, 435, 422, 512, STRETCH_DELETESCANS, 0},
    {"LOGO_8_SIM", 259, 475, 599, 422, 512, STRETCH_ANDSCANS, 0},
    {"LOGO_8_3D_FOT", 265, 522, 566, 422, 466, STRETCH_DELETESCANS, 30},
};

// ---- a small rasteriser ---------------------------------------------------------------------

struct Pt {
    // The unit depends on the holder: design units in the drawing functions, pixels once
    // Canvas::Px has converted them. FillPx and LinePx take pixels, the other shape methods design
    // units.
    double x = 0;
    double y = 0;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Blends channel by channel, rounded to the nearest step: t = 0 gives a, t = 1 gives b. The yellow
// (255, 196, 0) mixed 0.55 towards white becomes (255, 228, 140). t is not limited here, so a
// caller keeps it within 0..1, as Gradient does with its clamp; outside that a channel could leave
// 0..255.
COLORREF Mix(COLORREF a, COLORREF b, double t) {
    auto m = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return RGB(m(GetRValue(a), GetRValue(b)), m(GetGValue(a), GetGValue(b)), m(GetBValue(a), GetBValue(b)));
}

// 5 x 7 dot characters for the labels on the pictures.
struct Glyph {
    // The character as it stands in a label; the match in FindGlyph is exact, so lower case does
    // not find upper case.
    char c;
    // Top row first, five characters a row, '#' for a set dot. Text reads five characters from
    // each of the seven rows without looking at the length, so a shorter string would be read past
    // its end.
    const char* rows[7];
};
// Holds the characters the labels below use, not a full alphabet. A space has no entry and needs
// none, since Text leaves an empty cell for a character it does not find. A label with a new
// letter needs its glyph added here, or a gap appears in its place.
constexpr Glyph kFont[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
};

// Answers nullptr for a character without a glyph; Text relies on that to leave the cell blank.
const Glyph* FindGlyph(char c) {
    for (const Glyph& g : kFont)
        if (g.c == c) return &g;
    return nullptr;
}

// An image drawn in design units (the picture's drawn size in symbol units, or any other
// frame the caller picks), mapped onto the pixel grid. A pixel belongs to a shape when its
// centre lies inside.
class Canvas {
public:
    // The two scales are worked out separately, so the pixel grid need not have the proportions of
    // the design frame: 342 x 435 pixels over 422 x 512 units gives about 0.81 pixels a unit
    // across and 0.85 down. Both unit sizes must be above zero, as they are divisors.
    Canvas(int width, int height, double unitsWide, double unitsHigh, COLORREF background = kWhite)
        : kx_(width / unitsWide), ky_(height / unitsHigh) {
        img_.width = width;
        img_.height = height;
        // Rows follow one another from the top, width pixels each, which is the order Set indexes
        // by. The cast comes before the multiplication so that the product is formed in size_t.
        img_.pixels.assign(static_cast<size_t>(width) * height, background);
    }

    // Moves the pixels out instead of copying them, so this is the last call on a canvas: the size
    // Set checks against would no longer match the pixels held.
    PixelImage Take() { return std::move(img_); }

    // Keeps the fraction. Rounding is left to the fill and line routines, so that shapes sharing a
    // corner in design units also share it in pixels.
    Pt Px(Pt p) const { return {p.x * kx_, p.y * ky_}; }

    // Even-odd fill of a polygon given in pixel coordinates.
    void FillPx(const std::vector<Pt>& pts, COLORREF c) {
        // Two points enclose no area.
        if (pts.size() < 3) return;
        double top = pts[0].y, bottom = pts[0].y;
        for (const Pt& p : pts) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // Rounded outwards, then cut to the image. A row too many does no harm, because its centre
        // line crosses no edge and yields no span.
        const int y0 = std::max(0, static_cast<int>(std::floor(top)));
        const int y1 = std::min(img_.height - 1, static_cast<int>(std::ceil(bottom)));
        std::vector<double> xs;
        for (int py = y0; py <= y1; ++py) {
            // Rows are sampled at their centre line, which is what makes a pixel count by its
            // centre.
            const double yc = py + 0.5;
            xs.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                const Pt& a = pts[i];
                const Pt& b = pts[(i + 1) % pts.size()];
                // An edge includes its upper end and leaves out its lower one. A corner lying
                // exactly on the centre line is therefore counted once where the outline passes
                // through, and twice or not at all at a peak, so the crossings stay even in number
                // and pair up. A level edge fails both tests, which also keeps the division below
                // from dividing by zero.
                if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                    xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            // Sorted from left to right, crossings 0 and 1 bound the first inside span, 2 and 3
            // the next, which gives the even-odd rule.
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // The first pixel whose centre is at or right of the crossing. With crossings at
                // 2.3 and 5.7, from is ceil(1.8) = 2 and to is ceil(5.2) = 6, so pixels 2 to 5 are
                // set, with centres 2.5 to 5.5. As to is left out, two shapes meeting at an edge
                // neither overlap nor leave a gap.
                const int from = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
                const int to = std::min(img_.width, static_cast<int>(std::ceil(xs[k + 1] - 0.5)));
                for (int px = from; px < to; ++px) Set(px, py, c);
            }
        }
    }

    // A line of the given width in pixels; ends given in pixel coordinates.
    void LinePx(Pt a, Pt b, double width, COLORREF c) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        if (width <= 1.5) {  // one pixel wide: step along the longer axis
            // As many steps as the longer axis has pixels, so that neither axis moves more than
            // one pixel at a time and the line has no holes. At least one step, because a line of
            // no length would otherwise divide by zero below.
            const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))));
            for (int i = 0; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                Set(static_cast<int>(std::floor(a.x + dx * t)), static_cast<int>(std::floor(a.y + dy * t)), c);
            }
            return;
        }
        const double h = width / 2;
        // A line without length has no direction to take a normal from, and dividing by len would
        // fail. It becomes a square as wide as the line.
        if (len < 1e-9) {
            FillPx({{a.x - h, a.y - h}, {a.x + h, a.y - h}, {a.x + h, a.y + h}, {a.x - h, a.y + h}}, c);
            return;
        }
        const double nx = -dy / len * h, ny = dx / len * h;
        const double ex = dx / len * h * 0.5, ey = dy / len * h * 0.5;  // slight overlap at joints
        FillPx({{a.x + nx - ex, a.y + ny - ey},
                {b.x + nx + ex, b.y + ny + ey},
                {b.x - nx + ex, b.y - ny + ey},
                {a.x - nx - ex, a.y - ny - ey}},
               c);
    }

    // ---- design units ----
    void Poly(const std::vector<Pt>& pts, COLORREF c) {
        // Converts first and fills afterwards, so the centre rule of FillPx applies in pixels
        // whatever the scale.
        std::vector<Pt> px;
        px.reserve(pts.size());
        for (const Pt& p : pts) px.push_back(Px(p));
        FillPx(px, c);
    }
    // The points are in design units but the width is in pixels, as it is for Line. An outline
    // thus keeps its thickness when the same layout is drawn at another resolution.
    void Outline(const std::vector<Pt>& pts, COLORREF c, double width, bool closed = true) {
        // With four points a closed outline runs i from 0 to 3 and the last side returns to point
        // 0 through the remainder; an open one stops after i = 2. Adding to the size instead of
        // subtracting from it keeps an empty list from wrapping round.
        for (size_t i = 0; i + 1 < pts.size() + (closed ? 1 : 0); ++i)
            LinePx(Px(pts[i]), Px(pts[(i + 1) % pts.size()]), width, c);
    }
    // The outline comes after the fill because it lies half on it and would be partly covered
    // otherwise. A width of 0 leaves the outline out, and the line colour then has no effect.
    void Shape(const std::vector<Pt>& pts, COLORREF fill, COLORREF line, double width) {
        Poly(pts, fill);
        if (width > 0) Outline(pts, line, width);
    }
    void Rect(double x1, double y1, double x2, double y2, COLORREF c) {
        Poly({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, c);
    }
    void Box(double x1, double y1, double x2, double y2, COLORREF fill, COLORREF line, double width) {
        Shape({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, fill, line, width);
    }
    void Line(double x1, double y1, double x2, double y2, COLORREF c, double width) {
        LinePx(Px({x1, y1}), Px({x2, y2}), width, c);
    }
    // A polygon of 72 corners, 5 degrees apart, starting at the right. The last corner does not
    // repeat the first; Poly and a closed Outline join them.
    static std::vector<Pt> EllipsePoints(double cx, double cy, double rx, double ry) {
        std::vector<Pt> pts;
        constexpr int kSteps = 72;
        for (int i = 0; i < kSteps; ++i) {
            const double a = 2 * 3.14159265358979323846 * i / kSteps;
            pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
        return pts;
    }
    // Without a line and width just the disc is filled, as for highlights and the insides of
    // bolts.
    void Ellipse(double cx, double cy, double rx, double ry, COLORREF fill, COLORREF line = 0, double width = 0) {
        Shape(EllipsePoints(cx, cy, rx, ry), fill, line, width);
    }
    // Colours blend from c1 at one edge to c2 at the other (top to bottom, or left to right).
    void Gradient(double x1, double y1, double x2, double y2, COLORREF c1, COLORREF c2, bool vertical) {
        // The corners must come as left, top, right, bottom; the other way round the loops have
        // nothing to run over. The bounds follow the same centre rule as FillPx, so two gradients
        // stacked at a common edge, as in Bar, meet without a seam.
        const Pt a = Px({x1, y1}), b = Px({x2, y2});
        const int px0 = std::max(0, static_cast<int>(std::ceil(a.x - 0.5)));
        const int px1 = std::min(img_.width, static_cast<int>(std::ceil(b.x - 0.5)));
        const int py0 = std::max(0, static_cast<int>(std::ceil(a.y - 0.5)));
        const int py1 = std::min(img_.height, static_cast<int>(std::ceil(b.y - 0.5)));
        for (int py = py0; py < py1; ++py)
            for (int px = px0; px < px1; ++px) {
                // Measured at the pixel centre, so over a height of four pixels t takes 0.125,
                // 0.375, 0.625 and 0.875: the two end colours are approached rather than reached.
                // The lower limit on the divisor guards against an area with no extent.
                const double t = vertical ? (py + 0.5 - a.y) / std::max(1e-9, b.y - a.y)
                                          : (px + 0.5 - a.x) / std::max(1e-9, b.x - a.x);
                Set(px, py, Mix(c1, c2, std::clamp(t, 0.0, 1.0)));
            }
    }
    // A label of dot characters, h units high; align 0 left, 1 centre, 2 right of x.
    void Text(double x, double y, double h, std::string_view text, COLORREF c, int align = 0) {
        // h covers the seven rows of a glyph, so a dot is a seventh of it, in design units. Dots
        // follow the two scales of the canvas and need not be square in pixels.
        const double dot = h / 7;
        // A character takes six dots, five of glyph and one of gap, and the gap after the last one
        // is taken off. "L1" at h = 14 has dots of 2 and a width of (2 * 6 - 1) * 2 = 22, so
        // centred it starts 11 left of x.
        const double width = (static_cast<double>(text.size()) * 6 - 1) * dot;
        double left = align == 1 ? x - width / 2 : (align == 2 ? x - width : x);
        for (char ch : text) {
            if (const Glyph* g = FindGlyph(ch)) {
                for (int r = 0; r < 7; ++r)
                    for (int k = 0; k < 5; ++k)
                        if (g->rows[r][k] == '#') Dot(left + k * dot, y + r * dot, dot, c);
            }
            // Outside the glyph test, so that a space or an unknown character still takes its cell
            // and the width worked out above stays right.
            left += 6 * dot;
        }
    }

private:
    // Drops what falls outside the image, so drawings may reach over the border: the lower
    // terminal strip of LogoPerspective goes down to 468 in a frame 466 high. The thin lines and
    // the font dots have no other clipping.
    void Set(int x, int y, COLORREF c) {
        if (x >= 0 && y >= 0 && x < img_.width && y < img_.height)
            img_.pixels[static_cast<size_t>(y) * img_.width + x] = c;
    }
    // One font dot: at least one pixel, whatever the scale.
    void Dot(double x, double y, double size, COLORREF c) {
        // Both edges are rounded from their own position instead of adding a rounded size to the
        // first. The right edge of one dot is then the left edge of the next, and strokes stay
        // joined even where dots come out at different pixel widths.
        const int px0 = static_cast<int>(std::lround(x * kx_)), py0 = static_cast<int>(std::lround(y * ky_));
        const int px1 = std::max(px0 + 1, static_cast<int>(std::lround((x + size) * kx_)));
        const int py1 = std::max(py0 + 1, static_cast<int>(std::lround((y + size) * ky_)));
        for (int py = py0; py < py1; ++py)
            for (int px = px0; px < px1; ++px) Set(px, py, c);
    }

    PixelImage img_;
    // Pixels per design unit across and, below, down; set once by the constructor.
    double kx_;
    double ky_;
};

// ---- shared parts ---------------------------------------------------------------------------

// A slotted screw head seen from the front.
void Screw(Canvas& c, double cx, double cy, double r, COLORREF fill, COLORREF line, double width) {
    c.Ellipse(cx, cy, r, r, fill, line, width);
    // The slot ends 0.62 r out on both axes, about 0.88 r from the centre, and so stays inside the
    // rim.
    const double d = r * 0.62;
    // At least 1.6 pixels, just above the limit under which LinePx draws a single-pixel line, so
    // the slot comes out as a filled bar.
    c.Line(cx - d, cy + d, cx + d, cy - d, line, std::max(width, 1.0) * 1.6);
}

// An indicator lamp: a dark or a lit window with a rim.
void Lamp(Canvas& c, double x1, double y1, double x2, double y2, bool lit, COLORREF glow, COLORREF rim) {
    // The glow is laid down before the window so that it shows around it as a halo.
    if (lit) {
        // The halo reaches 35 % of the window's size beyond it on either side: a window 6 wide has
        // a half width of 3 and a halo of 3 + 2.1 = 5.1.
        const double gx = (x2 - x1) * 0.35, gy = (y2 - y1) * 0.35;
        c.Ellipse((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2 + gx, (y2 - y1) / 2 + gy, Mix(glow, kWhite, 0.55));
    }
    c.Ellipse((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2, lit ? glow : RGB(70, 52, 30), rim, 1.2);
    // A small reflection up and to the left of the centre, drawn last or the window would cover
    // it.
    if (lit) c.Ellipse(x1 + (x2 - x1) * 0.38, y1 + (y2 - y1) * 0.36, (x2 - x1) * 0.14, (y2 - y1) * 0.14, kWhite);
}

constexpr COLORREF kSteel = RGB(176, 180, 186);
constexpr COLORREF kSteelDark = RGB(104, 108, 114);
constexpr COLORREF kSteelLight = RGB(228, 231, 235);
constexpr COLORREF kAlu = RGB(196, 201, 207);
constexpr COLORREF kAluDark = RGB(128, 134, 142);
constexpr COLORREF kEdge = RGB(60, 64, 70);
constexpr COLORREF kLampYellow = RGB(255, 196, 0);

// ---- electric linear actuator ---------------------------------------------------------------

// A round bar between x1 and x2, centre line y, radius r; threaded bars carry slanted grooves.
void Bar(Canvas& c, double x1, double x2, double y, double r, bool threaded) {
    // Dark to light down to the centre line, then light to dark below it, gives the bar its round
    // look. Both halves must share the edge at y.
    c.Gradient(x1, y - r, x2, y, kSteelDark, kSteelLight, true);
    c.Gradient(x1, y, x2, y + r, kSteelLight, kSteelDark, true);
    if (threaded) {
        // A groove leans 3 units to the right on its way down. Stopping 3 before x2 keeps its
        // lower end within the bar.
        for (double x = x1 + 1; x < x2 - 3; x += 4.5) c.Line(x, y - r + 0.5, x + 3, y + r - 0.5, kSteelDark, 1.2);
    } else {
        c.Line(x1, y - r * 0.35, x2, y - r * 0.35, kWhite, 1.5);
    }
    c.Line(x1, y - r, x2, y - r, kEdge, 1);
    c.Line(x1, y + r, x2, y + r, kEdge, 1);
}

// Guide rods and spindle of the actuator, at the same heights in the body and the carriage.
void RodsAndSpindle(Canvas& c, double x1, double x2, bool threaded) {
    // The heights belong to a frame 121 high: the spindle runs through the middle at 60.5 and the
    // rods lie 36.5 above and below it. Body and carriage both have that drawn height, so their
    // bars line up when the two are drawn at the same y and scale.
    Bar(c, x1, x2, 24, 6, false);
    Bar(c, x1, x2, 97, 6, false);
    Bar(c, x1, x2, 60.5, 10, threaded);
}

PixelImage ActuatorBody(const NamedPicture& p, bool threaded) {
    // The literals below assume the 656 x 121 frame that both body rows of the table share;
    // threaded changes nothing but the spindle.
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    // Connector with its cable at the left end.
    c.Box(0, 50, 8, 71, RGB(40, 40, 44), kEdge, 1);
    c.Box(8, 44, 20, 77, RGB(58, 60, 66), kEdge, 1.5);
    // Motor: ribbed housing between two end caps.
    c.Box(20, 24, 30, 97, kAluDark, kEdge, 1.5);
    // The motor is shaded in two halves that meet at 60.5, the same device as in Bar; the ribs and
    // the frame go on top.
    c.Gradient(30, 22, 142, 60.5, RGB(52, 56, 64), RGB(112, 118, 128), true);
    c.Gradient(30, 60.5, 142, 99, RGB(112, 118, 128), RGB(46, 50, 58), true);
    for (double x = 36; x < 138; x += 8) c.Line(x, 23, x, 98, RGB(38, 40, 46), 1.5);
    c.Outline({{30, 22}, {142, 22}, {142, 99}, {30, 99}}, kEdge, 1.5);
    c.Box(142, 24, 152, 97, kAluDark, kEdge, 1.5);
    // Flange housing with its bolts.
    c.Gradient(152, 10, 204, 111, kAlu, RGB(150, 156, 164), false);
    c.Outline({{152, 10}, {204, 10}, {204, 111}, {152, 111}}, kEdge, 1.5);
    for (Pt b : {Pt{162, 20}, Pt{194, 20}, Pt{162, 101}, Pt{194, 101}})
        c.Ellipse(b.x, b.y, 4, 4, kSteel, kEdge, 1.2);
    // End plates and the rods and spindle between them.
    c.Box(204, 3, 222, 118, kAlu, kEdge, 1.5);
    c.Box(640, 3, 656, 118, kAlu, kEdge, 1.5);
    // The bars span exactly the space between the inner edges of the two end plates, 222 to 640.
    RodsAndSpindle(c, 222, 640, threaded);
    for (double x : {213.0, 648.0})
        for (double y : {12.0, 109.0}) c.Ellipse(x, y, 3, 3, kAluDark, kEdge, 1);
    return c.Take();
}

PixelImage ActuatorCarriage(const NamedPicture& p, bool threaded) {
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    // 18 pixels of the image expressed in symbol units: 18 * 141 / 293, about 8.7. The block is
    // inset by that much, so stubs of the bars show on both sides of it.
    const double m = 18.0 * p.drawnWidth / p.sourceWidth;  // rod and spindle margin each side
    // Drawn over the full width first; the block then hides the middle part.
    RodsAndSpindle(c, 0, p.drawnWidth, threaded);
    const double x1 = m, x2 = p.drawnWidth - m;
    c.Gradient(x1, 2, x2, 60, RGB(214, 218, 224), kAlu, true);
    c.Gradient(x1, 60, x2, 119, kAlu, RGB(150, 156, 164), true);
    c.Outline({{x1, 2}, {x2, 2}, {x2, 119}, {x1, 119}}, kEdge, 2);
    c.Line(x1 + 5, 8, x2 - 5, 8, kWhite, 1.5);
    c.Box(x1 + 14, 40, x2 - 14, 81, RGB(182, 187, 194), kAluDark, 1.2);  // nut housing
    for (double x : {x1 + 12, x2 - 12})
        for (double y : {14.0, 107.0}) {
            c.Ellipse(x, y, 5.5, 5.5, RGB(70, 74, 80), kEdge, 1);
            c.Ellipse(x, y, 2.5, 2.5, RGB(30, 30, 34));
        }
    return c.Take();
}

// Roller limit switch: housing, plunger and roller underneath; operated shows a red mark and
// the plunger pushed in.
PixelImage LimitSwitch(const NamedPicture& p, bool operated) {
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    // Moves plunger end, fork and roller up together while the head stays put: the lowest point of
    // the roller goes from 71.5 to 67.5. A new moving part must subtract it too.
    const double lift = operated ? 4 : 0;
    c.Box(9, 0, 16, 5, RGB(40, 40, 44), kEdge, 1);  // cable gland
    c.Gradient(2, 5, 23, 44, RGB(236, 236, 232), RGB(176, 178, 176), false);
    c.Outline({{2, 5}, {23, 5}, {23, 44}, {2, 44}}, kEdge, 1.5);
    for (Pt s : {Pt{5.5, 9}, Pt{19.5, 9}, Pt{5.5, 40}, Pt{19.5, 40}}) c.Ellipse(s.x, s.y, 1.6, 1.6, kSteel, kEdge, 1);
    c.Box(6, 16, 19, 30, RGB(205, 207, 205), kEdge, 1);  // cover plate
    c.Box(8, 20, 17, 26, operated ? RGB(225, 20, 20) : RGB(150, 150, 150), kEdge, 1);
    c.Box(7, 44, 18, 49, kSteelDark, kEdge, 1);                     // head
    c.Box(10.5, 49, 14.5, 60 - lift, kSteel, kEdge, 1);             // plunger
    c.Box(8.5, 57 - lift, 16.5, 62 - lift, kSteelDark, kEdge, 1);   // fork
    c.Ellipse(12.5, 65 - lift, 6.5, 6.5, RGB(36, 36, 38), kEdge, 1);  // roller
    c.Ellipse(12.5, 65 - lift, 2.2, 2.2, kSteel);
    return c.Take();
}

// Cylindrical proximity sensor with a threaded barrel, lock nuts and its sensing face below.
PixelImage ProximitySensor(const NamedPicture& p, bool capacitive, bool lit) {
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    // The two kinds share their geometry and differ in the barrel colours here and in the sensing
    // face at the end.
    const COLORREF barrelA = capacitive ? RGB(70, 74, 80) : RGB(212, 196, 150);
    const COLORREF barrelB = capacitive ? RGB(36, 38, 42) : RGB(150, 132, 86);
    c.Box(10, 0, 15, 7, RGB(30, 30, 32), kEdge, 1);  // cable
    c.Gradient(6, 7, 19, 20, RGB(60, 62, 66), RGB(24, 24, 26), false);
    c.Outline({{6, 7}, {19, 7}, {19, 20}, {6, 20}}, kEdge, 1);
    Lamp(c, 9.5, 10, 15.5, 16, lit, kLampYellow, kEdge);
    c.Gradient(4, 20, 21, 64, barrelA, barrelB, false);
    // The thread lines come before the lock nuts, which are to cover them.
    for (double y = 22; y < 63; y += 2.2) c.Line(4, y, 21, y, Mix(barrelB, kBlack, 0.3), 1);
    c.Outline({{4, 20}, {21, 20}, {21, 64}, {4, 64}}, kEdge, 1);
    for (double y : {27.0, 52.0}) {  // lock nuts
        c.Gradient(1.5, y, 23.5, y + 6, kSteelLight, kSteelDark, false);
        c.Outline({{1.5, y}, {23.5, y}, {23.5, y + 6}, {1.5, y + 6}}, kEdge, 1);
        c.Line(8, y, 8, y + 6, kEdge, 1);
        c.Line(17, y, 17, y + 6, kEdge, 1);
    }
    if (capacitive) {
        // This face is as wide as the barrel and ends at 73, the full drawn height; the other
        // kind's is one unit narrower on either side and one shorter.
        c.Box(4, 64, 21, 73, RGB(236, 236, 230), kEdge, 1);
        c.Line(6, 68.5, 19, 68.5, RGB(180, 180, 175), 1.2);
    } else {
        c.Box(5, 64, 20, 72, RGB(40, 88, 160), kEdge, 1);
    }
    return c.Take();
}

// Magnetic cylinder switch: a small block with its cable, fixing screw and indicator.
PixelImage MagneticSensor(const NamedPicture& p, bool lit) {
    // Laid out lying on its side in a 41 x 24 frame, with the cable leaving to the left. The lamp
    // is red here, unlike the yellow one of the other sensors.
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    c.Box(0, 12, 6, 16, RGB(30, 30, 32), kEdge, 1);  // cable
    c.Gradient(6, 6, 39, 22, RGB(86, 90, 98), RGB(34, 36, 40), true);
    c.Outline({{6, 6}, {39, 6}, {39, 22}, {6, 22}}, kEdge, 1.2);
    c.Ellipse(13, 14, 3.2, 3.2, kSteel, kEdge, 1);
    c.Line(11, 16, 15, 12, kEdge, 1.2);
    Lamp(c, 29, 10, 35, 16, lit, RGB(255, 40, 30), kEdge);
    return c.Take();
}

// Reflex light sensor: a box with its lenses facing down and an indicator on top.
PixelImage ReflexSensor(const NamedPicture& p, bool lit) {
    // The frame is 40 x 75 and the optics block ends on its lower border. lit changes nothing but
    // the lamp, so the pictures of the two states cover each other exactly.
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    c.Box(16, 0, 24, 6, RGB(30, 30, 32), kEdge, 1);  // cable gland
    c.Gradient(3, 6, 37, 66, RGB(84, 88, 94), RGB(40, 42, 46), false);
    c.Outline({{3, 6}, {37, 6}, {37, 66}, {3, 66}}, kEdge, 1.2);
    for (Pt s : {Pt{7, 11}, Pt{33, 11}, Pt{7, 61}, Pt{33, 61}}) c.Ellipse(s.x, s.y, 1.8, 1.8, kSteel, kEdge, 1);
    Lamp(c, 24, 16, 31, 23, lit, kLampYellow, kEdge);
    c.Box(9, 28, 31, 36, RGB(210, 210, 205), kEdge, 1);  // label plate
    c.Box(5, 66, 35, 75, RGB(26, 26, 30), kEdge, 1);     // optics
    c.Ellipse(12.5, 70.5, 5.5, 3.8, RGB(150, 30, 30), kEdge, 1);
    c.Ellipse(27.5, 70.5, 5.5, 3.8, RGB(60, 70, 90), kEdge, 1);
    return c.Take();
}

// Light barrier emitter: slim housing, lens below, indicator on top.
PixelImage BarrierEmitter(const NamedPicture& p, bool lit) {
    // The same arrangement in a 25 x 72 frame, with a single lens centred at 12.5.
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    c.Box(10, 0, 15, 6, RGB(30, 30, 32), kEdge, 1);
    c.Gradient(4, 6, 21, 62, RGB(98, 102, 110), RGB(44, 46, 50), false);
    c.Outline({{4, 6}, {21, 6}, {21, 62}, {4, 62}}, kEdge, 1.2);
    Lamp(c, 9, 11, 16, 18, lit, kLampYellow, kEdge);
    c.Box(7, 26, 18, 46, RGB(210, 210, 205), kEdge, 1);
    c.Box(3, 62, 22, 72, RGB(26, 26, 30), kEdge, 1);
    c.Ellipse(12.5, 67, 6.5, 3.6, RGB(170, 30, 30), kEdge, 1);
    return c.Take();
}

// ---- PLC modules ----------------------------------------------------------------------------

// Colours of a module picture: the coloured drawing, or the black line drawing on white.
struct Style {
    // Besides choosing outline widths, it makes the module functions replace their own fixed greys
    // with black or white; a new fixed colour in them needs the same choice.
    bool lines = false;
    // Filled by position in ColourStyle and LineStyle, so a colour added or moved here must be
    // added or moved in both.
    COLORREF body, face, strip, opening, screw, line, text, textOnStrip, display, key, lamp;
    double width;  // outline width in pixels
};

// Takes the four colours in which the modules differ; the rest, from the openings to the outline
// width, is common to the coloured front views.
Style ColourStyle(COLORREF body, COLORREF face, COLORREF strip, COLORREF text) {
    return {false, body, face, strip, RGB(22, 22, 24), RGB(196, 198, 200), RGB(70, 72, 76), text,
            RGB(225, 225, 225), RGB(176, 190, 164), RGB(150, 153, 158), RGB(70, 52, 30), 1.2};
}

// Black and white alone, with no shades. The table pairs the pictures drawn this way with
// STRETCH_ANDSCANS, the GDI mode that keeps black lines when rows are merged. A width of 2.0 takes
// the filled-bar path in LinePx.
Style LineStyle() {
    return {true, kWhite, kWhite, kWhite, kBlack, kWhite, kBlack, kBlack, kBlack, kWhite, kWhite, kWhite, 2.0};
}

// Terminal of a plug-in strip seen from the front: wire entry above (or below) the screw.
void Terminal(Canvas& c, const Style& s, double x, double screwY, double entryY, double r) {
    // The opening is 1.8 r wide and 1.2 r high and hangs down from entryY. In the upper row of
    // LogoFront, with r = 10, it covers 5 to 17 above a screw from 23 to 43; in the lower row it
    // covers 496 to 508 below a screw from 468 to 488.
    c.Box(x - r * 0.9, entryY, x + r * 0.9, entryY + r * 1.2, s.opening, s.line, s.lines ? s.width : 1);
    Screw(c, x, screwY, r, s.screw, s.line, s.lines ? s.width : 1.2);
}

// Square mark or lamp window on a module face.
void Window(Canvas& c, const Style& s, double x1, double y1, double x2, double y2) {
    // Drawn in the style's unlit lamp colour, so the module picture itself shows no state.
    c.Box(x1, y1, x2, y2, s.lamp, s.line, s.lines ? s.width : 1);
}

void Arrow(Canvas& c, const Style& s, double cx, double cy, double r, int dir) {
    // dir: 0 up, 1 right, 2 down, 3 left
    static constexpr double kDx[] = {0, 1, 0, -1}, kDy[] = {-1, 0, 1, 0};
    // The unit vector of the direction; dir indexes the two arrays unchecked and must be 0 to 3.
    const double dx = kDx[dir], dy = kDy[dir];
    const Pt tip{cx + dx * r, cy + dy * r};
    // The base lies 0.6 r behind the centre and reaches 0.8 r to either side, along the direction
    // turned by a right angle. For dir 0 and r = 9 the tip is 9 above the centre and the base
    // corners are 5.4 below it, 7.2 to the right and to the left.
    const Pt a{cx - dx * r * 0.6 - dy * r * 0.8, cy - dy * r * 0.6 + dx * r * 0.8};
    const Pt b{cx - dx * r * 0.6 + dy * r * 0.8, cy - dy * r * 0.6 - dx * r * 0.8};
    c.Poly({tip, a, b}, s.lines ? kBlack : RGB(40, 42, 46));
}

// The small logic module, front view; layout in symbol units (422 x 512): terminals at the
// top edge and the bottom edge, the display at (30, 200)-(225, 345), the lamp at
// (29, 365)-(41, 377).
PixelImage LogoFront(const NamedPicture& p, const Style& s) {
    // Serves the coloured and the line picture, which differ in pixel size but share the 422 x 512
    // frame, so one set of positions fits both.
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    const double w = s.width;
    c.Box(8, 30, 414, 482, s.body, s.line, w);
    c.Box(18, 72, 404, 436, s.face, s.line, w);
    // Supply and input terminals.
    c.Box(38, 1, 384, 50, s.strip, s.line, w);
    // Centres of the terminals, paired by index with the names below. The wider step from 210 to
    // 270 leaves room for the dividing line at 240.
    const double top[] = {60, 90, 120, 150, 180, 210, 270, 300, 330, 360};
    const char* topNames[] = {"L1", "N", "I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8"};
    for (int k = 0; k < 10; ++k) {
        Terminal(c, s, top[k], 33, 5, 10);
        c.Text(top[k], 56, 11, topNames[k], s.text, 1);
    }
    c.Line(240, 4, 240, 48, s.line, w);
    c.Box(60, 104, 362, 150, s.lines ? kWhite : RGB(232, 232, 228), s.line, w);  // name plate
    c.Text(211, 120, 14, "8 DI  4 DQ", s.text, 1);
    // Display and its frame.
    c.Box(22, 192, 233, 353, s.lines ? kWhite : RGB(58, 60, 64), s.line, w);
    c.Box(30, 200, 225, 345, s.display, s.line, w);
    // Keys: the four arrows, escape and confirm.
    const Pt keys[] = {{320, 228}, {362, 270}, {320, 312}, {278, 270}};
    for (int k = 0; k < 4; ++k) {
        c.Box(keys[k].x - 17, keys[k].y - 17, keys[k].x + 17, keys[k].y + 17, s.key, s.line, w);
        Arrow(c, s, keys[k].x, keys[k].y, 9, k);
    }
    c.Box(258, 350, 302, 378, s.key, s.line, w);
    c.Text(280, 359, 11, "ESC", s.text, 1);
    c.Box(338, 350, 382, 378, s.key, s.line, w);
    c.Text(360, 359, 11, "OK", s.text, 1);
    Window(c, s, 29, 365, 41, 377);
    c.Text(48, 366, 10, "RUN/STOP", s.text);
    // Relay outputs.
    c.Box(38, 462, 384, 511, s.strip, s.line, w);
    // Two neighbouring entries are the contacts of one output: output q has 2q and 2q + 1, marked
    // 1 and 2.
    const double bottom[] = {60, 90, 150, 180, 240, 270, 330, 360};
    for (int k = 0; k < 8; ++k) {
        Terminal(c, s, bottom[k], 478, 496, 10);
        c.Text(bottom[k], 442, 9, k % 2 ? "2" : "1", s.text, 1);
    }
    for (int q = 0; q < 4; ++q) {
        // The contacts of a pair are 30 apart, so adding 15 centres the label: Q1 stands at 75
        // between 60 and 90, over a bracket from 54 to 96.
        c.Text(bottom[2 * q] + 15, 410, 12, std::string("Q") + char('1' + q), s.text, 1);
        c.Line(bottom[2 * q] - 6, 428, bottom[2 * q + 1] + 6, 428, s.line, w);
    }
    return c.Take();
}

// The small logic module in perspective, seen from above and to the right; layout in symbol
// units from the picture's top (422 x 466): terminal screws where the leads end, the display
// at (40, 204)-(177, 335), the lamp at (26, 347)-(37, 356).
PixelImage LogoPerspective(const NamedPicture& p) {
    // The table shifts this picture down by 30 units, so heights here are 30 less than in the
    // symbol: a screw at y 10 lands 40 units below the symbol's top.
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    const COLORREF front = RGB(214, 214, 208), topFace = RGB(236, 236, 232), side = RGB(160, 160, 156);
    const COLORREF line = RGB(90, 90, 92);
    // The three faces share their corner points, (394, 50) for one, so moving a corner means
    // changing it in each face that uses it.
    c.Shape({{14, 26}, {44, 3}, {420, 24}, {394, 50}}, topFace, line, 1.5);
    c.Shape({{394, 50}, {420, 24}, {420, 438}, {394, 470}}, side, line, 1.5);
    c.Shape({{14, 26}, {394, 50}, {394, 470}, {14, 436}}, front, line, 1.5);
    // Input terminal strip on the top face.
    c.Shape({{118, 2}, {366, 13}, {366, 30}, {118, 19}}, RGB(70, 72, 76), line, 1.2);
    // Listed one by one because the steps are uneven; y grows along the row with the slope of the
    // face.
    const Pt top[] = {{133, 10}, {153, 11}, {175, 12}, {195, 13}, {215, 14},
                      {260, 16}, {282, 17}, {308, 18}, {330, 19}, {350, 20}};
    for (const Pt& t : top) Screw(c, t.x, t.y, 6, RGB(200, 200, 202), RGB(50, 50, 52), 1);
    // Output terminal strip along the bottom edge.
    c.Shape({{92, 430}, {344, 448}, {344, 468}, {92, 450}}, RGB(70, 72, 76), line, 1.2);
    const Pt bottom[] = {{105, 440}, {130, 442}, {170, 445}, {190, 447},
                         {240, 451}, {260, 453}, {300, 456}, {330, 458}};
    for (const Pt& t : bottom) Screw(c, t.x, t.y, 6, RGB(200, 200, 202), RGB(50, 50, 52), 1);
    // Display, lamp and keys.
    c.Shape({{32, 196}, {185, 204}, {185, 343}, {32, 333}}, RGB(58, 60, 64), line, 1.2);
    c.Shape({{40, 204}, {177, 212}, {177, 335}, {40, 325}}, RGB(176, 190, 164), line, 1);
    c.Shape({{26, 347}, {37, 348}, {37, 357}, {26, 356}}, RGB(70, 52, 30), line, 1);
    const Pt keys[] = {{262, 238}, {292, 274}, {262, 310}, {232, 272}};
    for (const Pt& k : keys)
        c.Shape({{k.x - 13, k.y - 13}, {k.x + 13, k.y - 12}, {k.x + 13, k.y + 13}, {k.x - 13, k.y + 12}},
                RGB(150, 153, 158), line, 1);
    c.Shape({{214, 352}, {248, 354}, {248, 374}, {214, 372}}, RGB(150, 153, 158), line, 1);
    c.Shape({{276, 356}, {310, 358}, {310, 378}, {276, 376}}, RGB(150, 153, 158), line, 1);
    return c.Take();
}

// The compact controller, front view; layout in symbol units (809 x 690, the picture running
// on below to the rail clip): 20 terminals at the top edge from x 45 and 12 at the bottom edge
// from x 405, 30 apart; status lamps at x 45..57, input lamps from (442, 243) and output lamps
// from (442, 437), 22 apart.
PixelImage ControllerFront(const NamedPicture& p, int bitmapHeight, const Style& s) {
    // Extends the frame by the rows below the copied part without changing the vertical scale: 690
    // * 554 / 544 is about 702.7 units, and 554 pixels over that is the same scale as 544 over
    // 690. With bitmapHeight equal to sourceHeight it is simply the drawn height.
    const double unitsHigh = static_cast<double>(p.drawnHeight) * bitmapHeight / p.sourceHeight;
    Canvas c(p.sourceWidth, bitmapHeight, p.drawnWidth, unitsHigh);
    const double w = s.width;
    // Rail clip below the housing (outside the copied rectangle of the photograph).
    c.Box(360, 650, 450, unitsHigh, s.lines ? kWhite : RGB(110, 112, 116), s.line, w);
    c.Box(2, 40, 807, 662, s.body, s.line, w);
    for (double x = 660; x < 790; x += 14) c.Line(x, 52, x, 84, s.line, w);  // vents
    // Supply and input terminals.
    c.Box(25, 1, 635, 64, s.strip, s.line, w);
    // Twenty names for the twenty places of the loop, 30 apart from x 45 to 615.
    const char* topNames[] = {"L1", "N",  "PE", "L+", "M",  "1M", ".0", ".1", ".2", ".3",
                              ".4", ".5", ".6", ".7", ".0", ".1", ".2", ".3", ".4", ".5"};
    for (int k = 0; k < 20; ++k) {
        const double x = 45 + 30.0 * k;
        Terminal(c, s, x, 42, 5, 11);
        c.Text(x, 72, 12, topNames[k], s.text, 1);
    }
    // The dividers fall midway between two terminals: 210 between 195 and 225, 450 between 435 and
    // 465, where the second group of inputs begins.
    c.Line(210, 3, 210, 62, s.line, w);
    c.Line(450, 3, 450, 62, s.line, w);
    // Left face: status lamps, card slot and network socket.
    c.Box(14, 100, 404, 620, s.face, s.line, w);
    Window(c, s, 45, 242, 57, 254);
    c.Text(66, 242, 12, "RUN/STOP", s.text);
    Window(c, s, 45, 482, 57, 494);
    c.Text(66, 482, 12, "LINK", s.text);
    Window(c, s, 45, 518, 57, 530);
    c.Text(66, 518, 12, "RX/TX", s.text);
    c.Box(150, 140, 370, 160, s.opening, s.line, w);
    c.Box(200, 520, 300, 600, s.lines ? kWhite : RGB(30, 30, 32), s.line, w);
    c.Box(222, 540, 278, 590, s.lines ? kWhite : RGB(90, 92, 96), s.line, w);
    c.Box(238, 590, 262, 600, s.lines ? kWhite : RGB(30, 30, 32), s.line, w);
    // Right face: input and output lamps.
    c.Box(420, 200, 792, 470, s.face, s.line, w);
    for (int k = 0; k < 14; ++k) {
        // Eight lamps from 442, then a second group from 641 whose numbers start again at 0: k = 8
        // stands at 641 with the label "0", k = 13 at 751 with "5". The label is centred on the
        // window, which is 12 wide.
        const double x = k < 8 ? 442 + 22.0 * k : 641 + 22.0 * (k - 8);
        Window(c, s, x, 243, x + 12, 255);
        c.Text(x + 6, 224, 11, std::string(1, char('0' + (k < 8 ? k : k - 8))), s.text, 1);
    }
    c.Text(442, 266, 12, "DI A", s.text);
    c.Text(641, 266, 12, "DI B", s.text);
    for (int k = 0; k < 10; ++k) {
        // The same columns as the inputs above, with two lamps in the second group, at 641 and
        // 663.
        const double x = k < 8 ? 442 + 22.0 * k : 641 + 22.0 * (k - 8);
        Window(c, s, x, 437, x + 12, 449);
        c.Text(x + 6, 418, 11, std::string(1, char('0' + (k < 8 ? k : k - 8))), s.text, 1);
    }
    c.Text(442, 400, 12, "DQ A", s.text);
    c.Text(641, 400, 12, "DQ B", s.text);
    // Relay output terminals.
    c.Box(385, 626, 755, 690, s.strip, s.line, w);
    const char* bottomNames[] = {"1L", ".0", ".1", ".2", ".3", ".4", "2L", ".5", ".6", ".7", ".0", ".1"};
    for (int k = 0; k < 12; ++k) {
        const double x = 405 + 30.0 * k;
        Terminal(c, s, x, 648, 673, 11);
        c.Text(x, 604, 12, bottomNames[k], s.text, 1);
    }
    // Falls between the sixth terminal at 555 and the seventh at 585, just before "2L".
    c.Line(570, 628, 570, 688, s.line, w);
    return c.Take();
}

// The compact controller in perspective, in grey; 770 x 700 symbol units, one pixel each:
// terminal screws where the leads end, marks as the style places them.
PixelImage ControllerPerspective(const NamedPicture& p) {
    // The table gives this picture equal pixel and unit sizes, so the positions below are pixels
    // too.
    Canvas c(p.sourceWidth, p.sourceHeight, p.drawnWidth, p.drawnHeight);
    const COLORREF line = RGB(40, 40, 40), strip = RGB(62, 62, 62), screw = RGB(196, 196, 196);
    c.Shape({{10, 30}, {60, 8}, {700, 40}, {650, 64}}, RGB(170, 170, 170), line, 1.5);
    c.Shape({{650, 64}, {700, 40}, {700, 622}, {650, 652}}, RGB(92, 92, 92), line, 1.5);
    c.Shape({{10, 30}, {650, 64}, {650, 652}, {10, 640}}, RGB(128, 128, 128), line, 1.5);
    // Supply and input terminals.
    c.Shape({{98, 34}, {552, 56}, {552, 84}, {98, 62}}, strip, line, 1.2);
    for (int k = 0; k < 20; ++k) {
        // The row drops one unit per terminal, with one extra from the sixth on: y goes from 50 to
        // 54 for k = 0 to 4 and from 56 to 70 for k = 5 to 19.
        const double x = 115 + 22.0 * k, y = (k < 5 ? 50.0 : 51.0) + k;
        Screw(c, x, y, 8, screw, line, 1);
    }
    // Faces of the status lamps and of the input and output lamps.
    c.Shape({{22, 270}, {300, 286}, {300, 590}, {22, 578}}, RGB(110, 110, 110), line, 1);
    c.Shape({{326, 292}, {618, 310}, {618, 500}, {326, 486}}, RGB(110, 110, 110), line, 1);
    const COLORREF dark = RGB(58, 58, 58);
    for (const CRect& m : {CRect{31, 284, 40, 293}, CRect{31, 524, 40, 533}, CRect{31, 560, 40, 569}})
        c.Box(m.left, m.top, m.right, m.bottom, dark, line, 1);
    c.Text(46, 284, 10, "RUN/STOP", RGB(230, 230, 230));
    c.Text(46, 524, 10, "LINK", RGB(230, 230, 230));
    c.Text(46, 560, 10, "RX/TX", RGB(230, 230, 230));
    // Left, top, right, bottom; eight marks, a gap, then six. The steps vary by a unit along the
    // row, so a fixed spacing would miss some of the positions.
    const CRect inputs[] = {{341, 303, 350, 312}, {359, 304, 368, 313}, {377, 305, 386, 314}, {395, 306, 404, 315},
                            {412, 307, 421, 316}, {430, 308, 439, 317}, {448, 309, 457, 318}, {465, 311, 474, 320},
                            {501, 313, 510, 322}, {519, 314, 528, 323}, {537, 315, 546, 324}, {555, 316, 564, 325},
                            {573, 317, 582, 326}, {590, 319, 600, 328}};
    for (const CRect& m : inputs) c.Box(m.left, m.top, m.right, m.bottom, dark, line, 1);
    const CRect outputs[] = {{339, 466, 348, 475}, {357, 467, 366, 476}, {375, 468, 384, 477}, {393, 470, 402, 479},
                             {411, 471, 420, 480}, {429, 472, 438, 481}, {446, 473, 455, 482}, {464, 475, 473, 484},
                             {499, 478, 508, 487}, {517, 479, 526, 488}};
    for (const CRect& m : outputs) c.Box(m.left, m.top, m.right, m.bottom, dark, line, 1);
    c.Shape({{60, 330}, {260, 342}, {260, 356}, {60, 344}}, RGB(30, 30, 30), line, 1);  // card slot
    c.Shape({{120, 480}, {200, 485}, {200, 560}, {120, 555}}, RGB(30, 30, 30), line, 1);  // socket
    // Relay output terminals along the lower edge, as far out as the leads reach.
    const double ends[] = {670, 673, 676, 678, 681, 683, 685, 689, 691, 690, 670, 635};
    // Upper and lower edge of the strip, which follows the uneven lead ends instead of being a
    // plain box.
    std::vector<Pt> upper, lower;
    for (int k = 0; k < 12; ++k) {
        const double x = 405 + 30.0 * k, y = std::min(ends[k], 688.0) - 6;
        upper.push_back({x + (k == 0 ? -16.0 : 0.0), y - 14});
        // Inserted at the front, so that the lower edge runs from right to left. Appended to the
        // upper edge it then forms one ring; in the same direction as the upper edge the outline
        // would cross itself.
        lower.insert(lower.begin(), Pt{x + (k == 0 ? -16.0 : 0.0), std::min(y + 12, 699.0)});
    }
    // The ends are pulled out by 16 to give the outer screws a margin: the left end goes from 405
    // to 389 in the loop, the right one from 735 to 751 here. The front of lower is its rightmost
    // point.
    upper.back().x += 16;
    lower.front().x += 16;
    std::vector<Pt> block = upper;
    block.insert(block.end(), lower.begin(), lower.end());
    c.Shape(block, strip, line, 1.2);
    // Repeats the height formula of the strip above; the two must change together or the screws
    // slip off it.
    for (int k = 0; k < 12; ++k) Screw(c, 405 + 30.0 * k, std::min(ends[k], 688.0) - 6, 8, screw, line, 1);
    return c.Take();
}

PixelImage DrawResource(int id) {
    const auto row = [](int resource) -> const NamedPicture& {
        for (const NamedPicture& p : kTable)
            if (p.resource == resource) return p;
        // Gives the reference something to bind to for a number without a row. The sizes are then
        // not used, because such a number ends in the default case.
        return kTable[0];
    };
    const NamedPicture& p = row(id);
    switch (id) {
    case 273: return ActuatorBody(p, true);
    case 278: return ActuatorBody(p, false);
    case 274: return ActuatorCarriage(p, true);
    case 277: return ActuatorCarriage(p, false);
    case 279: return LimitSwitch(p, false);
    case 280: return LimitSwitch(p, true);
    case 281: return ProximitySensor(p, false, false);
    case 282: return ProximitySensor(p, false, true);
    case 283: return ProximitySensor(p, true, false);
    case 284: return ProximitySensor(p, true, true);
    case 285: return MagneticSensor(p, false);
    case 286: return MagneticSensor(p, true);
    case 287: return ReflexSensor(p, false);
    case 288: return ReflexSensor(p, true);
    case 289: return BarrierEmitter(p, false);
    case 290: return BarrierEmitter(p, true);
    case 262:  // 10 rows taller than the part that is copied
        return ControllerFront(p, 554, ColourStyle(RGB(64, 68, 72), RGB(86, 90, 96), RGB(44, 46, 50), RGB(226, 226, 226)));
    case 263: return ControllerFront(p, p.sourceHeight, LineStyle());
    case 266: return ControllerPerspective(p);
    case 258: return LogoFront(p, ColourStyle(RGB(222, 222, 216), RGB(206, 208, 204), RGB(74, 76, 80), RGB(40, 40, 42)));
    case 259: return LogoFront(p, LineStyle());
    case 265: return LogoPerspective(p);
    // An unknown number yields an image without a size, which LoadBitmapResource takes as no
    // picture.
    default: return {};
    }
}

}  // namespace

// A view of the constant table itself, valid for the life of the program.
std::span<const NamedPicture> NamedPictureTable() { return kTable; }

// The name must match exactly, case included; nullptr if no row has it.
const NamedPicture* FindNamedPicture(std::string_view name) {
    for (const NamedPicture& p : kTable)
        if (name == p.name) return &p;
    return nullptr;
}

const PixelImage* LoadBitmapResource(int resource) {
    // Entries are not removed, and the images are held by pointer, so an address handed out stays
    // valid while further pictures are added.
    static std::map<int, std::unique_ptr<PixelImage>> cache;
    auto it = cache.find(resource);
    if (it != cache.end()) return it->second.get();
    PixelImage img = DrawResource(resource);
    // A failure is not stored, so an unknown number goes through DrawResource again at the next
    // request.
    if (img.width <= 0) return nullptr;
    return cache.emplace(resource, std::make_unique<PixelImage>(std::move(img))).first->second.get();
}

void DrawNamedBitmap(CDC& dc, std::string_view name, int x, int y, double s) {
    const NamedPicture* p = FindNamedPicture(name);
    if (p == nullptr) return;
    const PixelImage* img = LoadBitmapResource(p->resource);
    // The shift scales with the symbol: at s = 0.5 and y = 100 a shift of 30 puts the top at 115.
    const int top = p->topOffset != 0 ? static_cast<int>(y + p->topOffset * s) : y;
    // Comes before the image check, so a known name sets the mode even when nothing is copied. The
    // mode is not put back here and stays with dc for what is drawn next.
    dc.SetStretchBltMode(p->stretchMode);
    if (img == nullptr) return;
    // Copies the row's source size from the top left corner, not the whole image: resource 262 is
    // 554 rows high and 544 of them are used. The target size is cut to whole pixels, so 25 units
    // at s = 0.5 become 12.
    dc.StretchImage(x, top, static_cast<int>(s * p->drawnWidth), static_cast<int>(s * p->drawnHeight), *img, 0, 0,
                    p->sourceWidth, p->sourceHeight);
}

// The leading :: is needed to reach the free function; without it the name would find this member
// and call it again without end.
void CZentorvikView::DrawNamedBitmap(CDC& dc, std::string_view name, int x, int y, double s) {
    ::DrawNamedBitmap(dc, name, x, y, s);
}
