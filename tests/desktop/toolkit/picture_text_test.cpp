// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture_text.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Checks the readers that turn XPM and XBM texts into pictures. Pictures from the program's
// resources are compared with what QImage makes of the same path, and short texts pin the bit
// order, the hot spot and what counts as broken. A broken XBM gives an empty optional, a broken
// XPM a null image. A resource that cannot be opened is reported as a failure here and read as
// empty bytes.
QByteArray resource(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Qt's own image reader is the reference for what the texts show.
TEST(PictureText, ReadsTheProgramsPicturesAsTheImageReaderDoes)
{
    const QImage icon = readXpm(resource(QStringLiteral(":/art/plivor.xpm")));
    // Two null images compare equal, so without this check the comparison below could pass with
    // nothing read.
    ASSERT_FALSE(icon.isNull());
    // Both sides are brought to one format, so that only the pixels count and not how each reader
    // stores them.
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              QImage(QStringLiteral(":/art/plivor.xpm")).convertToFormat(QImage::Format_ARGB32));

    for (const QString& name :
         {QStringLiteral(":/cursors/HANDPOINT.xbm"), QStringLiteral(":/cursors/HANDPOINT.mask.xbm")}) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<XbmPicture> picture = readXbm(resource(name));
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->bitmap.toImage().convertToFormat(QImage::Format_Mono),
                  QImage(name).convertToFormat(QImage::Format_Mono));
    }
}

TEST(PictureText, XbmOfAnOddWidthWithItsHotSpot)
{
    // 10 x 2: two bytes a row, the bits of a row least significant first.
    const std::optional<XbmPicture> picture = readXbm("#define t_width 10\n#define t_height 2\n"
                                                      "#define t_x_hot 9\n#define t_y_hot 1\n"
                                                      "static unsigned char t_bits[] = { 0x01, 0x02, 0x00, 0x80 };\n");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->hotSpot, QPoint(9, 1));
    const QImage image = picture->bitmap.toImage().convertToFormat(QImage::Format_Mono);
    ASSERT_EQ(image.size(), QSize(10, 2));
    // In the first row 0x01 sets x = 0, and 0x02 in the second byte sets x = 8 + 1 = 9. In the
    // second row 0x80 is bit 7 of the second byte, x = 15, which lies in the padding past the
    // width of 10.
    EXPECT_EQ(image.pixelIndex(0, 0), 1);
    EXPECT_EQ(image.pixelIndex(9, 0), 1);
    EXPECT_EQ(image.pixelIndex(1, 0), 0);
    EXPECT_EQ(image.pixelIndex(0, 1), 0);
}

TEST(PictureText, BrokenTextsReadAsNothing)
{
    const char* const brokenXbms[] = {
        "",
        "#define t_height 1\nstatic unsigned char t_bits[] = { 0x01 };", // no width
        "#define t_width 8\n#define t_height 2\nstatic unsigned char t_bits[] = { 0x01 };", // a row short
        "#define t_width 8\n#define t_height 1\n", // no bits at all
    };
    for (const char* text : brokenXbms) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readXbm(text).has_value());
    }

    const char* const brokenXpms[] = {
        "",
        "static const char *p[] = { \"2 2 1 1\", \". c #000000\", \"..\" };", // a row short
        "static const char *p[] = { \"2 1 1 1\", \". c #000000\", \"..", // unclosed string
        "static const char *p[] = { \"2 1\", \"..\" };", // header short
    };
    for (const char* text : brokenXpms) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(readXpm(text).isNull());
    }
    // The unclosed text from the list above, now completed. That it reads shows the missing end
    // was what made the other fail.
    EXPECT_FALSE(readXpm("static const char *p[] = { \"2 1 1 1\", \". c #000000\", \"..\" };").isNull());
}

} // namespace
