// The electric linear actuator (10550): a spindle axis whose carriage runs between the left
// end (222) and the right end (483) of its stroke. At pass 7 of each tick it finds what drives
// it, by designation, in the mode its parameter text chooses:
//   speed drive      an a.c. or d.c. drive control unit (1056, 1061): the sign of its output
//                    value gives the direction, its size the speed
//   two-speed motor  a Dahlander or two-winding motor (1003, 1005): its running state gives
//                    direction and speed (low 30, high 60)
//   coils            every component of the extend (m_strText9) or retract (m_strContent)
//                    designation among contactors, supplies, protective devices, contacts,
//                    sensors, buttons, coils, timers and pilot lights (2000..9008), GRAFCET
//                    actions and logic outputs: a direction is commanded while any of its
//                    drivers is on; a designation that no such component bears leaves it
// (a parameter text that does not hold its layout names no driver: the sensors take their
// default positions and the directions stay as they are)
// and, from where the carriage stands as each paint begins, writes the indicators of its
// fitted sensors into the sensors of its kind (and the logic contacts) that bear their
// designations, but for those a pneumatic component's sensor switches, which follow it.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/pass_plan.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/pneumatic_linear/pneumatic.h"
#include "families/pneumatic_motion/name_index.h"
#include "families/pneumatic_motion/pneumatic_motion.h"
#include "model/actuator_params.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace eactuator;

constexpr int kAcDrive = 1056;
constexpr int kDcDrive = 1061;
constexpr int kDahlander = 1003;
constexpr int kTwoSpeed = 1005;
constexpr int kGrafcetAction = 10103;
constexpr int kActuator = 10550;

constexpr bool IsDrive(int t) { return t == kAcDrive || t == kDcDrive; }
constexpr bool IsTwoSpeedMotor(int t) { return t == kDahlander || t == kTwoSpeed; }
// What drives a direction in coil mode.
constexpr bool IsCoilDriver(int t) {
    return (t >= 2000 && t <= 9008) || t == kGrafcetAction || IsLogicOutput(t);
}
// Whether a component of type t is switched by a sensor of kind `kind`; the logic contacts
// follow every kind.
constexpr bool IsSensorOfKind(int t, int kind) {
    if (IsLogicNoNcContact(t)) return true;
    switch (kind) {
    case 0: return t >= 8012 && t <= 8014;
    case 1: return (t >= 7500 && t <= 7505) || (t >= 7520 && t <= 7525);
    case 2: return (t >= 7506 && t <= 7511) || (t >= 7526 && t <= 7531);
    case 3: return (t >= 7512 && t <= 7517) || (t >= 7532 && t <= 7537);
    case 4: return t == 7550;
    case 5: return t == 7551 || t == 7553 || t == 7559;
    default: return false;
    }
}

SlotArray<int>& Indicator(CZentorvikView& v, int k) {
    switch (k) {
    case 0: return v.m_nAux1;
    case 1: return v.m_nAux2;
    case 2: return v.m_nAux3;
    case 3: return v.m_nAux4;
    default: return v.m_nAux5;
    }
}

// The parameters of a slot's text. A text that does not hold the layout gives the default
// parameters and names no driver (`valid` false).
struct ReadParams {
    ActuatorParams params;
    bool valid = false;
    bool read = false;  // read from the slot's text at the last build of the tables
};

// The parameters of every actuator of a view, kept with its lookup tables and read again when
// those were rebuilt (their check covers the actuators' parameter texts: see
// RegisterPneumaticMotionFamilies).
class ParamsTable {
public:
    const ReadParams& At(int slot) const {
        static const ReadParams none;
        return slot >= 0 && static_cast<size_t>(slot) < slots_.size() ? slots_[static_cast<size_t>(slot)] : none;
    }
    // The live actuators, in slot order.
    const std::vector<int>& Actuators() const { return actuators_; }
    // The paint whose last sweep began with the drivers looked up (0: none yet).
    unsigned driversFound = 0;
    // The paint whose first sweep began with the sensors switched (0: none yet).
    unsigned sensorsSwitched = 0;

private:
    void Rebuild(const CZentorvikView& v) {
        const int n = v.ScanCount();
        slots_.assign(static_cast<size_t>(n), ReadParams{});
        actuators_.clear();
        driversFound = 0;
        sensorsSwitched = 0;
        for (int i = 0; i < n; ++i) {
            if (v.m_nType[i] != kActuator || v.m_bDeleted[i] != 0) continue;
            ReadParams& r = slots_[static_cast<size_t>(i)];
            r.valid = ReadActuatorParams(v.m_strText8[i], r.params);
            r.read = true;
            actuators_.push_back(i);
        }
    }

    friend class ::FamilyIndex;  // makes it (Table)
    std::vector<ReadParams> slots_;
    std::vector<int> actuators_;
};

