// Device context: the drawing operations the program needs, independent of any toolkit.
// Coordinates are logical units; the viewport origin is added to get device units.
// Colours are 0x00BBGGRR integers, as stored in the files.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/saturate.h"

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
// What a pixel read answers for a point outside the surface or the clip.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

// Rectangle with exclusive right/bottom edges, as the framework's rectangles.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Held within the int range for boxes wider than it.
    int Width() const { return SatSub(right, left); }
    int Height() const { return SatSub(bottom, top); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    void Normalize() {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    bool PtInRect(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const CRect&, const CRect&) = default;
};

enum class PenStyle { Solid, Dot, Null };
struct CPen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    COLORREF color = 0;
    friend bool operator==(const CPen&, const CPen&) = default;
};

enum class BrushStyle { Solid, Null };
struct CBrush {
    BrushStyle style = BrushStyle::Null;
    COLORREF color = 0;
    friend bool operator==(const CBrush&, const CBrush&) = default;
    static CBrush Solid(COLORREF c) { return {BrushStyle::Solid, c}; }
    static CBrush Hollow() { return {BrushStyle::Null, 0}; }
    static CBrush White() { return {BrushStyle::Solid, 0xFFFFFF}; }
};

// A font's face name, held in place as the old logical fonts held it (at most 31 characters),
// so that fonts copy as plain values.
class FaceName {
public:
    FaceName() = default;
    FaceName(const char* s) { Assign(s ? std::string_view(s) : std::string_view()); }
    FaceName(std::string_view s) { Assign(s); }
    FaceName(const std::string& s) { Assign(s); }
    FaceName& operator=(const char* s) { Assign(s ? std::string_view(s) : std::string_view()); return *this; }
    FaceName& operator=(std::string_view s) { Assign(s); return *this; }
    FaceName& operator=(const std::string& s) { Assign(s); return *this; }
    std::string_view view() const { return {name_, size_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }
    bool empty() const { return size_ == 0; }
    friend bool operator==(const FaceName& a, const FaceName& b) { return a.view() == b.view(); }
    friend bool operator==(const FaceName& a, const char* b) { return a.view() == std::string_view(b); }
    friend bool operator==(const FaceName& a, const std::string& b) { return a.view() == b; }
    friend std::string operator+(const std::string& a, const FaceName& b) { return a + b.str(); }

    static constexpr size_t kMaxLength = 31;

private:
    void Assign(std::string_view s) {
        size_ = static_cast<unsigned char>(s.size() < kMaxLength ? s.size() : kMaxLength);
        for (size_t i = 0; i < size_; ++i) name_[i] = s[i];
        name_[size_] = 0;
    }
    char name_[kMaxLength + 1] = {};
    unsigned char size_ = 0;
};

// A logical font. Height is a cell height in logical units (positive), or a character
// height when negative, as GDI fonts; escapement in tenths of a degree, counter-clockwise.
struct CFontSpec {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
    FaceName face = "Arial";
    friend bool operator==(const CFontSpec&, const CFontSpec&) = default;
};

// Text alignment flags, as GDI's: horizontal part and vertical part combine by OR.
enum : unsigned {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};
constexpr unsigned TA_HMASK = 6;
constexpr unsigned TA_VMASK = 24;

enum BkMode { TRANSPARENT = 1, OPAQUE = 2 };
enum RopMode { R2_NOTXORPEN = 10, R2_COPYPEN = 13 };
enum StretchMode { STRETCH_ANDSCANS = 1, STRETCH_DELETESCANS = 3, STRETCH_HALFTONE = 4 };

// A picture in memory: 32-bit pixels 0x00BBGGRR, rows top-down.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A box of pixels in logical units, its edges included; empty where left > right.
struct PixelBox {
    int left = 1, top = 1, right = 0, bottom = 0;
    bool Empty() const { return left > right || top > bottom; }
    bool Meets(const PixelBox& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    // Grows the box to hold `o`; answers whether it grew.
    bool Take(const PixelBox& o) {
        if (o.Empty()) return false;
        if (Empty()) {
            *this = o;
            return true;
        }
        if (o.left >= left && o.top >= top && o.right <= right && o.bottom <= bottom) return false;
        left = o.left < left ? o.left : left;
        top = o.top < top ? o.top : top;
        right = o.right > right ? o.right : right;
        bottom = o.bottom > bottom ? o.bottom : bottom;
        return true;
    }
    bool operator==(const PixelBox&) const = default;
};

// Pixels a context keeps (CDC::KeepPixelsOf): a vector whose growth leaves the new places as
// they are, since the pixels are written over them at once.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using KeptPixels = std::vector<std::uint32_t, UnfilledAllocator<std::uint32_t>>;

// Takes the box of each primitive a context draws while it is given to the context
// (CDC::SetExtentSink), as CDC::GatherInto gathers them (a hollow rectangle as its four sides).
class ExtentSink {
public:
    virtual void Reached(const PixelBox& box) = 0;

protected:
    ~ExtentSink() = default;
};

class CDC {
public:
    virtual ~CDC() = default;

