// The PLC link: a module on the sheet standing for a real LOGO! or S7-1200 controller.
//
// Simulate chooses the links from the modules' settings (the last asking module in slot
// order gives the address) and connects them; while the simulation runs, the module
// families call the exchange in every evaluation pass, which moves bytes between the
// controller and the I/O image (g_nInByte / g_nInBit, g_nOutByte / g_nOutBit); Stop closes
// both links. Resuming a paused simulation keeps them.
//
// Which module asks for which link (m_nLineSize of the slot):
//   LOGO! module 10202, 1 -> LOGO! link      S7-1200 module 10203, 1 -> S7-1200 link
//   PLC CPU 10206,      1 -> LOGO! link      PLC CPU 10206,       2 -> S7-1200 link
//
// What the module families call, in every evaluation pass, while m_bSimulating is 1 and the
// link's flag (g_bLogoLinkOk, g_bS7LinkOk) is 1, with m_nCur = the module's slot:
//   LOGO! module, PLC CPU:  ExchangeLogoIo(view)
//   S7-1200 module:         ExchangeS71200Io(view)   (a CPU set to 2 is served here too)
// The exchange takes the directions from the module's m_nParam7 (first area) and m_nParam8
// (second area): 0 reads the controller into the image, 1 writes the image to the
// controller, anything else moves nothing. A module whose own setting asks for no link (or
// for the other one) moves nothing either. A failed exchange (the first read of an area,
// any write, or any transfer that breaks the connection) clears the link's flag and closes
// the link's socket at the end of that exchange, for the rest of the run, with
// "Sin conexión ..." in status pane 1 and "Error comunicación" in pane 0.
//
//   link     first area (m_nParam7)      second area (m_nParam8)    bytes
//   LOGO!    0x84 data block 0 <-> In    0x82 outputs <-> Out       0..2
//   S7-1200  0x81 inputs <-> In          0x82 outputs <-> Out       0..7
#pragma once

class CZentorvikView;

// Adds the link's Simulate and Stop steps to the engine's hooks (once; later calls do
// nothing). Listed in RegisterAllFamilies.
void RegisterPlcLink();

enum class PlcLinkKind { None, Logo, S7 };
// The link a module of this type and setting asks for.
PlcLinkKind RequestedPlcLink(int type, int lineSize);

// Connects the LOGO! link to the address of slot g_nLogoModuleSlot, or the S7-1200 link to
// that of g_nS7ModuleSlot (Simulate calls them when the flags ask), each closing its own
// earlier link first. On failure the flag goes to 0 with the failure texts in the status bar.
void ConnectLogo(CZentorvikView& v);
void ConnectS71200(CZentorvikView& v);

// One exchange in the directions of slot v.m_nCur (see above).
void ExchangeLogoIo(CZentorvikView& v);
void ExchangeS71200Io(CZentorvikView& v);

// Closes both links (Stop).
void ClosePlcLinks();

// Whether a link holds an open connection.
bool PlcLinkOpen(PlcLinkKind kind);

// The TCP port the links connect to: 102. Tests and the probe point it at a local peer.
void SetPlcLinkPort(int port);
int PlcLinkPort();
// The most each link waits for an answer, in microseconds: 5 s on the LOGO! link, 50 ms on
// the S7-1200 link. Tests on a busy machine and the probe lengthen them; 0 restores both.
void SetPlcLinkAnswerTimeout(int microseconds);
// While set, the links refuse every address outside 127.0.0.0/8 as they refuse a malformed
// one: the test programs and the probe set it, so that no sheet of theirs reaches a network.
void SetPlcLinkLoopbackOnly(bool only);

// Status texts (Windows-1252).
inline constexpr const char* kPlcTextLogoUp = "Conexi\xF3n LOGO";
inline constexpr const char* kPlcTextS7Up = "Conexi\xF3n S7-1200";
inline constexpr const char* kPlcTextCpuUp = "Conexi\xF3n PLC";
inline constexpr const char* kPlcTextLogoDown = "Sin conexi\xF3n LOGO";
inline constexpr const char* kPlcTextS7Down = "Sin conexi\xF3n S7-1200";
inline constexpr const char* kPlcTextError = "Error comunicaci\xF3n";
