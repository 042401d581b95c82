// The entries of the internal clipboard of cut, copy and paste, shared by all views: one entry
// per copied slot, from entry 0 up, each holding the slot members the clipboard copies
// (kSlotCopied in model/slot_member_list.h); entries after the last copied one are blank.
#pragma once

#include "model/slot_members.h"

using ClipboardEntries = SlotMemberEntries<kSlotCopied>;
extern ClipboardEntries g_clipEntries;
