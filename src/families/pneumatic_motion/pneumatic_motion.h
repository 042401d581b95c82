// Vacuum, air motors and the electric linear actuator: the suction cup (10507), the one-way
// air motor (10508), the reversible air motor (10509) and the electric linear actuator (10550)
// with its pictures.
//
// The suction cup and the air motors are pneumatic components: they run the shared pneumatic
// model (families/pneumatic_linear/pneumatic.h) for their valve and draw its valve block. The
// electric actuator has no valve: it finds its speed drive, two-speed motor or coils by
// designation, moves its carriage between the ends of its stroke and switches the sensors of
// its kind that bear the designations stored in the slot.
//
// Run-time members (the actuator's m_nPrevState is the redraw memory of its body):
//   suction cup      m_nNet1 / m_nNet2 valve side, m_nState vacuum, m_nAux1 vacuum-switch
//                    indicator
//   air motors       m_nNet1 / m_nNet2 valve side, m_nNet3..m_nNet5 motion flags, m_fPosition
//                    the rotation phase 0 <= phase < 80 (eight sectors of 10)
//   actuator         m_nNet1 / m_nNet2 extend / retract commanded, m_fPosition the carriage
//                    222..483 (fractions accumulate), m_nState carriage drawn running,
//                    m_nValue driver speed value, m_nAux1..m_nAux5 sensor indicators,
//                    m_nAux6 driver mode found (0 coils, 1 speed drive, 2 two-speed motor),
//                    m_nPrevState the body the screen shows (Picture::shown)
#pragma once

#include <array>
#include <string_view>

class CZentorvikView;
class CDC;

void PaintSuctionCup(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintAirMotor(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintAirMotorReversible(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintElectricActuator(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
// Before the last sweep of a simulating paint: every electric actuator finds what drives it.
void FindElectricActuatorDrivers(CZentorvikView& view);
// Before the first sweep of a simulating paint: every electric actuator switches its sensors
// from where its carriage stands.
void SwitchElectricActuatorSensors(CZentorvikView& view);

namespace airmotor {

// One turn of the rotor: the phase runs over 0 <= phase < kTurn, eight sectors of 10.
constexpr float kTurn = 80.0f;

// The leading decimal number of a speed text (blanks skipped, sign and fraction taken); 0 for
// a text that does not start with one, or whose number is not finite.
double LeadingNumber(std::string_view text);
// The slowest regulated speed of an air motor: 0 %, where it stands still.
constexpr float kLowestSpeed = 0.0f;
// The phase step of one tick: 10 without regulation, else the percentage it turns at (its
// speed text held to 0..100, pneumatic::EffectiveSpeedPercent) / 10; its regulator shows that
// percentage.
float PhaseStep(int regulated, std::string_view percent);
// The phase after a step clockwise (+) or counter-clockwise (-), brought back into 0..80 with
// the remainder kept.
float Turn(float phase, float step, bool clockwise);
// The sector 0..7 of a phase.
int Sector(float phase);
// The grey index 0..7 of dot k for sector s: clockwise the dark dot is s, counter-clockwise
// s + 1; the dots behind it get lighter.
int GreyIndex(int dot, int sector, bool clockwise);

}  // namespace airmotor

namespace eactuator {

// Carriage positions in symbol units: the left end, the centre and the right end.
constexpr float kLeftEnd = 222.0f;
constexpr float kCentre = 352.0f;
constexpr float kRightEnd = 483.0f;

// Driver modes.
enum Mode { kCoils = 0, kSpeedDrive = 1, kTwoSpeedMotor = 2 };

// The start position a start code (m_nParam8) gives: 1 the left end, 2 the right end, the
// centre otherwise.
float StartPosition(int code);

// What the picture routine works with and gives back. It has its own state: the family fills
// it from the slot before the call and takes the results back after it.
struct Picture {
    // In: the commands, the carriage and its moving flag (also out).
    int extend = 0;
    int retract = 0;
    int moving = 0;
    float position = kCentre;
    // In: the driver found and its value, the speed settings of both directions.
    int mode = kCoils;
    int value = 0;
    int regulatedExtend = 0;
    int regulatedRetract = 0;
    std::string_view percentExtend;
    std::string_view percentRetract;
    // In: the sensors, their positions in percent of the stroke and their kind; the start
    // position code for edit mode.
    std::array<int, 5> fitted{};
    std::array<int, 5> at{0, 25, 50, 75, 100};
    int kind = 0;
    int start = 0;
    // Out: sensor k detects the carriage (written while simulating only). In instead, while
    // `detectsGiven`: what the sensors show (as the paint began switched them).
    std::array<int, 5> detects{};
    bool detectsGiven = false;
    // In and out while simulating: the body the screen shows (0 standing, 1 running, -1 none:
    // drawn at the next call that draws). The slot keeps it as its redraw memory m_nPrevState,
    // which an erase and a whole draw of the slot set to -1. So a paint draws the body once, at
    // its first call that draws, and again only where the carriage starts or stops, after an
    // erase as over a tick's picture: a symbol after the actuator in the slot order that lies
    // over the body stays over it, as the tick that redrew the body leaves it.
    int shown = -1;
};

// The carriage travel of one tick at a speed (held to 1..100): rising with the speed, the same
// both ways; 1 unit at 10 % or less, 5 at 50 %, 10 at 100 %... see the rule in the source.
float TravelPerTick(int speed);
// The speed of a run in the direction `extending`: 100, or the speed drive's, or the two-speed
// motor's, or the direction's own percentage when it is regulated; held to 1..100.
int RunSpeed(const Picture& p, bool extending);
// Whether a sensor at `percent` of the stroke detects a carriage at `position`: within five
// units either side of 2.6 percent + 222, the ends included.
bool Detects(int percent, float position);

// Draws the actuator at (x, y) (the upper-left corner of its body) and, while simulating,
// moves the carriage and decides what the sensors see.
void PaintPicture(CDC& dc, double zoom, int x, int y, bool simulating, Picture& p);

}  // namespace eactuator
