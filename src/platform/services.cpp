#include "platform/services.h"

#include "platform/saturate.h"

#include <chrono>
#include <ctime>
#include <deque>
#include "platform/program_state.h"

int RecordingMessageBox::Show(const std::string& text, const std::string& caption, unsigned flags) {
    shown_.push_back({text, caption, flags});
    if (onShow) onShow(shown_.back());
    if (next_ < answers_.size()) return answers_[next_++];
    unsigned kind = flags & 0xF;
    return (kind == MB_YESNOCANCEL || kind == MB_OKCANCEL) ? IDCANCEL : (kind == MB_YESNO ? IDNO : IDOK);
}

namespace {
struct Queued {
    std::string text, caption;
    unsigned flags;
};
MessageBoxBackend* g_backend = nullptr;
int g_paintDepth = 0;
std::deque<Queued> g_queue;
ZV_PROGRAM_STATE(g_backend, g_paintDepth, g_queue);

class SilentBox final : public MessageBoxBackend {
public:
    int Show(const std::string&, const std::string&, unsigned flags) override {
        unsigned kind = flags & 0xF;
        return (kind == MB_YESNOCANCEL || kind == MB_OKCANCEL) ? IDCANCEL : (kind == MB_YESNO ? IDNO : IDOK);
    }
} g_silent;
}  // namespace

namespace msgbox {
void SetBackend(MessageBoxBackend* backend) { g_backend = backend; }
MessageBoxBackend* Backend() { return g_backend ? g_backend : &g_silent; }

int Show(const std::string& text, const std::string& caption, unsigned flags) {
    if (g_paintDepth > 0) {
        g_queue.push_back({text, caption, flags});
        return IDOK;
    }
    return Backend()->Show(text, caption, flags);
}

int Show(const std::string& text, unsigned flags) { return Show(text, kAppTitle, flags); }

void BeginPaint() { ++g_paintDepth; }

void EndPaint() {
    if (g_paintDepth > 0) --g_paintDepth;
    // Boxes shown here may run nested event loops; take each off the queue first.
    while (g_paintDepth == 0 && !g_queue.empty()) {
        Queued q = std::move(g_queue.front());
        g_queue.pop_front();
        Backend()->Show(q.text, q.caption, q.flags);
    }
}

bool InPaint() { return g_paintDepth > 0; }
size_t QueuedCount() { return g_queue.size(); }
}  // namespace msgbox

std::string MemoryProfile::GetString(const std::string& section, const std::string& entry, const std::string& def) {
    auto it = values_.find(section + '\x1f' + entry);
    return it == values_.end() ? def : it->second;
}
int MemoryProfile::GetInt(const std::string& section, const std::string& entry, int def) {
    auto it = values_.find(section + '\x1f' + entry);
    if (it == values_.end()) return def;
    try {
        return std::stoi(it->second);
    } catch (...) {
        return def;
    }
}
void MemoryProfile::WriteString(const std::string& section, const std::string& entry, const std::string& value) {
    values_[section + '\x1f' + entry] = value;
}
void MemoryProfile::WriteInt(const std::string& section, const std::string& entry, int value) {
    values_[section + '\x1f' + entry] = std::to_string(value);
}

namespace {
MemoryProfile g_memProfile;
ProfileStore* g_profile = nullptr;
MemoryClipboard g_memClipboard;
ClipboardService* g_clipboard = nullptr;
std::function<void(unsigned)> g_beep;
int g_beepCount = 0;
// When the last beep sounded, if one has.
std::chrono::steady_clock::time_point g_lastBeep{};
bool g_beepSounded = false;
std::function<ClockTime()> g_clock;
// Shared, so that what a measure gave can be told from what another gave (TextMeasureInUse).
std::shared_ptr<const TextMeasure> g_measure;
ZV_PROGRAM_STATE(g_memProfile, g_profile, g_memClipboard, g_clipboard, g_beep, g_beepCount, g_lastBeep,
                 g_beepSounded, g_clock, g_measure);
}  // namespace

namespace services {
TextSize MeasureText(const CFontSpec& font, std::string_view text) {
    if (g_measure) return (*g_measure)(font, text);
    const long long h = font.height < 0 ? -static_cast<long long>(font.height) : font.height;
    const long long cell = h == 0 ? 16 : (font.height < 0 ? (h * 115 + 99) / 100 : h);
    const long long each = font.width > 0 ? font.width : (cell + 1) / 2;
    const long long width = each * static_cast<long long>(text.size() < 0x7FFFFFFF ? text.size() : 0x7FFFFFFF);
    return {SaturateInt(width), SaturateInt(cell)};
}
void SetTextMeasure(TextMeasure measure) {
    g_measure = measure ? std::make_shared<const TextMeasure>(std::move(measure)) : nullptr;
}
std::shared_ptr<const void> TextMeasureInUse() { return g_measure; }
ProfileStore& Profile() { return g_profile ? *g_profile : g_memProfile; }
void SetProfile(ProfileStore* p) { g_profile = p; }
ClipboardService& Clipboard() { return g_clipboard ? *g_clipboard : g_memClipboard; }
void SetClipboard(ClipboardService* c) { g_clipboard = c; }
void MessageBeep(unsigned type) {
    ++g_beepCount;
    if (!g_beep) return;
    // A sounder asks for a beep in every second pass of every tick: the sound is made at most
    // four times a second, and an asked-for beep in between is dropped, never waited for.
    const auto now = std::chrono::steady_clock::now();
    if (g_beepSounded && now - g_lastBeep < std::chrono::milliseconds(250)) return;
    g_beepSounded = true;
    g_lastBeep = now;
    g_beep(type);
}
void SetBeep(std::function<void(unsigned)> beep) { g_beep = std::move(beep); }
int BeepCount() { return g_beepCount; }
ClockTime LocalClock() {
    if (g_clock) return g_clock();
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    if (!localtime_r(&now, &t)) return {};
    return {t.tm_hour, t.tm_min, t.tm_wday};
}
void SetClock(std::function<ClockTime()> clock) { g_clock = std::move(clock); }
}  // namespace services
