// SPDX-License-Identifier: GPL-3.0-or-later
// Each control of the editor runs its command on the window's Editing: the
// window ends where an Editing given the same command ends, with the same
// error in the error box, and draws what that Editing shows. What the
// commands do to the lines is the editing model's own tests'.
#include "editor_fixture.h"

#include "support/failure_text.h"

#include <QTest>
#include <deque>
#include <functional>

namespace {

// What the window held when the control was pressed.
struct Held {
    // Edit1's bytes, which the タイトル case hands to setTitle().
    std::string title;
    // In the order of recordBoxes(), so boxes[question::English] is the text of Edit3.
    RecordTexts boxes;
    // Edit13's bytes, the line that split() has the model cut up.
    std::string marked;
};

// The title, the record boxes and the marking line, in that order.
std::vector<const EditingScreen::BoxText*> screenBoxes(const EditingScreen& screen)
{
    // shownTexts() must keep this same order, because expectDrawn() pairs the two lists by index:
    // 0 is the title, 2 the English, the last one the marking line. The pointers lead into the
    // screen passed in, so that screen has to outlive the vector.
    std::vector<const EditingScreen::BoxText*> boxes{&screen.title};
    for (const EditingScreen::BoxText& field : screen.fields)
        boxes.push_back(&field);
    boxes.push_back(&screen.markingLine);
    return boxes;
}

// The boxes a command wrote: those whose count of writes grew.
std::vector<bool> written(const EditingScreen& before, const EditingScreen& after)
{
    // Counting writes, not comparing texts, also catches a box that was written with the text it
    // already had.
    const auto was = screenBoxes(before);
    const auto is = screenBoxes(after);
    std::vector<bool> boxes;
    for (size_t box = 0; box < is.size(); ++box)
        boxes.push_back(is[box]->writes != was[box]->writes);
    return boxes;
}

// Every case plays the same steps twice, once by pressing the window's control and once by calling
// the command on a separate Editing that opened the same file. expectSameAsModel() drives both
// sides and compares lines, position, file name and errors, then hands the drawing to
// expectDrawn() and the count of unanswerable records to expectFileVerdict().
class EditorCommands : public EditorTest {
protected:
    // What the author does before the press, in the window and the same on the model.
    struct Steps {
        // Either function may be left empty and is then skipped. A step for the window alone suits
        // what the model learns from the command's own arguments, such as typed texts or the path
        // a dialog answers.
        std::function<void()> window;
        std::function<void(Editing&)> model;
    };
    // The cases run one after another on the same editor, so each must name its own file and
    // record and cannot build on what the case before it left.
    struct Case {
        const char* name;
        Lines file;
        int record; // on screen before, from 1
        Steps before;
        std::function<void()> press;
        // The same command given to the model, with what the window held.
        std::function<void(Editing&, const Held&)> command;
        // The generator's numbers for a split.
        std::deque<int32_t> draws = {};
    };

    // Must be called before the press, while the boxes still show what the command is to read.
    Held held() const
    {
        Held texts{editor.Edit1->textBytes(), {}, editor.Edit13->textBytes()};
        const Lines boxes = boxTexts();
        // Texts.boxes must have room for every text of boxTexts(), because std::copy does not
        // check the size of its target.
        std::copy(boxes.begin(), boxes.end(), texts.boxes.begin());
        return texts;
    }

    // The order of screenBoxes(), for the comparison by index in expectDrawn().
    Lines shownTexts() const { return concat({{editor.Edit1->textBytes()}, boxTexts(), {editor.Edit13->textBytes()}}); }

