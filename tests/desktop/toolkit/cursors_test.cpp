// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hand_pointer.h"
#include "toolkit/cursors.h"

#include <gtest/gtest.h>

namespace {

// Loads cursors by resource name, alone and through a table keyed by number, where a failed load
// takes the entry away and the lookup falls back to the arrow.
TEST(Cursors, HandPointIsOurOwnPointingHand)
{
    const std::optional<QCursor> hand = loadCursorResource(QStringLiteral("HANDPOINT"));
    ASSERT_TRUE(hand.has_value());
    expectHandPointer(*hand);
    expectHandPointer(handPointCursor());
}

TEST(Cursors, AMissingResourceRemovesTheEntryAndLeavesTheDefaultPointer)
{
    CursorTable table;
    // Filled first, so that finding nothing after the failed load proves a removal.
    table.set(32761, QCursor(Qt::CrossCursor));
    EXPECT_FALSE(table.loadResource(32761, QStringLiteral("NO_SUCH_CURSOR")));
    EXPECT_FALSE(table.find(32761).has_value());
    EXPECT_EQ(table.cursorOrDefault(32761).shape(), Qt::ArrowCursor);

    EXPECT_TRUE(table.loadResource(32761, QStringLiteral("HANDPOINT")));
    EXPECT_EQ(table.count(), 1);
    expectHandPointer(table.cursorOrDefault(32761));
}

} // namespace