// The parameters of the slot being painted: from the table, or read now into `scratch` for a
// slot the table does not hold.
const ReadParams& ParamsOf(CZentorvikView& v, int slot, ReadParams& scratch) {
    const ReadParams& r = FamilyIndex::Table<ParamsTable>(v).At(slot);
    if (r.read) return r;
    scratch.valid = ReadActuatorParams(v.m_strText8[slot], scratch.params);
    return scratch;
}

// Sets the directions from a direction command.
void Command(CZentorvikView& v, int cur, int extend, int retract) {
    v.m_nNet1[cur] = extend;
    v.m_nNet2[cur] = retract;
}

// The driver lookup of pass 7.
void FindDriver(CZentorvikView& v, int cur, const ReadParams& read) {
    v.m_nValue[cur] = 0;
    // A damaged parameter text names no driver: nothing commands a direction.
    if (!read.valid) {
        Command(v, cur, 0, 0);
        return;
    }
    const ActuatorParams& params = read.params;
    const bool drive = params.driveFlag == 1;
    const bool motor = params.motorFlag == 1;
    if (drive) {
        for (const int j : SlotsNamed(v, params.drive)) {
            if (!IsDrive(v.m_nType[j])) continue;
            const int value = v.m_nValue[j];
            v.m_nValue[cur] = value;
            v.m_nAux6[cur] = kSpeedDrive;
            Command(v, cur, value > 0 ? 1 : 0, value < 0 ? 1 : 0);
        }
    }
    if (motor) {
        for (const int j : SlotsNamed(v, params.motor)) {
            if (!IsTwoSpeedMotor(v.m_nType[j])) continue;
            v.m_nAux6[cur] = kTwoSpeedMotor;
            const int run = v.m_nValue[j];
            if (run < 0 || run > 4) continue;
            Command(v, cur, run == 1 || run == 3 ? 1 : 0, run == 2 || run == 4 ? 1 : 0);
            if (run != 0) v.m_nValue[cur] = run <= 2 ? 30 : 60;
        }
    }
    if (params.driveFlag != 0 || params.motorFlag != 0) return;

    // Coil mode: any driver that is on commands its direction.
    v.m_nAux6[cur] = kCoils;
    auto scan = [&v](const std::string& name, SlotArray<int>& direction, int cur) {
        bool found = false, on = false;
        for (const int j : SlotsNamed(v, name)) {
            if (!IsCoilDriver(v.m_nType[j])) continue;
            found = true;
            on = on || v.m_nState[j] == 1;
        }
        if (found) direction[cur] = on ? 1 : 0;
    };
    scan(v.m_strText9[cur], v.m_nNet1, cur);
    scan(v.m_strContent[cur], v.m_nNet2, cur);
}

// The sensor coupling of pass 7: each fitted sensor's indicator into the components of the
// actuator's kind (and the logic contacts) that bear its designation.
// A sensor that a pneumatic component switches as well follows that component: the
// actuator leaves it alone.
void CoupleSensors(CZentorvikView& v, int cur) {
    const int kind = v.m_nVariant[cur];
    const std::span<const std::uint8_t> pneumatics = pneumatic::SensorsOfPneumatics(v);
    bool any = false;
    for (int k = 0; k < 5; ++k) {
        if (v.Param(3 + k)[cur] != 1) continue;
        any = true;
        const int indicator = Indicator(v, k)[cur];
        for (const int j : SlotsNamed(v, v.Text(3 + k)[cur]))
            if (IsSensorOfKind(v.m_nType[j], kind) &&
                (static_cast<size_t>(j) >= pneumatics.size() || pneumatics[static_cast<size_t>(j)] == 0))
                v.m_nState[j] = indicator;
    }
    if (!any || g_bAllFilesMode != 1) return;
    // In all-files mode every switched kind's component of this schematic is shown to the
    // others with its state, through the view's own entries of the shared table.
    const int n = v.ScanCount();
    for (int j = 0; j < n; ++j) {
        if (v.m_nType[j] < 1 || v.m_bDeleted[j] != 0 || !IsSensorOfKind(v.m_nType[j], kind)) continue;
        v.WriteSharedSignal(v.m_strName[j], v.m_nState[j]);
    }
}

// The sensor coupling from where the carriage stands: the indicators of the fitted sensors,
// then the components of their designations.
void SwitchSensorsFromCarriage(CZentorvikView& v, int cur, const ReadParams& read) {
    float at = v.m_fPosition[cur];
    if (!(at >= kLeftEnd && at <= kRightEnd)) at = StartPosition(v.m_nParam8[cur]);
    for (int k = 0; k < 5; ++k) {
        if (v.Param(3 + k)[cur] != 1) continue;
        const int percent = std::clamp(read.params.position[static_cast<size_t>(k)], 0, 100);
        Indicator(v, k)[cur] = Detects(percent, at) ? 1 : 0;
    }
    CoupleSensors(v, cur);
}

}  // namespace

