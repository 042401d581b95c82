#include <gtest/gtest.h>

#include "model/view.h"

TEST(SlotTable, Placeholder) {
    CZentorvikView v;
    EXPECT_EQ(v.m_nCount, 0);
}
