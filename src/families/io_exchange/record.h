// The I/O exchange record: one text of 261 characters on the system clipboard through which
// the exchange blocks trade eight input bytes, eight output bytes and sixteen output words
// with the separate I/O simulator.
//
//   0-2      "E/S"
//   3..34    input bytes 0..7,   " %3d" each
//   35..130  input words 0..15,  " %5d" each (always written 0, skipped on reading)
//   131..162 output bytes 0..7,  " %3d" each
//   163..258 output words 0..15, " %5d" each
//   259-260  writer mark,        " %1d" (this program writes 0 and takes in only 1)
//
// A text is taken as a record only when every field is well formed: one blank, then blanks
// and the digits of a number right-aligned in the field, bytes 0..255, words 0..99999. What
// follows the 261st character is not read.
#pragma once

#include <string>
#include <string_view>

class CZentorvikView;

// The sixteen output words last taken in, word j at index 2j (its byte address); kept across
// runs and views.
extern int g_nXchgOutWord[32];

namespace ioxchg {

constexpr int kRecordLength = 261;
constexpr int kWordCount = 16;

struct IoRecord {
    int in[8] = {};
    int out[8] = {};
    int words[kWordCount] = {};
    char mark = '0';  // the writer mark, '0' or '1'
};

// Whether `text` starts with a well-formed record (any mark); fills `r` only when it does.
bool ParseIoRecord(std::string_view text, IoRecord& r);
// Whether `text` is a record from the other program (well formed, mark '1').
bool IsPartnerRecord(std::string_view text, IoRecord& r);

// The record text for these images (261 characters, no terminating zero). Values outside
// what a field holds are held to 0..255 (bytes) and 0..99999 (words), so every field keeps
// its width. `words32` holds word j at index 2j.
std::string FormatIoRecord(const int (&in)[8], const int (&out)[8], const int (&words32)[32], int mark);

// Reads the clipboard's text; true, with `r` filled, when it holds a record of the other
// program.
bool ReadIoRecord(IoRecord& r);
// Puts this program's record (images and the view's writer mark) on the clipboard, unless the
// clipboard holds something other than an exchange record: that is the user's and is left
// alone. True when written.
bool WriteIoRecord(CZentorvikView& view);

// Shown when the record cannot be put on the clipboard (once per run).
inline const char* const kMsgCannotWrite = "No pueden salir datos de E/S desde Brannok ";

// Simulate: empties the clipboard when the view holds a live exchange block, and allows the
// write failure message again.
void StartExchange(CZentorvikView& view);

}  // namespace ioxchg
