// SPDX-License-Identifier: GPL-3.0-or-later
#include "moodle_xml.h"

#include "data/base64.h"
#include "data/cp932.h"
#include "data/program_error.h"
#include "moodle_items.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace authoring {
namespace {

// Builds a Moodle import file by joining strings. moodleQuizXml writes the category first, then
// for each exercise takes the items from moodleItems, loads the voice through the caller's reader
// and appends what questionXml returns. Exercise text is converted from code page 932 to UTF-8
// before it is escaped, because the escaping works byte by byte. An exercise that cannot be
// ordered, or a voice that cannot be read, becomes a fault and the export goes on.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A file name as a path segment of a URL: UTF-8 bytes outside the unreserved
// characters percent-encoded, as Moodle's editor writes them.
std::string urlSegment(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum depends on the locale and may accept bytes above 7F; the second test keeps those
        // out, so they are percent-encoded.
        if (std::isalnum(byte) && byte < 0x80)
            out += c;
        else if (c == '-' || c == '_' || c == '.' || c == '~')
            out += c;
        else {
            // Room for "%", two digits and the closing NUL. A space becomes %20, and "あ" (E3 81
            // 82) becomes %E3%81%82.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        }
    }
    return out;
}

// Goes by the extension after the last dot, in any case: "A.MP3" gives audio/mpeg. An unknown or
// missing extension gives an empty string, and questionXml then leaves the type attribute out.
std::string audioType(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "ogg" || extension == "oga")
        return "audio/ogg";
    if (extension == "mp3")
        return "audio/mpeg";
    if (extension == "wav")
        return "audio/wav";
    if (extension == "flac")
        return "audio/flac";
    return "";
}

// Cuts at "/" only. A name without one is returned whole, and one that ends in "/" gives an empty
// string.
std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The html goes into CDATA as it is, so callers must escape the text within it. That also turns
// ">" into an entity, so no sentence can close the section early with "]]>". The files stand
// beside the text element, inside the same parent.
std::string textElement(const std::string& name, const std::string& format, const std::string& html,
                        const std::string& files = "")
{
    return "    <" + name + " format=\"" + format + "\">\n      <text><![CDATA[" + html + "]]></text>\n" + files
           + "    </" + name + ">\n";
}

// The file name has no folder part, and the bytes are raw; base64 is applied only when the
// question is written.
struct Voice {
    std::string fileName; // UTF-8
    std::string bytes;
};

std::string questionXml(const Exercise& exercise, const std::vector<std::string>& items,
                        const std::optional<Voice>& voice)
{
    const std::string japanese = cp932::toUtf8(exercise.japanese);
    char number[16];
    // Padded to three digits, 7 to 007, so that names sort in exercise order up to 999; larger
    // numbers are written in full.
    std::snprintf(number, sizeof number, "%03d", exercise.number);

    std::string html = "<p>" + escaped(japanese) + "</p>";
    std::string files;
    if (voice) {
        // Moodle replaces @@PLUGINFILE@@ with the address of the question's own files. The rest
        // must decode to the name in the file element below, so one name is percent-encoded here
        // and XML-escaped there.
        const std::string url = "@@PLUGINFILE@@/" + urlSegment(voice->fileName);
        const std::string type = audioType(voice->fileName);
        html += "<p><audio controls=\"controls\"><source src=\"" + url + "\""
                + (type.empty() ? "" : " type=\"" + type + "\"") + " /><a href=\"" + url + "\">"
                + escaped(voice->fileName) + "</a></audio></p>";
        // The path "/" matches the URL above, which names no folder.
        files = "      <file name=\"" + escaped(voice->fileName) + "\" path=\"/\" encoding=\"base64\">"
                + base64::encoded(voice->bytes) + "</file>\n";
    }
    html += "<p>語句を並べかえて、<strong>" + escaped(cp932::toUtf8(exercise.start))
            + "</strong> に続く英文を完成させなさい。</p>";

    // The elements in the order Moodle's own export writes an ordering question.
    std::string xml = "  <question type=\"ordering\">\n";
    // This text is not in CDATA, so its one escaping is for the XML itself and Moodle gets the
    // plain sentence back.
    xml += "    <name>\n      <text>" + escaped(std::string(number) + " " + japanese) + "</text>\n    </name>\n";
    xml += textElement("questiontext", "html", html, files);
    xml += textElement("generalfeedback", "html", "<p>" + escaped(cp932::toUtf8(exercise.english)) + "</p>");
    xml += "    <defaultgrade>1</defaultgrade>\n";
    xml += "    <penalty>0.3333333</penalty>\n";
    xml += "    <hidden>0</hidden>\n";
    xml += "    <idnumber></idnumber>\n"; // none: Moodle takes an empty one as none
    xml += "    <layouttype>HORIZONTAL</layouttype>\n";
    xml += "    <selecttype>ALL</selecttype>\n";
    xml += "    <selectcount>" + std::to_string(items.size()) + "</selectcount>\n";
    xml += "    <gradingtype>ALL_OR_NOTHING</gradingtype>\n";
    xml += "    <showgrading>SHOW</showgrading>\n";
    xml += "    <numberingstyle>none</numberingstyle>\n";
    xml += textElement("correctfeedback", "html", "<p>正解です。</p>");
    xml += textElement("partiallycorrectfeedback", "html", "<p>一部が正しい答えです。</p>");
    xml += textElement("incorrectfeedback", "html", "<p>正しい順ではありません。</p>");
    // Without it the import makes two hints of its own with no text, which the
    // database refuses, and the whole import fails.
    xml += "    <shownumcorrect>1</shownumcorrect>\n";
    // The fraction carries the place in the right order, from 1: three items get 1, 2 and 3. The
    // items must therefore arrive in their right order.
    for (size_t i = 0; i < items.size(); ++i)
        xml += "    <answer fraction=\"" + std::to_string(i + 1) + "\" format=\"plain_text\">\n      <text>"
               + escaped(items[i]) + "</text>\n    </answer>\n";
    xml += "  </question>\n";
    return xml;
}

