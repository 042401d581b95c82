// The I/O exchange record: formatting, strict reading and the clipboard calls.
#include "families/io_exchange/record.h"

#include "model/globals.h"
#include "model/view.h"
#include "platform/services.h"
#include "platform/program_state.h"

int g_nXchgOutWord[32] = {};
ZV_PROGRAM_STATE(g_nXchgOutWord);

namespace ioxchg {

namespace {

constexpr int kFirstInByte = 3;
constexpr int kFirstInWord = 35;
constexpr int kFirstOutByte = 131;
constexpr int kFirstOutWord = 163;
constexpr int kMarkAt = 259;
constexpr int kByteField = 4;
constexpr int kWordField = 6;
constexpr int kByteMax = 255;
constexpr int kWordMax = 99999;

// One field of `width` characters at `at`: a blank, then blanks and at least one digit
// running to the field's end; the value must not exceed `max`.
bool ReadField(std::string_view text, int at, int width, int max, int& value) {
    if (text[static_cast<size_t>(at)] != ' ') return false;
    int i = at + 1;
    const int end = at + width;
    while (i < end && text[static_cast<size_t>(i)] == ' ') ++i;
    if (i == end) return false;
    long v = 0;
    for (; i < end; ++i) {
        const char c = text[static_cast<size_t>(i)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    value = static_cast<int>(v);
    return true;
}

int Held(int v, int max) { return v < 0 ? 0 : (v > max ? max : v); }

// Writes a field of `width` characters at p as " %<width-1>d" does: a blank, then `v` (not
// negative, already held to what the field takes) right-aligned in blanks. Returns the end of
// the field.
char* PutField(char* p, int width, int v) {
    char* end = p + width;
    char* q = end;
    do {
        *--q = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0 && q > p + 1);
    while (q > p) *--q = ' ';
    return end;
}

// The record text into `buf` (kRecordLength characters).
void FormatInto(char* buf, const int (&in)[8], const int (&out)[8], const int (&words32)[32], int mark) {
    char* p = buf;
    *p++ = 'E';
    *p++ = '/';
    *p++ = 'S';
    for (int i = 0; i < 8; ++i) p = PutField(p, kByteField, Held(in[i], kByteMax));
    for (int j = 0; j < kWordCount; ++j) p = PutField(p, kWordField, 0);
    for (int i = 0; i < 8; ++i) p = PutField(p, kByteField, Held(out[i], kByteMax));
    for (int j = 0; j < kWordCount; ++j) p = PutField(p, kWordField, Held(words32[2 * j], kWordMax));
    PutField(p, 2, Held(mark, 9));
}

// The text read from the clipboard and the record written to it, kept so that every tick
// reuses their room.
std::string g_readText;
std::string g_record;
ZV_PROGRAM_STATE(g_readText, g_record);

// Whether `text` starts with a well-formed record. The last text found to be one is kept:
// the clipboard mostly still holds the record written in the tick before.
bool IsRecordText(const std::string& text) {
    static std::string lastRecord;
    if (!lastRecord.empty() && text == lastRecord) return true;
    IoRecord any;
    if (!ParseIoRecord(text, any)) return false;
    lastRecord = text;
    return true;
}

// Set by StartExchange, cleared when the failure message has been shown in this run.
bool g_mayReportFailure = true;
ZV_PROGRAM_STATE(g_mayReportFailure);

}  // namespace

bool ParseIoRecord(std::string_view text, IoRecord& r) {
    if (text.size() < static_cast<size_t>(kRecordLength)) return false;
    if (text.substr(0, 3) != "E/S") return false;
    IoRecord got;
    int unused = 0;
    for (int i = 0; i < 8; ++i)
        if (!ReadField(text, kFirstInByte + kByteField * i, kByteField, kByteMax, got.in[i])) return false;
    for (int j = 0; j < kWordCount; ++j)
        if (!ReadField(text, kFirstInWord + kWordField * j, kWordField, kWordMax, unused)) return false;
    for (int i = 0; i < 8; ++i)
        if (!ReadField(text, kFirstOutByte + kByteField * i, kByteField, kByteMax, got.out[i])) return false;
    for (int j = 0; j < kWordCount; ++j)
        if (!ReadField(text, kFirstOutWord + kWordField * j, kWordField, kWordMax, got.words[j])) return false;
    if (text[kMarkAt] != ' ') return false;
    const char mark = text[kMarkAt + 1];
    if (mark != '0' && mark != '1') return false;
    got.mark = mark;
    r = got;
    return true;
}

bool IsPartnerRecord(std::string_view text, IoRecord& r) {
    // The mark first: this program's own record, found in most readings, ends there.
    if (text.size() < static_cast<size_t>(kRecordLength) || text[kMarkAt + 1] != '1') return false;
    IoRecord got;
    if (!ParseIoRecord(text, got) || got.mark != '1') return false;
    r = got;
    return true;
}

std::string FormatIoRecord(const int (&in)[8], const int (&out)[8], const int (&words32)[32], int mark) {
    char buf[kRecordLength];
    FormatInto(buf, in, out, words32, mark);
    return std::string(buf, sizeof buf);
}

bool ReadIoRecord(IoRecord& r) {
    std::string& text = g_readText;
    if (!services::Clipboard().GetText(text)) return false;
    return IsPartnerRecord(text, r);
}

bool WriteIoRecord(CZentorvikView& view) {
    ClipboardService& clip = services::Clipboard();
    if (clip.HasContent()) {
        // Only an exchange record (this program's or the other's) is replaced.
        std::string& text = g_readText;
        if (!clip.GetText(text) || !IsRecordText(text)) return false;
    }
    char buf[kRecordLength];
    FormatInto(buf, g_nInByte, g_nOutByte, g_nXchgOutWord, view.m_nExchangeFlag);
    g_record.assign(buf, sizeof buf);
    if (clip.SetText(g_record)) return true;
    if (g_mayReportFailure) {
        g_mayReportFailure = false;
        msgbox::Show(kMsgCannotWrite);
    }
    return false;
}

void StartExchange(CZentorvikView& view) {
    g_mayReportFailure = true;
    const int n = view.ScanCount();
    for (int i = 0; i < n; ++i) {
        if (view.m_bDeleted[i] != 0) continue;
        const int type = view.m_nType[i];
        if (type == CT_IO_EXCHANGE_IN || type == CT_IO_EXCHANGE_OUT) {
            services::Clipboard().Empty();
            return;
        }
    }
}

}  // namespace ioxchg
