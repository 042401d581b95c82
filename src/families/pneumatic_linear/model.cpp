// The pneumatic model: coil lookup, valve rules, speed steps, line pressure and the sensors
// switched by name.
//
// Coils and sensors are found by designation. The slots that bear each name are looked up
// once and kept with the view's lookup tables; the lists are made again when those tables were
// rebuilt (they are checked once per paint, and their check covers the types, removal flags and
// designations and the pneumatic slots' names), so the eight calls of a tick only walk short
// lists of slot numbers.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/pass_plan.h"
#include "engine/run_keeping.h"
#include "families/common/family_index.h"
#include "families/pneumatic_linear/pneumatic.h"
#include "model/globals.h"
#include "model/shared_signals.h"
#include "model/view.h"

namespace pneumatic {

namespace {

constexpr bool IsCoil(int t) { return t == 9003 || t == 10103; }
constexpr bool IsMagnetic(int t) { return (t >= 7512 && t <= 7517) || (t >= 7532 && t <= 7537); }
constexpr bool IsLimitSwitch(int t) { return t >= 8012 && t <= 8014; }
constexpr bool IsVacuumSwitch(int t) { return (t >= 7576 && t <= 7581) || (t >= 7588 && t <= 7593); }
constexpr bool IsPneumatic(int t) { return t >= 10500 && t <= 10509; }
constexpr int kClampSingle = 10505;
constexpr int kClampDouble = 10506;
constexpr int kSuctionCup = 10507;
constexpr bool IsNamed(int t) { return IsCoil(t) || IsMagnetic(t) || IsLimitSwitch(t) || IsVacuumSwitch(t); }

CoilFlags Lookup(CZentorvikView& view, int slot, const Links& l);

// The lists of one view, kept with its lookup tables and made again when their build number
// moved on (a build covers the types, removal flags and designations of every slot and the
// members the pneumatic slots name: see RegisterPneumaticLinearFamilies).
class NameLinks {
public:
    static NameLinks& Of(CZentorvikView& view);
    const Links& At(int slot) const {
        static const Links none;
        return slot >= 0 && static_cast<size_t>(slot) < links_.size() ? links_[static_cast<size_t>(slot)] : none;
    }
    // The coils of every pneumatic slot as they stand before a sweep (CoilsBeforeSweep).
    void TakeCoils(CZentorvikView& view);
    // The sensors of every pneumatic slot from where its part stands (SwitchSensorsBeforeSweep).
    void SwitchSensors(CZentorvikView& view) const;
    // Per slot, 1 for a sensor some pneumatic slot switches (SensorsOfPneumatics).
    std::span<const std::uint8_t> Switched() const { return switched_; }
    // The coils of `slot` as the sweep in progress began with them, or those of this moment
    // outside a sweep.
    CoilFlags CoilsOf(CZentorvikView& view, int slot, const Links& l) const {
        CoilFlags f;
        return CoilsBeforeSweep(view, slot, f) ? f : Lookup(view, slot, l);
    }

private:
    void Rebuild(CZentorvikView& v);
    void AddFeeds(int slot, int type, const Links& l);

    friend class ::FamilyIndex;  // makes them (Table)
    std::vector<Links> links_;
    std::vector<int> named_;          // the live pneumatic slots that name a coil, in slot order
    std::vector<int> pneumatic_;      // all the live pneumatic slots (all-files mode), in slot order
    std::vector<CoilFlags> atSweep_;  // per slot: its coils before the last sweep

