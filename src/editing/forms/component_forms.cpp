/*
 * Moves the properties of one component between the shared global edit buffer and the dialog
 * models, one model per group of component types. Open copies the buffer into members and derives
 * the description and the choices from g_nEditType; the Click and Choose methods then change
 * members only. Confirm checks the texts and writes the buffer only when all of them pass, so a
 * refusal or an abandoned dialog leaves the buffer as it was. Open has to run before the other
 * steps, since they work on what it loaded.
 */
#include "editing/forms/component_forms.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "editing/forms/edit_buffer.h"
#include "editing/forms/title_block_form.h"
#include "model/globals.h"
#include "model/types.h"
#include "platform/cp1252.h"

using namespace form;

namespace {

// The buffer's bytes as a control shows them.

// One text to check: the member, its limit and its control.
struct TextField {
    // Borrowed from the model, so the string must outlive the CheckFields call; it is not copied.
    const std::string* text;
    size_t limit;
    // Handed back in the refusal, so the caller knows which control holds the bad text.
    int controlId;
};

// Checks the fields in order; the bytes of each accepted text go to out (same order).
DialogRefusal CheckFields(std::initializer_list<TextField> fields, std::string* out) {
    // out must have room for as many strings as there are fields; nothing here bounds k. The check
    // stops at the first refused text, so out is only partly filled then and callers use it only
    // after an empty refusal.
    size_t k = 0;
    for (const TextField& f : fields) {
        std::string message = CheckComponentText(*f.text, f.limit, out[k++]);
        if (!message.empty()) return {std::move(message), f.controlId};
    }
    return {};
}

// A check box shows a flag as set when it is not 0.

struct GenericRow {
    // Search key of FindGenericRow; two rows must not share a type.
    int type;
    int rows;  // label rows whose visible check box is shown
    const char* description;
};

// Sorted by type code.
constexpr GenericRow kGenericRows[] = {
    {1000, 4, "Motor trifásico"},
    {1001, 7, "Motor trifásico YD"},
    {1002, 3, "Motor monofásico"},
    {1003, 7, "Motor Dahalander"},
    {1004, 7, "Motor rotor bobinado"},
    {1005, 7, "Motor dos velocidades"},
    {1006, 3, "Motor cc. iman permanente"},
    {1007, 5, "Motor cc. ex. indepen."},
    {1010, 3, "Motor trifásico como monofásico"},
    {1050, 2, "Resistencia I"},
    {1051, 6, "Resistencia III"},
    {1052, 9, "Autotransformador III"},
    {1053, 7, "Arrancador electrónico"},
    {1054, 7, "Variador velocidad ca II."},
    {1055, 8, "Variador velocidad ca III."},
    {1057, 9, "Variador velocidad cc."},
    {1058, 9, "Variador velocidad cc."},
    {1059, 9, "ControlVariador velocidad cc."},
    {2000, 4, "Contactor II"},
    {2001, 6, "Contactor III"},
    {2002, 8, "Contactor IIII"},
    {2003, 4, "Interruptor II"},
    {2004, 6, "Interruptor III"},
    {2005, 8, "Interruptor IIII"},
    {2006, 2, "Contactor I"},
    {2007, 2, "Interruptor I"},
    {3000, 0, "Alimentación L"},
    {3001, 0, "Alimentación N"},
    {3002, 0, "Alimentación PE"},
    {3003, 0, "Alimentación L N"},
    {3004, 0, "Alimentación L1 L2 L3"},
    {3005, 0, "Alimentación L1 L2 L3 PE"},
    {3006, 0, "Alimentación L1 L2 L3 N"},
    {3007, 0, "Alimentación L1 L2 L3 N PE"},
    {3008, 0, "Alimentación +"},
    {3009, 0, "Alimentación -"},
    {3010, 0, "Alimentación + -"},
    {3011, 0, "Alimentación L N PE"},
    {3012, 4, "Transformador"},
    {3013, 4, "Rectificador"},
    {3014, 5, "Fuente de alimentacióm"},
    {4001, 0, "Conexión"},
    {4002, 0, "Manguera"},
    {4003, 0, "Entrada manguera"},
    {4004, 0, "Entrada manguera"},
    {4011, 2, "Regleta cuadrada"},
    {4012, 2, "Regleta redonda"},
    {4013, 2, "Conector salida"},
    {4014, 2, "Conector entrada"},
    {4015, 2, "Regleta redonda 2"},
    {4016, 2, "Regleta redonda 3"},
    {4017, 2, "Regleta redonda 4"},
    {5000, 2, "Fusible I"},
    {5001, 4, "Fusible IN"},
    {5002, 4, "Fusible II"},
    {5003, 6, "Fusible III"},
    {5004, 8, "Fusible IIIN"},
    {5005, 2, "Seccionador I"},
    {5006, 4, "Seccionador IN"},
    {5007, 4, "Seccionador II"},
    {5008, 6, "Seccionador III"},
    {5009, 8, "Seccionador IIIN"},
    {6000, 2, "Automático I"},
    {6001, 4, "Automático IN"},
    {6002, 4, "Automático II"},
    {6003, 6, "Automático III"},
    {6004, 8, "Automático IIIN"},
    {6005, 4, "Diferencial IN"},
    {6006, 8, "Diferencial IIIN"},
    {6007, 6, "Relé térmico"},
    {6008, 4, "Disyuntor II"},
    {6009, 6, "Disyuntor III"},
    {6010, 2, "Disyuntor I"},
    {7002, 4, "Contacto auxiliar NA-NC"},
    {7003, 3, "Contacto auxiliar conmutado"},
    {7004, 2, "Contacto temporizador conexión NA"},
    {7005, 2, "Contacto temporizador conexión NC"},
    {7006, 4, "Contacto temporizador conexión NA-NC"},
    {7007, 3, "Contacto temporizador conexión conmutado"},
    {7008, 2, "Contacto temporizador desconexión NA"},
    {7009, 2, "Contacto temporizador desconexión NC"},
    {7010, 4, "Contacto temporizador desconexión NA-NC"},
    {7011, 3, "Contacto temporizador desconexión conmutado"},
    {7012, 2, "Contacto temporizador conexión desconexión NA"},
    {7013, 2, "Contacto temporizador conexión desconexión NC"},
    {7014, 4, "Contacto temporizador conexión desconexión NA-NC"},
    {7015, 3, "Contacto temporizador conexión desconexión conmutado"},
    {7550, 2, "Barrera fotoeléctrica reflex"},
    {8000, 2, "Contacto pulsador NA"},
    {8001, 2, "Contacto pulsador NC"},
    {8002, 4, "Contacto pulsador NA-NC"},
    {8003, 3, "Contacto pulsador conmutado"},
    {8004, 2, "Contacto pulsador seta NA"},
    {8005, 2, "Contacto pulsador seta NC"},
    {8006, 4, "Contacto pulsador seta NA-NC"},
    {8007, 3, "Contacto pulsador seta conmutado"},
    {8008, 2, "Contacto interruptor NA"},
    {8009, 2, "Contacto interruptor NC"},
    {8010, 4, "Contacto interruptor NA-NC"},
    {8011, 3, "Contacto interruptor conmutado"},
    {8012, 2, "Contacto final de carrera NA"},
    {8013, 2, "Contacto final de carrera NC"},
    {8014, 4, "Contacto final de carrera NA-NC"},
    {8015, 3, "Contacto final de carrera conmutado"},
    {9000, 2, "Bobina monoestable"},
    {9001, 3, "Bobina biestable"},
    {9002, 2, "Telerruptor"},
    {9003, 2, "Electroválvula"},
    {9010, 2, "Timbre"},
    {9011, 2, "Zumbador"},
    {9012, 2, "Sirena"},
    {9013, 2, "Bocina"},
    {10040, 0, "Función lógica INV"},
    {10041, 0, "Función lógica EXOR"},
    {10050, 0, "Contacto NA"},
    {10051, 0, "Contacto NC"},
    {10052, 0, "Flanco ascendente"},
    {10053, 0, "Flanco descendente"},
    {10060, 0, "Asignar"},
    {10061, 0, "Set"},
    {10062, 0, "Reset"},
    {10064, 3, "Biestable RS"},
    {10065, 3, "Bivisor Binario"},
    {10070, 0, "Prueba"},
    {10071, 0, "Visualiza"},
    {CT_GRAFCET_INITIAL_STEP, 0, "Etapa 0 GRAFCET"},
    {CT_GRAFCET_STEP, 0, "Etapa GRAFCET"},
    {CT_GRAFCET_LINK, 0, "Línea GRAFCET"},
    {CT_GRAFCET_INPUT_LINK, 0, "Enlace de entrada GRAFCET"},
    {CT_GRAFCET_OUTPUT_LINK, 0, "Enlace de Salida GRAFCET"},
    {CT_GRAFCET_MACRO_STEP, 0, "Macro Etapa GRAFCET"},
    {CT_GRAFCET_AND_BAR, 0, "Y GRAFCET"},
};

// The binary search needs rising codes, so a new row goes in at its sorted place and the named
// GRAFCET codes at the end must stay above 10071. lower_bound gives the first row not below the
// type, hence the equality test: 1008 lands on the row of 1010 and yields null.
const GenericRow* FindGenericRow(int type) {
    const auto* end = std::end(kGenericRows);
    const auto* it = std::lower_bound(std::begin(kGenericRows), end, type,
                                      [](const GenericRow& r, int t) { return r.type < t; });
    return it != end && it->type == type ? it : nullptr;
}

// ---- contacts and gates ----

const char* const kMakePairs[] = {"13-14", "23-24", "33-34", "43-44", "53-54", "63-64", "73-74", "83-84", ".3-.4"};
// Keep this array as long as kMakePairs. ContactGateDialogModel::Open picks one of them in a
// conditional expression inside a range-for, which compiles only while both have the same array
// type.
const char* const kBreakPairs[] = {"11-12", "21-22", "31-32", "41-42", "51-52", "61-62", "71-72", "81-82", ".1-.2"};
// Indexed by the tens of the type code: 10000 is AND, 10010 OR, 10020 NAND and 10030 NOR.
const char* const kGateNames[] = {"AND", "OR", "NAND", "NOR"};

// The last digit plus 2 is the number shown: 10012 gives index 1 and 2 + 2, so "Función lógica OR
// 4". The type must lie in 10000 to 10039, or the index leaves kGateNames; the callers test
// IsResizableGate first.
std::string GateDescription(int type) {
    return std::string("Función lógica ") + kGateNames[(type - 10000) / 10] + " " + std::to_string(type % 10 + 2);
}

// ---- sensors ----

struct SensorFamily {
    // First of six consecutive codes. Offsets 0, 1 and 2 are two wires, PNP and NPN, and 3 to 5
    // repeat them in the lateral form, so 7510 = 7506 + 4 is a lateral capacitive PNP sensor.
    int base;
    const char* kind;  // the description before " 2 hilos" / " 3 hilos PNP" / " 3 hilos NPN"
};
// The six-code ranges must not overlap, as the first match wins.
constexpr SensorFamily kSensorFamilies[] = {
    {7500, "Det. inductivo NA"},  {7506, "Det. capacitivo NA"}, {7512, "Det. magnético NA"},
    {7520, "Det. inductivo NC"},  {7526, "Det. capacitivo NC"}, {7532, "Det. magnético NC"},
    {7553, "Barrera foto. receptor NA"}, {7559, "Barrera foto. receptor NC"},
    {7570, "Presostato NA"},      {7576, "Vacuostato NA"},      {7582, "Presostato NC"},
    {7588, "Vacuostato NC"},
};
// The two emitters sit in the gap between the families based at 7532 and 7553, so they have no
// wiring variants and need their own test wherever a type is decoded.
constexpr int kEmitter = 7551;
constexpr int kEmitterLateral = 7552;

// Null for codes in the gaps, such as 7518, and for both emitters.
const SensorFamily* FindSensorFamily(int type) {
    for (const SensorFamily& f : kSensorFamilies)
        if (type >= f.base && type <= f.base + 5) return &f;
    return nullptr;
}

}  // namespace

