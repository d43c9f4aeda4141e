// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/program_error.h"
#include "support/test_platform.h"
#include "toolkit/display_text.h"
#include "toolkit/t_edit.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <QTest>
#include <gtest/gtest.h>

// The caption is kept apart from the text shown: \xFF shows as U+FFFD, which could not be turned
// back into the byte, while \x82\xA0 shows as one character.
TEST(TLabel, KeepsCaptionBytesEvenWhenTheyDoNotDecode)
{
    TLabel label(nullptr);
    const std::string bytes = "ok \xFF \x82\xA0";
    label.setCaption(bytes);
    EXPECT_EQ(label.caption(), bytes);
    EXPECT_EQ(label.text(), QStringLiteral("ok \uFFFD あ"));
}

// A text is shown whole up to ShownCharacters characters; a longer one is cut
// where a character begins and ends with "…".
TEST(ShownText, ALongTextIsCutAfterItsFirstCharacters)
{
    const std::string a = sjis("あ"); // two bytes
    const QString ellipsis(QChar(0x2026));
    struct Case {
        const char* what;
        std::string bytes;
        QString shown;
    };
    // The limit counts characters, not bytes. 999 "x" and one "あ" are 1001 bytes but 1000
    // characters, so they show whole; a second "あ" makes 1001 characters, and the last gives way
    // to the ellipsis.
    const std::vector<Case> cases = {
        {"empty", "", QString()},
        {"as many characters as are shown", std::string(1000, 'x'), QString(1000, 'x')},
        {"one more", std::string(1001, 'x'), QString(1000, 'x') + ellipsis},
        {"a double-byte character last", std::string(999, 'x') + a, QString(999, 'x') + QStringLiteral("あ")},
        {"a double-byte character one too many", std::string(999, 'x') + a + a,
         QString(999, 'x') + QStringLiteral("あ") + ellipsis},
        {"double-byte characters only",
         [&] {
             // 3000 characters make 6000 bytes, of which the first 1000 characters, or 2000 bytes,
             // are shown.
             std::string many;
             for (int i = 0; i < 3000; ++i)
                 many += a;
             return many;
         }(),
         QString(1000, QChar(0x3042)) + ellipsis},
        {"a lead byte without its second half", std::string(500, 'x') + "\x82", QString(500, 'x') + QChar(0xFFFD)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toShownText(c.bytes), c.shown) << c.what;
}

// The cut is for display only. Reading lines() after typing on the last line must give the first
// one back with all its 5000 bytes, not the 1000 characters and "…" on screen.
TEST(ShownText, BoxesShowALongLineCutAndKeepEveryByteOfIt)
{
    const std::string line(5000, 'x');
    TLabel label(nullptr);
    label.setCaption(line);
    EXPECT_EQ(label.caption(), line);
    EXPECT_EQ(label.text(), toShownText(line));

    TMemo memo(nullptr);
    memo.appendLine(line);
    memo.appendLine("short");
    EXPECT_EQ(memo.toPlainText(), toShownText(line) + QStringLiteral("\nshort"));
    // With the cursor at the end, the "!" goes into "short" and the cut line stays untouched.
    memo.moveCursor(QTextCursor::End);
    typeText(&memo, QStringLiteral("!"));
    EXPECT_EQ(memo.lines().toVector(), (std::vector<std::string>{line, "short!"}));
}

TEST(TEdit, ReturnsGivenBytesUntilEditedThenEncodesTypedText)
{
    TEdit edit(nullptr);
    edit.setTextBytes("a\xFF");
    EXPECT_EQ(edit.textBytes(), "a\xFF") << "unedited bytes come back unchanged";

    // Clearing counts as an edit, so the kept \xFF is gone and the bytes now come from the typed
    // text.
    edit.clear();
    typeText(&edit, QStringLiteral("日本"));
    EXPECT_EQ(edit.textBytes(), sjis("日本"));

    // "é" is added after "日本". One character that cannot be encoded makes the whole read throw;
    // the part that could be encoded is not returned.
    typeText(&edit, QStringLiteral("é"));
    EXPECT_THROW(edit.textBytes(), ToolkitError);
}

TEST(TMemo, AppendsLinesAndReadsBackWhatTheUserTyped)
{
    // The empty line in the middle has to survive as a line of its own, and \xFF has to outlast an
    // edit made on another line.
    TMemo memo(nullptr);
    memo.appendLine("first \xFF");
    memo.appendLine("");
    memo.appendLine("third");
    EXPECT_EQ(memo.lines().toVector(), (std::vector<std::string>{"first \xFF", "", "third"}));

    memo.moveCursor(QTextCursor::End);
    typeText(&memo, QStringLiteral("!"));
    EXPECT_EQ(memo.lines().toVector(), (std::vector<std::string>{"first \xFF", "", "third!"}))
        << "lines the user did not touch keep their bytes";

    // The cursor still stands after "third!", so only the last line is at fault, yet reading any
    // of the lines fails.
    typeText(&memo, QStringLiteral("é"));
    EXPECT_THROW(memo.lines(), ToolkitError);
}