    // A sensor a pneumatic slot switches and what decides it: the stroke or swing (0..105),
    // the jaw stroke (0..15), the suction cup's vacuum.
    enum class Feed : std::uint8_t { Stroke, Jaws, Vacuum };
    struct SensorFeed {
        int slot;
        std::uint8_t k;
        Feed feed;
    };
    std::vector<SensorFeed> feeds_;  // in slot order, each slot's in the order its call takes them
    std::vector<std::uint8_t> switched_;  // per slot: 1 when one of feeds_ switches it
};

void NameLinks::Rebuild(CZentorvikView& v) {
    const int n = v.ScanCount();
    std::unordered_map<std::string, std::vector<int>> coils, magnetic, limits, vacuum;
    for (int i = 0; i < n; ++i) {
        const int type = v.m_nType[i];
        if (type < 1 || v.m_bDeleted[i] != 0 || !IsNamed(type)) continue;
        const std::string& name = v.m_strName[i];
        if (name.empty()) continue;
        if (IsCoil(type)) coils[name].push_back(i);
        else if (IsMagnetic(type)) magnetic[name].push_back(i);
        else if (IsLimitSwitch(type)) limits[name].push_back(i);
        else vacuum[name].push_back(i);
    }
    auto find = [](const std::unordered_map<std::string, std::vector<int>>& m, const std::string& name) {
        if (name.empty()) return std::vector<int>();
        const auto it = m.find(name);
        return it == m.end() ? std::vector<int>() : it->second;
    };
    links_.assign(static_cast<size_t>(n), Links{});
    named_.clear();
    pneumatic_.clear();
    feeds_.clear();
    for (int i = 0; i < n; ++i) {
        if (!IsPneumatic(v.m_nType[i]) || v.m_bDeleted[i] != 0) continue;
        Links& l = links_[static_cast<size_t>(i)];
        l.coilA = find(coils, v.m_strText9[i]);
        l.coilB = find(coils, v.m_strContent[i]);
        for (int s = 0; s < 6; ++s) l.sensor[static_cast<size_t>(s)] = find(s < 3 ? magnetic : limits, v.Text(s + 3)[i]);
        l.vacuum = find(vacuum, v.m_strText3[i]);
        for (int t = 3; t <= 8; ++t)
            if (v.Param(t)[i] == 1) l.fitted.push_back(t);
        pneumatic_.push_back(i);
        if (!l.coilA.empty() || !l.coilB.empty()) named_.push_back(i);
        AddFeeds(i, v.m_nType[i], l);
    }
    switched_.assign(static_cast<size_t>(n), 0);
    for (const SensorFeed& f : feeds_) {
        const Links& l = links_[static_cast<size_t>(f.slot)];
        for (const int j : f.feed == Feed::Vacuum ? l.vacuum : l.sensor[static_cast<size_t>(f.k - 3)])
            switched_[static_cast<size_t>(j)] = 1;
    }
    atSweep_.assign(static_cast<size_t>(n), CoilFlags{});
}

// The sensors each kind switches: the cylinders and the rotary actuator every fitted one, the
// clamps the fitted open and closed ones, the suction cup its vacuum switch, the air motors
// none.
void NameLinks::AddFeeds(int slot, int type, const Links& l) {
    if (type == kSuctionCup) {
        if (std::find(l.fitted.begin(), l.fitted.end(), 3) != l.fitted.end()) feeds_.push_back({slot, 3, Feed::Vacuum});
        return;
    }
    if (type > kClampDouble) return;
    const bool clamp = type >= kClampSingle;
    for (const int k : l.fitted) {
        if (clamp && (k == 4 || k == 7)) continue;
        feeds_.push_back({slot, static_cast<std::uint8_t>(k), clamp ? Feed::Jaws : Feed::Stroke});
    }
}

void NameLinks::SwitchSensors(CZentorvikView& view) const {
    for (const SensorFeed& f : feeds_) {
        const Links& l = links_[static_cast<size_t>(f.slot)];
        const float at = view.m_fPosition[f.slot];
        bool active = false;
        switch (f.feed) {
        case Feed::Stroke: active = InSensorWindow(f.k, Clamp(at, kStrokeRange)); break;
        case Feed::Jaws: active = InClampSensorWindow(f.k, Clamp(at, kJawRange)); break;
        case Feed::Vacuum: active = view.m_nState[f.slot] == 1; break;
        }
        CoupleNamed(view, f.slot, l, f.k, active, f.feed == Feed::Vacuum);
    }
}

NameLinks& NameLinks::Of(CZentorvikView& view) {
    // Checked once per paint, at every call outside one.
    return FamilyIndex::Table<NameLinks>(view);
}

// A coil picks up and drops at pass 7, in its own turn of the sweep. A valve takes its coils
// as they stood when the sweep began, as the contacts of a coil do: whether it lies before or
// after its coil in slot order, it follows a coil that switched at pass 7 from the next sweep.
// (Outside all-files mode a slot that names no coil keeps the flags it was made with: none.)
void NameLinks::TakeCoils(CZentorvikView& view) {
    for (const int i : g_bAllFilesMode == 1 ? pneumatic_ : named_)
        atSweep_[static_cast<size_t>(i)] = Lookup(view, i, links_[static_cast<size_t>(i)]);
    detail::g_sweepCoils = {&view, PaintSerial(), g_nPass, atSweep_.data(), atSweep_.size()};
}

int OrientationFor(const CZentorvikView& v) {
    if (v.m_bDrawPlaced != 1) return v.m_nToolOrientation;
    return v.m_nCur >= 0 && v.m_nCur < kSlotCount ? v.m_nOrientation[v.m_nCur] : 0;
}

}  // namespace

// ---- the call -------------------------------------------------------------------------------------

Call::Call(CZentorvikView& v, CDC& d, double zoom, int x0, int y0)
    : view(v),
      dc(d),
      draws(!d.DrawsNothing()),
      s(draws ? fam::BeginSymbol(d, zoom) : zoom / 5.0),
      x(x0),
      y(y0),
      cur(v.m_nCur),
      simulating(v.m_bDrawPlaced == 1 && fam::Evaluates(v)),
      placed(v.m_bDrawPlaced == 1 && v.m_nCur >= 0 && v.m_nCur < kSlotCount),
      pen(v.m_crPen),
      orientation(draws ? OrientationFor(v) : 0) {
    if (simulating) {
        const NameLinks& names = NameLinks::Of(v);
        links = &names.At(cur);
        coils = names.CoilsOf(v, cur, *links);
        inSweep = InSweep(v);
    }
}

void Call::DrawNow(int ox, int oy, std::span<const symbol::Command> lines) const {
    for (const symbol::Command& c : lines) symbol::Draw(view, dc, c, s, ox, oy);
}

void Call::DrawShiftedNow(int ox, int oy, std::span<const symbol::Command> lines, int dx) const {
    for (symbol::Command c : lines) {
        switch (c.verb) {
        case symbol::Verb::Line:
        case symbol::Verb::Elip:
            c.f[0] = static_cast<std::int16_t>(c.f[0] + dx);
            c.f[2] = static_cast<std::int16_t>(c.f[2] + dx);
            break;
        case symbol::Verb::Arco:
        case symbol::Verb::Cuer:
        case symbol::Verb::Poli:
            for (int i = 0; i < 8; i += 2) c.f[i] = static_cast<std::int16_t>(c.f[i] + dx);
            break;
        default: c.f[0] = static_cast<std::int16_t>(c.f[0] + dx); break;
        }
        symbol::Draw(view, dc, c, s, ox, oy);
    }
}

void Call::TextNow(int ox, int oy, std::string_view fx, std::string_view fy, char align, std::string_view text) const {
    symbol::Draw(view, dc, symbol::TextCommandOf(fx, fy, align, text), s, ox, oy);
}

// ---- the model -------------------------------------------------------------------------------------

namespace {
CoilFlags Lookup(CZentorvikView& view, int slot, const Links& l) {
    CoilFlags f;
    for (const int j : l.coilA) f.a = f.a || view.m_nState[j] == 1;
    for (const int j : l.coilB) f.b = f.b || view.m_nState[j] == 1;
    if (g_bAllFilesMode == 1) {
        const std::string& a = view.m_strText9[slot];
        const std::string& b = view.m_strContent[slot];
        const SharedTable& table = SharedTableOf(view);
        for (size_t k = 0; k < table.names.size(); ++k) {
            if (table.states[k] != 1) continue;
            const std::string& name = table.names[k];
            if (name.empty()) continue;
            f.a = f.a || name == a;
            f.b = f.b || name == b;
        }
    }
    return f;
}

}  // namespace

void TakeCoilsBeforeSweep(CZentorvikView& view) { NameLinks::Of(view).TakeCoils(view); }

void SwitchSensorsBeforeSweep(CZentorvikView& view) {
    if (g_nPass == 0) NameLinks::Of(view).SwitchSensors(view);
}

std::span<const std::uint8_t> SensorsOfPneumatics(CZentorvikView& view) { return NameLinks::Of(view).Switched(); }

CoilFlags LookupCoils(CZentorvikView& view, int slot) {
    if (slot < 0 || slot >= view.ScanCount()) return {};
    return Lookup(view, slot, NameLinks::Of(view).At(slot));
}

namespace {

// The leading number of a speed text, as a text-to-double conversion reads it: blanks
// skipped, the longest numeric prefix taken. Nothing when the text does not start with a
// finite number; `end` is the index just past the number.
std::optional<double> LeadingSpeed(std::string_view text, std::size_t& end) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    // The usual speed text is a short whole number: read here, exactly as the conversion
    // below would read it (a whole number of at most 15 digits is a double exactly).
    std::size_t d = i;
    std::uint64_t whole = 0;
    while (d < text.size() && d - i < 16 && text[d] >= '0' && text[d] <= '9')
        whole = whole * 10 + static_cast<unsigned>(text[d++] - '0');
    if (d > i && d - i <= 15 && (d == text.size() || (text[d] != '.' && text[d] != 'e' && text[d] != 'E'))) {
        end = d;
        return static_cast<double>(whole);
    }
    double v = 0.0;
    const auto r = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    end = static_cast<std::size_t>(r.ptr - text.data());
    return v;
}

double LeadingOrZero(std::string_view text) {
    std::size_t end = 0;
    return LeadingSpeed(text, end).value_or(0.0);
}

bool InSpeedRange(double v, float lowest) { return v >= lowest && v <= 100.0; }

// The percentage of a leading number (0 for none).
float HeldSpeed(double v, float lowest) {
    // Held in double precision first: a number beyond the float range does not convert. A
    // negative zero counts as 0.
    if (InSpeedRange(v, lowest)) return static_cast<float>(v) + 0.0f;
    return v > 100.0 ? 100.0f : lowest;
}

float StepAt(float percent, float full) { return percent == 100.0f ? full : percent / 10.0f; }

}  // namespace

