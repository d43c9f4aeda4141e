// SPDX-License-Identifier: GPL-3.0-or-later
// What the page reads of the drill: the screen, the results and the events
// as JSON whose strings carry the drill's code page 932 bytes, and the voices
// a file names. (The shared cases check the screen against the main window.)
#include "web_drill/byte_json.h"
#include "web_drill/web_drill.h"

#include "core/drill/drill_fixture.h"
#include "data/cp932.h"
#include "data/program_error.h"
#include "support/records.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Drives the JSON writer by itself, then a drill through WebDrill in a temporary folder. The
// fixture's openTwo loads a file of two records, the tests answer through drill(), and the outcome
// comes back as JSON text. Taking the events empties their queue, so a test keeps the string it
// took and searches that. The searched fragments span neighbouring keys, so the order of the keys
// matters as well as their values.
TEST(ByteJson, CarriesEveryByteAsTheCharacterOfItsNumber)
{
    struct Case {
        std::string bytes;
        std::string json;
    };
    // The last case passes the length 7 because its text holds a NUL, at which a plain C string
    // would end after the "a".
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\" \\ now", R"("say \"hi\" \\ now")"},
        {"\x83\x7C", R"("\u0083|")"}, // ポ: its second byte is "|"
        {std::string("a\0b\r\n\x7F\xFF", 7), R"("a\u0000b\u000D\u000A\u007F\u00FF")"},
    };
    for (const Case& c : cases) {
        ByteJson json;
        json.bytes(c.bytes);
        EXPECT_EQ(json.text(), c.json);
    }
    ByteJson nested;
    nested.beginObject().key("list").byteList({"x", "y"}).key("none").optionalBytes(std::nullopt).endObject();
    EXPECT_EQ(nested.text(), R"({"list":["x","y"],"none":null})");
}

class WebDrillTest : public testing::Test {
protected:
    ScopedTempDir folder;
    ScriptedDevices devices;
    // Declared after the folder and the devices because it is built from both, and so destroyed
    // before them.
    WebDrill web{devices, folder.file("drill")};

    void openTwo()
    {
        Record voiced = numberedRecord(1);
        // The voice is named after a slash in the Japanese text; the second record names none, so
        // the list of voices holds one name.
        voiced.japanese += "/q1.ogg";
        web.open("unit.plv", questionFile("Unit", {voiced, numberedRecord(2)}));
    }
};

TEST_F(WebDrillTest, TellsEachAnswerAndTheDrillsEndOnceWithWhatTheClassKeeps)
{
    openTwo();
    web.drill().next();
    // The answer is built piece by piece in sentence order. The screen is read afresh for each
    // word, and the break keeps a word that stands in two places from being pressed twice.
    for (const char* piece : {"1", "is", "right"})
        for (int place = 0; place < 7; ++place)
            if (web.drill().screen().pieces[static_cast<size_t>(place)].text == piece) {
                web.drill().pressPiece(place);
                break;
            }
    web.drill().completeAnswer();
    const std::string events = web.takeEventsJson();
    EXPECT_NE(events.find(R"({"kind":"posed"})"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("kind":"answer","file":"unit.plv","recordNumber":1)"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("answer":"Answer 1 is right.","right":true)"), std::string::npos) << events;
    EXPECT_EQ(web.takeEventsJson(), "[]") << "taken once";

    web.drill().next();
    web.drill().completeAnswer(); // wrong
    web.drill().next(); // the end
    const std::string ended = web.takeEventsJson();
    // One right answer of two asked gives 50 percent.
    EXPECT_NE(ended.find(R"("kind":"drillEnd","file":"unit.plv","asked":2,"right":1,"percent":50)"), std::string::npos)
        << ended;
    EXPECT_NE(web.resultsJson(0).find(R"("retryOffered":true,"wrongAnswers":1)"), std::string::npos);
}

TEST_F(WebDrillTest, NamesTheVoicesItsRecordsNameAndRefusesANameThatIsNoFileName)
{
    openTwo();
    EXPECT_EQ(web.voiceNamesJson(), R"(["q1.ogg"])");
    EXPECT_THROW(web.open("..", "x\r\n"), ToolkitError);
    // The refused name must leave the earlier file open, under its full path in the drill's
    // folder.
    EXPECT_EQ(web.drill().fileName(), folder.file("drill") + "/unit.plv") << "the open file stays";
}

} // namespace