// Control characters are refused before the length and encoding check, and out is then left
// untouched. The loop variable must be unsigned: with a signed char the bytes of a letter such as
// ó would be negative, fall below 0x20 and be refused.
std::string CheckComponentText(const std::string& utf8, size_t maxChars, std::string& out) {
    for (unsigned char c : utf8)
        if (c < 0x20 || c == 0x7F) return kMsgBadFileText;
    return CheckFileText(utf8, maxChars, out);
}

// ---- generic fields ------------------------------------------------------------------------------

int ComponentFieldsModel::LabelEditId(int k) { return k == 9 ? 1056 : 1044 + std::clamp(k, 1, 8); }
// Check box ids run without a gap from 1006 to 1014, unlike the edit ids, which jump from 1052 for
// row 8 to 1056 for row 9. Row numbers outside 1 to 9 are clamped.
int ComponentFieldsModel::LabelCheckId(int k) { return 1005 + std::clamp(k, 1, 9); }

void ComponentFieldsModel::ReadBuffer() {
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    // k counts from 0 here, while the control id functions count rows from 1: m_strLabel[0]
    // belongs to LabelEditId(1).
    for (int k = 0; k < 9; ++k) {
        m_strLabel[k] = Shown(*kBufferText[k]);
        m_nLabelVisible[k] = Flag(*kBufferParam[k]);
    }
}

