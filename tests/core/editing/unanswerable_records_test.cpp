// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

#include "data/answerability.h"
#include "editing/record_verdict.h"

#include <algorithm>

namespace {

// "I like <word>." as a record the quiz accepts.
RecordTexts goodRecord(const std::string& word)
{
    return {"J", "I like " + word + ".", "like", "", "", "", "", "", "", " " + word + ".", "I"};
}

// The same sentence without its opening words.
RecordTexts badRecord(const std::string& word)
{
    // The English still begins with "I", so the joined parts can no longer match it.
    RecordTexts record = goodRecord(word);
    record[question::SentenceStart] = "";
    return record;
}

// `after` goes behind the whole records, for surplus lines or an incomplete record.
Lines fileOf(std::initializer_list<RecordTexts> records, const Lines& after = {})
{
    Lines lines{"Title"};
    for (const RecordTexts& record : records)
        lines.insert(lines.end(), record.begin(), record.end());
    return concat({lines, after});
}

struct Step {
    // Counts from 0, as goToRecord does.
    int record; // on screen before the command
    std::function<void(Editing&)> command;
};

std::function<void(Editing&)> store(const RecordTexts& texts)
{
    // The texts are captured by value because the command runs long after the argument, often a
    // temporary, is gone.
    return [texts](Editing& e) { e.storeOverRecord(texts); };
}

std::function<void(Editing&)> add(const RecordTexts& texts)
{
    return [texts](Editing& e) { e.addAsNewRecord(texts); };
}

void move(Editing& e)
{
    e.moveToEnd();
}

} // namespace

// Works out the unanswerable records from the lines alone and holds the editing's own count and
// its jump against that. The full check after a command shows whether the count followed the
// change.
class UnanswerableCount : public EditingRules {
protected:
    // Complete records (from 0) the quiz cannot accept, by a check of the whole list.
    std::vector<int> unanswerableInList() const
    {
        const Lines all = lines();
        std::vector<int> records;
        // Counts whole records only, so lines behind the last of them are left out.
        for (int record = 0; record < question::quizRecordCount(static_cast<int>(all.size())); ++record) {
            // Reads each field from the list by its line number, so the check does not depend on
            // the boxes or the record on screen.
            const auto parts = answerability::quizParts(
                [&](int field) { return all[static_cast<size_t>(question::lineOf(record, field))]; });
            if (!answerability::check(parts).answerable)
                records.push_back(record);
        }
        return records;
    }

    // The count and the jump agree with the whole list: the jump visits each
    // unanswerable record once, in order after the record on screen.
    void expectCountMatchesList()
    {
        // Taken before the jumps, which change the record on screen but not the lines.
        const std::vector<int> expected = unanswerableInList();
        EXPECT_EQ(editing.unanswerableCount(), static_cast<int>(expected.size()));
        std::vector<int> visited;
        // As many jumps as there are unanswerable records make one full round. A record visited
        // twice would mean another is missing, and the lists would differ.
        for (size_t i = 0; i < expected.size(); ++i) {
            editing.goToNextUnanswerable();
            visited.push_back(editing.recordOnScreen());
        }
        // The round starts behind the record on screen: from record 2 the set 1, 3, 4 is visited
        // as 3, 4, 1.
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(visited, expected);
    }
};

TEST_F(UnanswerableCount, EveryCommandKeepsTheCountInStepWithTheLines)
{
    const auto erase = [](Editing& e) { e.deleteRecord(); };
    // Appended records go to the end wherever the screen stands, and the file's own title stays.
    const auto append = [](std::vector<RecordTexts> records) {
        return [records](Editing& e) { e.appendRecords(records, "Title"); };
    };
    open(fileOf({goodRecord("a"), badRecord("b"), goodRecord("c"), badRecord("d"), badRecord("e"), goodRecord("f")}));
    expectCountMatchesList();
    EXPECT_EQ(editing.unanswerableCount(), 3);

    // The steps build on each other. The stores first raise the count from 3 to 4, then leave it,
    // then lower it to 3. Later steps insert, move and delete both kinds of record, and the last
    // one brings two more unanswerable records, which makes six among ten.
    const std::vector<Step> steps{
        {2, store(badRecord("g"))},
        {0, store(goodRecord("h"))},
        {1, store(goodRecord("i"))},
        {2, add(badRecord("j"))},
        {6, add(badRecord("k"))},
        {0, move},
        {3, move},
        {7, add(goodRecord("l"))},
        {3, erase},
        {7, erase},
        {2, append({badRecord("m"), goodRecord("n"), badRecord("o")})},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        // Needed before each command, since the check's jumps have left another record on screen.
        editing.goToRecord(steps[i].record);
        steps[i].command(editing);
        expectCountMatchesList();
    }
}

