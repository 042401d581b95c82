// Edits of a simulating view's slot table between two ticks, made through the program's own
// editing commands where it has one: the tests of the families' lookup tables make them and
// show that the next tick follows the edited schematic.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "editing/property_dispatch.h"
#include "family_harness.h"
#include "model/globals.h"
#include "platform/services.h"

namespace tableedit {

// Moves slot i, both its points, by (dx, dy) model units, as dragging the picked element does.
inline void Move(FamilyHarness& h, int i, int dx, int dy) {
    h.view.m_nX[i] += dx;
    h.view.m_nY[i] += dy;
    h.view.m_nX2[i] += dx;
    h.view.m_nY2[i] += dy;
}

// Selects exactly `slots`, as a rubber band around them does.
inline void Select(FamilyHarness& h, std::initializer_list<int> slots) {
    for (int i = 0; i < h.view.m_nCount; ++i) h.view.m_bSelected[i] = 0;
    for (int i : slots) h.view.m_bSelected[i] = 1;
    g_bComponentPicked = 0;
    g_nCurrentTool = 0;
    h.view.m_bSelectAll = 0;
    h.view.m_bGroupSelected = 1;
}

// Cuts `slots` (edit menu: cut).
inline void Delete(FamilyHarness& h, std::initializer_list<int> slots) {
    Select(h, slots);
    h.view.OnEditCut();
    for (int i : slots) EXPECT_EQ(h.view.m_bDeleted[i], 1) << "slot " << i << " was not cut";
}

// Copies `slots` and pastes them (edit menu: copy, paste): the copies are appended, 15 units
// lower and further right. Answers the slot of the first copy.
inline int Paste(FamilyHarness& h, std::initializer_list<int> slots) {
    Select(h, slots);
    h.view.OnEditCopy();
    const int first = h.view.m_nCount;
    h.view.OnEditPaste();
    EXPECT_EQ(h.view.m_nCount, first + static_cast<int>(slots.size())) << "the paste placed nothing";
    for (int i = 0; i < h.view.m_nCount; ++i) h.view.m_bSelected[i] = 0;
    h.view.m_bGroupSelected = 0;
    return first;
}

// Undoes the last placement (edit menu: undo): the last slot is removed.
inline void Undo(FamilyHarness& h) {
    const int enabled = h.view.m_bEditEnabled;
    h.view.m_bEditEnabled = 1;
    g_bComponentPicked = 0;
    const int count = h.view.m_nCount;
    h.view.OnEditUndo();
    h.view.m_bEditEnabled = enabled;
    EXPECT_LT(h.view.m_nCount, count) << "nothing was undone";
}

// Opens the property dialog of slot i, lets `change` edit the component edit buffer (the
// g_strEdit..., g_nEdit... globals the dialog fills) and confirms it with OK.
inline void DialogOk(FamilyHarness& h, int i, const std::function<void()>& change) {
    const PropertyDialog d = PropertyDialogOf(h.view.m_nType[i]);
    PropertyDialogHook(d) = [&change] {
        change();
        return static_cast<int>(IDOK);
    };
    EXPECT_TRUE(EditElementProperties(h.view, i)) << "the dialog of slot " << i << " did not end with OK";
    ClearPropertyDialogHooks();
}

// Renames slot i through its property dialog.
inline void Rename(FamilyHarness& h, int i, const std::string& name) {
    DialogOk(h, i, [&name] { g_strEditName = name; });
    EXPECT_EQ(h.view.m_strName[i], name);
}

}  // namespace tableedit
