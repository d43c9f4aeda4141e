// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's shared cases (tests/core/web_drill/cases.json) played on the
// main window by its buttons: the page in the browser is held to the same
// table (web/test, web/e2e), so both give the same verdicts, counters and log.
#include "support/program_fixture.h"

#include "data/cp932.h"
#include "main/form1.h"
#include "results/form2.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Runs each entry of a JSON table as one test on the main window. A test is given only an index;
// it copies the entry's question file into its own folder, opens it and walks the steps in order.
// A step that is a string is an action for play(), while an object carries expectations for
// check(), which looks at the window as the steps before it left it. The table is UTF-8 and the
// controls hold code page 932, so texts are converted on their way in and out.
const std::string casesFolder = PLIVOR_SHARED_CASES_DIR;

// Reads and parses the file anew on each call. EXPECT is used because ASSERT cannot leave a
// function that returns a value; if the file does not open, the result is an empty object.
QJsonObject table()
{
    QFile file(QString::fromStdString(casesFolder + "/cases.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

std::string utf8(const QJsonValue& value)
{
    return value.toString().toStdString();
}

class SharedCases : public testing::TestWithParam<int>, public Program {
protected:
    std::string shown(const TLabel* label) { return cp932::toUtf8(label->caption()); }

    void play(const std::string& step)
    {
        // "press:is" gives the action "press" and the piece "is". Without a colon, find() returns
        // npos and substr() keeps the whole step, as in "next". Only the first colon splits, so a
        // piece may contain one.
        const auto colon = step.find(':');
        const std::string action = step.substr(0, colon);
        if (action == "next")
            click(form().NEXT);
        else if (action == "press")
            click(pieceButton(cp932::fromUtf8(step.substr(colon + 1))));
        else if (action == "end")
            click(form().Btn7);
        else if (action == "back")
            QTest::keyClick(&form(), Qt::Key_Backspace);
        else if (action == "clear")
            click(form().Clear);
        else if (action == "return")
            click(form().SpeedButton1);
        else if (action == "retry")
            click(results().Button1);
        else
            FAIL() << "no such step: " << step;
    }

    // Only the keys present are compared; a key left out of the table is not checked at all. The
    // place goes into each failure message, as many checks can run in one test.
    void check(const QJsonObject& expected, const std::string& where)
    {
        TForm1& f = form();
        if (expected.contains("banner"))
            EXPECT_EQ(shown(f.Label1), utf8(expected["banner"])) << where;
        if (expected.contains("answer"))
            EXPECT_EQ(shown(f.Label2), utf8(expected["answer"])) << where;
        if (expected.contains("englishLine"))
            EXPECT_EQ(shown(f.Label4), utf8(expected["englishLine"])) << where;
        if (expected.contains("score")) {
            std::vector<std::string> score;
            for (const QJsonValue& number : expected["score"].toArray())
                score.push_back(std::to_string(number.toInt()));
            // The table lists the five counters in this order, as numbers; the window shows them
            // as text, so 50 is compared as "50".
            EXPECT_EQ((std::vector<std::string>{shown(f.soumon), shown(f.monsu), shown(f.seikai), shown(f.pst),
                                                shown(f.Label8)}),
                      score)
                << where;
        }
        if (expected.contains("retryOffered"))
            EXPECT_EQ(results().Button1->isEnabled(), expected["retryOffered"].toBool()) << where;
        if (expected.contains("log")) {
            std::vector<std::string> log;
            for (const std::string& line : logLines())
                log.push_back(cp932::toUtf8(line));
            std::vector<std::string> expectedLog;
            for (const QJsonValue& line : expected["log"].toArray())
                expectedLog.push_back(utf8(line));
            // The whole log is compared, so an extra line fails as surely as a missing one.
            EXPECT_EQ(log, expectedLog) << where;
        }
    }
};

TEST_P(SharedCases, PlayOnTheMainWindowAsTheTableSays)
{
    const QJsonObject all = table();
    const QJsonObject sharedCase = all["cases"].toArray()[GetParam()].toObject();
    // The clock is set before the file is opened, so everything the program does with it already
    // sees the table's date and time.
    test.clock.date = utf8(all["clock"].toObject()["date"]);
    test.clock.time = utf8(all["clock"].toObject()["time"]);
    const std::string name = utf8(sharedCase["file"]);
    std::filesystem::copy_file(casesFolder + "/cases/" + name, folder.file(name));
    open(folder.file(name));
    SCOPED_TRACE(utf8(sharedCase["name"]));
    // Counts actions and expectations alike, from 0: in ["next", {"expect": ...}] the check
    // reports "after step 1", its own place in the table.
    int index = 0;
    for (const QJsonValue& step : sharedCase["steps"].toArray()) {
        if (step.isString())
            play(utf8(step));
        else
            check(step.toObject()["expect"].toObject(), "after step " + std::to_string(index));
        ++index;
    }
}

// Range() leaves out its end, so N cases give the indexes 0 to N-1. The count comes from the
// table, and a case added there runs without a change here.
INSTANTIATE_TEST_SUITE_P(EveryCase, SharedCases,
                         testing::Range(0, static_cast<int>(table()["cases"].toArray().size())));

} // namespace