// Fills bytes with the name in slot 0, the function in slot 1 and labels 1 to 9 in slots 2 to 10.
// WriteBuffer reads the same slots, so both orders must change together.
DialogRefusal ComponentFieldsModel::CheckTexts(std::array<std::string, 11>& bytes) const {
    const std::array<std::string, 9>& l = m_strLabel;
    // The list order also decides which of several bad texts is reported first.
    return CheckFields({{&m_strName, kNameChars, 1043},
                        {&m_strFunction, kNameChars, 1044},
                        {&l[0], kLabelChars, LabelEditId(1)},
                        {&l[1], kLabelChars, LabelEditId(2)},
                        {&l[2], kLabelChars, LabelEditId(3)},
                        {&l[3], kLabelChars, LabelEditId(4)},
                        {&l[4], kLabelChars, LabelEditId(5)},
                        {&l[5], kLabelChars, LabelEditId(6)},
                        {&l[6], kLabelChars, LabelEditId(7)},
                        {&l[7], kLabelChars, LabelEditId(8)},
                        {&l[8], kLabelChars, LabelEditId(9)}},
                       bytes.data());
}

// Call it only with the bytes of a CheckTexts that refused nothing; otherwise slots after the bad
// text are still empty and would wipe buffer fields.
void ComponentFieldsModel::WriteBuffer(const std::array<std::string, 11>& bytes) const {
    g_strEditName = bytes[0];
    g_strEditFunction = bytes[1];
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    for (int k = 0; k < 9; ++k) {
        *kBufferText[k] = bytes[2 + k];
        *kBufferParam[k] = Flag(m_nLabelVisible[k]);
    }
}