// Coils, drives and motors switch at pass 7, each in its own turn of the sweep: the actuators
// look up their drivers as they stood when that sweep began, so that one before its driver in
// slot order and one after it follow a switch at pass 7 alike, from the next tick.
void FindElectricActuatorDrivers(CZentorvikView& view) {
    if (g_nPass != 7) return;
    ParamsTable& table = FamilyIndex::Table<ParamsTable>(view);
    for (const int i : table.Actuators()) FindDriver(view, i, table.At(i));
    table.driversFound = PaintSerial();
}

// The carriage moves in every pass; what its sensors switch feeds contacts and lamps, whose
// letters hold for the tick. So the sensors switch as a paint begins, from where the carriage
// stands then, and hold through its sweeps: every component of their designations sees a
// carriage that reached or left a sensor from the next tick, before or after the actuator in
// slot order alike.
void SwitchElectricActuatorSensors(CZentorvikView& view) {
    if (g_nPass != 0) return;
    ParamsTable& table = FamilyIndex::Table<ParamsTable>(view);
    for (const int i : table.Actuators()) SwitchSensorsFromCarriage(view, i, table.At(i));
    table.sensorsSwitched = PaintSerial();
}

void PaintElectricActuator(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    dc.SelectBrush(CBrush::Hollow());
    CZentorvikView& v = view;
    const bool placed = v.m_bDrawPlaced == 1 && v.m_nCur >= 0 && v.m_nCur < kSlotCount;
    const bool simulating = fam::Evaluates(v);
    const int cur = v.m_nCur;

    Picture p;
    bool ownSensors = false;
    if (placed) {
        ReadParams scratch;
        const ReadParams& read = ParamsOf(v, cur, scratch);
        const ActuatorParams& params = read.params;
        // Outside a paint (or in one whose last sweep did not look them up) the call looks
        // its drivers up itself. In a paint whose first sweep switched the sensors they show
        // what they were switched to; otherwise the call switches them itself at pass 7.
        bool sensorsSwitched = false;
        if (simulating) {
            const ParamsTable& table = FamilyIndex::Table<ParamsTable>(v);
            const unsigned paint = PaintSerial();
            if (g_nPass == 7 && (paint == 0 || table.driversFound != paint)) FindDriver(v, cur, read);
            sensorsSwitched = paint != 0 && table.sensorsSwitched == paint;
        }
        ownSensors = simulating && g_nPass == 7 && !sensorsSwitched;
        p.detectsGiven = sensorsSwitched;
        p.extend = v.m_nNet1[cur];
        p.retract = v.m_nNet2[cur];
        p.moving = v.m_nState[cur];
        p.shown = v.m_nPrevState[cur];
        p.position = v.m_fPosition[cur];
        p.mode = v.m_nAux6[cur];
        p.value = v.m_nValue[cur];
        p.regulatedExtend = v.m_nParam1[cur];
        p.regulatedRetract = v.m_nParam2[cur];
        p.percentExtend = v.m_strText1[cur];
        p.percentRetract = v.m_strText2[cur];
        for (int k = 0; k < 5; ++k) {
            p.fitted[static_cast<size_t>(k)] = v.Param(3 + k)[cur];
            p.at[static_cast<size_t>(k)] = params.position[static_cast<size_t>(k)];
            p.detects[static_cast<size_t>(k)] = Indicator(v, k)[cur];
        }
        p.kind = v.m_nVariant[cur];
        p.start = v.m_nParam8[cur];
    }
    // The preview shows the body with the carriage in the centre, no sensors and no texts.
    PaintPicture(dc, zoom, x, y, simulating, p);
    if (!placed) return;

    v.m_nNet1[cur] = p.extend;
    v.m_nNet2[cur] = p.retract;
    v.m_fPosition[cur] = p.position;
    if (simulating) {
        v.m_nState[cur] = p.moving;
        v.m_nPrevState[cur] = p.shown;
        for (int k = 0; k < 5; ++k) Indicator(v, k)[cur] = p.detects[static_cast<size_t>(k)];
    }

    // The designation and the function text, black also on a picked or selected actuator.
    if (!dc.DrawsNothing() && (v.m_bShowName[cur] == 1 || v.m_bShowFunction[cur] == 1)) {
        const double s = zoom / 5.0;
        v.m_crPen = fam::kBlack;
        if (v.m_bShowName[cur] == 1)
            symbol::Draw(v, dc, symbol::TextCommandOf("-030", "-015", '0', v.m_strName[cur]), s, x, y);
        if (v.m_bShowFunction[cur] == 1)
            symbol::Draw(v, dc, symbol::TextCommandOf("-030", "-030", '2', v.m_strFunction[cur]), s, x, y);
    }

    if (ownSensors) CoupleSensors(v, cur);
}