    // Where a context that gathers (GathersExtents) draws, in logical units: as far as each
    // primitive's pen, brush or glyphs may reach before the clip cuts it. GatherInto(box) grows
    // `box` to hold every primitive drawn until GatherInto(nullptr), and TakeGrown answers
    // whether a gathered box grew since it was last asked; a sink given takes each primitive's
    // box on its own (SetExtentSink answers the sink it had). A primitive inside the box
    // gathered into costs four comparisons: a symbol drawing where it drew before.
    //
    // GatherInto may also be given up to kWatchedBoxes boxes to watch: the pixels of each are
    // kept as it is given them (a slot that watches a box nearly always draws there), and after
    // GatherInto(nullptr), WatchedChanged answers the box of those that have changed since
    // (empty where none has).
    static constexpr int kWatchedBoxes = 8;
    virtual bool GathersExtents() const { return false; }
    void GatherInto(PixelBox* box) {
        target_ = box;
        if (box != nullptr) watchedCount_ = 0;  // else WatchedChanged answers for the last
        Guard();
    }
    void GatherInto(PixelBox* box, const PixelBox* watched, int count) {
        target_ = box;
        watched_ = watched;
        watchedCount_ = count < kWatchedBoxes ? count : kWatchedBoxes;
        kept_.clear();
        for (int k = 0; k < watchedCount_; ++k) {
            keptAt_[k] = kept_.size();
            KeepPixels(watched[k], kept_);
        }
        Guard();
    }
    // GatherInto(&box) and GatherInto(nullptr) for a slot that watches nothing.
    void GatherOnly(PixelBox& box) {
        target_ = &box;
        watchedCount_ = 0;
        if (extentSink_ == nullptr)
            guard_ = box;
        else
            Guard();
    }
    void StopGathering() {
        target_ = nullptr;
        if (extentSink_ == nullptr)
            guard_ = kEverything;
        else
            Guard();
    }
    bool TakeGrown() {
        const bool grown = grown_;
        grown_ = false;
        return grown;
    }
    PixelBox WatchedChanged() {
        PixelBox changed;
        for (int k = 0; k < watchedCount_; ++k)
            changed.Take(ChangedPixels(watched_[k], kept_.data() + keptAt_[k]));
        watchedCount_ = 0;
        return changed;
    }
    ExtentSink* SetExtentSink(ExtentSink* sink) {
        ExtentSink* old = extentSink_;
        extentSink_ = sink;
        Guard();
        return old;
    }
    // Something other than a primitive is about to change the pixels of `box` (PutPixels): it
    // is gathered as a primitive reaching it is.
    void Touch(const PixelBox& box) {
        if (Gathering() && !box.Empty()) Reach(box.left, box.top, box.right, box.bottom);
    }
    // Whether the context can keep and put back the pixels of `box` (logical units): it draws on
    // a surface that holds the whole box, inside its clip. KeepPixelsOf then keeps them in `into`
    // (as it was emptied), SamePixels answers whether they are still as kept, and PutPixels puts
    // the kept ones back.
    virtual bool HoldsPixels(const PixelBox& box) const {
        (void)box;
        return false;
    }
    void KeepPixelsOf(const PixelBox& box, KeptPixels& into) const {
        into.clear();
        KeepPixels(box, into);
    }
    bool SamePixels(const PixelBox& box, const std::uint32_t* kept) const { return ChangedPixels(box, kept).Empty(); }
    virtual void PutPixels(const PixelBox& box, const std::uint32_t* kept) { (void)box, (void)kept; }

