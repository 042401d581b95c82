// The electric actuator's picture: the body (motor, flange, rods and spindle), the carriage and
// the sensors of its kind, drawn from the named pictures, upright whatever the slot's
// orientation. While simulating it also moves the carriage and decides which sensors see it.
//
// Nothing is erased: the body is drawn where the screen does not show the one the carriage
// wants (it starts or stops, or nothing of it stands there: Picture::shown), the carriage and
// the sensors in every call over what stands on the screen. The carriage picture has rod and
// spindle margins wider than the largest travel of one call.
#include <algorithm>
#include <cmath>

#include "engine/pictures.h"
#include "families/pneumatic_motion/pneumatic_motion.h"
#include "platform/dc.h"
#include "platform/saturate.h"

namespace eactuator {

namespace {

constexpr int kPasses = 8;

// The pictures, looked up once.
struct Pictures {
    const NamedPicture* bodyStanding = FindNamedPicture("HUSILLO_2");
    const NamedPicture* bodyRunning = FindNamedPicture("HUSILLO_5");
    const NamedPicture* carriageStanding = FindNamedPicture("HUSILLO_3");
    const NamedPicture* carriageRunning = FindNamedPicture("HUSILLO_4");
    // Per sensor kind 0..5: idle, detecting.
    const NamedPicture* sensor[6][2] = {
        {FindNamedPicture("FINAL_CARRERA_1"), FindNamedPicture("FINAL_CARRERA_2")},
        {FindNamedPicture("DET_IND_1"), FindNamedPicture("DET_IND_2")},
        {FindNamedPicture("DET_CAP_1"), FindNamedPicture("DET_CAP_2")},
        {FindNamedPicture("DET_MAG_1"), FindNamedPicture("DET_MAG_2")},
        {FindNamedPicture("FOTO_REFLEX_1"), FindNamedPicture("FOTO_REFLEX_2")},
        {FindNamedPicture("FOTO_EMI_1"), FindNamedPicture("FOTO_EMI_2")}};
};

const Pictures& Table() {
    static const Pictures pictures;
    return pictures;
}

// Draws a picture with its upper-left corner at the device point (x, y).
void Show(CDC& dc, const NamedPicture* p, int x, int y, double s) {
    if (p != nullptr) DrawNamedBitmap(dc, p->name, x, y, s);
}

// A device coordinate: origin plus offset times the scale, truncated, held in the int range.
int At(int origin, double offset, double s) { return SaturateInt(origin + offset * s); }

// The sensors: each fitted one drawn where it stands, detecting or idle; while simulating its
// indicator is set from the carriage position at the start of the call (unless given).
void Sensors(CDC& dc, int x, int y, double s, bool simulating, bool draws, Picture& p) {
    const int kind = p.kind >= 0 && p.kind <= 5 ? p.kind : 0;
    for (int k = 0; k < 5; ++k) {
        if (p.fitted[static_cast<size_t>(k)] != 1) continue;
        const int at = std::clamp(p.at[static_cast<size_t>(k)], 0, 100);
        int& detects = p.detects[static_cast<size_t>(k)];
        const bool seen = simulating && (p.detectsGiven ? detects == 1 : Detects(at, p.position));
        if (simulating) detects = seen ? 1 : 0;
        if (!draws) continue;
        const double offset = 2.6 * at + 280.0;
        double dx = offset, dy = -75.0;
        if (kind == 3) {
            dx -= 5.0;
            dy = -30.0;
        } else if (kind == 4) {
            dx -= 5.0;
        }
        Show(dc, Table().sensor[kind][seen ? 1 : 0], At(x, dx, s), At(y, dy, s), s);
    }
}

}  // namespace

float StartPosition(int code) { return code == 1 ? kLeftEnd : (code == 2 ? kRightEnd : kCentre); }

float TravelPerTick(int speed) {
    // A tenth of the speed per tick up to 40 %, then rising faster, eight units per tick for
    // every tenth above 40 %, to 48 units per tick (six per call) at full speed.
    const float step = static_cast<float>(std::clamp(speed, 1, 100)) / 10.0f;
    const float t = std::max(step, 1.0f);
    if (t <= 4.0f) return t;
    if (t <= 5.0f) return 4.0f + 4.0f * (t - 4.0f);
    return 8.0f * (t - 4.0f);
}

int RunSpeed(const Picture& p, bool extending) {
    int speed = 100;
    if (p.mode == kSpeedDrive && (extending ? p.value > 0 : p.value < 0)) speed = std::abs(p.value / 120);
    else if (p.mode == kTwoSpeedMotor) speed = p.value;
    const int regulated = extending ? p.regulatedExtend : p.regulatedRetract;
    if (regulated == 1) {
        // The leading number of the percentage; no number reads as 0.
        const std::string_view text = extending ? p.percentExtend : p.percentRetract;
        speed = static_cast<int>(std::clamp(airmotor::LeadingNumber(text), -1.0, 1000.0));
    }
    return std::clamp(speed, 1, 100);
}

bool Detects(int percent, float position) {
    // In tenths: 26 p + 2170 <= 10 P <= 26 p + 2270.
    const double p10 = 10.0 * static_cast<double>(position);
    return p10 >= 26.0 * percent + 2170.0 && p10 <= 26.0 * percent + 2270.0;
}

void PaintPicture(CDC& dc, double zoom, int x, int y, bool simulating, Picture& p) {
    const double s = zoom / 5.0;
    const bool draws = !dc.DrawsNothing();
    const Pictures& pic = Table();

    if (!simulating) {
        p.extend = 0;
        p.retract = 0;
        p.position = StartPosition(p.start);
        Sensors(dc, x, y, s, false, draws, p);
        if (draws) {
            Show(dc, pic.bodyStanding, x, y, s);
            Show(dc, pic.carriageStanding, At(x, p.position, s), y, s);
        }
        return;
    }

    // A carriage that no edit-mode paint has placed (a schematic simulated as soon as it is
    // read) starts from its start position.
    if (!(p.position >= kLeftEnd && p.position <= kRightEnd)) p.position = StartPosition(p.start);

    const bool extending = p.extend == 1 && p.retract != 1 && p.position < kRightEnd;
    const bool retracting = p.retract == 1 && p.extend != 1 && p.position > kLeftEnd;
    // The sensors see the carriage where it stands at the start of the call.
    Sensors(dc, x, y, s, true, draws, p);
    // The body the carriage wants, drawn where the screen shows another or none.
    auto body = [&](int wanted, const NamedPicture* picture) {
        if (!draws || p.shown == wanted) return;
        Show(dc, picture, x, y, s);
        p.shown = wanted;
    };
    if (!extending && !retracting) {
        // Standing: at rest, at the end it runs to, or held by both directions at once.
        body(0, pic.bodyStanding);
        if (draws) Show(dc, pic.carriageStanding, At(x, p.position, s), y, s);
        p.moving = 0;
        return;
    }
    body(1, pic.bodyRunning);
    const float travel = TravelPerTick(RunSpeed(p, extending)) / kPasses;
    p.position = extending ? std::min(p.position + travel, kRightEnd) : std::max(p.position - travel, kLeftEnd);
    if (draws) Show(dc, pic.carriageRunning, At(x, p.position, s), y, s);
    p.moving = 1;
}

}  // namespace eactuator