void ComponentFieldsModel::Open() {
    // Starts with all rows shown. Derived models call this Open first and narrow the rows
    // afterwards; in the other order their choice would be lost.
    m_bRowShown.fill(true);
    ReadBuffer();
}

DialogRefusal ComponentFieldsModel::Confirm() {
    std::array<std::string, 11> bytes;
    // All texts are checked before the first write, so the buffer never ends up half updated.
    if (DialogRefusal r = CheckTexts(bytes)) return r;
    WriteBuffer(bytes);
    return {};
}

std::string GenericDescription(int type) {
    const GenericRow* r = FindGenericRow(type);
    return r ? r->description : "";
}

// A type without a table row gets all nine rows, which differs from a listed type with 0 rows,
// such as 3000, that shows none.
int GenericShownRows(int type) {
    const GenericRow* r = FindGenericRow(type);
    return r ? r->rows : 9;
}

void GenericDialogModel::Open() {
    ComponentFieldsModel::Open();
    m_strDescription = GenericDescription(g_nEditType);
    const int rows = GenericShownRows(g_nEditType);
    // Hides rows without dropping their data: with type 2000 indexes 0 to 3 are shown, yet labels
    // 5 to 9 stay loaded and Confirm writes them back.
    for (int k = 0; k < 9; ++k) m_bRowShown[k] = k < rows;
}

// ---- contacts and gates --------------------------------------------------------------------------

void ContactGateDialogModel::Open() {
    ComponentFieldsModel::Open();
    // Working copy of the type. Choose changes it, and g_nEditType follows only in Confirm.
    m_nType = g_nEditType;
    m_items.clear();
    // Contacts switch two rows back on below; gates keep all label rows hidden.
    m_bRowShown.fill(false);
    if (m_nType == 7000 || m_nType == 7001) {
        m_strDescription = m_nType == 7000 ? "Contacto auxiliar NA" : "Contacto auxiliar NC";
        m_bRowShown[0] = m_bRowShown[1] = true;
        for (const char* p : m_nType == 7000 ? kMakePairs : kBreakPairs) m_items.emplace_back(p);
    } else if (IsResizableGate(m_nType)) {
        m_strDescription = GateDescription(m_nType);
        const char* name = kGateNames[(m_nType - 10000) / 10];
        // The numbers 2 to 5 match the last digits 0 to 3 of the gate codes.
        for (int n = 2; n <= 5; ++n) m_items.push_back(std::string(name) + " " + std::to_string(n));
    } else {
        m_strDescription.clear();
    }
    // Plain byte order: ".3-.4" moves ahead of "13-14", because a dot sorts before the digits.
    std::sort(m_items.begin(), m_items.end());
}

void ContactGateDialogModel::Choose(const std::string& item) {
    // An item not in the list is ignored. The parsing below relies on this, as list items are
    // known to end in one digit for gates and to hold a dash for contacts. For any other type the
    // list is empty and nothing happens.
    if (std::find(m_items.begin(), m_items.end(), item) == m_items.end()) return;
    if (IsResizableGate(m_nType)) {
        const int n = item.back() - '0';
        // Replaces the last digit and keeps the function: choosing "OR 3" with type 10013 gives
        // 10010 + 1 = 10011.
        m_nType = m_nType / 10 * 10 + (n - 2);
        m_strDescription = GateDescription(m_nType);
        return;
    }
    // Splits the pair into the first two labels: "43-44" becomes "43" and "44". The type and the
    // visibility flags stay as they are.
    const size_t dash = item.find('-');
    m_strLabel[0] = item.substr(0, dash);
    m_strLabel[1] = item.substr(dash + 1);
}

DialogRefusal ContactGateDialogModel::Confirm() {
    DialogRefusal r = ComponentFieldsModel::Confirm();
    // The new type is stored only once the texts are accepted, so type and texts reach the buffer
    // together.
    if (!r) g_nEditType = m_nType;
    return r;
}

// ---- sensors -----------------------------------------------------------------------------------------

std::string SensorDescription(int type) {
    // Tested first because no family contains the emitter codes; the lookup below would give an
    // empty text.
    if (type == kEmitter || type == kEmitterLateral) return "Barrera foto. emisor";
    const SensorFamily* f = FindSensorFamily(type);
    if (!f) return "";
    static const char* const kWires[3] = {" 2 hilos", " 3 hilos PNP", " 3 hilos NPN"};
    // The remainder drops the lateral offset, so both forms share one text: 7524 is 7520 + 4, 4 %
    // 3 = 1, and reads "Det. inductivo NC 3 hilos PNP" just like 7521.
    return std::string(f->kind) + kWires[(type - f->base) % 3];
}