    // Object selection: each returns what was selected before.
    virtual CPen SelectPen(const CPen& pen) = 0;
    virtual CBrush SelectBrush(const CBrush& brush) = 0;
    virtual CFontSpec SelectFont(const CFontSpec& font) = 0;
    virtual CPen GetPen() const = 0;
    virtual CBrush GetBrush() const = 0;

    virtual unsigned SetTextAlign(unsigned flags) = 0;
    virtual COLORREF SetTextColor(COLORREF c) = 0;
    virtual COLORREF SetBkColor(COLORREF c) = 0;
    virtual int SetBkMode(int mode) = 0;
    virtual int SetROP2(int mode) = 0;
    virtual int SetStretchBltMode(int mode) = 0;

    // SetViewportOrg(x, y) places logical (0,0) at device point (x, y): device = logical + org.
    // A scrolled view sets it to minus the scroll position.
    virtual CPoint SetViewportOrg(int x, int y) = 0;
    virtual CPoint GetViewportOrg() const = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) = 0;
    virtual void Chord(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) = 0;
    virtual void Polygon(const CPoint* pts, int count) = 0;
    virtual void FillSolidRect(int x, int y, int w, int h, COLORREF c) = 0;
    virtual COLORREF SetPixel(int x, int y, COLORREF c) = 0;
    virtual COLORREF GetPixel(int x, int y) const = 0;
    // Fills, with the current brush, the connected area around (x, y) that has exactly colour c.
    virtual void FloodFillSurface(int x, int y, COLORREF c) = 0;
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Draws img's source rectangle into the destination rectangle (logical units).
    virtual void StretchImage(int dx, int dy, int dw, int dh, const PixelImage& img, int sx, int sy,
                              int sw, int sh) = 0;

    // Clip box in logical units: the part of the surface being painted.
    virtual CRect GetClipBox() const = 0;

    // True for a context that discards everything drawn on it and whose state nobody reads
    // back: a caller may then leave out the work of drawing (never its other effects).
    virtual bool DrawsNothing() const { return false; }

protected:
    // A primitive reaches the box from (left, top) to (right, bottom) (logical units); it is
    // told before the primitive draws. Nothing is done for a box inside the guard: everything
    // where the context gathers nothing, the box gathered into where nothing else is looked at.
    [[gnu::always_inline]] void Reach(long long left, long long top, long long right, long long bottom) {
        if (Guarded(left, top, right, bottom)) [[likely]]
            return;
        ReachBeyond(left, top, right, bottom);
    }
    [[gnu::always_inline]] bool Guarded(long long left, long long top, long long right, long long bottom) const {
        return (left >= guard_.left) & (top >= guard_.top) & (right <= guard_.right) & (bottom <= guard_.bottom);
    }
    [[gnu::always_inline]] bool Guarded(int x, int y) const {
        return (x >= guard_.left) & (y >= guard_.top) & (x <= guard_.right) & (y <= guard_.bottom);
    }
    bool Gathering() const { return target_ != nullptr || extentSink_ != nullptr; }
    // The pixels of `box` (logical units) on the surface, added to `into`; and, given them
    // back, the box of those that have changed since.
    virtual void KeepPixels(const PixelBox& box, KeptPixels& into) const { (void)box, (void)into; }
    virtual PixelBox ChangedPixels(const PixelBox& box, const std::uint32_t* kept) const {
        (void)box, (void)kept;
        return {};
    }

private:
    // Gathers a box beyond the guard, and tells the sink.
    void ReachBeyond(long long left, long long top, long long right, long long bottom);
    // The guard as the gathering now stands: none where a sink takes each primitive; the box
    // gathered into; everything where nothing is gathered.
    void Guard() {
        if (extentSink_ != nullptr)
            guard_ = kNothing;
        else if (target_ != nullptr)
            guard_ = *target_;
        else
            guard_ = kEverything;
    }

