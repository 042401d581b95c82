// The PLC link: connect at Simulate, exchange in the evaluation passes, close at Stop.
// Each link has its own socket and connection, so a LOGO! and an S7-1200 work side by side.
#include "families/plc/plc_link.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/simulation.h"
#include "families/logo/logo.h"
#include "families/plc/plc_exchange.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/s7/s7_client.h"
#include "platform/s7/s7_frames.h"
#include "platform/program_state.h"

namespace {

constexpr int kTypeLogo = 10202;
constexpr int kTypeS7 = 10203;
constexpr int kTypeCpu = 10206;

// What the connect hands the client: the name and codes of the interface, and per link the
// rack, slot and the wait for each answer.
constexpr const char* kInterfaceName = "IF1";
constexpr int kLocalMpi = 0;
constexpr int kSpeed = 2;
constexpr int kLogoRack = 1, kLogoSlot = 0, kLogoTimeoutUs = 5000000;
constexpr int kS7Rack = 0, kS7Slot = 1, kS7TimeoutUs = 50000;
// The address field holds at most this many characters.
constexpr std::size_t kAddressMax = 19;
// Bytes of each area a link moves.
constexpr int kLogoBytes = 3;
constexpr int kS7Bytes = 8;
constexpr int kS7ReadChunk = 4;

struct Link {
    int fd = 0;
    std::unique_ptr<s7::daveInterface> di;
    std::unique_ptr<s7::daveConnection> dc;
};

Link& LogoLink() {
    static Link link;
    return link;
}
Link& S7Link() {
    static Link link;
    return link;
}

int g_nPort = s7::kIsoTcpPort;
bool g_bLoopbackOnly = false;
int g_nAnswerTimeoutUs = 0;  // 0: each link's own
ZV_PROGRAM_STATE(g_nPort, g_bLoopbackOnly, g_nAnswerTimeoutUs);

int AnswerTimeout(int linkUs) { return g_nAnswerTimeoutUs > 0 ? g_nAnswerTimeoutUs : linkUs; }

void Close(Link& link) {
    link.dc.reset();
    link.di.reset();
    if (link.fd != 0) s7::closeSocket(link.fd);
    link.fd = 0;
}

void SetPane(CZentorvikView& v, int pane, const char* text) {
    if (v.m_pStatusBar) v.m_pStatusBar->SetPaneText(pane, text);
}

bool ValidSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

// The address of a module, or false when it is no address (too long, not four decimal
// numbers): such a text is never handed on.
bool AddressOf(const CZentorvikView& v, int slot, std::string& out) {
    if (!ValidSlot(slot)) return false;
    const std::string& text = v.m_strContent[slot];
    std::array<std::uint8_t, 4> ip{};
    if (text.size() > kAddressMax || !s7::ParseAddress(text, ip)) return false;
    if (g_bLoopbackOnly && ip[0] != 127) return false;
    out = text;
    return true;
}

// One connect attempt; on failure the attempt's socket is closed. `timedOut` tells whether
// the controller never answered (TCP or handshake).
bool Attempt(Link& link, const std::string& address, int rack, int slot, int timeoutUs, bool& timedOut) {
    Close(link);
    timedOut = false;
    const int fd = s7::openSocket(g_nPort, address.c_str());
    if (fd == 0) {
        timedOut = s7::LastOpenResult() == s7::kTimeout;
        return false;
    }
    link.fd = fd;
    link.di = s7::daveNewInterface({fd, fd}, kInterfaceName, kLocalMpi, s7::kProtocolIsoTcp, kSpeed);
    s7::daveSetTimeout(link.di.get(), AnswerTimeout(timeoutUs));
    link.dc = s7::daveNewConnection(link.di.get(), 0, rack, slot);
    const int r = s7::daveConnectPLC(link.dc.get());
    if (r == s7::kOk) return true;
    timedOut = r == s7::kTimeout;
    Close(link);
    return false;
}

void Unpack(int byte, int* bits) {
    for (int k = 0; k < 8; ++k) bits[k] = (byte >> k) & 1;
}

int Pack(const int* bits) {
    int byte = 0;
    for (int k = 0; k < 8; ++k)
        if (bits[k] == 1) byte |= 1 << k;
    return byte;
}

// Reads `count` bytes from start 0 in reads of `chunk` bytes into the image bytes; only the
// first read is examined. Then the bits are unpacked from the bytes, read or not.
bool ReadArea(s7::daveConnection* dc, int area, int count, int chunk, int* bytes, int (*bits)[8]) {
    bool ok = true;
    for (int start = 0; start < count; start += chunk) {
        const int r = s7::daveReadBytes(dc, area, 0, start, chunk, nullptr);
        if (r == s7::kOk) {
            for (int b = start; b < start + chunk; ++b) bytes[b] = s7::daveGetU8(dc);
        } else if (start == 0) {
            ok = false;
        }
    }
    for (int b = 0; b < count; ++b) Unpack(bytes[b], bits[b]);
    return ok;
}

// Packs the bits into the image bytes, then writes bytes 0..count-1 one by one; every write
// is examined, and all of them are sent. Nothing past the image is ever written.
bool WriteArea(s7::daveConnection* dc, int area, int count, int* bytes, int (*bits)[8]) {
    for (int b = 0; b < count; ++b) bytes[b] = Pack(bits[b]);
    bool ok = true;
    for (int b = 0; b < count; ++b) {
        const std::uint8_t value = static_cast<std::uint8_t>(bytes[b] & 0xFF);
        if (s7::daveWriteBytes(dc, area, 0, b, 1, &value) != s7::kOk) ok = false;
    }
    return ok;
}

// Moves the image in the directions of slot `slot`: first area with the input image,
// second with the output image. False when an examined transfer failed, or when any
// transfer left the connection broken (a later read that timed out): such a connection
// answers nothing more, so it is not kept open until the next exchange.
bool Exchange(CZentorvikView& v, int slot, s7::daveConnection* dc, int firstArea, int count, int readChunk) {
    bool ok = true;
    const int first = v.m_nParam7[slot];
    const int second = v.m_nParam8[slot];
    if (first == 0) ok &= ReadArea(dc, firstArea, count, readChunk, g_nInByte, g_nInBit);
    if (first == 1) ok &= WriteArea(dc, firstArea, count, g_nInByte, g_nInBit);
    if (second == 0) ok &= ReadArea(dc, s7::kAreaOutputs, count, readChunk, g_nOutByte, g_nOutBit);
    if (second == 1) ok &= WriteArea(dc, s7::kAreaOutputs, count, g_nOutByte, g_nOutBit);
    return ok && !s7::IsBroken(dc);
}

// The calling slot, when it is a module whose own setting asks for this link.
int CallingModule(const CZentorvikView& v, PlcLinkKind kind) {
    const int slot = v.m_nCur;
    if (!ValidSlot(slot) || !v.IsLive(slot)) return -1;
    return RequestedPlcLink(v.m_nType[slot], v.m_nLineSize[slot]) == kind ? slot : -1;
}

// The link as the PLC modules' exchange seam.
class LinkExchange final : public PlcExchange {
public:
    void ExchangeLogo(CZentorvikView& view) override { ExchangeLogoIo(view); }
    void ExchangeS7(CZentorvikView& view) override { ExchangeS71200Io(view); }
};

}  // namespace

