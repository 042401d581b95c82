// The ghost box of a placement tool: the bounding box the pointer drags around, and the box a
// newly placed component receives (divided by the zoom).
#pragma once

struct GhostBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const GhostBox&, const GhostBox&) = default;
};

// The box of a tool in symbol units (five per model unit), orientation 0. pictureStyle is the
// picture style the LOGO! module's preview uses. Tools without a box (wires, hoses, bundles,
// GRAFCET links and bars, drawing tools, unknown codes) answer (0, 0, 0, 0).
GhostBox ToolBoxUnits(int tool, int pictureStyle);

// The same box turned by an orientation 0..7; any other value leaves it as it is.
GhostBox TurnGhostBox(const GhostBox& box, int orientation);

// The ghost box in device units at a zoom: each value trunc(zoom / 5 × v), then turned.
GhostBox ToolGhostBox(int tool, int pictureStyle, double zoom, int orientation);
