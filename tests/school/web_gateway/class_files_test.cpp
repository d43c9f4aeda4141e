// SPDX-License-Identifier: GPL-3.0-or-later
// The files handed out, through the gateway: listed, and served byte for
// byte with their voices; names that are not plain file names refused.
#include "class/class_publishing.h"
#include "gateway_fixture.h"
#include "support/records.h"

namespace {

// 音声2.wav in code page 932, as its record names it, and percent-encoded.
const std::string JapaneseVoice = "\x89\xB9\x90\xBA"
                                  "2.wav";
const std::string JapaneseVoiceInPath = "%89%B9%90%BA2.wav";

class ClassFiles : public GatewayTest {
protected:
    // The order matters: the voices and the question file must be in the folder before
    // readForPublishing() reads them, since it is given only the path of unit1.plv. The class is
    // published before the gateway starts.
    ClassFiles()
    {
        std::filesystem::create_directory(folder.file("teacher"));
        // The length is given because the text holds a zero byte, at which a string made from the
        // bare literal would end: 4 bytes of OggS, the zero and 9 of "voice one" make 14.
        writeBytes(folder.file("teacher/unit1_001.ogg"), std::string("OggS\0voice one", 14));
        // The last two bytes are not valid UTF-8, so any conversion of the contents on the way
        // would show.
        writeBytes(folder.file("teacher/" + JapaneseVoice), "RIFF voice two \xff\xfe");
        Record first = numberedRecord(1);
        // A record names its voice at the end of its Japanese text, after a slash.
        first.japanese += "/unit1_001.ogg";
        Record second = numberedRecord(2);
        second.japanese += "/" + JapaneseVoice;
        // A voice named like a page of the gateway's own.
        writeBytes(folder.file("teacher/trick.html"), "<script>alert(1)</script>");
        Record third = numberedRecord(3);
        third.japanese += "/trick.html";
        writeBytes(folder.file("teacher/unit1.plv"),
                   questionFile("\x91\xE6\x88\xEA\x89\xDB", {first, second, third})); // 第一課
        PgConnection teacher = asTeacher();
        publish(teacher, readForPublishing(folder.file("teacher/unit1.plv")));
        startGateway();
    }
};

TEST_F(ClassFiles, AreListedWithTheirTitles)
{
    Browser a = loggedIn("a");
    const Answer answer = a.get("/api/files");
    ASSERT_EQ(answer.status, 200) << answer.body;
    const nlohmann::json files = answer.json()["files"];
    ASSERT_EQ(files.size(), 1u) << answer.body;
    EXPECT_EQ(files[0]["name"], "unit1.plv");
    EXPECT_EQ(files[0]["title"], "第一課");
    const int64_t published = files[0]["publishedAtMs"];
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Within a minute of now. A server clock slightly ahead gives a negative difference, which
    // passes too.
    EXPECT_LE(now - published, 60'000);
    EXPECT_EQ(answer.header("Content-Type"), "application/json");
    EXPECT_EQ(answer.header("Cache-Control"), "no-store");
    // A browser that has not logged in gets no list.
    EXPECT_EQ(browser().get("/api/files").error(), "session");
}

TEST_F(ClassFiles, AreServedByteForByteWithTheirVoices)
{
    Browser a = loggedIn("a");
    struct Case {
        std::string path;
        std::string file;
        std::string type;
    };
    // The third case writes the dot of unit1.plv as %2E and the voice as code page 932 bytes, so
    // both parts are decoded before the lookup. The last one must not come as text/html, under
    // which a browser would run its script as a page of the gateway.
    const std::vector<Case> cases = {
        {"/api/files/unit1.plv", "teacher/unit1.plv", "application/octet-stream"},
        {"/api/files/unit1.plv/voices/unit1_001.ogg", "teacher/unit1_001.ogg", "audio/ogg"},
        {"/api/files/unit1%2Eplv/voices/" + JapaneseVoiceInPath, "teacher/" + JapaneseVoice, "audio/wav"},
        {"/api/files/unit1.plv/voices/trick.html", "teacher/trick.html", "application/octet-stream"},
    };
    for (const Case& test : cases) {
        const Answer answer = a.get(test.path);
        ASSERT_EQ(answer.status, 200) << test.path << ": " << answer.body;
        // Compared with the teacher's originals, which were never changed after publishing.
        EXPECT_EQ(answer.body, readBytes(folder.file(test.file))) << test.path;
        EXPECT_EQ(answer.header("Content-Type"), test.type) << test.path;
    }
}

TEST_F(ClassFiles, WhatWasNotHandedOutIsNotFound)
{
    Browser a = loggedIn("a");
    // An unknown file, an unknown voice of a known file, and a known voice under an unknown file:
    // a voice is found only through the file it was handed out with.
    for (const char* path : {"/api/files/unit2.plv", "/api/files/unit1.plv/voices/unit1_009.ogg",
                             "/api/files/unit2.plv/voices/unit1_001.ogg"}) {
        const Answer answer = a.get(path);
        EXPECT_EQ(answer.status, 404) << path;
        EXPECT_EQ(answer.message(), "このファイルは配られていません。先生に確かめてください。") << path;
    }
    PgConnection teacher = asTeacher();
    // Withdrawn on the server while the gateway runs and a is logged in. The next requests must
    // already miss the file, so an answer kept from earlier would fail here.
    unpublish(teacher, "unit1.plv");
    EXPECT_EQ(a.get("/api/files/unit1.plv").status, 404);
    EXPECT_EQ(a.get("/api/files").json()["files"], nlohmann::json::array());
}

TEST_F(ClassFiles, NamesThatAreNotPlainFileNamesAreRefused)
{
    Browser a = loggedIn("a");
    struct Case {
        std::string name;
        // A voice's name is code page 932 bytes, where these bytes are plain characters.
        bool plainAsVoice;
    };
    // The names stand as they go into the address. An encoded slash, %2F, does not split the path,
    // so it reaches the check as part of the name. The override case shows why such characters
    // matter: after it, vlp.exe is displayed backwards as exe.plv, and a program looks like a
    // question file.
    const std::vector<Case> cases = {
        {"..%2Funit1.plv", false},
        {"..%2F..%2Fetc%2Fpasswd", false},
        {"..", false},
        {"%2E%2E", false},
        {".", false},
        {"a%00b.plv", false},
        {"a%0Ab.plv", false},
        {"a%7Fb.plv", false},
        {"%E2%80%AEvlp.exe", true}, // right-to-left override
        {"a%E2%81%A6b.plv", true}, // left-to-right isolate
        {"%FF%FE.plv", true}, // not UTF-8
    };
    for (const Case& test : cases) {
        // Each name is tried as the file itself and as the file part of a voice's address, and
        // below also as the voice, unless its bytes are acceptable there.
        std::vector<std::string> paths = {"/api/files/" + test.name, "/api/files/" + test.name + "/voices/a.ogg"};
        if (!test.plainAsVoice)
            paths.push_back("/api/files/unit1.plv/voices/" + test.name);
        for (const std::string& path : paths) {
            const Answer answer = a.get(path);
            EXPECT_EQ(answer.status, 400) << path;
            EXPECT_EQ(answer.error(), "name") << path;
        }
    }
    // %zz is no percent-encoding at all, so the request fails before there is a name to judge; an
    // empty name, on the next line, is judged and refused as a name.
    EXPECT_EQ(a.get("/api/files/%zz").error(), "bad_request");
    EXPECT_EQ(a.get("/api/files/").error(), "name");
}

} // namespace
