// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_drill.h"

#include "byte_json.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "data/question_file.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

void writeButton(ByteJson& json, const DrillScreen::Button& button)
{
    json.beginObject().key("text").bytes(button.text).key("enabled").boolean(button.enabled).endObject();
}

void writeScore(ByteJson& json, const std::optional<DrillScreen::Score>& score)
{
    // The caller has already written the key, so a missing score must still write a value.
    if (!score) {
        json.null();
        return;
    }
    json.beginObject()
        .key("records")
        .number(score->records)
        .key("asked")
        .number(score->asked)
        .key("right")
        .number(score->right)
        .key("percent")
        .number(score->percent)
        .key("wrong")
        .number(score->wrong)
        .endObject();
}

// An event's text, appended to the list taken by the next takeEventsJson.
void appendEvent(std::string& events, const ByteJson& event)
{
    // The list is kept without its brackets, which takeEventsJson adds, so a comma is needed only
    // before the second and later events.
    events += events.empty() ? "" : ",";
    events += event.text();
}

} // namespace

// results_ is declared before drill_ in the class, so it is already built when drill_ receives it.
// create_directories accepts a folder that exists and throws when it can't make one.
WebDrill::WebDrill(DrillDevices& devices, std::string folder) : folder_(std::move(folder)), drill_(results_, devices)
{
    std::filesystem::create_directories(folder_);
    drill_.addListener(*this);
}

WebDrill::~WebDrill()
{
    // The body runs before the members are destroyed, so drill_ is still whole when the listener
    // is taken off.
    drill_.removeListener(*this);
}

void WebDrill::open(const std::string& fileName, std::string_view bytes)
{
    // Only the last part of the name is kept, so "a/b.txt" is written as "b.txt" directly in the
    // folder. "a/" leaves an empty name, which is refused below together with the two dot names.
    const std::string name = std::filesystem::path(fileName).filename().string();
    if (name.empty() || name == "." || name == "..")
        throw ToolkitError("ファイル " + fileName + " は開けません");
    const std::string path = (std::filesystem::path(folder_) / name).string();
    {
        // A file already there under this name is replaced. The inner scope closes the stream
        // before drill_.open is given the path.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test after the
        // flush covers all three steps.
        if (!file.flush())
            throw ToolkitError("ファイル " + path + " を作成できません");
    }
    drill_.open(path);
}

std::string WebDrill::screenJson() const
{
    const DrillScreen& screen = drill_.screen();
    ByteJson json;
    json.beginObject();
    json.key("windowCaption").optionalBytes(screen.windowCaption);
    json.key("banner").optionalBytes(screen.banner);
    json.key("bannerInBlack").boolean(screen.bannerInBlack);
    json.key("answer").bytes(screen.answer);
    json.key("englishLine").optionalBytes(screen.englishLine);
    json.key("englishShown").boolean(screen.englishShown);
    json.key("voiceName").optionalBytes(screen.voiceName);
    json.key("fileTitle").optionalBytes(screen.fileTitle);
    // The key leaves the writer waiting for its value, which writeScore then supplies as an object
    // or null.
    json.key("score");
    writeScore(json, screen.score);
    json.key("pieces").beginArray();
    for (const DrillScreen::Button& piece : screen.pieces)
        writeButton(json, piece);
    json.endArray();
    json.key("sentenceEnd").beginObject();
    json.key("text")
        .optionalBytes(screen.sentenceEndText)
        .key("enabled")
        .boolean(screen.sentenceEndEnabled)
        .endObject();
    json.key("next").beginObject();
    json.key("text").optionalBytes(screen.nextText).key("enabled").boolean(screen.nextEnabled).endObject();
    json.key("clearEnabled").boolean(screen.clearEnabled);
    json.key("reopenEnabled").boolean(screen.reopenEnabled);
    json.key("resultEnabled").boolean(screen.resultEnabled);
    json.key("listenEnabled").boolean(screen.listenEnabled);
    json.key("listenShown").boolean(screen.listenShown);
    json.key("limitBoxEnabled").boolean(screen.limitBoxEnabled);
    json.key("listOrder").boolean(screen.listOrder);
    json.key("autoPlayStopped").boolean(screen.autoPlayStopped);
    json.key("dealAfresh").boolean(screen.dealAfresh);
    // This one comes from the drill itself, not from its screen.
    json.key("canTakeBack").boolean(drill_.canTakeBack());
    json.endObject();
    return json.text();
}

std::string WebDrill::resultsJson(int fromLine) const
{
    const LineList& log = results_.logLines();
    ByteJson json;
    json.beginObject();
    json.key("revision").number(results_.logRevision());
    json.key("lineCount").number(log.count());
    json.key("from").number(fromLine);
    json.key("lines").beginArray();
    for (int line = std::max(0, fromLine); line < log.count(); ++line)
        json.bytes(log.view(line));
    json.endArray();
    json.key("retryOffered").boolean(results_.retryOffered());
    // One line stands apart from the groups of 11, so 23 lines give (23 - 1) / 11 = 2. Integer
    // division drops an incomplete group.
    json.key("wrongAnswers").number(results_.holdsWrongAnswer() ? (results_.wrongAnswers().count() - 1) / 11 : 0);
    json.endObject();
    return json.text();
}

std::string WebDrill::voiceNamesJson() const
{
    const LineList& lines = drill_.questionList();
    std::set<std::string> names;
    for (int first = 1; first + question::RecordLines <= lines.count(); first += question::RecordLines) {
        const question::JapaneseCut cut = question::cutJapanese(lines.get(first + question::Japanese));
        // A record whose cut gives the same text for both parts adds no name. The set drops
        // repeats and puts the names in sorted order, not in the order of the records.
        if (cut.voiceFile != cut.japaneseText)
            names.insert(cut.voiceFile);
    }
    ByteJson json;
    json.byteList({names.begin(), names.end()});
    return json.text();
}

std::string WebDrill::takeEventsJson()
{
    // The copy is made before the clearing, so each event is handed out once. With nothing waiting
    // the result is "[]", still a valid array.
    std::string events = "[" + events_ + "]";
    events_.clear();
    return events;
}

void WebDrill::questionPosed()
{
    ByteJson event;
    event.beginObject().key("kind").bytes("posed").endObject();
    appendEvent(events_, event);
}

void WebDrill::answerJudged(const JudgedAnswer& judged)
{
    // Every event gets a writer of its own, because appendEvent joins finished objects and puts
    // the commas between them.
    ByteJson event;
    event.beginObject();
    event.key("kind").bytes("answer");
    // Only the file's name is sent, without the folder it lies in.
    event.key("file").bytes(std::filesystem::path(judged.file).filename().string());
    event.key("recordNumber").number(judged.recordNumber);
    event.key("record").byteList(judged.record);
    event.key("english").bytes(judged.english);
    event.key("answer").bytes(judged.answer);
    event.key("right").boolean(judged.right);
    event.endObject();
    appendEvent(events_, event);
}

void WebDrill::drillEnded(const DrillSummary& summary)
{
    ByteJson event;
    event.beginObject();
    event.key("kind").bytes("drillEnd");
    // The summary is not asked for the file; the name is read from the drill while it reports the
    // end.
    event.key("file").bytes(std::filesystem::path(drill_.fileName()).filename().string());
    event.key("asked").number(summary.asked);
    event.key("right").number(summary.right);
    event.key("percent").number(summary.percent);
    event.endObject();
    appendEvent(events_, event);
}