    void expectSameAsModel(const Case& c)
    {
        SCOPED_TRACE(c.name);
        // reopen() answers the questions about unsaved changes that the previous case may have
        // left in the window. The model is new for each case and needs no such care.
        const std::string path = reopen(c.file);
        Editing model;
        model.open(path);
        showRecord(c.record);
        // Going to an incomplete last record fails. showRecord() leaves that message in the error
        // box, and failureOf() takes it here, so the case goes on with both sides at the same
        // record.
        failureOf([&] { model.goToRecord(c.record - 1); });
        // The steps follow the showing of the record, which would otherwise draw over the texts
        // they type.
        if (c.before.window)
            c.before.window();
        if (c.before.model)
            c.before.model(model);
        // Drops the message that showing an incomplete record left, so that the comparison below
        // sees the errors of the press alone.
        test.errors.texts.clear();
        const Lines shownBefore = shownTexts();
        // A copy, so that the press cannot change it. The window has lived through earlier cases
        // and its counts of writes may be higher than the model's, which is why each side is
        // measured against its own screen before.
        const EditingScreen windowBefore = editor.editing().screen();
        const EditingScreen modelBefore = model.screen();

        // The model goes first because held() reads the window's boxes, which the press may
        // redraw. In the 保存 case both sides write the same path, the window last.
        const std::string failure = failureOf([&] { c.command(model, held()); });
        // Loaded just before the press, so that nothing earlier can use the numbers up. The model
        // has its own copy, held by split().
        test.random.draws = c.draws;
        c.press();
        EXPECT_TRUE(test.random.draws.empty()) << "numbers left over";

        const Editing& window = editor.editing();
        EXPECT_EQ(list(), model.lines().toVector());
        EXPECT_EQ(window.position(), model.position());
        EXPECT_EQ(window.fileName(), model.fileName());
        EXPECT_EQ(window.changedSinceSave(), model.changedSinceSave());
        // No failure of the model demands an empty error box; a failure demands its message once
        // and nothing beside it.
        EXPECT_EQ(test.errors.texts, failure.empty() ? QStringList{} : QStringList{QString::fromStdString(failure)});
        expectDrawn(written(modelBefore, model.screen()), written(windowBefore, window.screen()), model.screen(),
                    shownBefore);
        expectFileVerdict(model.unanswerableCount());
    }

    // The window's Editing writes the boxes the model writes, with the same
    // texts; a box shows the text written, and keeps what it held otherwise.
    void expectDrawn(const std::vector<bool>& modelWrote, const std::vector<bool>& windowWrote,
                     const EditingScreen& model, const Lines& shownBefore)
    {
        // A box that only one of the two wrote fails here, even where the texts happen to agree.
        EXPECT_EQ(windowWrote, modelWrote);
        const auto texts = screenBoxes(model);
        const Lines shown = shownTexts();
        for (size_t box = 0; box < texts.size(); ++box) {
            SCOPED_TRACE(testing::Message() << "box " << box);
            // In the タイトル case Edit2, box 1, holds "typed". If the command does not write that
            // box, "typed" must still stand there, whatever the model's screen has for it.
            EXPECT_EQ(shown[box], windowWrote[box] ? texts[box]->text : shownBefore[box]);
        }
        // isVisibleTo() tells whether the box would show together with the editor, so the check
        // does not depend on the editor's window being on screen.
        EXPECT_EQ(editor.Edit13->isVisibleTo(&editor), model.markingLineShown);
        EXPECT_EQ(counters(), std::to_string(model.recordNumber) + "/" + std::to_string(model.recordCount));
        EXPECT_EQ(editor.editing().screen().captionFile, model.captionFile);
        // Without a caption file there is no text to expect, and the caption is not compared.
        if (model.captionFile) {
            EXPECT_EQ(editor.caption(), "PlivEdit " + *model.captionFile);
        }
    }

    void expectFileVerdict(int unanswerable)
    {
        EXPECT_EQ(editor.editing().unanswerableCount(), unanswerable);
        EXPECT_EQ(editor.FileVerdictLabel->text().toStdString(),
                  unanswerable
                      ? "この問題ファイルには解答できない問題が " + std::to_string(unanswerable) + " 問あります"
                      : "解答できない問題はありません");
        // The button can be pressed only while there is a record to go to: a count of 0 disables
        // it.
        EXPECT_EQ(editor.NextUnanswerableButton->isEnabled(), unanswerable > 0);
    }
};

} // namespace

