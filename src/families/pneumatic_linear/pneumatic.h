// The pneumatic actuators: the model every pneumatic family shares and the drawing of the
// small circuit each one carries in its symbol (directional valve, air lines, one-way flow
// regulators, sensor marks).
//
// A pneumatic component has no air network: its valve follows the solenoid-valve coils and
// GRAFCET actions whose designations it stores (side a in m_strText9, side b in
// m_strContent), its moving part follows the valve, and it writes the state of the magnetic
// sensors and limit switches that bear the designations in m_strText3..m_strText8. One call
// of a family, in every evaluation pass:
//
//   const pneumatic::Call call(view, dc, zoom, x, y);   // scale, pen, orientation, coil flags
//   ... designation texts ...
//   if (call.simulating) pneumatic::ApplyValveRule(view, cur, call.coils);
//   ... motion with pneumatic::StepSize / Clamp, edit-mode pneumatic::ResetMotion otherwise ...
//   ... fixed parts ...
//   pneumatic::DrawValve(call, ports, origin,           // port numbers, then lines, then beside,
//       lines,   // air lines with SelectAirLineColour, DrawFlowRegulators (both: DrawTwoAirLines)
//       beside); // for each fitted sensor: CoupleSensor, then DrawSensorMark with what it shows
//                // ... and then the valve block in the valve frame
//
// Within a sweep of a simulating paint a call reads its coils as they stood when the sweep
// began and leaves its sensors alone: the sensors (the slots of their names and the slot's
// indicators alike) are switched as the paint begins, from where each part stands then
// (SwitchSensorsBeforeSweep), and hold through its sweeps, as the contacts of a coil hold
// through a tick. So a contact, sensor, lamp or chart sees a part that reached or left a
// sensor from the next tick, whether it lies before or after the part in slot order. Outside
// a sweep (a call on its own) the call switches its sensors itself.
//
// Run-time members of a pneumatic slot: m_nNet1 / m_nNet2 the valve side (never both 1),
// m_nNet3 1 once side a has moved the part since the last edit-mode paint, m_nNet4 / m_nNet5
// the direction of the last step, m_fPosition the moving part, m_nAux1..m_nAux6 the sensor
// indicators. None of them is the redraw memory m_nPrevState.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pass_plan.h"
#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "model/globals.h"
#include "model/view.h"

class CZentorvikView;
class CDC;