PlcLinkKind RequestedPlcLink(int type, int lineSize) {
    if ((type == kTypeLogo || type == kTypeCpu) && lineSize == 1) return PlcLinkKind::Logo;
    if ((type == kTypeS7 && lineSize == 1) || (type == kTypeCpu && lineSize == 2)) return PlcLinkKind::S7;
    return PlcLinkKind::None;
}

void ConnectLogo(CZentorvikView& v) {
    Link& link = LogoLink();
    Close(link);
    std::string address;
    bool timedOut = false;
    if (AddressOf(v, g_nLogoModuleSlot, address) &&
        Attempt(link, address, kLogoRack, kLogoSlot, kLogoTimeoutUs, timedOut)) {
        SetPane(v, 1, kPlcTextLogoUp);
        return;
    }
    SetPane(v, 1, kPlcTextLogoDown);
    SetPane(v, 0, kPlcTextError);
    g_bLogoLinkOk = 0;
}

void ConnectS71200(CZentorvikView& v) {
    Link& link = S7Link();
    Close(link);
    std::string address;
    if (AddressOf(v, g_nS7ModuleSlot, address)) {
        // A second attempt only after a refusal: a controller that did not answer in time is
        // not waited for twice.
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool timedOut = false;
            if (Attempt(link, address, kS7Rack, kS7Slot, kS7TimeoutUs, timedOut)) {
                SetPane(v, 1, v.m_nType[g_nS7ModuleSlot] == kTypeCpu ? kPlcTextCpuUp : kPlcTextS7Up);
                return;
            }
            if (timedOut) break;
        }
    }
    SetPane(v, 1, kPlcTextS7Down);
    SetPane(v, 0, kPlcTextError);
    g_bS7LinkOk = 0;
}