// Moodle's category path: "/" separates levels, so a "/" of the name is doubled.
std::string categoryPath(const std::string& category)
{
    // "Unit 1/2" becomes "$course$/top/Unit 1//2", one category under the course's top one.
    std::string path = "$course$/top/";
    for (const char c : category)
        path += c == '/' ? std::string("//") : std::string(1, c);
    return path;
}

} // namespace

MoodleExport moodleQuizXml(const Exercises& exercises, const std::string& category, const VoiceReader& readVoice)
{
    MoodleExport result;
    result.faults = exercises.faults;
    result.xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // Must stand before the questions: the import puts each question into the category entry read
    // last.
    result.xml += "  <question type=\"category\">\n    <category>\n      <text>" + escaped(categoryPath(category))
                  + "</text>\n    </category>\n    <info format=\"html\">\n      <text></text>\n    </info>\n"
                  + "    <idnumber></idnumber>\n  </question>\n";
    for (const Exercise& exercise : exercises.exercises) {
        const std::vector<std::string> items = moodleItems(exercise);
        if (items.size() < 2) {
            // Counts the pieces before moodleItems joined any, to tell the two reasons apart. Two
            // equal pieces without a last piece count 2 here though one item is left, so the fault
            // blames the joining.
            const size_t pieces = exercise.orderedPieces.size() + (endAsWritten(exercise.end).empty() ? 0 : 1);
            result.faults.push_back(
                {exercise.number, pieces < 2 ? "並べる語句が 1 つしかないため、Moodle の並べ替え問題にできません"
                                             : "同じ語句どうしをつなぐと 1 つにまとまってしまうため、Moodle "
                                               "の並べ替え問題にできません"});
            continue;
        }
        std::optional<Voice> voice;
        if (!exercise.voiceName.empty()) {
            const std::string name = cp932::toUtf8(exercise.voiceName);
            try {
                // The reader gets the name in the record's own bytes, while the XML gets the UTF-8
                // one. If the reader throws, voice stays empty.
                voice = Voice{baseName(name), readVoice(exercise.voiceName)};
            } catch (const ToolkitError& error) {
                // There is no continue here: the question is still written, without its player, so
                // an exercise can be counted as exported and have a fault as well.
                result.faults.push_back(
                    {exercise.number, "音声 " + name + ": " + error.what() + "。音声なしで書き出しました"});
            }
        }
        result.xml += questionXml(exercise, items, voice);
        ++result.questionCount;
    }
    result.xml += "</quiz>\n";
    // Voice and item faults were added after those carried over. Sorting by number brings each
    // exercise's faults together, and the stable sort keeps their sequence.
    std::stable_sort(result.faults.begin(), result.faults.end(),
                     [](const ExerciseFault& a, const ExerciseFault& b) { return a.number < b.number; });
    return result;
}

} // namespace authoring