namespace pneumatic {

// Air under pressure, exhausted air.
constexpr COLORREF kPressure = fam::kBlue;
constexpr COLORREF kExhaust = RGB(150, 208, 255);

// ---- valve variants -----------------------------------------------------------------------------

// The rule set of a valve variant (m_nVariant): below 2 monostable (solenoid a, spring
// return), 2..4 three-position (closed, exhaust, pressure centre), above 4 bistable.
enum class ValveClass { Monostable, Centre, Bistable };
constexpr ValveClass ClassOf(int variant) {
    return variant < 2 ? ValveClass::Monostable : (variant <= 4 ? ValveClass::Centre : ValveClass::Bistable);
}
constexpr int kClosedCentre = 2;
constexpr int kExhaustCentre = 3;
constexpr int kPressureCentre = 4;

// The flags of one call: a coil named by m_strText9 (a) or m_strContent (b) is energised. The
// solenoids of the valve picture are red exactly while these are set.
struct CoilFlags {
    bool a = false;
    bool b = false;
};

// ---- the call ------------------------------------------------------------------------------------

// The slots a pneumatic slot reaches by name (its coils and sensors), kept per view with its
// lookup tables and made again when those were rebuilt.
struct Links {
    std::vector<int> fitted;  // the sensors k = 3..8 whose presence flag is 1, in order
    std::vector<int> coilA, coilB;
    std::array<std::vector<int>, 6> sensor;  // k = 3..8
    std::vector<int> vacuum;                 // the vacuum switches named like sensor 3
};

// What one call of a pneumatic family works with: the view, the device context, the scale
// zoom / 5 (the hollow brush selected), the origin, whether the call evaluates a placed slot
// of a simulating view, the paint routine's pen, the orientation the drawing language turns
// the symbol by, and, while simulating, the coil lookup of this call.
struct Call {
    Call(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

    CZentorvikView& view;
    CDC& dc;
    bool draws;       // the context draws (false headless)
    double s;
    int x, y;
    int cur;
    bool simulating;  // a placed slot of a simulating view: the model runs
    bool placed;      // a placed slot (not the tool preview)
    COLORREF pen;     // the paint routine's pen, used by everything in edit mode
    int orientation;  // the slot's orientation, the tool's for the preview
    CoilFlags coils;  // the coil lookup (only while simulating)
    const Links* links = nullptr;  // while simulating: the coils and sensors of its names
    bool inSweep = false;          // while simulating: the call runs in a sweep (InSweep)

    // Draws commands in the current pen at (x, y) (nothing on a context that draws nothing).
    void Draw(int ox, int oy, std::span<const symbol::Command> lines) const {
        if (draws) DrawNow(ox, oy, lines);
    }
    void Draw(int ox, int oy, const symbol::Command& c) const {
        if (draws) DrawNow(ox, oy, std::span<const symbol::Command>(&c, 1));
    }
    // The same with `dx` added to every x coordinate of the commands.
    void DrawShifted(int ox, int oy, std::span<const symbol::Command> lines, int dx) const {
        if (draws) DrawShiftedNow(ox, oy, lines, dx);
    }
    // A TEXT command "TEXT,xx,yy,ttttt,a": the text fitted to its five columns.
    void Text(int ox, int oy, std::string_view fx, std::string_view fy, char align, std::string_view text) const {
        if (draws) TextNow(ox, oy, fx, fy, align, text);
    }
    // Sets the pen: `simulatingColour` while simulating, else the paint routine's pen.
    void Pen(COLORREF simulatingColour) const { view.m_crPen = simulating ? simulatingColour : pen; }

private:
    // The drawing itself, on a context that draws.
    void DrawNow(int ox, int oy, std::span<const symbol::Command> lines) const;
    void DrawShiftedNow(int ox, int oy, std::span<const symbol::Command> lines, int dx) const;
    void TextNow(int ox, int oy, std::string_view fx, std::string_view fy, char align, std::string_view text) const;
};

// ---- the model -----------------------------------------------------------------------------------

// Coil lookup: every live solenoid-valve coil (9003) and GRAFCET action (10103) whose
// designation equals m_strText9 (side a) or m_strContent (side b) of `slot` and whose state is
// 1; in all-files mode also the shared signal table by name. A request is the OR of every
// match. An empty name matches nothing.
CoilFlags LookupCoils(CZentorvikView& view, int slot);

// Before every sweep of a simulating paint: the coils of every pneumatic slot as they stand,
// which the calls of that sweep take (Call::coils), so that a coil switching at pass 7 reaches
// a valve before it and a valve after it in slot order alike from the next sweep on.
void TakeCoilsBeforeSweep(CZentorvikView& view);
// Before the first sweep of a simulating paint, ahead of every other step: the sensors of
// every pneumatic slot switched from where its part stands (the suction cup: from its vacuum),
// its indicators and the slots of their names, in slot order (of two slots naming one sensor
// the later decides). A part moves in every pass, but the letters its sensors' contacts pass
// on hold for the tick: a sensor switched in the middle of the sweeps would reach a contact or
// lamp before it in slot order a tick later than one after it.
void SwitchSensorsBeforeSweep(CZentorvikView& view);
// Per slot of the view, 1 for a sensor or limit switch that a fitted sensor of a pneumatic
// component switches (of the kinds that component switches: the air motors none, the clamps
// not their middle ones). The electric actuator leaves these alone: a sensor that both name
// follows the pneumatic component, whichever comes first in slot order.
std::span<const std::uint8_t> SensorsOfPneumatics(CZentorvikView& view);

namespace detail {
// The coils the last sweep began with: its view, paint and pass, and per slot the flags.
struct SweepCoils {
    const CZentorvikView* view = nullptr;
    unsigned paint = 0;
    int pass = -1;
    const CoilFlags* flags = nullptr;
    std::size_t count = 0;
};
inline thread_local SweepCoils g_sweepCoils;
}  // namespace detail

// Whether the sweep in progress on `view` began with the before-sweep steps: its calls take
// the coils the sweep began with and leave the switching of sensors to the next paint.
inline bool InSweep(const CZentorvikView& view) {
    const detail::SweepCoils& s = detail::g_sweepCoils;
    return s.view == &view && s.paint != 0 && s.paint == PaintSerial() && s.pass == g_nPass;
}

// The coils of `slot` that the sweep in progress began with; false outside a sweep.
inline bool CoilsBeforeSweep(const CZentorvikView& view, int slot, CoilFlags& flags) {
    if (!InSweep(view) || slot < 0 || static_cast<std::size_t>(slot) >= detail::g_sweepCoils.count) return false;
    flags = detail::g_sweepCoils.flags[slot];
    return true;
}

// The valve position rule: writes (m_nNet1, m_nNet2) from the flags by the variant's rule
// set, and clears g_bIncrementalPaint when the valve changes side, so that the valve picture
// is drawn again in this paint.
inline void ApplyValveRule(CZentorvikView& view, int slot, CoilFlags coils) {
    int& n1 = view.m_nNet1[slot];
    int& n2 = view.m_nNet2[slot];
    const bool was1 = n1 == 1, was2 = n2 == 1;
    auto set = [&](int a, int b, bool clears) {
        n1 = a;
        n2 = b;
        if (clears) g_bIncrementalPaint = 0;
    };
    switch (ClassOf(view.m_nVariant[slot])) {
    case ValveClass::Monostable:
        if (coils.a) set(1, 0, was2);
        else set(0, 1, was1);
        break;
    case ValveClass::Centre:
        if (coils.a && !coils.b) set(1, 0, !(was1 && !was2));
        else if (!coils.a && coils.b) set(0, 1, !(was2 && !was1));
        else if (!coils.a && !coils.b) set(0, 0, was1 || was2);
        break;
    case ValveClass::Bistable:
        if (coils.a && !coils.b) set(1, 0, !was1);
        else if (!coils.a && coils.b) set(0, 1, !was2);
        break;
    }
}

// The speed percentage a part moves at by its speed text: the text's leading number, held to
// lowest..100; a text without a number counts as 0. The cylinders, clamps and rotary actuator
// move at 1..100 (0, a negative value and no number at 1 %), the air motors at 0..100 (0 stands
// still). Motion and regulator label both go through it, so they show and move at one speed.
float EffectiveSpeedPercent(std::string_view text, float lowest = 1.0f);
// The characters a regulator label gives its number (the label is written into five columns).
constexpr std::size_t kLabelColumns = 5;
// The label of a flow regulator, ending in "%": the stored text when it is wholly a number the
// part moves at and fits the columns; otherwise the percentage it moves at ("100%" for "150",
// "1%" for "0", "-5", "abc" or an empty text). The stored text itself is never changed.
std::string SpeedLabel(std::string_view text, float lowest = 1.0f);
// The step of one motion call: `full` without regulation (flag not 1) and at 100 %, else the
// effective percentage / 10.
float StepSize(int regulated, std::string_view percent, float full);

// The edit-mode reset of a slot whose part moves: the part back at 0, the valve at rest and
// the motion flags m_nNet3..m_nNet5 cleared.
inline void ResetMotion(CZentorvikView& view, int slot) {
    view.m_fPosition[slot] = 0.0f;
    view.m_nNet1[slot] = 0;
    view.m_nNet2[slot] = 0;
    view.m_nNet3[slot] = 0;
    view.m_nNet4[slot] = 0;
    view.m_nNet5[slot] = 0;
}

// The position held inside 0..limit (a value that is not a number becomes 0).
inline float Clamp(float position, float limit) {
    if (!(position > 0.0f)) return 0.0f;  // also a value that is not a number
    return position >= limit ? limit : position;
}

// Whether line a (the line that side a feeds) or line b is under pressure, from the valve
// side, the variant and the direction of the last step.
bool LineAPressurised(const CZentorvikView& view, int slot);
bool LineBPressurised(const CZentorvikView& view, int slot);
// Sets the pen of an air line while simulating: blue under pressure, light blue exhausted.
// In edit mode the line keeps the paint routine's pen.
void SelectAirLineColour(const Call& call, bool lineB);

// The sensor groups: k = 3, 4, 5 the magnetic sensors (retracted end, middle, extended end),
// k = 6, 7, 8 the limit switches at the same places.
// Whether a stroke 0..105 lies in the window of sensor k: k 3 and 6 up to 20, k 4 and 7
// 42..62, k 5 and 8 from 85 on (the bounds included).
constexpr bool InSensorWindow(int k, float position) {
    switch (k) {
    case 3:
    case 6: return position <= 20.0f;
    case 4:
    case 7: return position >= 42.0f && position <= 62.0f;
    case 5:
    case 8: return position >= 85.0f;
    default: return false;
    }
}
// Whether a clamp's jaw stroke (0 open .. 15 closed) lies in the window of sensor k: the open
// sensors 3 and 6 up to 1, the closed sensors 5 and 8 from 14 on (the bounds included); the
// clamps have no middle sensors.
constexpr bool InClampSensorWindow(int k, float position) {
    switch (k) {
    case 3:
    case 6: return position <= 1.0f;
    case 5:
    case 8: return position >= 14.0f;
    default: return false;
    }
}
// The ranges the windows are read over: the cylinders' stroke and the rotary actuator's swing,
// the clamps' jaw stroke.
constexpr float kStrokeRange = 105.0f;
constexpr float kJawRange = 15.0f;
// Writes `active` into m_nState of every live sensor slot of sensor k's kind (magnetic
// 7512..7517, 7532..7537; limit switches 8012..8014; `vacuum`: the vacuum switches 7576..7581,
// 7588..7593) whose designation is the sensor's name (an empty name matches nothing), and the
// indicator m_nAux(k-2) of `slot`. The shared signal table is not written here: the paint
// routine publishes the indicators by name at the end of each paint.
void CoupleSensor(CZentorvikView& view, int slot, int k, bool active, bool vacuum = false);
// The indicator of sensor k (3..8): m_nAux(k-2).
inline SlotArray<int>& SensorIndicator(CZentorvikView& view, int k) {
    switch (k) {
    case 3: return view.m_nAux1;
    case 4: return view.m_nAux2;
    case 5: return view.m_nAux3;
    case 6: return view.m_nAux4;
    case 7: return view.m_nAux5;
    default: return view.m_nAux6;
    }
}
// CoupleSensor with the name lists of the slot.
inline void CoupleNamed(CZentorvikView& view, int slot, const Links& l, int k, bool active, bool vacuum) {
    const std::vector<int>& targets = vacuum ? l.vacuum : l.sensor[static_cast<size_t>(k - 3)];
    for (const int j : targets) view.m_nState[j] = active ? 1 : 0;
    SensorIndicator(view, k)[slot] = active ? 1 : 0;
}
// The same for the slot of a simulating call, `active` its window at the position of the call;
// in a sweep the sensor stays as the paint began switched it. Answers whether it shows active.
inline bool CoupleSensor(const Call& call, int k, bool active, bool vacuum = false) {
    if (k < 3 || k > 8 || !call.links) return active;
    if (call.inSweep) return SensorIndicator(call.view, k)[call.cur] == 1;
    CoupleNamed(call.view, call.cur, *call.links, k, active, vacuum);
    return active;
}
// The sensors k = 3..8 fitted on the slot of a simulating call (presence flag 1), in order.
inline std::span<const int> FittedSensors(const Call& call) {
    if (!call.links) return {};
    return call.links->fitted;
}

// ---- origin moves ----------------------------------------------------------------------------

// Moves the origin by the symbol offset (dx, dy) turned by the orientation as the drawing
// language turns a point, each coordinate truncated toward zero.
void ShiftSymbolOrigin(int orientation, double s, int& x, int& y, double dx, double dy);
// The origin of a moving figure displaced `position` units along the symbol's x axis.
void MovingOrigin(int orientation, double s, float position, int x, int y, int& mx, int& my);

// ---- drawing ------------------------------------------------------------------------------------

// The valve families: four- and five-port valves (the variants' own pictures), or the
// three-port valves (3/2 for 0 and 5, 3/3 for 2).
enum class Ports { FourFive, Three };

// A family's valve with the air lines that run to it, in the one order every pneumatic family
// draws them:
//  1. the valve's port numbers, in black (the paint routine's pen in edit mode), which a
//     simulating paint draws only where it draws the valve's boxes (a full repaint);
//  2. `lines`: the air lines and what sits on them (the flow regulators), which every paint
//     draws, so that the edge of a number that touches a line lies under the line in every
//     paint, as a tick leaves it;
//  3. `beside`: what the family draws between its lines and its valve (its sensor marks);
//  4. the valve block: supply and exhaust, the boxes at the stored position, the solenoids with
//     their coil names and the springs. In edit mode everything in the paint routine's pen at
//     rest; while simulating the boxes and port marks are drawn only on full repaints (the band
//     erased first), the solenoids and centring springs in every call.
// `origin()` answers where the valve stands (its frame's origin, a CPoint), asked only on a
// context that draws. On one that draws nothing the numbers and the valve are left out, and
// `lines()` and `beside()` run all the same (a sensor is switched there; a family's lines may
// leave out what they draw). (A template, so that the family's calls inline as its own code.)
namespace detail {
// The parts of DrawValve, for it alone: the port numbers (1) and the valve block (4) of the
// valve at (x, y).
void DrawPortNumbers(const Call& call, Ports ports, int x, int y);
void DrawValveBlock(const Call& call, Ports ports, int x, int y);
}  // namespace detail
template <class Origin, class Lines, class Beside>
void DrawValve(const Call& call, Ports ports, const Origin& origin, const Lines& lines, const Beside& beside) {
    CPoint at{};
    if (call.draws) {
        at = origin();
        detail::DrawPortNumbers(call, ports, at.x, at.y);
    }
    lines();
    beside();
    if (call.draws) detail::DrawValveBlock(call, ports, at.x, at.y);
}
template <class Origin, class Lines>
void DrawValve(const Call& call, Ports ports, const Origin& origin, const Lines& lines) {
    DrawValve(call, ports, origin, lines, [] {});
}
// The origin of a valve that stands (dx, dy) symbol units from the call's origin.
inline CPoint ValveAt(const Call& call, double dx, double dy) {
    CPoint at{call.x, call.y};
    ShiftSymbolOrigin(call.orientation, call.s, at.x, at.y, dx, dy);
    return at;
}

// A one-way flow regulator: its command tables (the throttle, the junction dots drawn
// filled, then the check valve and the frame), drawn `dx` units to the right of where they
// stand, and its speed label, left-aligned at (labelX, labelY). In the mirrored orientations
// the label's origin moves by `mirroredShiftEven` (4 and 6) or `mirroredShiftOdd` (5 and 7)
// symbol units along x to stay beside the regulator.
struct FlowRegulator {
    std::span<const symbol::Command> throttle, dots, rest;
    int dx = 0;
    std::string_view labelX, labelY;
    double mirroredShiftEven = -60.0;
    double mirroredShiftOdd = -60.0;
};
// Draws regulator `r` at (x, y) with the label SpeedLabel(percent, lowest), leaving the hollow
// brush selected. On a context that draws nothing only that brush is selected.
void DrawFlowRegulator(const Call& call, int x, int y, const FlowRegulator& r, std::string_view percent,
                       float lowest = 1.0f);

// The one-way flow regulators of the two-line layout: line a's (x 0..45) when m_nParam1 is 1,
// showing m_strText1, line b's (x 150..195) when m_nParam2 is 1, showing m_strText2, each
// labelled with SpeedLabel for the family's slowest speed `lowest`.
void DrawFlowRegulators(const Call& call, int x, int y, float lowest = 1.0f);
// The two-line layout's air lines and regulators at (x, y): line a and line b each in its
// colour (SelectAirLineColour), then the pen black again and DrawFlowRegulators.
inline void DrawTwoAirLines(const Call& call, int x, int y, std::span<const symbol::Command> lineA,
                            std::span<const symbol::Command> lineB, float lowest = 1.0f) {
    SelectAirLineColour(call, false);
    call.Draw(x, y, lineA);
    SelectAirLineColour(call, true);
    call.Draw(x, y, lineB);
    call.Pen(fam::kBlack);
    DrawFlowRegulators(call, x, y, lowest);
}

// How a family draws its sensor marks.
struct MarkStyle {
    bool closedHousing = false;  // the magnetic housing closed toward the tube
};
// The mark of sensor k (3..8) with its label, at (x, y): red while simulating and active.
// A limit switch shows its roller pushed in while active, and the edge of the moving part
// under it while `underRoller`.
void DrawSensorMark(const Call& call, int k, bool active, bool underRoller, int x, int y, MarkStyle style = {});

}  // namespace pneumatic
