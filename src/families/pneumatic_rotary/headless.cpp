// The plans of the headless calls of the rotary actuator and the clamps.
#include "families/pneumatic_rotary/headless.h"

#include <string_view>
#include <unordered_map>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "platform/program_state.h"

namespace pneumatic::headless {

namespace detail {
LastPlans g_last;
}  // namespace detail

namespace {

using detail::Plans;

constexpr int kRotary = 10504;
constexpr bool IsOurs(int t) { return t >= 10504 && t <= 10506; }

// The steps without regulation (and at 100 %): a whole swing, a whole stroke.
constexpr float kSwingStep = 105.0f;
constexpr float kStrokeStep = 100.0f;

// The names a pneumatic slot reaches, by the types that bear them.
constexpr bool IsCoil(int t) { return t == 9003 || t == 10103; }
constexpr bool IsMagnetic(int t) { return (t >= 7512 && t <= 7517) || (t >= 7532 && t <= 7537); }
constexpr bool IsLimitSwitch(int t) { return t >= 8012 && t <= 8014; }

using AuxMember = SlotArray<int> CZentorvikView::*;
constexpr AuxMember kAux[6] = {&CZentorvikView::m_nAux1, &CZentorvikView::m_nAux2, &CZentorvikView::m_nAux3,
                               &CZentorvikView::m_nAux4, &CZentorvikView::m_nAux5, &CZentorvikView::m_nAux6};

using TextMember = SlotArray<std::string> CZentorvikView::*;
constexpr TextMember kOwnText[10] = {&CZentorvikView::m_strText1, &CZentorvikView::m_strText2, &CZentorvikView::m_strText3,
                                     &CZentorvikView::m_strText4, &CZentorvikView::m_strText5, &CZentorvikView::m_strText6,
                                     &CZentorvikView::m_strText7, &CZentorvikView::m_strText8, &CZentorvikView::m_strText9,
                                     &CZentorvikView::m_strContent};

using NameMap = std::unordered_map<std::string_view, std::vector<int>>;

Run Append(std::vector<int>& list, const NameMap* map, std::string_view name) {
    Run r;
    r.begin = r.end = static_cast<std::uint32_t>(list.size());
    if (!map || name.empty()) return r;
    const auto it = map->find(name);
    if (it == map->end()) return r;
    list.insert(list.end(), it->second.begin(), it->second.end());
    r.end = static_cast<std::uint32_t>(list.size());
    return r;
}

// Makes the plans of every slot of these types from the slot table as it is.
void Make(Plans& p, const CZentorvikView& v) {
    const int n = v.ScanCount();
    NameMap coils, magnetic, limits;
    for (int i = 0; i < n; ++i) {
        const int t = v.m_nType[i];
        const std::string& name = v.m_strName[i];
        if (t < 1 || v.m_bDeleted[i] != 0 || name.empty()) continue;
        if (IsCoil(t)) coils[name].push_back(i);
        else if (IsMagnetic(t)) magnetic[name].push_back(i);
        else if (IsLimitSwitch(t)) limits[name].push_back(i);
    }
    p.slots.assign(static_cast<std::size_t>(n), SlotPlan{});
    p.list.clear();
    for (int i = 0; i < n; ++i) {
        const int t = v.m_nType[i];
        if (!IsOurs(t)) continue;
        SlotPlan& s = p.slots[static_cast<std::size_t>(i)];
        auto read = [&](int m) -> const std::string& { return (v.*kOwnText[m])[i]; };

        s.type = t;
        // A speed text counts only while its regulator is fitted.
        const float full = t == kRotary ? kSwingStep : kStrokeStep;
        s.stepA = v.m_nParam1[i] == 1 ? StepSize(1, read(0), full) : StepSize(v.m_nParam1[i], {}, full);
        s.stepB = v.m_nParam2[i] == 1 ? StepSize(1, read(1), full) : StepSize(v.m_nParam2[i], {}, full);
        // A removed slot reaches no slot by name; its indicators are written all the same.
        const bool live = v.m_bDeleted[i] == 0;
        s.coilA = Append(p.list, live ? &coils : nullptr, read(8));
        s.coilB = Append(p.list, live ? &coils : nullptr, read(9));
        // The rotary actuator couples all six sensors, the clamps the open and closed ones;
        // the name of a sensor counts only while it is fitted.
        for (int k = 3; k <= 8; ++k) {
            if (t != kRotary && (k == 4 || k == 7)) continue;
            if ((v.*fam::detail::kParam[k - 1])[i] != 1) continue;
            SlotPlan::Sensor& out = s.sensor[s.sensors++];
            out.k = static_cast<std::uint8_t>(k);
            out.aux = kAux[k - 3];
            const NameMap* names = !live ? nullptr : (k <= 5 ? &magnetic : &limits);
            out.targets = Append(p.list, names, read(k - 1));
        }
    }
    p.count = static_cast<std::size_t>(n);
}

}  // namespace

void KeyTableMembers() {
    // The speed texts and regulator flags, the sensor names and flags and the coil names of
    // these types (texts 1..9, numbers 1..8, the side-b coil name).
    static bool keyed = false;
    ZV_PROGRAM_STATE(keyed);
    if (keyed) return;
    keyed = true;
    FamilyIndex::KeyOn(10504, 10506,
                       FamilyIndex::kKeyTexts(1, 9) | FamilyIndex::kKeyParams(1, 8) | FamilyIndex::kKeyContent);
}

void detail::Plans::Rebuild(const CZentorvikView& view) { Make(*this, view); }

detail::Plans& detail::CheckedPlans(CZentorvikView& view, unsigned paint) {
    KeyTableMembers();
    Plans& p = FamilyIndex::Table<Plans>(view);
    g_last = LastPlans{&view, view.m_pFamilyIndex.get(), paint, &p};
    return p;
}

}  // namespace pneumatic::headless
