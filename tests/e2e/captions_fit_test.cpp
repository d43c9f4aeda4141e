// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption shows whole: the text of each label and button fits the
// control that shows it, and the control its window, with the fonts installed
// on this machine, in each window and in the states of a learner's first hour.
#include "about/about_box.h"
#include "editor/pliv_edit.h"
#include "main/form1.h"
#include "progress/progress_window.h"
#include "results/form2.h"
#include "support/program_fixture.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A side so long that it does not limit the text, used to learn the size a caption would take if
// nothing held it in.
constexpr int Unbounded = 100000;

// A control's name for the report: its object name, or its class and text.
std::string nameOf(const QWidget* control, const QString& text)
{
    const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                         : control->objectName();
    return (name + QStringLiteral(" \"") + text + QLatin1Char('"')).toStdString();
}

// Where a button draws its text, and how it is drawn.
QRect buttonTextRoom(const QAbstractButton* button)
{
    // The style is asked for the area it leaves for contents, so frames, check marks and radio
    // dots are already taken off. Each kind of button has its own element, and a flat push button
    // is marked as such because its frame may differ.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    QRect room = button->style()->subElementRect(contents, &option, button);
    // An icon stands left of the text and takes its width and a gap of 4 pixels. A room 100 wide
    // with an icon of 16 leaves 80 for the text.
    if (!button->icon().isNull() && contents == QStyle::SE_PushButtonContents)
        room.setLeft(room.left() + button->iconSize().width() + 4);
    return room;
}

// What does not fit, one line per control; nothing when every caption shows whole.
std::vector<std::string> clippedCaptions(QWidget* window)
{
    std::vector<std::string> clipped;
    // Size and position are tested apart, so a caption can be too large for its control, reach out
    // of the parent, or both. A text needing 120x16 in a room of 100x20 is reported for its width.
    const auto check = [&](QWidget* control, const QString& text, const QRect& room, int flags) {
        const QFontMetrics metrics = control->fontMetrics();
        const bool wraps = flags & Qt::TextWordWrap;
        // Where the text stands in its room does not change its size.
        const int sizing = flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
        // Wrapped text is laid out in the width it really has, so that too much of it shows as
        // height. Text that does not wrap is measured free, and its width tells.
        const QSize needed =
            metrics.boundingRect(QRect(0, 0, wraps ? room.width() : Unbounded, Unbounded), sizing, text).size();
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped.push_back(nameOf(control, text) + ": needs " + std::to_string(needed.width()) + "x"
                              + std::to_string(needed.height()) + ", has " + std::to_string(room.width()) + "x"
                              + std::to_string(room.height()));
        // The control itself must lie within what its parent shows.
        const QRect shown = QRect(control->mapTo(control->parentWidget(), room.topLeft()), room.size());
        if (!control->parentWidget()->rect().contains(shown))
            clipped.push_back(nameOf(control, text) + ": reaches out of " + nameOf(control->parentWidget(), {}));
    };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Controls hidden themselves or inside a hidden parent are passed over, as their captions
        // are not on screen in this state.
        if (!control->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty())
                continue;
            // An "&" is drawn as an underline only in a label with a buddy; in other labels it is
            // an ordinary character and counts towards the width.
            const int mnemonic = label->buddy() ? Qt::TextShowMnemonic : 0;
            check(label, label->text(),
                  label->contentsRect().marginsRemoved(
                      QMargins(label->margin(), label->margin(), label->margin(), label->margin())),
                  int(label->alignment()) | mnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (!button->text().isEmpty())
                check(button, button->text(), buttonTextRoom(button), Qt::AlignCenter | Qt::TextShowMnemonic);
        }
    }
    return clipped;
}

// Handling one round of events can post others, such as layout requests after a show, so a few
// rounds are run.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class CaptionsFit : public testing::Test {
protected:
    // The window is shown and settled before anything is measured, since sizes may still change
    // until then. Comparing with an empty list makes a failure print each caption that does not
    // fit.
    void expectAllFit(QWidget* window, const char* state)
    {
        SCOPED_TRACE(state);
        window->show();
        settle();
        EXPECT_EQ(clippedCaptions(window), std::vector<std::string>());
    }

    // The sample questions, with the voice names the editor gives.
    std::string sampleWithEditorsVoiceNames()
    {
        LineList lines;
        lines.loadFromFile(PLIVOR_SAMPLES_DIR "/sample.plv");
        for (int line = 1; line < lines.count(); line += 11) {
            const std::string japanese = lines.get(line);
            lines.set(line,
                      japanese.substr(0, japanese.find('/')) + "/myunit_0" + std::to_string(10 + line / 11) + ".ogg");
        }
        // The changed copy goes into the program's own folder, so the sample file is left as it
        // is.
        const std::string path = program.folder.file("myunit.plv");
        lines.saveToFile(path);
        return path;
    }

    Program program;
};

} // namespace

// One program runs through the whole drill, and each state follows from the one before, so the
// steps cannot be reordered.
TEST_F(CaptionsFit, InTheMainWindowFromStartToTheEndOfADrill)
{
    TForm1& form = program.form();
    expectAllFit(&form, "at start");
    program.open(sampleWithEditorsVoiceNames());
    expectAllFit(&form, "file opened");
    // With a limit of two, one question is answered rightly and one wrongly, and the third press
    // of NEXT ends the drill.
    program.typeLimit("2");
    program.click(form.NEXT);
    expectAllFit(&form, "a question with its voice");
    program.answer({"get up", "at", "seven", "every"});
    expectAllFit(&form, "right");
    program.click(form.NEXT);
    program.answer({});
    expectAllFit(&form, "wrong");
    program.click(form.NEXT);
    program.results().hide();
    expectAllFit(&form, "the drill ended");
}

TEST_F(CaptionsFit, InTheOtherWindows)
{
    program.open(sampleWithEditorsVoiceNames());
    program.click(program.form().NEXT);
    program.answer({});
    // A fixed time with two digits in month, day and hour gives the date and time their full
    // length, whatever day the test runs on.
    program.app.results.setClock("2026/12/15", "13:14:15");
    expectAllFit(&program.results(), "results window");

    expectAllFit(program.app.AboutBox.get(), "About box");

    TPlivEdit& editor = *program.app.PlivEdit;
    expectAllFit(&editor, "editor at start");
    // The answer to the open dialog has to be queued before the click that asks for it. The file
    // exists because the sample was saved under this name at the start of the test.
    program.test.dialogs.openAnswers.push_back(program.folder.file("myunit.plv"));
    editor.BitBtn2->click();
    expectAllFit(&editor, "editor with a file");

    // The menu item is triggered first and the window fetched afterwards, so what is measured is
    // the window as the program opens it.
    program.form().History1->performClick();
    expectAllFit(program.app.history.window(), "progress window");
}