void SensorDialogModel::Open() {
    ComponentFieldsModel::Open();
    m_nType = g_nEditType;
    m_strDescription = SensorDescription(m_nType);
    // The flags are rebuilt from the type alone. An emitter or an unknown type leaves the four
    // wiring flags at 0.
    m_bTwoWires = m_bThreeWires = m_bPnp = m_bNpn = 0;
    m_bLateral = 0;
    m_bEmitter = m_nType == kEmitter || m_nType == kEmitterLateral;
    if (m_bEmitter) {
        m_bLateral = m_nType == kEmitterLateral ? 1 : 0;
    } else if (const SensorFamily* f = FindSensorFamily(m_nType)) {
        // Splits the offset into its two parts: 7523 gives v = 3, so lateral is set and 3 % 3 = 0
        // selects two wires.
        const int v = m_nType - f->base;
        m_bLateral = v >= 3 ? 1 : 0;
        switch (v % 3) {
        case 0: m_bTwoWires = 1; break;
        case 1: m_bThreeWires = m_bPnp = 1; break;
        default: m_bThreeWires = m_bNpn = 1; break;
        }
    }
    for (int k = 0; k < 9; ++k) m_bRowShown[k] = k < 3;
    // Two-wire sensors and emitters use two labels, so the third row is hidden again.
    if (m_bTwoWires || m_bEmitter) m_bRowShown[2] = false;
}

// Replaces the first three labels and their visibility, including text the user has typed. Label 3
// is emptied as well as hidden, since Confirm writes hidden rows too.
void SensorDialogModel::ClickTwoWires() {
    m_bTwoWires = 1;
    m_bThreeWires = m_bPnp = m_bNpn = 0;
    m_strLabel[0] = "1";
    m_strLabel[1] = "2";
    m_strLabel[2].clear();
    m_nLabelVisible[0] = m_nLabelVisible[1] = 1;
    m_nLabelVisible[2] = 0;
    m_bRowShown[2] = false;
}

void SensorDialogModel::ClickThreeWires() {
    // Three wires need an output kind for ChosenType to find a code, so PNP is preset. A second
    // click while NPN is set goes back to PNP and to the standard labels.
    m_bThreeWires = m_bPnp = 1;
    m_bTwoWires = m_bNpn = 0;
    m_strLabel[0] = "+";
    m_strLabel[1] = "-";
    m_strLabel[2] = "S";
    m_nLabelVisible[0] = m_nLabelVisible[1] = m_nLabelVisible[2] = 1;
    m_bRowShown[2] = true;
}

// PNP and NPN exclude each other and apply only to three wires. With two wires the click clears
// both again, and with neither wiring set, as for an emitter, it does nothing.
void SensorDialogModel::ClickPnp() {
    if (m_bTwoWires) {
        m_bThreeWires = m_bPnp = m_bNpn = 0;
    } else if (m_bThreeWires) {
        m_bPnp = 1;
        m_bNpn = 0;
    }
}

// Counterpart of ClickPnp with the two output flags swapped; the labels are not touched.
void SensorDialogModel::ClickNpn() {
    if (m_bTwoWires) {
        m_bThreeWires = m_bPnp = m_bNpn = 0;
    } else if (m_bThreeWires) {
        m_bNpn = 1;
        m_bPnp = 0;
    }
}

// A toggle independent of the wiring.
void SensorDialogModel::ClickLateral() { m_bLateral = m_bLateral ? 0 : 1; }

// Reverses the decoding in Open. The family comes from the type that was opened, so the dialog
// cannot change the kind of sensor, only the offset: base 7570 with NPN and lateral gives 7570 + 2
// + 3 = 7575.
int SensorDialogModel::ChosenType() const {
    if (m_bEmitter) return m_bLateral ? kEmitterLateral : kEmitter;
    const SensorFamily* f = FindSensorFamily(m_nType);
    // A type outside the families passes through unchanged.
    if (!f) return m_nType;
    const int lateral = m_bLateral ? 3 : 0;
    if (m_bTwoWires) return f->base + lateral;
    if (m_bThreeWires && m_bPnp) return f->base + 1 + lateral;
    if (m_bThreeWires && m_bNpn) return f->base + 2 + lateral;
    return m_nType;
}

DialogRefusal SensorDialogModel::Confirm() {
    DialogRefusal r = ComponentFieldsModel::Confirm();
    // ChosenType works from the flags, which the base Confirm neither reads nor changes.
    if (!r) g_nEditType = ChosenType();
    return r;
}

// ---- timers ------------------------------------------------------------------------------------------

const char* TimerDialogModel::BaseCode(int base) {
    // Position is the button, content is the stored code, and the two differ: button 0 stores "3"
    // and button 1 stores "0". An index outside 0 to 3 gives an empty text.
    static const char* const kCodes[4] = {"3", "0", "1", "2"};
    return base >= 0 && base < 4 ? kCodes[base] : "";
}

// Reverse of BaseCode by exact text comparison. -1 means that no button is selected.
int TimerDialogModel::BaseOfCode(const std::string& code) {
    for (int b = 0; b < 4; ++b)
        if (code == BaseCode(b)) return b;
    return -1;
}

int TimerDialogModel::BaseButtonId(int group, int base) {
    // Rows are the two time groups, columns the buttons in BaseCode order, so the highest id of
    // each group comes first. A group other than 1 counts as 0, and base is clamped.
    static const int kIds[2][4] = {{1080, 1077, 1078, 1079}, {1131, 1128, 1129, 1130}};
    return kIds[group == 1 ? 1 : 0][std::clamp(base, 0, 3)];
}

