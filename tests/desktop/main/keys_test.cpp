// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_fixture.h"

#include "main/form1.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Pieces "a" to "g" after the sentence start "S". The first question is dealt
// in the layout that puts them on Btn3, Btn2, Btn4, Btn8, Btn6, Btn5, Btn1, so
// by grid place (Btn1..Btn6, Btn8) the buttons read g b a c f e d.
Record lettersRecord()
{
    return {"J", "S a b c d e f g.", {"a", "b", "c", "d", "e", "f", "g"}, ".", "S"};
}

Record recordOf(const std::string& start, const Lines& pieces, const std::string& english = "E")
{
    Record record{"J", english, {}, ".", start};
    std::copy(pieces.begin(), pieces.end(), record.choices.begin());
    return record;
}

// The program with its main window active and keys delivered as the keyboard
// delivers them: to the focused control, passed on to the window when the
// control leaves them.
class KeyboardWindow : public Program {
public:
    KeyboardWindow()
    {
        form().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    }

    void startDrill(const std::vector<Record>& records)
    {
        open(writeQuestionFile("q.plv", "T", records));
        press(Qt::Key_Return); // START
    }

    std::string answerLine() { return form().Label2->caption(); }

    std::vector<TButton*> gridPieces()
    {
        TForm1& f = form();
        return {f.Btn1, f.Btn2, f.Btn3, f.Btn4, f.Btn5, f.Btn6, f.Btn8};
    }

    // Presses the enabled buttons showing these pieces by their keys.
    void pressPieces(const Lines& pieces)
    {
        const std::vector<TButton*> grid = gridPieces();
        for (const std::string& piece : pieces) {
            const auto place = std::find(grid.begin(), grid.end(), pieceButton(piece)) - grid.begin();
            press(static_cast<Qt::Key>(Qt::Key_1 + place));
        }
    }

    void expectAllPiecesEnabled()
    {
        for (TButton* piece : gridPieces())
            EXPECT_TRUE(piece->isEnabled()) << piece->caption();
    }
};

class KeysTest : public testing::Test, public KeyboardWindow {};

TEST_F(KeysTest, DigitKeysPressThePiecesByGridPlace)
{
    startDrill({lettersRecord()});
    const Lines byGridPlace{"g", "b", "a", "c", "f", "e", "d"};
    ASSERT_EQ(pieceCaptions(), (Lines{"g", "b", "a", "c", "f", "e", "d", "."}));

    std::string expected = "S";
    for (Qt::Key key : {Qt::Key_3, Qt::Key_7, Qt::Key_1, Qt::Key_5, Qt::Key_2, Qt::Key_6, Qt::Key_4}) {
        const size_t place = static_cast<size_t>(key - Qt::Key_1);
        press(key);
        expected += " " + byGridPlace[place];
        EXPECT_EQ(answerLine(), expected);
        EXPECT_FALSE(gridPieces()[place]->isEnabled());
    }

    // A piece already used stays used; keys without a piece do nothing.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_8, Qt::Key_9, Qt::Key_0})
        press(key);
    EXPECT_EQ(answerLine(), "S a d g f b e c");
    EXPECT_TRUE(form().Btn7->isEnabled());
}

TEST_F(KeysTest, EnterCompletesThenGoesOnOncePerPress)
{
    startDrill({numberedRecord(1), numberedRecord(2), numberedRecord(3)});
    ASSERT_EQ(form().Label1->caption(), sjis("問題1"));

    // Wherever the focus is, even on a button, Enter acts once.
    const std::vector<TButton*> focusedButtons{form().Btn7, form().Btn1};
    for (size_t round = 1; round <= focusedButtons.size(); ++round) {
        SCOPED_TRACE(round);
        focusedButtons[round - 1]->setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(answerLine(), "Answer.");
        EXPECT_FALSE(form().Btn7->isEnabled());
        EXPECT_TRUE(form().NEXT->isEnabled());
        EXPECT_EQ(form().monsu->caption(), std::to_string(round));
        EXPECT_EQ(form().Label8->caption(), std::to_string(round));
        EXPECT_EQ(test.sound.cues.size(), round);

        press(Qt::Key_Enter); // the keypad's Enter
        EXPECT_EQ(form().Label1->caption(), sjis("問題") + std::to_string(round + 1));
        EXPECT_EQ(answerLine(), "Answer");
        EXPECT_TRUE(form().Btn7->isEnabled());
        EXPECT_FALSE(form().NEXT->isEnabled());
    }
}

