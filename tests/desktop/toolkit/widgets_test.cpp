// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/program_error.h"
#include "support/test_platform.h"
#include "toolkit/display_text.h"
#include "toolkit/t_edit.h"
#include "toolkit/t_label.h"
#include "toolkit/t_memo.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(TLabel, KeepsCaptionBytesEvenWhenTheyDoNotDecode)
{
    TLabel label(nullptr);
    const std::string bytes = "ok \xFF \x82\xA0";
    label.setCaption(bytes);
    EXPECT_EQ(label.caption(), bytes);
    EXPECT_EQ(label.text(), QStringLiteral("ok \uFFFD あ"));
}

TEST(TEdit, ReturnsGivenBytesUntilEditedThenEncodesTypedText)
{
    TEdit edit(nullptr);
    edit.setTextBytes("a\xFF");
    EXPECT_EQ(edit.textBytes(), "a\xFF") << "unedited bytes come back unchanged";

    edit.clear();
    typeText(&edit, QStringLiteral("日本"));
    EXPECT_EQ(edit.textBytes(), sjis("日本"));

    typeText(&edit, QStringLiteral("é"));
    EXPECT_THROW(edit.textBytes(), ToolkitError);
}

TEST(TMemo, AppendsLinesAndReadsBackWhatTheUserTyped)
{
    TMemo memo(nullptr);
    memo.appendLine("first \xFF");
    memo.appendLine("");
    memo.appendLine("third");
    EXPECT_EQ(memo.lines().toVector(), (std::vector<std::string>{"first \xFF", "", "third"}));

    memo.moveCursor(QTextCursor::End);
    typeText(&memo, QStringLiteral("!"));
    EXPECT_EQ(memo.lines().toVector(), (std::vector<std::string>{"first \xFF", "", "third!"}))
        << "lines the user did not touch keep their bytes";

    typeText(&memo, QStringLiteral("é"));
    EXPECT_THROW(memo.lines(), ToolkitError);
}
