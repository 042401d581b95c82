// The protective devices' entries in the dispatch table. Their mouse rules in simulation
// (toggle and copy to namesakes; the thermal relay to its auxiliary contacts only) are the
// generic rules of the pointer table.
#include "families/common/family_index.h"
#include "families/protection/device.h"
#include "families/protection/protection.h"
#include "families/registry.h"

namespace {

struct Entry {
    int code;
    FamilyFn family;
    const protection::DeviceDef& (*member)();
};

#define ZV_ENTRY(code, fn) {code, fn, fn##Member}
constexpr Entry kEntries[] = {
    ZV_ENTRY(5005, PaintFuseDisconnector1P), ZV_ENTRY(5006, PaintFuseDisconnector1PN),
    ZV_ENTRY(5007, PaintFuseDisconnector2P), ZV_ENTRY(5008, PaintFuseDisconnector3P),
    ZV_ENTRY(5009, PaintFuseDisconnector3PN), ZV_ENTRY(6000, PaintBreaker1P),
    ZV_ENTRY(6001, PaintBreaker1PN),         ZV_ENTRY(6002, PaintBreaker2P),
    ZV_ENTRY(6003, PaintBreaker3P),          ZV_ENTRY(6004, PaintBreaker3PN),
    ZV_ENTRY(6005, PaintRcd1PN),             ZV_ENTRY(6006, PaintRcd3PN),
    ZV_ENTRY(6007, PaintThermalRelay),       ZV_ENTRY(6008, PaintMotorBreaker2P),
    ZV_ENTRY(6009, PaintMotorBreaker3P),     ZV_ENTRY(6010, PaintMotorBreaker1P),
    ZV_ENTRY(6011, PaintMotorBreaker1PN),    ZV_ENTRY(6012, PaintMotorBreaker3PN),
    ZV_ENTRY(6013, PaintSurgeProtector1PN),  ZV_ENTRY(6014, PaintSurgeProtector3PN),
};
#undef ZV_ENTRY

}  // namespace

const protection::DeviceDef* protection::MemberOf(int type) {
    for (const Entry& e : kEntries)
        if (e.code == type) return &e.member();
    return nullptr;
}

void RegisterProtectionFamilies(FamilyTable& table) {
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    FamilyIndex::RegisterHooks();
}