float EffectiveSpeedPercent(std::string_view text, float lowest) { return HeldSpeed(LeadingOrZero(text), lowest); }


std::string SpeedLabel(std::string_view text, float lowest) {
    std::size_t end = 0;
    const std::optional<double> read = LeadingSpeed(text, end);
    std::string label;
    if (read && InSpeedRange(*read, lowest) && end == text.size() && text.size() <= kLabelColumns) {
        label.assign(text);  // a number the part moves at, shown as it is stored
    } else {
        char digits[32];
        const auto r = std::to_chars(digits, digits + sizeof digits, EffectiveSpeedPercent(text, lowest));
        label.assign(digits, std::min<std::size_t>(static_cast<std::size_t>(r.ptr - digits), kLabelColumns));
    }
    label += '%';
    return label;
}

float StepSize(int regulated, std::string_view percent, float full) {
    if (regulated != 1) return full;
    return StepAt(EffectiveSpeedPercent(percent), full);
}

bool LineAPressurised(const CZentorvikView& view, int slot) {
    if (view.m_nNet1[slot] == 1) return true;
    if (view.m_nNet2[slot] == 1) return false;
    const int v = view.m_nVariant[slot];
    return (v == kClosedCentre && view.m_nNet4[slot] == 1) || v == kPressureCentre;
}

