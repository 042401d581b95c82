// Services the core asks of the windowing system: message boxes, the profile settings,
// the clipboard and the beep. The Qt side installs real ones at start-up; tests install
// doubles; without either, headless defaults answer (no window, nothing stored).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dc.h"

// Message-box flags and answers, with the framework's values.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The application's title: the caption of every plain message box.
inline const char* const kAppTitle = "Zentorvik";

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    // Shows a modal box; text and caption are Windows-1252 bytes.
    virtual int Show(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

// A backend that shows nothing: records every box and answers from a script.
class RecordingMessageBox final : public MessageBoxBackend {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned flags;
    };
    int Show(const std::string& text, const std::string& caption, unsigned flags) override;
    // Answers given in order; when the script runs out: IDOK, or IDCANCEL for a question.
    void Script(std::vector<int> answers) { answers_ = std::move(answers); next_ = 0; }
    const std::vector<Shown>& Boxes() const { return shown_; }
    void Clear() { shown_.clear(); }
    // Called after each box is recorded (the probe prints fault messages as they come).
    std::function<void(const Shown&)> onShow;

private:
    std::vector<Shown> shown_;
    std::vector<int> answers_;
    size_t next_ = 0;
};

// Shown when an operation could not get the memory it needed; the program goes on without it.
inline const char* const kMsgOutOfMemory = "Memoria insuficiente: la operaci\xF3n no se ha completado";

// The message-box service. A box requested while a paint runs is queued and shown right
// after the outermost paint returns; the request answers IDOK at once.
namespace msgbox {
void SetBackend(MessageBoxBackend* backend);  // nullptr: the headless default (records nothing)
MessageBoxBackend* Backend();
int Show(const std::string& text, const std::string& caption, unsigned flags);
// A plain OK box with the application's title.
int Show(const std::string& text, unsigned flags = MB_OK);
void BeginPaint();
void EndPaint();  // shows what was queued when the outermost paint ends
bool InPaint();
size_t QueuedCount();
}  // namespace msgbox

// Scope guard for a paint: every paint routine runs inside one.
struct PaintScope {
    PaintScope() { msgbox::BeginPaint(); }
    ~PaintScope() { msgbox::EndPaint(); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
};

// Profile settings (the registry profile of the original platform), section/entry pairs.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual std::string GetString(const std::string& section, const std::string& entry,
                                  const std::string& def) = 0;
    virtual int GetInt(const std::string& section, const std::string& entry, int def) = 0;
    virtual void WriteString(const std::string& section, const std::string& entry,
                             const std::string& value) = 0;
    virtual void WriteInt(const std::string& section, const std::string& entry, int value) = 0;
};

// Kept in memory: tests and the probe.
class MemoryProfile final : public ProfileStore {
public:
    std::string GetString(const std::string& section, const std::string& entry, const std::string& def) override;
    int GetInt(const std::string& section, const std::string& entry, int def) override;
    void WriteString(const std::string& section, const std::string& entry, const std::string& value) override;
    void WriteInt(const std::string& section, const std::string& entry, int value) override;

private:
    std::map<std::string, std::string> values_;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual bool SetText(const std::string& text) = 0;  // Windows-1252 bytes
    virtual bool GetText(std::string& text) = 0;        // false when no text is there
    virtual bool SetImage(const PixelImage& image) = 0;
    virtual void Empty() = 0;
    // Whether the clipboard holds anything at all (a text, a picture or any other format).
    virtual bool HasContent() {
        std::string text;
        return GetText(text);
    }
};

class MemoryClipboard final : public ClipboardService {
public:
    bool SetText(const std::string& text) override { text_ = text; hasText_ = true; return true; }
    bool GetText(std::string& text) override { if (!hasText_) return false; text = text_; return true; }
    bool SetImage(const PixelImage& image) override { image_ = image; return true; }
    void Empty() override { hasText_ = false; text_.clear(); image_ = {}; }
    bool HasContent() override { return hasText_ || image_.width > 0; }
    const PixelImage& Image() const { return image_; }

private:
    std::string text_;
    bool hasText_ = false;
    PixelImage image_;
};

// The local wall-clock time the time switches read.
struct ClockTime {
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int weekday = 0;  // 0..6, 0 = Sunday
};

// The room a line of text takes in a font: its advance width and its cell height, logical
// units.
struct TextSize {
    int cx = 0;
    int cy = 0;
};
using TextMeasure = std::function<TextSize(const CFontSpec& font, std::string_view text)>;

namespace services {
// Measures with the installed fonts (the Qt side), or headless with an estimate from the
// font's height: a cell of 1.15 character heights, characters half a cell wide (the font's
// width when it sets one).
TextSize MeasureText(const CFontSpec& font, std::string_view text);
void SetTextMeasure(TextMeasure measure);  // nullptr: the estimate
// Which measure MeasureText uses: each installation another one, held so that it stays told
// apart while a caller holds it (nullptr: the estimate).
std::shared_ptr<const void> TextMeasureInUse();
ProfileStore& Profile();
void SetProfile(ProfileStore* p);  // nullptr: an in-memory store
ClipboardService& Clipboard();
void SetClipboard(ClipboardService* c);  // nullptr: an in-memory clipboard
void MessageBeep(unsigned type);  // sounds at most four times a second, never blocks
void SetBeep(std::function<void(unsigned)> beep);  // nullptr: silent
int BeepCount();                                   // beeps asked for since start (tests)
ClockTime LocalClock();                            // the computer's local time, or the one set
void SetClock(std::function<ClockTime()> clock);   // nullptr: the computer's clock
}  // namespace services
