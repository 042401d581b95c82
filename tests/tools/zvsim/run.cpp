// zvsim run and zvsim bench: a schematic simulated headless, tick by tick.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "families/io_exchange/record.h"
#include "families/plc/plc_link.h"
#include "model/globals.h"
#include "platform/cp1252.h"
#include "platform/null_dc.h"
#include "platform/services.h"
#include "probe_view.h"
#include "zvsim.h"

namespace zvsim {

namespace {

constexpr int kDefaultPlcPort = 102;

// Whether the view has pointer handlers of its own (not only the window client's empty ones).
constexpr bool kViewHasPointerHandlers =
    std::is_same_v<decltype(&CZentorvikView::OnLButtonDown), void (CZentorvikView::*)(unsigned, CPoint)> &&
    std::is_same_v<decltype(&CZentorvikView::OnLButtonUp), void (CZentorvikView::*)(unsigned, CPoint)>;

// "NAME@T": a device designation and the tick before which it is operated.
struct Operation {
    // Kept in this encoding because the view stores its names in it; Dump converts them the other
    // way.
    std::string name;  // Windows-1252
    // Counted from 1 like the loop in RunRun; the parser refuses anything lower.
    int tick = 0;
    bool press = true;
};

Operation ParseOperation(const std::string& text, bool press) {
    // The last '@' separates, so a designation may contain one itself: "A@B@4" is the name "A@B"
    // at tick 4.
    const size_t at = text.rfind('@');
    int tick = 0;
    // The test for a missing '@' comes first, because at + 1 would otherwise wrap to 0 and the
    // whole text would be parsed as the tick. A position of 0 means an empty name.
    if (at == std::string::npos || at == 0 || !ParseInt(std::string_view(text).substr(at + 1), tick) || tick < 1)
        throw UsageError("expected NAME@T with a tick T of 1 or more, got \"" + text + "\"");
    std::string name;
    if (!cp1252::FromUtf8(text.substr(0, at), name)) throw UsageError("designation not in Windows-1252: \"" + text + "\"");
    return {name, tick, press};
}

// The client point that the pointer handlers turn back into the middle of slot i's hit box
// (the box narrowed by 3 units on the left and 1 on the other sides).
CPoint PointOnSlot(const CZentorvikView& v, int i, double zoom) {
    // With m_nX 100 and a box from -10 to 10 this gives 100 + (-7 + 9) / 2 = 101.
    const double mx = v.m_nX[i] + (v.m_nBoxX1[i] + 3 + v.m_nBoxX2[i] - 1) / 2.0;
    const double my = v.m_nY[i] + (v.m_nBoxY1[i] + 1 + v.m_nBoxY2[i] - 1) / 2.0;
    const CPoint scroll = v.Window() ? v.Window()->GetScrollPosition() : CPoint{};
    // Rounding up gives the smallest whole pixel that does not fall below the model unit when
    // divided by the zoom: unit 101 at zoom 1.5 is 151.5 and becomes 152, which divides back to
    // 101.3, while 151 would give 100.7. The scroll offset is taken off last, because client
    // points count from the visible corner.
    return {static_cast<int>(std::ceil(std::floor(mx) * zoom)) - scroll.x,
            static_cast<int>(std::ceil(std::floor(my) * zoom)) - scroll.y};
}

// "IN/OUT[/WORDS]@T": a record of the other program put on the clipboard before tick T.
struct PartnerRecord {
    std::string text;
    int tick = 0;
};

PartnerRecord ParsePartner(const std::string& text) {
    const size_t at = text.rfind('@');
    int tick = 0;
    // An empty text before the '@' needs no test here; it has no '/' and is refused below.
    if (at == std::string::npos || !ParseInt(std::string_view(text).substr(at + 1), tick) || tick < 1)
        throw UsageError("expected IN/OUT[/WORDS]@T with a tick T of 1 or more, got \"" + text + "\"");
    const std::string lists = text.substr(0, at);
    const size_t s1 = lists.find('/');
    if (s1 == std::string::npos) throw UsageError("expected IN/OUT[/WORDS]@T, got \"" + text + "\"");
    // Without a second slash the words are left out and stay 0.
    const size_t s2 = lists.find('/', s1 + 1);
    const std::vector<int> in = ParseIntList(lists.substr(0, s1), 8, 255, "--partner");
    const std::vector<int> out =
        ParseIntList(lists.substr(s1 + 1, s2 == std::string::npos ? std::string::npos : s2 - s1 - 1), 8, 255, "--partner");
    // Every output word takes two entries, of which only the first is filled: the third value of
    // the list goes to words[4]. The odd entries stay 0.
    int inBytes[8], outBytes[8], words[32] = {};
    for (int k = 0; k < 8; ++k) {
        inBytes[k] = in[static_cast<size_t>(k)];
        outBytes[k] = out[static_cast<size_t>(k)];
    }
    if (s2 != std::string::npos) {
        const std::vector<int> w = ParseIntList(lists.substr(s2 + 1), 16, 99999, "--partner");
        for (int j = 0; j < 16; ++j) words[2 * j] = w[static_cast<size_t>(j)];
    }
    // The writer mark 1 names the other program as the source; a record with another mark is
    // refused on reading.
    return {ioxchg::FormatIoRecord(inBytes, outBytes, words, 1), tick};
}

// "HH:MM/W": the local time and the weekday (0 = Sunday) the time switches read.
ClockTime ParseClock(const std::string& text) {
    const size_t colon = text.find(':'), slash = text.find('/');
    ClockTime t;
    const std::string_view v(text);
    // The order of the tests matters: the positions must be known to exist, with the slash behind
    // the colon, before the length of the minutes is computed, or the subtraction would wrap. In
    // "08:30/1" the colon is at 2 and the slash at 5, which leaves two characters for the minutes.
    if (colon == std::string::npos || slash == std::string::npos || slash < colon ||
        !ParseInt(v.substr(0, colon), t.hour) || !ParseInt(v.substr(colon + 1, slash - colon - 1), t.minute) ||
        !ParseInt(v.substr(slash + 1), t.weekday) || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 ||
        t.weekday < 0 || t.weekday > 6)
        throw UsageError("--clock: expected HH:MM/W (hour 0..23, minute 0..59, weekday 0..6), got \"" + text + "\"");
    return t;
}

void DumpIo() {
    std::printf("in=%s\nout=%s\nwords=%s\n", JoinInts(g_nInByte, 8, 1).c_str(), JoinInts(g_nOutByte, 8, 1).c_str(),
                JoinInts(g_nXchgOutWord, 16, 2).c_str());
    // Both images have the same type, so one loop serves them and the address decides the label.
    for (const auto* image : {&g_nInBit, &g_nOutBit}) {
        std::string rows;
        for (int b = 0; b < 8; ++b) {
            if (b > 0) rows += ',';
            // Bit 0 comes first, the reverse of usual binary notation: a byte with only bit 0 set
            // prints as 10000000.
            for (int k = 0; k < 8; ++k) rows += std::to_string((*image)[b][k]);
        }
        std::printf("%s=%s\n", image == &g_nInBit ? "inbits" : "outbits", rows.c_str());
    }
    std::string clip;
    // A clipboard without text still gives its line, with nothing after the equals sign.
    if (!services::Clipboard().GetText(clip)) clip.clear();
    std::printf("clipboard=%s\n", clip.c_str());
}

void Operate(ProbeView& p, const Operation& op) {
    // Looked up when the tick comes, not while parsing, so a wrong name ends the run only at that
    // tick, after the earlier ones have been simulated.
    const int slot = p.view.FindByName(op.name);
    if (slot < 0) throw std::runtime_error("no live slot named \"" + cp1252::ToUtf8(op.name) + "\"");
    if constexpr (kViewHasPointerHandlers) {
        // Computed anew for each operation from the current zoom and scroll position.
        const CPoint pt = PointOnSlot(p.view, slot, p.doc.m_dZoom);
        if (op.press)
            p.view.OnLButtonDown(MK_LBUTTON, pt);
        else
            p.view.OnLButtonUp(0, pt);
    } else {
        throw std::runtime_error("--click needs the pointer handlers");
    }
}

// Loads the file, applies --zoom, and prints every message box as it comes.
void LoadFor(ProbeView& p, const Args& args) {
    // Set before the load, so a box shown while reading is printed as well, even though Load then
    // throws.
    p.onMessage = [](const std::string& text, const std::string& caption) {
        std::printf("%s: %s\n", caption == "Error" ? "fault" : "message", text.c_str());
        // Keeps messages in step with the run when stdout is a pipe or a file and would be
        // buffered.
        std::fflush(stdout);
    };
    p.Load(args.Positional()[0]);
    if (args.Has("zoom")) {
        const double zoom = args.Double("zoom");
        // Written as a negation so that a NaN is refused too.
        if (!(zoom > 0)) throw UsageError("--zoom must be greater than 0");
        p.doc.m_dZoom = zoom;
    }
}

void Dump(CZentorvikView& v) {
    for (int i = 0; i < v.ScanCount(); ++i) {
        // Empty and removed slots are skipped but not renumbered, so slot= remains the index in
        // the view's arrays.
        if (v.m_nType[i] == 0 || v.m_bDeleted[i] != 0) continue;
        std::string terms;
        for (int k = 1; k <= 9; ++k) terms += v.Term(k)[i][0];
        std::string nets;
        for (int k = 3; k <= 9; ++k) nets += (k > 3 ? "," : "") + std::to_string(v.Net(k)[i]);
        // Written without the locale's decimal mark.
        char position[32];
        // to_chars writes the shortest digits that read back as the same value and adds no
        // terminator, hence the byte held back for it.
        const auto end = std::to_chars(position, position + sizeof position - 1, v.m_fPosition[i]).ptr;
        *end = '\0';
        std::printf("slot=%d type=%d name=%s state=%d pot=%c terms=%s net1=%d net2=%d value=%d nets=%s prev=%d "
                    "variant=%d ",
                    i, v.m_nType[i], cp1252::ToUtf8(v.m_strName[i]).c_str(), v.m_nState[i], v.m_szPotential[i][0],
                    terms.c_str(), v.m_nNet1[i], v.m_nNet2[i], v.m_nValue[i], nets.c_str(), v.m_nPrevState[i],
                    v.m_nVariant[i]);
        const int type = v.m_nType[i];
        if ((type >= 10500 && type <= 10509) || type == 10550) {
            // Pneumatic components and the electric actuator: the stroke to a tenth and the
            // seven sensor indicators as digits.
            std::string aux;
            for (SlotArray<int>* a : {&v.m_nAux1, &v.m_nAux2, &v.m_nAux3, &v.m_nAux4, &v.m_nAux5, &v.m_nAux6, &v.m_nAux7}) {
                const int d = (*a)[i];
                // One character per indicator keeps the field seven wide: 1, 0, 12, 0, 0, 0, 0
                // prints as 10?0000.
                aux += d >= 0 && d <= 9 ? static_cast<char>('0' + d) : '?';
            }
            char pos[48];
            const auto e = std::to_chars(pos, pos + sizeof pos - 1, v.m_fPosition[i], std::chars_format::fixed, 1).ptr;
            *e = '\0';
            std::printf("pos=%s aux=%s", pos, aux.c_str());
        } else {
            std::printf("position=%s aux=%d,%d,%d,%d", position, v.m_nAux1[i], v.m_nAux2[i], v.m_nAux3[i], v.m_nAux4[i]);
        }
        if (v.m_nType[i] == CT_PLC_LOGO) {
            // The input levels: eight characters '1' or '0'; "-" while empty.
            std::string levels;
            for (char c : v.m_strText9[i]) levels += c == '1' ? '1' : (c == '0' ? '0' : '?');
            std::printf(" inputs=%s", levels.empty() ? "-" : levels.c_str());
        }
        std::printf("\n");
    }
}

}  // namespace

// Arguments are parsed first, then clock and link settings are made, and only then is the file
// loaded and started, so the simulation runs under these settings from its first pass.
int RunRun(const std::vector<std::string>& argv) {
    const Args args(argv, {"ticks", "speed", "zoom", "save", "plc-port", "plc-timeout", "clock"},
                    {"click", "release", "partner"},
                    {"dump", "dump-io", "status"});
    if (args.Positional().size() != 1) throw UsageError("run takes exactly one .cad file");
    const int ticks = args.Int("ticks", 1);
    if (ticks < 0) throw UsageError("--ticks must be 0 or more");
    // Entries with the same tick keep the order in which they were added. Clicks are added before
    // releases, so within one tick every press precedes every release, whatever their order on the
    // command line.
    std::multimap<int, Operation> operations;
    for (const std::string& c : args.All("click")) {
        const Operation op = ParseOperation(c, true);
        operations.emplace(op.tick, op);
    }
    for (const std::string& r : args.All("release")) {
        const Operation op = ParseOperation(r, false);
        operations.emplace(op.tick, op);
    }
    if (!operations.empty() && !kViewHasPointerHandlers) throw std::runtime_error("--click needs the pointer handlers");
    std::multimap<int, std::string> partner;
    for (const std::string& r : args.All("partner")) {
        PartnerRecord rec = ParsePartner(r);
        partner.emplace(rec.tick, std::move(rec.text));
    }
    const std::string save = args.Has("save") ? AbsolutePath(args.Text("save")) : std::string();
    if (args.Has("clock")) {
        const ClockTime clock = ParseClock(args.Text("clock"));
        // The lambda holds its own copy, as it outlives this block. It returns the same time at
        // each call, so the clock stands still during the run.
        services::SetClock([clock] { return clock; });
    }

    if (args.Has("plc-port")) {
        const int port = args.Int("plc-port", kDefaultPlcPort);
        if (port < 1 || port > 65535) throw UsageError("--plc-port must be 1..65535");
        SetPlcLinkPort(port);
    }
    if (args.Has("plc-timeout")) {
        const int ms = args.Int("plc-timeout", 0);
        if (ms < 1 || ms > 60000) throw UsageError("--plc-timeout must be 1..60000");
        // The largest value accepted gives 60,000,000, which still fits an int.
        SetPlcLinkAnswerTimeout(ms * 1000);
    }

    ProbeView p;
    LoadFor(p, args);
    // Set after the load, so nothing the reader does can replace it, and before the start, so the
    // first pass already uses it.
    if (args.Has("speed")) g_nSimSpeed = args.Int("speed", 50);
    NullDC dc;
    p.Start(dc);
    // With 0 ticks the body is skipped and the output shows the state just after the start.
    // Operations and records for a tick beyond the last are not carried out.
    for (int t = 1; t <= ticks; ++t) {
        const auto [first, last] = operations.equal_range(t);
        for (auto it = first; it != last; ++it) Operate(p, it->second);
        const auto [pf, pl] = partner.equal_range(t);
        // Each text replaces the one before, so of several records for one tick the last one given
        // counts.
        for (auto it = pf; it != pl; ++it) services::Clipboard().SetText(it->second);
        p.Tick(dc);
    }
    if (args.Has("status"))
        std::printf("status: %s | %s | %s\n", cp1252::ToUtf8(p.status.GetPaneText(0)).c_str(),
                    cp1252::ToUtf8(p.status.GetPaneText(1)).c_str(), cp1252::ToUtf8(p.status.GetPaneText(2)).c_str());
    if (args.Has("dump")) Dump(p.view);
    if (args.Has("dump-io")) DumpIo();
    // Comes last, so the lines asked for are already printed if writing fails and throws.
    if (!save.empty()) p.Save(save);
    return kExitOk;
}

int RunBench(const std::vector<std::string>& argv) {
    const Args args(argv, {"ticks", "zoom"});
    if (args.Positional().size() != 1) throw UsageError("bench takes exactly one .cad file");
    const int ticks = args.Int("ticks", 1000);
    if (ticks < 1) throw UsageError("--ticks must be 1 or more");
    ProbeView p;
    LoadFor(p, args);
    NullDC dc;
    p.Start(dc);
    // Taken after the load and the start, so only ticks are measured. The steady clock is not
    // moved by changes of the system time.
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < ticks; ++t) p.Tick(dc);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The rate is ticks over seconds, 1000 ticks in 0.5 s giving 2000; a measured time of zero
    // prints 0 and avoids the division.
    std::printf("slots=%d ticks=%d seconds=%.3f ticks_per_second=%.0f\n", p.view.m_nCount, ticks, seconds,
                seconds > 0 ? ticks / seconds : 0.0);
    return kExitOk;
}

}  // namespace zvsim
