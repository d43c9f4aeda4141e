/*
 * Checks how the hand pointer is loaded and how link labels get at it through the shared cursor
 * table. A label names its cursor by an index, 32761 for links, and an index without an entry
 * gives the arrow. expectHandPointer looks at hot spot and pixels, so one check serves the loaded
 * resource, the table's entry and a label's cursor alike.
 */
#include "about/url_label.h"
#include "support/test_platform.h"
#include "toolkit/cursors.h"

#include <QBitmap>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The hand pointer is 32 x 32, black on white, with its hot spot on the
// opaque tip of the finger and a transparent surround.
void expectHandPointer(const QCursor& cursor)
{
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(7, 1));
    const QImage bitmap = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    // The size checks are ASSERTs so that the pixel reads below stay inside the images.
    ASSERT_EQ(bitmap.size(), QSize(32, 32));
    ASSERT_EQ(mask.size(), QSize(32, 32));
    // Both images have one bit per pixel: 1 is black in the bitmap and opaque in the mask.
    EXPECT_EQ(bitmap.pixelIndex(7, 1), 1) << "black at the hot spot";
    EXPECT_EQ(mask.pixelIndex(7, 1), 1) << "opaque at the hot spot";
    EXPECT_EQ(mask.pixelIndex(7, 0), 0) << "nothing above the tip";
    EXPECT_EQ(mask.pixelIndex(31, 31), 0) << "transparent around the hand";
}

TEST(Cursors, HandPointIsOurOwnPointingHand)
{
    const std::optional<QCursor> hand = loadCursorResource(QStringLiteral("HANDPOINT"));
    ASSERT_TRUE(hand.has_value());
    expectHandPointer(*hand);
    expectHandPointer(handPointCursor());
}

TEST(Cursors, LinkLabelsShareOneEntryAt32761)
{
    TestPlatform test;
    TURLLabel first(nullptr, test.platform.shell, "a");
    // Counted after the first label, so that an entry made for it is already included and only a
    // second one would show.
    const int entries = screenCursors().count();
    TURLLabel second(nullptr, test.platform.shell, "b");

    EXPECT_EQ(screenCursors().count(), entries);
    const std::optional<QCursor> entry = screenCursors().find(32761);
    ASSERT_TRUE(entry.has_value());
    expectHandPointer(*entry);
    expectHandPointer(first.cursor());
    expectHandPointer(second.cursor());
}

TEST(Cursors, AMissingResourceRemovesTheEntryAndLeavesTheDefaultPointer)
{
    CursorTable table;
    // A cross is put in first, so that the failed load has an entry to remove.
    table.set(32761, QCursor(Qt::CrossCursor));
    EXPECT_FALSE(table.loadResource(32761, QStringLiteral("NO_SUCH_CURSOR")));
    EXPECT_FALSE(table.find(32761).has_value());
    EXPECT_EQ(table.cursorOrDefault(32761).shape(), Qt::ArrowCursor);

    EXPECT_TRUE(table.loadResource(32761, QStringLiteral("HANDPOINT")));
    // Loading under the same index again leaves one entry, not two.
    EXPECT_EQ(table.count(), 1);
    expectHandPointer(table.cursorOrDefault(32761));
}

TEST(Cursors, ALabelWhoseIndexHasNoEntryShowsTheDefaultPointer)
{
    TestPlatform test;
    TURLLabel label(nullptr, test.platform.shell, "a");
    label.setCursorIndex(4711);
    EXPECT_EQ(label.Cursor(), 4711);
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
