// The sensors' entries in the dispatch table and their start of a run. Sensors and barriers
// clicked by hand are held devices (contacts/momentary.h): pressed while the button is down,
// let go wherever it comes up; the phase relays have no mouse rule.
#include "engine/simulation.h"
#include "families/coils/load.h"
#include "families/common/family_index.h"
#include "families/contacts/momentary.h"
#include "families/registry.h"
#include "families/sensors/sensors.h"
#include "model/view.h"

void RegisterSensorsFamilies(FamilyTable& table) {
    // Each sensor block of six: two-wire, PNP, NPN, then the same side-connected.
    static constexpr FamilyFn kNo[] = {PaintSensorNo2Wire,     PaintSensorNo3Wire,     PaintSensorNo3Wire,
                                       PaintSensorNo2WireSide, PaintSensorNo3WireSide, PaintSensorNo3WireSide};
    static constexpr FamilyFn kNc[] = {PaintSensorNc2Wire,     PaintSensorNc3Wire,     PaintSensorNc3Wire,
                                       PaintSensorNc2WireSide, PaintSensorNc3WireSide, PaintSensorNc3WireSide};
    for (int block : {7500, 7506, 7512, 7570, 7576})
        for (int k = 0; k < 6; ++k) table.Add(block + k, kNo[k]);
    for (int block : {7520, 7526, 7532, 7582, 7588})
        for (int k = 0; k < 6; ++k) table.Add(block + k, kNc[k]);

    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {7550, PaintPhotoBarrierReflex},       {7551, PaintPhotoEmitter},
        {7552, PaintPhotoEmitterSide},         {7553, PaintPhotoReceiverNo2Wire},
        {7554, PaintPhotoReceiverNo3Wire},     {7555, PaintPhotoReceiverNo3Wire},
        {7556, PaintPhotoReceiverNo2WireSide}, {7557, PaintPhotoReceiverNo3WireSide},
        {7558, PaintPhotoReceiverNo3WireSide}, {7559, PaintPhotoReceiverNc2Wire},
        {7560, PaintPhotoReceiverNc3Wire},     {7561, PaintPhotoReceiverNc3Wire},
        {7562, PaintPhotoReceiverNc2WireSide}, {7563, PaintPhotoReceiverNc3WireSide},
        {7564, PaintPhotoReceiverNc3WireSide}, {9040, PaintPhaseFailureRelayN},
        {9041, PaintPhaseLossRelay},           {9042, PaintPhaseSequenceRelayN},
        {9043, PaintPhaseSequenceRelay},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    for (int type = CT_SENSOR_INDUCTIVE_NO_2W; type <= CT_SENSOR_BLOCK_LAST; ++type)
        contacts::RegisterHeldDevice(type, contacts::HeldNamesakes::AlsoRemoved);
    FamilyIndex::RegisterHooks();
    // The phase relays write their state into the contacts of their designation.
    for (int type = 9040; type <= 9043; ++type) coils::RegisterCoupler(type, coils::CoupleOwnState);
}
