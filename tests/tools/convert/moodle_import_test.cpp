// SPDX-License-Identifier: GPL-3.0-or-later
// A realistic list made into Moodle XML, read back the way Moodle's question
// import reads an ordering question: qformat_xml::import_headers for the
// common fields, qtype_ordering::import_from_xml for its own, and
// qtype_ordering::set_options_for_import for the values it understands.
#include "convert/convert_command.h"

#include "support/temp_folder.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

// Makes a question file from a list of textbook sentences, exports it as Moodle XML and checks
// what an import would read from it. questionsOf flattens each question element into a map from
// path to text and keeps the answers apart in document order. The test then looks at the first
// question, which is a category, and at the ordering questions after it.
struct Answer {
    QString text, format, fraction;
};

// One <question>: each element's text and each attribute by its path below
// the question ("questiontext/text", "questiontext@format"), trimmed as
// Moodle's getpath() trims them, and its answers in order.
struct Question {
    QString type;
    std::map<QString, QString> values;
    std::vector<Answer> answers;
    bool has(const QString& path) const { return values.count(path) > 0; }
    // An absent path and an empty element both give an empty string here; where the difference
    // matters, ask has().
    QString value(const QString& path) const { return has(path) ? values.at(path) : QString(); }
};

// Walks the XML with two stacks that grow and shrink together, the names of the open elements and
// their text so far. The question itself is an empty entry at the bottom, so the stacks are empty
// exactly when the reader is outside a question. With "", questiontext and text open, mid(1) drops
// the bottom entry and the path is questiontext/text.
std::vector<Question> questionsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<Question> questions;
    QStringList below; // the elements open below the current question
    QStringList texts; // the text read so far in each of them
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && below.isEmpty()) {
            if (xml.name() == QLatin1String("question")) {
                questions.push_back({xml.attributes().value("type").toString(), {}, {}});
                below << QString();
                texts << QString();
            }
        } else if (xml.isStartElement()) {
            below << xml.name().toString();
            texts << QString();
            const QString at = below.mid(1).join('/');
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                questions.back().values[at + '@' + attribute.name().toString()] = attribute.value().toString();
            // A question has several answers at the same path, and the map would keep only the
            // last, so each gets an entry of its own. Its text is filled in later, when
            // answer/text ends.
            if (at == QLatin1String("answer"))
                questions.back().answers.push_back(
                    {{}, xml.attributes().value("format").toString(), xml.attributes().value("fraction").toString()});
        } else if (xml.isCharacters() && !below.isEmpty()) {
            // The reader may hand over one element's text in several parts, so they are added up
            // until the element ends.
            texts.back() += xml.text();
        } else if (xml.isEndElement() && !below.isEmpty()) {
            // The path is taken before the name is removed from the stack, or the text would be
            // stored under the parent. At the end of the question itself the path is empty, so the
            // white space between its elements is dropped.
            const QString at = below.mid(1).join('/');
            const QString text = texts.takeLast().trimmed();
            below.removeLast();
            if (at == QLatin1String("answer/text"))
                questions.back().answers.back().text = text;
            else if (!at.isEmpty())
                questions.back().values[at] = text;
        }
    }
    // The loop also ends at a parse error, so this check tells a broken file from one read to its
    // end.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return questions;
}

QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