    static constexpr long long kHeld = 1LL << 30;
    PixelBox* target_ = nullptr;
    bool grown_ = false;
    ExtentSink* extentSink_ = nullptr;
    const PixelBox* watched_ = nullptr;
    int watchedCount_ = 0;
    size_t keptAt_[kWatchedBoxes] = {};
    KeptPixels kept_;
    // The guard, in logical units: empty (left past right) where every primitive is looked at.
    static constexpr PixelBox kEverything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    static constexpr PixelBox kNothing{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    PixelBox guard_ = kEverything;
};

[[gnu::noinline]] inline void CDC::ReachBeyond(long long left, long long top, long long right, long long bottom) {
    if (left > right || top > bottom) return;  // it reaches no pixel
    auto held = [](long long v) { return static_cast<int>(v < -kHeld ? -kHeld : (v > kHeld ? kHeld : v)); };
    const PixelBox box{held(left), held(top), held(right), held(bottom)};
    if (target_ != nullptr && target_->Take(box)) grown_ = true;
    if (extentSink_ != nullptr) extentSink_->Reached(box);
    Guard();
}

// Keeps the state every device context shares (selected objects, modes), so that concrete
// device contexts only implement the primitives.
class CDCState : public CDC {
public:
    CPen SelectPen(const CPen& pen) override { CPen old = pen_; pen_ = pen; return old; }
    CBrush SelectBrush(const CBrush& brush) override { CBrush old = brush_; brush_ = brush; return old; }
    CFontSpec SelectFont(const CFontSpec& font) override { CFontSpec old = font_; font_ = font; return old; }
    CPen GetPen() const override { return pen_; }
    CBrush GetBrush() const override { return brush_; }
    unsigned SetTextAlign(unsigned flags) override { unsigned o = align_; align_ = flags; return o; }
    COLORREF SetTextColor(COLORREF c) override { COLORREF o = textColor_; textColor_ = c; return o; }
    COLORREF SetBkColor(COLORREF c) override { COLORREF o = bkColor_; bkColor_ = c; return o; }
    int SetBkMode(int mode) override { int o = bkMode_; bkMode_ = mode; return o; }
    int SetROP2(int mode) override { int o = rop_; rop_ = mode; return o; }
    int SetStretchBltMode(int mode) override { int o = stretchMode_; stretchMode_ = mode; return o; }
    CPoint SetViewportOrg(int x, int y) override { CPoint o = org_; org_ = {x, y}; return o; }
    CPoint GetViewportOrg() const override { return org_; }
    void MoveTo(int x, int y) override { cur_ = {x, y}; }

    const CFontSpec& Font() const { return font_; }
    unsigned TextAlign() const { return align_; }
    COLORREF TextColor() const { return textColor_; }
    COLORREF BkColor() const { return bkColor_; }
    int BkMode() const { return bkMode_; }
    int Rop() const { return rop_; }
    int StretchMode() const { return stretchMode_; }
    CPoint Current() const { return cur_; }

protected:
    CPen pen_{PenStyle::Solid, 1, 0};
    CBrush brush_{BrushStyle::Solid, 0xFFFFFF};
    CFontSpec font_{};
    unsigned align_ = TA_LEFT | TA_TOP;
    COLORREF textColor_ = 0;
    COLORREF bkColor_ = 0xFFFFFF;
    int bkMode_ = OPAQUE;
    int rop_ = R2_COPYPEN;
    int stretchMode_ = STRETCH_ANDSCANS;
    CPoint org_{};
    CPoint cur_{};
};
