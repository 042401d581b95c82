// The component edit buffer (model/globals.h) as the forms address it: its texts and numbers
// by index, and how a form shows a stored text and a flag.
#pragma once

#include <string>

#include "model/globals.h"
#include "platform/cp1252.h"

namespace form {

// The buffer's texts 1..9 and numbers 1..9, at index 0..8.
inline std::string* const kBufferText[9] = {&g_strEditText1, &g_strEditText2, &g_strEditText3,
                                            &g_strEditText4, &g_strEditText5, &g_strEditText6,
                                            &g_strEditText7, &g_strEditText8, &g_strEditText9};
inline int* const kBufferParam[9] = {&g_nEditParam1, &g_nEditParam2, &g_nEditParam3, &g_nEditParam4, &g_nEditParam5,
                                     &g_nEditParam6, &g_nEditParam7, &g_nEditParam8, &g_nEditParam9};
// The texts and numbers 1..6 of the continuation slot that follows (a.c. drives), at 0..5.
inline std::string* const kBufferNextText[6] = {&g_strEditNextText1, &g_strEditNextText2, &g_strEditNextText3,
                                                &g_strEditNextText4, &g_strEditNextText5, &g_strEditNextText6};
inline int* const kBufferNextParam[6] = {&g_nEditNextParam1, &g_nEditNextParam2, &g_nEditNextParam3,
                                         &g_nEditNextParam4, &g_nEditNextParam5, &g_nEditNextParam6};

// A stored text (Windows-1252 bytes) as a control shows it (UTF-8).
inline std::string Shown(const std::string& bytes) { return cp1252::ToUtf8(bytes); }
// A stored flag as a check box holds it: 0 or 1.
inline int Flag(int v) { return v != 0 ? 1 : 0; }

}  // namespace form