bool LineBPressurised(const CZentorvikView& view, int slot) {
    if (view.m_nNet2[slot] == 1) return true;
    if (view.m_nNet1[slot] == 1) return false;
    const int v = view.m_nVariant[slot];
    if (v == kClosedCentre) return view.m_nNet5[slot] == 1;
    if (v == kExhaustCentre) return false;
    return true;  // the pressure centre, and a two-position valve before its first switching
}

void SelectAirLineColour(const Call& call, bool lineB) {
    if (!call.simulating) {
        call.view.m_crPen = call.pen;
        return;
    }
    const bool on = lineB ? LineBPressurised(call.view, call.cur) : LineAPressurised(call.view, call.cur);
    call.view.m_crPen = on ? kPressure : kExhaust;
}

void CoupleSensor(CZentorvikView& view, int slot, int k, bool active, bool vacuum) {
    if (k < 3 || k > 8 || slot < 0 || slot >= view.ScanCount()) return;
    CoupleNamed(view, slot, NameLinks::Of(view).At(slot), k, active, vacuum);
}

// ---- origin moves -------------------------------------------------------------------------------

void ShiftSymbolOrigin(int o, double s, int& x, int& y, double dx, double dy) {
    double mx = dx, my = dy;
    switch (o) {
    case 1: mx = -dy; my = dx; break;
    case 2: mx = -dx; my = -dy; break;
    case 3: mx = dy; my = -dx; break;
    case 4: mx = -dx; my = dy; break;
    case 5: mx = -dy; my = -dx; break;
    case 6: mx = dx; my = -dy; break;
    case 7: mx = dy; my = dx; break;
    default: break;
    }
    x = static_cast<int>(std::clamp(x + mx * s, -2.0e9, 2.0e9));
    y = static_cast<int>(std::clamp(y + my * s, -2.0e9, 2.0e9));
}

void MovingOrigin(int o, double s, float position, int x, int y, int& mx, int& my) {
    mx = x;
    my = y;
    ShiftSymbolOrigin(o, s, mx, my, static_cast<double>(position), 0.0);
}

}  // namespace pneumatic