void ExchangeLogoIo(CZentorvikView& v) {
    // A paint while the view waits for the next Step talks to no controller.
    if (g_bLogoLinkOk != 1 || !SimulationMovesOn(v)) return;
    const int slot = CallingModule(v, PlcLinkKind::Logo);
    if (slot < 0) return;
    Link& link = LogoLink();
    if (link.dc && Exchange(v, slot, link.dc.get(), s7::kAreaDataBlocks, kLogoBytes, kLogoBytes)) return;
    g_bLogoLinkOk = 0;
    Close(link);
    SetPane(v, 1, kPlcTextLogoDown);
    SetPane(v, 0, kPlcTextError);
}

void ExchangeS71200Io(CZentorvikView& v) {
    if (g_bS7LinkOk != 1 || !SimulationMovesOn(v)) return;
    const int slot = CallingModule(v, PlcLinkKind::S7);
    if (slot < 0) return;
    Link& link = S7Link();
    if (link.dc && Exchange(v, slot, link.dc.get(), s7::kAreaInputs, kS7Bytes, kS7ReadChunk)) return;
    g_bS7LinkOk = 0;
    Close(link);
    SetPane(v, 1, kPlcTextS7Down);
    SetPane(v, 0, kPlcTextError);
}

void ClosePlcLinks() {
    Close(LogoLink());
    Close(S7Link());
}

bool PlcLinkOpen(PlcLinkKind kind) {
    const Link& link = kind == PlcLinkKind::Logo ? LogoLink() : S7Link();
    return kind != PlcLinkKind::None && link.dc && link.dc->connected && !link.dc->broken;
}

void SetPlcLinkPort(int port) { g_nPort = port; }
int PlcLinkPort() { return g_nPort; }
void SetPlcLinkLoopbackOnly(bool only) { g_bLoopbackOnly = only; }
void SetPlcLinkAnswerTimeout(int microseconds) { g_nAnswerTimeoutUs = microseconds > 0 ? microseconds : 0; }

void RegisterPlcLink() {
    static bool registered = false;
    ZV_PROGRAM_STATE(registered);
    if (registered) return;
    registered = true;
    // The modules call the exchange through their seams; an exchange installed before the
    // families were registered (a test's fake) keeps its place.
    static LinkExchange exchange;
    if (PlcExchange* earlier = SetPlcExchange(&exchange)) SetPlcExchange(earlier);
    logo::SetLinkExchange(ExchangeLogoIo);
    SimulationHooks& hooks = GetSimulationHooks();
    // The reset sweep: a module that asks for a link takes it; a later slot overrides.
    hooks.resetSlot.push_back([](CZentorvikView& v, int i) {
        switch (RequestedPlcLink(v.m_nType[i], v.m_nLineSize[i])) {
        case PlcLinkKind::Logo:
            g_bLogoLinkOk = 1;
            g_nLogoModuleSlot = i;
            break;
        case PlcLinkKind::S7:
            g_bS7LinkOk = 1;
            g_nS7ModuleSlot = i;
            break;
        case PlcLinkKind::None:
            break;
        }
    });
    // After the sweep: connect what was asked for; a link nobody asks for any more closes.
    hooks.afterReset.push_back([](CZentorvikView& v) {
        if (g_bLogoLinkOk == 1)
            ConnectLogo(v);
        else
            Close(LogoLink());
        if (g_bS7LinkOk == 1)
            ConnectS71200(v);
        else
            Close(S7Link());
    });
    hooks.onStop.push_back([](CZentorvikView&) { ClosePlcLinks(); });
    hooks.onFaultStop.push_back([](CZentorvikView&) { ClosePlcLinks(); });
}