void TimerDialogModel::Open() {
    switch (g_nEditType) {
    case 9004: case 10066: m_strDescription = "Temporizador a la conexión"; break;
    case 9005: case 10067: m_strDescription = "Temporizador a la desconexión"; break;
    case 9006: m_strDescription = "Temporizador a la conexión desconexión"; break;
    case 9007: case 10068: m_strDescription = "Temporizador intermitente"; break;
    case 9015: case 10069: m_strDescription = "Temporizador generador de pulsos"; break;
    default: m_strDescription.clear(); break;
    }
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    m_strLabel1 = Shown(g_strEditText1);
    m_strLabel2 = Shown(g_strEditText2);
    m_nLabel1Visible = Flag(g_nEditParam1);
    m_nLabel2Visible = Flag(g_nEditParam2);
    // Each time is a pair of buffer texts, with the base code before the value: texts 3 and 4 for
    // the first time, 5 and 6 for the second.
    m_strTime[0] = Shown(g_strEditText4);
    m_nBase[0] = BaseOfCode(g_strEditText3);
    // m_bPulse is read but not set here, so it must have its value before Open runs. Without it
    // the second time stays empty and has no base.
    m_strTime[1] = m_bPulse ? Shown(g_strEditText6) : std::string();
    m_nBase[1] = m_bPulse ? BaseOfCode(g_strEditText5) : -1;
}

void TimerDialogModel::ClickBase(int group, int base) {
    // Bad indexes are ignored, which keeps m_nBase in range and holding only -1 or 0 to 3.
    if (group < 0 || group > 1 || base < 0 || base > 3) return;
    m_nBase[group] = base;
}

DialogRefusal TimerDialogModel::Confirm() {
    // Slots follow the list below: name, function, two labels, then the first and the second time
    // value.
    std::string b[6];
    if (DialogRefusal r = CheckFields({{&m_strName, kNameChars, 1043},
                                       {&m_strFunction, kNameChars, 1044},
                                       {&m_strLabel1, kLabelChars, 1045},
                                       {&m_strLabel2, kLabelChars, 1046},
                                       {&m_strTime[0], kTimeValueChars, 1076},
                                       {&m_strTime[1], kTimeValueChars, 1132}},
                                      b))
        return r;
    g_strEditName = b[0];
    g_strEditFunction = b[1];
    g_strEditText1 = b[2];
    g_strEditText2 = b[3];
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    g_nEditParam1 = Flag(m_nLabel1Visible);
    g_nEditParam2 = Flag(m_nLabel2Visible);
    g_strEditText4 = b[4];
    // With no base selected the stored code is kept, so an unrecognised code survives a confirm.
    if (m_nBase[0] >= 0) g_strEditText3 = BaseCode(m_nBase[0]);
    // Without m_bPulse texts 5 and 6 are not shown in this dialog, so they are left as they were.
    if (m_bPulse) {
        g_strEditText6 = b[5];
        if (m_nBase[1] >= 0) g_strEditText5 = BaseCode(m_nBase[1]);
    }
    return {};
}

// ---- pilot lights --------------------------------------------------------------------------------

int PilotLightDialogModel::ColourButtonId(int colour) {
    // The fifth colour lies outside the run of the other four ids, so the id cannot be computed
    // from the index.
    static const int kIds[5] = {1072, 1073, 1074, 1075, 1004};
    return kIds[std::clamp(colour, 0, 4)];
}
int PilotLightDialogModel::LabelEditId(int k) {
    // Leaves out 1047, the id that the generic form gives to its third label, because text 3 is
    // the colour here and not a label.
    static const int kIds[8] = {1045, 1046, 1048, 1049, 1050, 1051, 1052, 1056};
    return kIds[std::clamp(k, 1, 8) - 1];
}
int PilotLightDialogModel::LabelCheckId(int k) {
    // Leaves out 1008 for the same reason.
    static const int kIds[8] = {1006, 1007, 1009, 1010, 1011, 1012, 1013, 1014};
    return kIds[std::clamp(k, 1, 8) - 1];
}

namespace {
// Buffer fields of pilot-light label k = 1..8: texts 1, 2, 4..9 (text 3 holds the colour).
int PilotBufferIndex(int k) { return k <= 2 ? k - 1 : k; }
}  // namespace

void PilotLightDialogModel::Open() {
    // Types that set no other number keep 8 rows: 10073 and types without a description.
    int rows = 8;  // label rows whose check box shows
    switch (g_nEditType) {
    case 8023: m_strDescription = "Botón pulsador"; rows = 0; break;
    case 9008: m_strDescription = "Señalización óptica"; rows = 2; break;
    case 9009: m_strDescription = "Señalización óptica intermitente"; rows = 2; break;
    case 10072: m_strDescription = "Display BCD"; rows = 4; break;
    case 10073: m_strDescription = "Display 7 segmentos"; break;
    default: m_strDescription.clear(); break;
    }
    for (int k = 0; k < 8; ++k) m_bRowShown[k] = k < rows;
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    // From label 3 on the buffer index is one ahead of the member index: k = 3 fills m_strLabel[2]
    // from buffer index 3, which is text 4.
    for (int k = 1; k <= 8; ++k) {
        m_strLabel[k - 1] = Shown(*kBufferText[PilotBufferIndex(k)]);
        m_nLabelVisible[k - 1] = Flag(*kBufferParam[PilotBufferIndex(k)]);
    }
    // Stays -1 when text 3 is anything but exactly "0" to "4".
    m_nColour = -1;
    for (int c = 0; c < 5; ++c)
        if (g_strEditText3 == std::to_string(c)) m_nColour = c;
}