struct TakeBackCase {
    const char* what;
    std::string sentenceStart;
    Lines pieces;
    Lines answersAfterEachPiece;
};

TEST(Keys, BackspaceRetracesTheAnswerToTheSentenceStart)
{
    const std::vector<TakeBackCase> cases{
        {"capitalised first piece", "", {"he", "is", "a"}, {" He", " He is", " He is a"}},
        {"full stop and question mark", "Is", {"it", "?", "."}, {"Is it", "Is it?", "Is it?."}},
        {"first piece a full stop", "", {".", "?"}, {" .", " .?"}},
        {"empty piece", "", {"", "yes"}, {"", " Yes"}},
    };
    for (const TakeBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardWindow window;
        window.startDrill({recordOf(c.sentenceStart, c.pieces)});

        std::vector<TButton*> pressed;
        for (const std::string& piece : c.pieces) {
            pressed.push_back(window.pieceButton(piece));
            window.pressPieces({piece});
        }
        ASSERT_EQ(window.answerLine(), c.answersAfterEachPiece.back());

        for (size_t left = c.pieces.size(); left-- > 0;) {
            window.press(Qt::Key_Backspace);
            EXPECT_EQ(window.answerLine(), left == 0 ? c.sentenceStart : c.answersAfterEachPiece[left - 1]);
            EXPECT_TRUE(pressed[left]->isEnabled());
            for (size_t earlier = 0; earlier < left; ++earlier)
                EXPECT_FALSE(pressed[earlier]->isEnabled());
        }
        // At the sentence start there is nothing left to take back.
        window.press(Qt::Key_Backspace);
        EXPECT_EQ(window.answerLine(), c.sentenceStart);
        window.expectAllPiecesEnabled();

        // The pieces go in again as they did the first time.
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            window.pressPieces({c.pieces[i]});
            EXPECT_EQ(window.answerLine(), c.answersAfterEachPiece[i]);
        }
    }
}

TEST_F(KeysTest, BackspaceStaysWithinTheAttempt)
{
    startDrill({recordOf("We", {"are", "here", "now"})});
    const std::string start = "We";

    pressPieces({"are", "here"});
    press(Qt::Key_Escape); // CLEAR starts the attempt afresh
    EXPECT_EQ(answerLine(), start);
    expectAllPiecesEnabled();
    press(Qt::Key_Backspace);
    EXPECT_EQ(answerLine(), start);
    expectAllPiecesEnabled();

    pressPieces({"now", "here"});
    press(Qt::Key_Return); // completed and judged
    const std::string judged = answerLine();
    EXPECT_EQ(judged, "We now here.");
    press(Qt::Key_Backspace);
    press(Qt::Key_Escape); // CLEAR is disabled once judged
    EXPECT_EQ(answerLine(), judged);
    for (TButton* piece : gridPieces())
        EXPECT_FALSE(piece->isEnabled());

    click(form().SpeedButton1); // Return reopens the question
    press(Qt::Key_Backspace);
    EXPECT_EQ(answerLine(), start);
    click(pieceButton("here")); // a piece clicked is taken back as well
    EXPECT_EQ(answerLine(), "We here");
    press(Qt::Key_Backspace);
    EXPECT_EQ(answerLine(), start);
    expectAllPiecesEnabled();
}

TEST_F(KeysTest, AnotherFileOpenedMidQuestionLeavesNothingToTakeBack)
{
    startDrill({recordOf("We", {"are", "here"})});
    pressPieces({"are", "here"});
    open(writeQuestionFile("other.plv", "U", {recordOf("They", {"go"})}));
    ASSERT_EQ(answerLine(), "We are here");

    press(Qt::Key_Backspace);
    EXPECT_EQ(answerLine(), "We are here");
    for (TButton* piece : gridPieces())
        EXPECT_FALSE(piece->isEnabled());

    press(Qt::Key_Return); // START
    press(Qt::Key_Backspace);
    EXPECT_EQ(answerLine(), "They");
    expectAllPiecesEnabled();
}

