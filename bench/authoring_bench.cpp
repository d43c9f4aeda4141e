// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring_bench.h"

#include "authoring/exercises.h"
#include "authoring/list_import.h"
#include "authoring/whole_file.h"
#include "data/cp932.h"
#include "data/line_list.h"
#include "data/question_file.h"
#include "timing.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pdf.h"

#include <fstream>
#include <random>

namespace {

// A UTF-8 list of lines Japanese<TAB>English, the sample's pairs over and over.
void writeList(const LineList& sample, const std::string& path, int lines)
{
    // The sample must hold at least one whole record: the modulo below divides by this count.
    const int records = question::quizRecordCount(sample.count());
    std::ofstream list(path, std::ios::binary);
    for (int i = 0; i < lines; ++i) {
        const int record = i % records;
        const question::JapaneseCut cut =
            question::cutJapanese(sample.get(question::lineOf(record, question::Japanese)));
        // Only the Japanese is converted from code page 932; the English goes out byte for byte as
        // the sample stores it.
        list << cp932::toUtf8(cut.japaneseText) << '\t' << sample.get(question::lineOf(record, question::English))
             << "\r\n";
    }
}

// The sample's records over and over, as a question file of that many records.
LineList repeatedRecords(const LineList& sample, int count)
{
    LineList file(std::vector<std::string>{sample.get(0)});
    const int records = question::quizRecordCount(sample.count());
    for (int i = 0; i < count; ++i)
        for (int field = 0; field < question::RecordLines; ++field)
            file.append(sample.get(question::lineOf(i % records, field)));
    return file;
}

} // namespace

bool benchAuthoring(const std::string& folder, const std::string& sampleFile)
{
    LineList sample;
    sample.loadFromFile(sampleFile);
    const std::string list = folder + "/list1000.txt";
    writeList(sample, list, 1000);

    // The fixed seed gives each start of the program the same draws. The five runs share one
    // generator, so each goes on where the last one stopped. The mask clears the top bit and keeps
    // the cast from going negative: 0xFFFFFFFF becomes 2147483647.
    std::mt19937 generator(1);
    const auto draw = [&generator] { return static_cast<int32_t>(generator() & 0x7FFFFFFF); };
    int imported = 0;
    std::vector<double> importTimes;
    for (int run = 0; run < 5; ++run) {
        importTimes.push_back(secondsOf([&] {
            // Reading the list and saving the question file are inside the timed call, so the
            // figure covers the import from disk to disk.
            const authoring::ImportedList lines = authoring::importList(authoring::readWholeFile(list), draw);
            LineList file(std::vector<std::string>{"list"});
            authoring::appendRecords(file, lines);
            file.saveToFile(folder + "/imported.plv");
            imported = lines.recordCount();
        }));
    }
    reportValue("records made from the 1,000 lines", imported, "");
    bool ok = reportFigure("import of a 1,000-line list into a question file (median)", median(importTimes), "s", 1.0);

    // Built before the timing starts, so that repeating the sample does not count towards the
    // worksheet.
    const LineList hundred = repeatedRecords(sample, 100);
    std::vector<double> worksheetTimes;
    int pages = 0;
    for (int run = 0; run < 5; ++run) {
        worksheetTimes.push_back(secondsOf([&] {
            const authoring::Exercises exercises = authoring::readExercises(hundred);
            const Worksheet worksheet(QStringLiteral("100"), exercises.exercises);
            writeWorksheetPdf(worksheet, folder + "/worksheet.pdf");
            pages = worksheet.pageCount();
        }));
    }
    reportValue("pages of the 100-record worksheet", pages, "");
    // The &= evaluates its right side even after a miss, so this figure is printed whatever the
    // import did.
    ok &= reportFigure("worksheet PDF of 100 records (median)", median(worksheetTimes), "s", 2.0);
    return ok;
}