// Lines after the last whole record are no record the quiz asks, also when
// ten of them look like one; commands on them keep the count right.
TEST_F(UnanswerableCount, SurplusLinesAndAnIncompleteLastRecordAreNeverCounted)
{
    const RecordTexts owls = badRecord("owls");
    // Everything but the last line, the sentence start, which is empty in this record anyway.
    const Lines tenLines(owls.begin(), owls.end() - 1);
    struct Case {
        const char* name;
        Lines file;
        std::vector<Step> steps;
    };
    // Moving a record behind three surplus lines shifts the grouping: the new last record is made
    // of those three lines and the first eight of the moved one. The count has to follow the
    // groups as they now stand, not the record that was moved.
    const std::vector<Case> cases{
        {"three surplus lines",
         fileOf({goodRecord("a"), badRecord("b")}, surplusLines(3)),
         {{1, add(badRecord("c"))}, {0, move}, {1, store(goodRecord("d"))}, {0, move}}},
        {"an incomplete last record of ten lines",
         fileOf({badRecord("a"), goodRecord("b")}, tenLines),
         {{2, add(goodRecord("c"))}, {3, add(badRecord("d"))}, {0, move}, {0, store(badRecord("e"))}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.file);
        EXPECT_EQ(editing.unanswerableCount(), 1);
        expectCountMatchesList();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i + 1);
            // Showing or changing the incomplete record fails at its missing line.
            failureOf([&] { editing.goToRecord(c.steps[i].record); });
            // The error is dropped on purpose: a failing command may already have changed lines,
            // and the count must fit them too.
            failureOf([&] { c.steps[i].command(editing); });
            expectCountMatchesList();
        }
    }

    open(fileOf({badRecord("a"), goodRecord("b")}, tenLines));
    // Fails, but leaves the incomplete record, number 2 from 0, as the place the jump starts from.
    EXPECT_FALSE(failureOf([&] { editing.goToLast(); }).empty());
    editing.goToNextUnanswerable();
    EXPECT_EQ(editing.recordOnScreen(), 0) << "from the incomplete record round to the first";
}

TEST_F(UnanswerableCount, TheJumpGoesRoundFromTheRecordOnScreen)
{
    open(fileOf({goodRecord("a"), badRecord("b"), goodRecord("c"), badRecord("d")}));
    std::vector<int> jumps;
    for (int i = 0; i < 3; ++i) {
        editing.goToNextUnanswerable();
        jumps.push_back(editing.recordOnScreen());
    }
    // From record 0 the jumps reach 1 and 3, then pass the end and come to 1 again.
    EXPECT_EQ(jumps, (std::vector<int>{1, 3, 1}));

    open(fileOf({goodRecord("a"), goodRecord("b")}));
    // Off the first record, so that staying can be told from a jump back to the start.
    editing.goToNext();
    editing.goToNextUnanswerable();
    EXPECT_EQ(editing.recordOnScreen(), 1) << "none to go to: the record stays";
}

TEST_F(UnanswerableCount, TheVerdictOnTheBoxesNamesWhatIsWrong)
{
    // Only the Japanese is filled in: a record just begun gets no verdict instead of a warning.
    RecordTexts fresh;
    fresh[question::Japanese] = "J";
    struct Case {
        const char* name;
        RecordTexts boxes;
        // Only the beginning is compared; for a warning the reason follows the mark.
        std::string textStart;
        VerdictTone tone;
    };
    const std::vector<Case> cases{
        {"nothing the quiz would join", fresh, "", VerdictTone::Plain},
        {"answerable", goodRecord("cats"), "✓ この問題は正しく解答できます", VerdictTone::Good},
        {"no opening words", badRecord("cats"), "✗ ", VerdictTone::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The verdict needs just the texts of the boxes, so nothing is opened or stored here.
        const RecordVerdict verdict = recordVerdict(c.boxes);
        EXPECT_TRUE(verdict.text.starts_with(c.textStart)) << verdict.text;
        // Each text starts with an empty string, so the check above would pass for any verdict
        // where none is expected.
        EXPECT_EQ(verdict.text.empty(), c.textStart.empty());
        EXPECT_EQ(verdict.tone, c.tone);
    }
}