TEST_F(KeysTest, DigitsTypedInTheQuestionCountBoxEditIt)
{
    open(writeQuestionFile("q.plv", "T", {numberedRecord(1), numberedRecord(2), numberedRecord(3)}));
    press(Qt::Key_Return);
    ASSERT_EQ(answerLine(), "Answer");

    QLineEdit* box = form().ComboBox1->lineEdit();
    click(box);
    box->selectAll();
    for (Qt::Key key : {Qt::Key_2, Qt::Key_1, Qt::Key_Backspace, Qt::Key_3, Qt::Key_Return, Qt::Key_Escape})
        press(key);
    EXPECT_EQ(form().ComboBox1->textBytes(), "23");
    EXPECT_EQ(answerLine(), "Answer");
    expectAllPiecesEnabled();
    EXPECT_TRUE(form().Btn7->isEnabled());
}

TEST_F(KeysTest, APieceTakenFromUnderTheFocusLeavesTheKeysToTheQuiz)
{
    startDrill({lettersRecord()});
    // Btn8 comes right before the question-count box in the tab order.
    form().Btn8->setFocus();
    press(Qt::Key_7);
    EXPECT_FALSE(form().Btn8->isEnabled());
    EXPECT_FALSE(form().ComboBox1->lineEdit()->hasFocus());

    press(Qt::Key_1);
    EXPECT_EQ(answerLine(), "S d g");
    EXPECT_EQ(form().ComboBox1->textBytes(), "1");
}

TEST_F(KeysTest, KeyNumbersSitBesideTheCaptions)
{
    startDrill({lettersRecord()});
    const std::vector<TButton*> pieces = gridPieces();
    for (size_t place = 0; place < pieces.size(); ++place) {
        TButton* piece = pieces[place];
        EXPECT_EQ(piece->text(), toDisplay(piece->caption()));
        const QLabel* number = piece->findChild<QLabel*>();
        ASSERT_NE(number, nullptr) << piece->caption();
        EXPECT_EQ(number->text(), QString::number(place + 1));
        EXPECT_TRUE(number->isVisible());
    }
    EXPECT_EQ(form().Btn7->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(form().Btn7->text(), QStringLiteral("."));

    // The pointer over a number is over its button: the hand cursor, the click.
    const QLabel* number = pieces[0]->findChild<QLabel*>();
    const QPoint onNumber = number->mapTo(&form(), number->rect().center());
    EXPECT_EQ(form().childAt(onNumber), pieces[0]);
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onNumber);
    EXPECT_EQ(answerLine(), "S g");
}

// Each number's box is the size its label lays the number out in.
TEST_F(KeysTest, KeyNumbersAreAsLargeAsTheirNumberLaidOut)
{
    for (TButton* piece : gridPieces()) {
        const QLabel* number = piece->findChild<QLabel*>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->geometry(), QRect(QPoint(4, 2), number->sizeHint())) << number->text().toStdString();
    }
}

TEST_F(KeysTest, AWholeDrillByKeyboard)
{
    test.dialogs.openAnswers.push_back(writeQuestionFile(
        "q.plv", "T", {recordOf("He", {"is", "a", "boy"}, "He is a boy."), recordOf("", {"she", "is"}, " She is.")}));
    press(Qt::Key_F, Qt::AltModifier); // the File menu
    press(Qt::Key_O); // Open
    ASSERT_EQ(form().NEXT->caption(), "START");
    press(Qt::Key_Return);
    // First question: a slip taken back, then the right order.
    pressPieces({"is", "boy"});
    press(Qt::Key_Backspace);
    pressPieces({"a", "boy"});
    EXPECT_EQ(answerLine(), "He is a boy");
    press(Qt::Key_Return);
    press(Qt::Key_Return);

    // Second question: cleared once, then answered wrong.
    pressPieces({"is"});
    press(Qt::Key_Escape);
    pressPieces({"is", "she"});
    press(Qt::Key_Return);
    EXPECT_EQ(answerLine(), " Is she.");
    press(Qt::Key_Return); // the end of the drill

    EXPECT_EQ(form().Label1->caption(), sjis("   終了しました｡"));
    EXPECT_EQ(form().Label2->caption(), sjis("50 % でした。"));
    EXPECT_EQ(test.sound.cues, (Lines{"seikai.wav", "gotou.wav"}));
    EXPECT_EQ(test.errors.texts, QStringList{});
}

} // namespace
