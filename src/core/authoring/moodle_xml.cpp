// SPDX-License-Identifier: GPL-3.0-or-later
#include "moodle_xml.h"

#include "base64.h"
#include "data/answer_joining.h"
#include "data/cp932.h"
#include "data/program_error.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace authoring {
namespace {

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
        if (std::isalnum(byte) && byte < 0x80)
            out += c;
        else if (c == '-' || c == '_' || c == '.' || c == '~')
            out += c;
        else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        }
    }
    return out;
}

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

std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The items in their right order, UTF-8. An item equal to an earlier one is
// joined to the item before it, by the quiz's joining rule.
std::vector<std::string> itemsOf(const Exercise& exercise)
{
    std::vector<std::string> items = exercise.orderedPieces;
    const std::string end = endAsWritten(exercise.end);
    if (!end.empty())
        items.push_back(end);
    const bool endIsItem = !end.empty();
    for (size_t i = 1; i < items.size();) {
        if (std::find(items.begin(), items.begin() + static_cast<long>(i), items[i])
            == items.begin() + static_cast<long>(i)) {
            ++i;
            continue;
        }
        const bool isEnd = endIsItem && i + 1 == items.size();
        items[i - 1] =
            isEnd ? answer::joinSentenceEnd(items[i - 1], exercise.end) : answer::joinPiece(items[i - 1], items[i]);
        items.erase(items.begin() + static_cast<long>(i));
    }
    for (std::string& item : items)
        item = cp932::toUtf8(item);
    return items;
}

std::string textElement(const std::string& name, const std::string& format, const std::string& html,
                        const std::string& files = "")
{
    return "    <" + name + " format=\"" + format + "\">\n      <text><![CDATA[" + html + "]]></text>\n" + files
           + "    </" + name + ">\n";
}

struct Voice {
    std::string fileName; // UTF-8
    std::string bytes;
};

std::string questionXml(const Exercise& exercise, const std::vector<std::string>& items,
                        const std::optional<Voice>& voice)
{
    const std::string japanese = cp932::toUtf8(exercise.japanese);
    char number[16];
    std::snprintf(number, sizeof number, "%03d", exercise.number);

    std::string html = "<p>" + escaped(japanese) + "</p>";
    std::string files;
    if (voice) {
        const std::string url = "@@PLUGINFILE@@/" + urlSegment(voice->fileName);
        const std::string type = audioType(voice->fileName);
        html += "<p><audio controls=\"controls\"><source src=\"" + url + "\""
                + (type.empty() ? "" : " type=\"" + type + "\"") + " /><a href=\"" + url + "\">"
                + escaped(voice->fileName) + "</a></audio></p>";
        files = "      <file name=\"" + escaped(voice->fileName) + "\" path=\"/\" encoding=\"base64\">"
                + base64(voice->bytes) + "</file>\n";
    }
    html += "<p>語句を並べかえて、<strong>" + escaped(cp932::toUtf8(exercise.start))
            + "</strong> に続く英文を完成させなさい。</p>";

    std::string xml = "  <question type=\"ordering\">\n";
    xml += "    <name>\n      <text>" + escaped(std::string(number) + " " + japanese) + "</text>\n    </name>\n";
    xml += textElement("questiontext", "html", html, files);
    xml += textElement("generalfeedback", "html", "<p>" + escaped(cp932::toUtf8(exercise.english)) + "</p>");
    xml += "    <defaultgrade>1</defaultgrade>\n";
    xml += "    <penalty>0.3333333</penalty>\n";
    xml += "    <hidden>0</hidden>\n";
    xml += "    <layouttype>HORIZONTAL</layouttype>\n";
    xml += "    <selecttype>ALL</selecttype>\n";
    xml += "    <selectcount>" + std::to_string(items.size()) + "</selectcount>\n";
    xml += "    <gradingtype>ALL_OR_NOTHING</gradingtype>\n";
    xml += "    <showgrading>SHOW</showgrading>\n";
    xml += "    <numberingstyle>none</numberingstyle>\n";
    for (size_t i = 0; i < items.size(); ++i)
        xml += "    <answer fraction=\"" + std::to_string(i + 1) + "\" format=\"plain_text\">\n      <text>"
               + escaped(items[i]) + "</text>\n    </answer>\n";
    xml += "  </question>\n";
    return xml;
}

// Moodle's category path: "/" separates levels, so a "/" of the name is doubled.
std::string categoryPath(const std::string& category)
{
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
    result.xml += "  <question type=\"category\">\n    <category>\n      <text>" + escaped(categoryPath(category))
                  + "</text>\n    </category>\n  </question>\n";
    for (const Exercise& exercise : exercises.exercises) {
        const std::vector<std::string> items = itemsOf(exercise);
        if (items.size() < 2) {
            result.faults.push_back(
                {exercise.number, "並べる語句が 1 つしかないため、Moodle の並べ替え問題にできません"});
            continue;
        }
        std::optional<Voice> voice;
        if (!exercise.voiceName.empty()) {
            const std::string name = cp932::toUtf8(exercise.voiceName);
            try {
                voice = Voice{baseName(name), readVoice(exercise.voiceName)};
            } catch (const ToolkitError& error) {
                result.faults.push_back(
                    {exercise.number, "音声 " + name + ": " + error.what() + "。音声なしで書き出しました"});
            }
        }
        result.xml += questionXml(exercise, items, voice);
        ++result.questionCount;
    }
    result.xml += "</quiz>\n";
    std::stable_sort(result.faults.begin(), result.faults.end(),
                     [](const ExerciseFault& a, const ExerciseFault& b) { return a.number < b.number; });
    return result;
}

} // namespace authoring
