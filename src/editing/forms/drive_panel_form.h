// The live speed panels of the drives with control terminals: while a view simulates, a
// double click on an a.c. (1056) or d.c. (1061) control unit opens a modeless panel whose
// slider sets that unit's speed (Hz) or voltage (V). This is the panel's side without widgets:
// which drive an open panel belongs to, its range and value, and the writing of the value
// into the drive's set point m_nVariant, which the unit reads in every pass in which it takes
// its analog set point.
//
// A panel belongs to one drive, its view and slot, and writes only into it, only while it is
// open and only when the slot still holds a unit of the panel's kind and designation. At most one panel of
// each kind is open; opening another closes the first. Stop and the closing of the view
// close the panels of that view.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CZentorvikView;

enum class DrivePanelKind { Ac = 0, Dc = 1 };

// Page step of the slider.
inline constexpr int kDrivePanelPage = 10;

struct DrivePanelState {
    CZentorvikView* view = nullptr;
    int slot = -1;
    int minimum = 0, maximum = 0;  // the slider's range, minimum <= maximum
    int value = 0;                 // the slider's position, shown in the value box
    std::string name;              // the drive's designation (Windows-1252)
    unsigned serial = 0;           // tells one opening from the next
};

// Distance between the slider's tick marks.
inline constexpr int kDrivePanelTickStep = 10;

// Where the slider of a panel with this range puts its tick marks: at the multiples of 10
// from 10 up to the last one below the maximum, those within the range (not below the
// minimum), in rising order. 0, the minimum and the maximum get no mark of their own; an
// inverted range (minimum above maximum) gets none.
std::vector<int> DrivePanelTicks(int minimum, int maximum);

// The control unit type a panel of this kind drives.
int DrivePanelDriveType(DrivePanelKind kind);

// The range a drive's parameter string gives its panel: minimum and maximum frequency (a.c.)
// or voltage (d.c.), within 0..999, the maximum raised to the minimum when below it.
void DrivePanelRange(DrivePanelKind kind, const std::string& parameters, int& minimum, int& maximum);

// Opens the panel of the unit in `slot` (1056 or 1061, live, the view simulating), closing the
// open panel of that kind first. The panel starts at the unit's set point brought into the
// range; opening writes nothing. False, changing nothing, for any other slot.
bool OpenDrivePanel(CZentorvikView& view, int slot);

// The open panel of a kind, or null.
const DrivePanelState* OpenDrivePanelOf(DrivePanelKind kind);

// The slider of the panel opened as `serial` moved to `position` (by any means): the value
// becomes the position brought into the range and is written into the drive's set point.
// Nothing happens for a panel that is no longer open. Answers the value.
int MoveDrivePanel(DrivePanelKind kind, unsigned serial, int position);

// Closes the panel of a kind when it is the opening `serial` (0: whichever is open).
void CloseDrivePanel(DrivePanelKind kind, unsigned serial = 0);
// Closes the panels that belong to the view.
void CloseDrivePanelsOf(const CZentorvikView* view);

// The panels' windows, provided by the shell: `show` after a panel opened, `close` when an
// open panel closes (also when its own window asked for it: the window then ignores the
// call). Unset: no windows.
struct DrivePanelWindows {
    std::function<void(DrivePanelKind, const DrivePanelState&)> show;
    std::function<void(DrivePanelKind, unsigned serial)> close;
};
void SetDrivePanelWindows(DrivePanelWindows windows);

// The panel part of the double click while the view simulates: the point in device units of
// the sheet (scroll added). Every unit whose box holds the point opens its panel; of several
// of one kind the last in slot order keeps it. Answers how many panels opened.
int OpenDrivePanelsAt(CZentorvikView& view, int deviceX, int deviceY);