TEST(MoodleImport, EveryQuestionOfARealisticListHasWhatMoodlesImportReadsAndItemsItCanTellApart)
{
    ScopedTempDir dir;
    std::ostringstream out, err;
    // The fixed seed gives the same shuffle on each run. Status 0 is asked of both steps, so a
    // single refused sentence or left-out record stops the test.
    ASSERT_EQ(runConvert({"import", "--seed", "3", PLIVOR_TEXTBOOK_SENTENCES, "-o", dir.file("unit.plv")}, out, err), 0)
        << err.str();
    ASSERT_EQ(runConvert({"moodle", dir.file("unit.plv"), "-o", dir.file("unit.xml")}, out, err), 0) << err.str();
    const std::vector<Question> questions = questionsOf(QString::fromStdString(dir.file("unit.xml")));
    // The category and at least 50 ordering questions.
    ASSERT_GE(questions.size(), 51u);

    const Question& category = questions.front();
    EXPECT_EQ(category.type, QStringLiteral("category"));
    EXPECT_FALSE(category.value("category/text").isEmpty());
    EXPECT_TRUE(!category.has("info") || !category.value("info@format").isEmpty()) << "the import reads it unasked";

    // Read and needed: an empty value or none at all gives a default that
    // breaks the import or changes the question.
    const QStringList needed{"name/text",
                             "questiontext/text",
                             "questiontext@format",
                             "generalfeedback/text",
                             "generalfeedback@format",
                             "defaultgrade",
                             "penalty",
                             "layouttype",
                             "selecttype",
                             "selectcount",
                             "gradingtype",
                             "showgrading",
                             "numberingstyle",
                             "correctfeedback/text",
                             "correctfeedback@format",
                             "partiallycorrectfeedback/text",
                             "partiallycorrectfeedback@format",
                             "incorrectfeedback/text",
                             "incorrectfeedback@format",
                             "shownumcorrect"};
    // The values the import maps to these settings rather than to its defaults.
    const std::map<QString, std::set<QString>> understood{
        {"layouttype", {"HORIZONTAL", "HORI", "H", "1"}},
        {"selecttype", {"ALL", "EXACT"}},
        {"gradingtype", {"ALL_OR_NOTHING"}},
        {"showgrading", {"SHOW", "TRUE", "YES", "1"}},
        {"numberingstyle", {"none", "123", "abc", "ABCD", "iii", "IIII"}},
    };
    const std::set<QString> formats{"html", "plain_text", "moodle_auto_format", "markdown", "wiki_like"};
    // Starts at 1 because the category at 0 has none of the fields of an ordering question.
    for (size_t q = 1; q < questions.size(); ++q) {
        const Question& question = questions[q];
        SCOPED_TRACE(question.value("name/text").toStdString());
        EXPECT_EQ(question.type, QStringLiteral("ordering"));
        for (const QString& path : needed)
            EXPECT_FALSE(question.value(path).isEmpty()) << path.toStdString();
        EXPECT_TRUE(question.has("idnumber")) << "written as Moodle writes it; empty means none";
        // A missing setting reads as an empty string, which is in none of the sets, so it fails
        // here as well.
        for (const auto& [path, values] : understood)
            EXPECT_TRUE(values.count(question.value(path))) << path.toStdString();
        for (const QString& path : {"questiontext", "generalfeedback", "correctfeedback"})
            EXPECT_TRUE(formats.count(question.value(path + QStringLiteral("@format")))) << path.toStdString();

        ASSERT_GE(question.answers.size(), 2u);
        // All the items are to be shown. A value that is no number reads as 0, which cannot match
        // the two or more answers.
        EXPECT_EQ(question.value("selectcount").toUInt(), question.answers.size());
        std::set<QString> told;
        QString items;
        for (size_t i = 0; i < question.answers.size(); ++i) {
            const Answer& answer = question.answers[i];
            EXPECT_FALSE(answer.text.isEmpty()) << i;
            EXPECT_TRUE(formats.count(answer.format)) << i;
            // The fraction holds the item's place counted from 1, so three answers carry 1, 2 and
            // 3 in document order.
            EXPECT_EQ(answer.fraction, QString::number(i + 1)) << "the right order";
            // insert reports false for a text already in the set; a learner could not tell two
            // equal items apart.
            EXPECT_TRUE(told.insert(answer.text).second) << "two items '" << answer.text.toStdString() << "'";
            items += answer.text;
        }
        // The feedback is HTML and the item texts are plain, so the items are escaped before the
        // comparison, where & becomes &amp;. White space is removed because the items are joined
        // without any. Only the end is compared, since the sentence's opening words are not among
        // the items: "Ilikecats." ends with "likecats."
        const QString sentence = question.value("generalfeedback/text").remove("<p>").remove("</p>");
        EXPECT_TRUE(withoutSpaces(sentence).endsWith(withoutSpaces(items).toHtmlEscaped()))
            << "the items in their order end the sentence: " << items.toStdString();
    }
}