void PilotLightDialogModel::ClickColour(int colour) {
    if (colour >= 0 && colour <= 4) m_nColour = colour;
}

DialogRefusal PilotLightDialogModel::Confirm() {
    // Slots 0 and 1 take name and function, and label k lands in slot 1 + k, so label 8 is b[9].
    std::string b[10];
    const auto& l = m_strLabel;
    if (DialogRefusal r = CheckFields({{&m_strName, kNameChars, 1043},
                                       {&m_strFunction, kNameChars, 1044},
                                       {&l[0], kLabelChars, LabelEditId(1)},
                                       {&l[1], kLabelChars, LabelEditId(2)},
                                       {&l[2], kLabelChars, LabelEditId(3)},
                                       {&l[3], kLabelChars, LabelEditId(4)},
                                       {&l[4], kLabelChars, LabelEditId(5)},
                                       {&l[5], kLabelChars, LabelEditId(6)},
                                       {&l[6], kLabelChars, LabelEditId(7)},
                                       {&l[7], kLabelChars, LabelEditId(8)}},
                                      b))
        return r;
    g_strEditName = b[0];
    g_strEditFunction = b[1];
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    // Writes through the same index mapping as Open. The parameter at index 2 is therefore skipped
    // and keeps its value.
    for (int k = 1; k <= 8; ++k) {
        *kBufferText[PilotBufferIndex(k)] = b[1 + k];
        *kBufferParam[PilotBufferIndex(k)] = Flag(m_nLabelVisible[k - 1]);
    }
    // With no colour chosen text 3 is left alone, so an unknown value is not overwritten.
    if (m_nColour >= 0) g_strEditText3 = std::to_string(m_nColour);
    return {};
}

// ---- counters -----------------------------------------------------------------------------------

int CounterDialogModel::LabelEditId(int k) { return 1044 + std::clamp(k, 1, 5); }
// Ids 1006 to 1010, with k clamped to 1 to 5.
int CounterDialogModel::LabelCheckId(int k) { return 1005 + std::clamp(k, 1, 5); }

void CounterDialogModel::Open() {
    switch (g_nEditType) {
    case 10063: m_strDescription = "Contador de pulsos"; break;
    case 10075: m_strDescription = "Contador ascendente-descendente"; break;
    default: m_strDescription.clear(); break;
    }
    // The fifth label is kept in text 7 and parameter 7, since texts 5 and 6 hold the two limits.
    m_bFifthLabel = g_nEditType == 9016;
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    for (int k = 0; k < 4; ++k) {
        m_strLabel[k] = Shown(*kBufferText[k]);
        m_nLabelVisible[k] = Flag(*kBufferParam[k]);
    }
    // For other types the member is emptied, so the check in Confirm sees no leftover text of an
    // earlier component.
    m_strLabel[4] = m_bFifthLabel ? Shown(g_strEditText7) : std::string();
    m_nLabelVisible[4] = m_bFifthLabel ? Flag(g_nEditParam7) : 0;
    m_strLimit1 = Shown(g_strEditText5);
    m_strLimit2 = Shown(g_strEditText6);
}

DialogRefusal CounterDialogModel::Confirm() {
    // Slots 2 to 6 are the five labels, 7 and 8 the limits. The fifth label is always checked but
    // not always written.
    std::string b[9];
    const auto& l = m_strLabel;
    if (DialogRefusal r = CheckFields({{&m_strName, kNameChars, 1043},
                                       {&m_strFunction, kNameChars, 1044},
                                       {&l[0], kLabelChars, LabelEditId(1)},
                                       {&l[1], kLabelChars, LabelEditId(2)},
                                       {&l[2], kLabelChars, LabelEditId(3)},
                                       {&l[3], kLabelChars, LabelEditId(4)},
                                       {&l[4], kLabelChars, LabelEditId(5)},
                                       {&m_strLimit1, kLimitChars, 1112},
                                       {&m_strLimit2, kLimitChars, 1113}},
                                      b))
        return r;
    g_strEditName = b[0];
    g_strEditFunction = b[1];
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    for (int k = 0; k < 4; ++k) {
        *kBufferText[k] = b[2 + k];
        *kBufferParam[k] = Flag(m_nLabelVisible[k]);
    }
    // Types without the fifth label keep whatever text 7 and parameter 7 hold.
    if (m_bFifthLabel) {
        g_strEditText7 = b[6];
        g_nEditParam7 = Flag(m_nLabelVisible[4]);
    }
    g_strEditText5 = b[7];
    g_strEditText6 = b[8];
    return {};
}

// ---- time switch ----------------------------------------------------------------------------------

