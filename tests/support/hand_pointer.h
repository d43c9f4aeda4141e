// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <gtest/gtest.h>

// The hand pointer is 32 x 32, black on white, with its hot spot on the
// opaque tip of the finger and a transparent surround.
inline void expectHandPointer(const QCursor& cursor)
{
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(7, 1));
    const QImage bitmap = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    ASSERT_EQ(bitmap.size(), QSize(32, 32));
    ASSERT_EQ(mask.size(), QSize(32, 32));
    EXPECT_EQ(bitmap.pixelIndex(7, 1), 1) << "black at the hot spot";
    EXPECT_EQ(mask.pixelIndex(7, 1), 1) << "opaque at the hot spot";
    EXPECT_EQ(mask.pixelIndex(7, 0), 0) << "nothing above the tip";
    EXPECT_EQ(mask.pixelIndex(31, 31), 0) << "transparent around the hand";
}
