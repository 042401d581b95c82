// Named bitmap pictures: the program's own drawings of the electric actuator, its sensors and
// the PLC modules, kept as bitmap resources by number and drawn stretched by name.
#pragma once

#include <span>
#include <string_view>

#include "platform/dc.h"

struct NamedPicture {
    const char* name;
    int resource;      // bitmap resource number
    int sourceWidth;   // rectangle copied from the bitmap's top-left pixel
    int sourceHeight;
    int drawnWidth;    // destination size in symbol units
    int drawnHeight;
    int stretchMode;   // STRETCH_DELETESCANS (colour on colour) or STRETCH_ANDSCANS (black on white)
    int topOffset;     // symbol units the picture lies below the given point
};

// Every named picture, in table order.
std::span<const NamedPicture> NamedPictureTable();
// The row whose name equals name exactly (case-sensitive); nullptr when none does.
const NamedPicture* FindNamedPicture(std::string_view name);

// The bitmap resource with the given number, 24-bit colours top row first; nullptr for a
// number that is no resource. Each is drawn once, at its first use, and then kept.
const PixelImage* LoadBitmapResource(int resource);

// Draws the named picture with its top-left corner at the logical point (x, y) (lowered by the
// row's offset times s), stretched from its source rectangle to trunc(s x drawn size). Sets the
// row's stretch mode on dc first; the mode stays set. A name outside the table draws nothing.
void DrawNamedBitmap(CDC& dc, std::string_view name, int x, int y, double s);