namespace {
// Day flags are stored as the character codes of '1' and '0' in integer parameters, unlike the 0
// or 1 of the visibility flags.
constexpr int kDayEnabled = 49;   // '1'
constexpr int kDayDisabled = 48;  // '0'
}  // namespace

int TimeSwitchDialogModel::FieldId(Field f) {
    // Same field order as kMessages in CheckTimeField; the ids themselves do not rise with it.
    static const int kIds[4] = {1113, 1048, 1115, 1049};
    return kIds[std::clamp(static_cast<int>(f), 0, 3)];
}

void TimeSwitchDialogModel::Open() {
    m_strDescription = "Interruptor horario";
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_strLabel1 = Shown(g_strEditText1);
    m_strLabel2 = Shown(g_strEditText2);
    // Texts 3 to 5 describe switching on (hour, minute, inactive flag) and texts 6 to 8 switching
    // off in the same order.
    m_strTime[OnHour] = Shown(g_strEditText3);
    m_strTime[OnMinute] = Shown(g_strEditText4);
    m_strTime[OffHour] = Shown(g_strEditText6);
    m_strTime[OffMinute] = Shown(g_strEditText7);
    // Only the exact text "1" means inactive; any other content counts as active.
    m_bOnInactive = g_strEditText5 == "1" ? 1 : 0;
    m_bOffInactive = g_strEditText8 == "1" ? 1 : 0;
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    m_nLabel1Visible = Flag(g_nEditParam1);
    m_nLabel2Visible = Flag(g_nEditParam2);
    // Days use parameter indexes 2 to 8. Flag would not do here, because a disabled day is stored
    // as 48, which is not 0 and would show as set.
    for (int d = 0; d < 7; ++d) m_bDay[d] = *kBufferParam[2 + d] == kDayEnabled ? 1 : 0;
}

// Reads the number at the start of the text and ignores what follows: "7h" counts as 7, and a text
// without digits counts as 0 and passes. An accepted text is left as typed.
std::string TimeSwitchDialogModel::CheckTimeField(Field f) {
    const int i = std::clamp(static_cast<int>(f), 0, 3);
    // The leading integer of the text: an optional sign and the digits after it.
    const std::string& s = m_strTime[i];
    size_t p = 0;
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
    long value = 0;
    // The cap keeps a long row of digits from overflowing, and 1000000 is still far above both
    // limits, so such a text is refused.
    for (; p < s.size() && s[p] >= '0' && s[p] <= '9'; ++p) value = std::min(value * 10 + (s[p] - '0'), 1000000L);
    if (negative) value = -value;
    const int limit = (f == OnHour || f == OffHour) ? 23 : 59;
    // An empty result means accepted. An hour of 24 or a minus sign before a nonzero number is
    // refused, while 59 passes for minutes.
    if (value >= 0 && value <= limit) return {};
    // These texts are in the Windows-1252 code page, where \xF3 is ó; the n after it is no hex
    // digit and so ends the escape.
    static const char* const kMessages[4] = {
        "La hora de conexi\xF3n no es correcta (0-23)", "El minuto de conexi\xF3n no es correcto (0-59)",
        "La hora de desconexi\xF3n no es correcta (0-23)", "El minuto de desconexi\xF3n no es correcto (0-59)"};
    // A refused field is reset to "0", so unlike the text checks this one changes the model.
    m_strTime[i] = "0";
    return kMessages[i];
}

// Tests only the form and length of the texts; the hour and minute ranges are the separate job of
// CheckTimeField.
DialogRefusal TimeSwitchDialogModel::Confirm() {
    std::string b[8];
    if (DialogRefusal r = CheckFields({{&m_strName, kNameChars, 1043},
                                       {&m_strFunction, kNameChars, 1044},
                                       {&m_strLabel1, kLabelChars, 1045},
                                       {&m_strLabel2, kLabelChars, 1046},
                                       {&m_strTime[OnHour], kClockChars, FieldId(OnHour)},
                                       {&m_strTime[OnMinute], kClockChars, FieldId(OnMinute)},
                                       {&m_strTime[OffHour], kClockChars, FieldId(OffHour)},
                                       {&m_strTime[OffMinute], kClockChars, FieldId(OffMinute)}},
                                      b))
        return r;
    g_strEditName = b[0];
    g_strEditFunction = b[1];
    g_strEditText1 = b[2];
    g_strEditText2 = b[3];
    g_strEditText3 = b[4];
    g_strEditText4 = b[5];
    // The slots skip no number but the buffer does: text 5 lies between the two times and is
    // written from its flag below.
    g_strEditText6 = b[6];
    g_strEditText7 = b[7];
    g_strEditText5 = m_bOnInactive ? "1" : "0";
    g_strEditText8 = m_bOffInactive ? "1" : "0";
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    g_nEditParam1 = Flag(m_nLabel1Visible);
    g_nEditParam2 = Flag(m_nLabel2Visible);
    // Writes 49 or 48, never 1 or 0, because Open recognises an enabled day only by 49.
    for (int d = 0; d < 7; ++d) *kBufferParam[2 + d] = m_bDay[d] ? kDayEnabled : kDayDisabled;
    return {};
}