TEST_F(EditorCommands, EveryControlRunsItsCommandOnTheEditing)
{
    const Lines three = questionLines(3);
    const Lines withSurplus = questionLines(3, 2);
    // A title, one record and ten more lines: the second record lacks its last line.
    const Lines incomplete = questionLines(1, 10);
    const Lines empty(question::RecordLines, "");
    // "I like cats." as a record the quiz answers.
    const Lines answerable{"J", "I like cats.", "like", "", "", "", "", "", "", " cats.", "I"};
    const std::string other = dir.file("other.plv");
    writeBytes(other, crlfText(concat({{"Other"}, answerable, recordLines(2)})));
    const std::string missing = dir.file("missing.plv");
    const std::string saved = dir.file("saved.plv");
    // The folder is never made, so writing there has to fail on both sides.
    const std::string unwritable = dir.file("no-such-folder/saved.plv");

    // Takes a pointer to the member, so that the table names the button and the click waits until
    // the case runs.
    const auto press = [this](TButton* TPlivEdit::*button) { return [this, button] { (editor.*button)->click(); }; };
    const auto inWindow = [](std::function<void()> steps) { return Steps{std::move(steps), {}}; };
    // The texts are captured by value, because an argument such as recordLines(9) is gone before
    // the case runs.
    const auto typed = [&, this](const Lines& texts) { return inWindow([this, texts] { fillBoxes(texts); }); };
    // 編集 on the record shown (its English is "r<n>f1"), then the marks typed.
    const auto markedUp = [this](int record, const std::string& marks) {
        return Steps{[this, marks] {
                         editor.SpeedButton2->click();
                         editor.Edit13->setTextBytes(marks);
                     },
                     [record](Editing& e) { e.markUp(recordLines(record)[question::English]); }};
    };
    const auto store = [](Editing& e, const Held& held) { e.storeOverRecord(held.boxes); };
    const auto add = [](Editing& e, const Held& held) { e.addAsNewRecord(held.boxes); };
    const auto move = [](Editing& e, const Held&) { e.moveToEnd(); };
    const auto next = [](Editing& e, const Held&) { e.goToNext(); };
    const auto split = [](const std::deque<int32_t>& draws) {
        return [draws](Editing& e, const Held& held) {
            // A fresh copy for each run, taken from the front as the split asks. With split({})
            // the function must not be called, since front() of an empty deque is undefined.
            std::deque<int32_t> left = draws;
            e.splitMarkedLine(held.marked, [&left] {
                const int32_t draw = left.front();
                left.pop_front();
                return draw;
            });
        };
    };
    // Named twice in the 切分け case: split() feeds the numbers to the model, the case's last member
    // feeds them to the window's generator.
    const std::deque<int32_t> sixDraws{3, 7, 0, 5, 2, 6};

    const std::vector<Case> cases{
        {"進む from the last record", three, 3, {}, press(&TPlivEdit::BitBtn4), next},
        {"戻る from the first record",
         three,
         1,
         {},
         press(&TPlivEdit::BitBtn8),
         [](Editing& e, const Held&) { e.goToPrevious(); }},
        {"最後 before surplus lines",
         questionLines(3, 9),
         1,
         {},
         press(&TPlivEdit::BitBtn7),
         [](Editing& e, const Held&) { e.goToLast(); }},
        {"進む onto an incomplete last record", incomplete, 1, {}, press(&TPlivEdit::BitBtn4), next},
        {"進む hides the marking line and keeps its text", three, 1, markedUp(1, "r1f1/ marked|"),
         press(&TPlivEdit::BitBtn4), next},
        {"次の要確認問題へ",
         concat({{"Title"}, answerable, recordLines(2), answerable, recordLines(4)}),
         3,
         {},
         press(&TPlivEdit::NextUnanswerableButton),
         [](Editing& e, const Held&) { e.goToNextUnanswerable(); }},
        {"変更", withSurplus, 2, typed(recordLines(9)), press(&TPlivEdit::BitBtn5), store},
        {"変更 of an incomplete last record", incomplete, 2, typed(recordLines(9)), press(&TPlivEdit::BitBtn5), store},
        {"変更 of empty boxes", three, 2, typed(empty), press(&TPlivEdit::BitBtn5), store},
        {"追加", withSurplus, 3, typed(recordLines(9)), press(&TPlivEdit::BitBtn6), add},
        {"追加 after an incomplete last record", incomplete, 2, typed(recordLines(9)), press(&TPlivEdit::BitBtn6), add},
        {"追加 of empty boxes", three, 1, typed(empty), press(&TPlivEdit::BitBtn6), add},
        {"移動", three, 2, {}, press(&TPlivEdit::BitBtn10), move},
        {"移動 of an incomplete last record", incomplete, 2, {}, press(&TPlivEdit::BitBtn10), move},
        {"削除, once the author agrees", withSurplus, 3, inWindow([this] { test.dialogs.deleteAnswers = {true}; }),
         press(&TPlivEdit::DeleteButton), [](Editing& e, const Held&) { e.deleteRecord(); }},
        {"クリア keeps the title typed and the marking line shown",
         three,
         2,
         {[&, this] {
              // Runs the window's half at once, so 編集 is pressed before the title is typed. The
              // model is not told of the title, as clearBoxes() takes no texts.
              markedUp(2, "r2f1").window();
              editor.Edit1->setTextBytes("unstored title");
          },
          markedUp(2, "").model},
         press(&TPlivEdit::BitBtn9),
         [](Editing& e, const Held&) { e.clearBoxes(); }},
        {"タイトル stores the title and refreshes nothing", three, 2, inWindow([this] {
             // Edit1 reaches the model as held.title. Edit2 is typed into only to show that
             // storing the title leaves the other boxes alone.
             editor.Edit1->setTextBytes("New title");
             editor.Edit2->setTextBytes("typed");
         }),
         [this] { QTest::mouseClick(editor.Label4, Qt::LeftButton); },
         [](Editing& e, const Held& held) { e.setTitle(held.title); }},
        {"編集",
         three,
         2,
         {},
         press(&TPlivEdit::SpeedButton2),
         [](Editing& e, const Held& held) { e.markUp(held.boxes[question::English]); }},
        {"切分け", three, 2, markedUp(2, "She/ has/ lived/ in/ Tokyo/ for/ ten/ years/ now.|"),
         press(&TPlivEdit::SpeedButton1), split(sixDraws), sixDraws},
        {"切分け of an emptied marking line",
         three,
         1,
         {[&, this] {
              // The order matters: 編集 shows the marking line, クリア empties the boxes, and only then
              // are texts typed, which クリア would wipe. fillBoxes() does not touch Edit13.
              markedUp(1, "r1f1").window();
              editor.BitBtn9->click();
              fillBoxes({"", "", "choice", "", "", "", "", "", "", "kept", "start"});
          },
          [&](Editing& e) {
              markedUp(1, "").model(e);
              e.clearBoxes();
          }},
         press(&TPlivEdit::SpeedButton1),
         split({})},
        {"開く", three, 2, inWindow([&, this] { test.dialogs.openAnswers.push_back(other); }),
         press(&TPlivEdit::BitBtn2), [&](Editing& e, const Held&) { e.open(other); }},
        {"開く of a file that is not there", three, 2,
         inWindow([&, this] { test.dialogs.openAnswers.push_back(missing); }), press(&TPlivEdit::BitBtn2),
         [&](Editing& e, const Held&) { e.open(missing); }},
        {"保存", three, 2, inWindow([&, this] { test.dialogs.saveAnswers.push_back(saved); }),
         press(&TPlivEdit::BitBtn3), [&](Editing& e, const Held&) { e.saveAs(saved); }},
        {"保存 into a folder that is not there", three, 2,
         inWindow([&, this] { test.dialogs.saveAnswers.push_back(unwritable); }), press(&TPlivEdit::BitBtn3),
         [&](Editing& e, const Held&) { e.saveAs(unwritable); }},
    };
    for (const Case& c : cases)
        expectSameAsModel(c);
}
