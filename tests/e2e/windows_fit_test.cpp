// SPDX-License-Identifier: GPL-3.0-or-later
// Every window fits the smallest screen the program is made for: opened as the
// learner or the teacher opens it on a 1024 x 768 screen, it lies within the
// screen's free area, title bar and all, with every button in view; made
// smaller, its buttons stay in view and the rest scrolls.
#include "authoring/list_import.h"
#include "authoring/whole_file.h"
#include "classroom/class_files_dialog.h"
#include "classroom/class_record_window.h"
#include "classroom/join_dialog.h"
#include "editor/pliv_edit.h"
#include "import_preview/import_preview_dialog.h"
#include "main/form1.h"
#include "progress/progress_window.h"
#include "results/form2.h"
#include "support/program_fixture.h"
#include "toolkit/t_button.h"
#include "toolkit/t_menu_item.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// A window made smaller is made half its size, and at least as small as this
// (half a 1280-pixel screen), or as small as its layout allows.
constexpr QSize SmallWindow(640, 480);

std::string nameOf(const QWidget* widget)
{
    const QString name =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return (button ? name + QStringLiteral(" \"") + button->text() + QLatin1Char('"') : name).toStdString();
}

// Whether all of the widget is shown, nothing of it cut off by the window or
// by a scroll area it lies in.
bool shownWhole(const QWidget* widget)
{
    QRect shown = widget->rect();
    for (const QWidget* inner = widget; !inner->isWindow(); inner = inner->parentWidget())
        shown = QRect(inner->mapToParent(shown.topLeft()), shown.size()).intersected(inner->parentWidget()->rect());
    return shown.size() == widget->size();
}

bool insideScrollArea(const QWidget* widget)
{
    for (const QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget())
        if (qobject_cast<const QScrollArea*>(outer))
            return true;
    return false;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The buttons of the window cut off; a button in a scroll area may be when
// scrollingAllowed, since scrolling brings it into view.
std::vector<std::string> hiddenButtons(QWidget* window, bool scrollingAllowed)
{
    std::vector<std::string> hidden;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !shownWhole(button) && !(scrollingAllowed && insideScrollArea(button)))
            hidden.push_back(nameOf(button));
    }
    return hidden;
}

class WindowsFit : public testing::Test {
protected:
    void SetUp() override
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_LE(screen.width(), 1024) << "the tests' screen is the smallest the windows are made for";
        ASSERT_LE(screen.height(), 768);
    }

    // The window as it opened: on the screen's free area with every button
    // in view; then made smaller, with its buttons still in view.
    void expectFits(QWidget* window, const char* name)
    {
        SCOPED_TRACE(name);
        settle();
        ASSERT_TRUE(window->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry()))
            << "frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        EXPECT_EQ(hiddenButtons(window, false), std::vector<std::string>());

        if (window->minimumSize() == window->maximumSize())
            return; // a window of fixed size cannot be made smaller
        const QSize opened = window->size();
        window->resize(SmallWindow.boundedTo(opened / 2));
        settle();
        EXPECT_TRUE(window->width() <= SmallWindow.width() && window->height() <= SmallWindow.height())
            << "made no smaller than " << window->width() << "x" << window->height();
        EXPECT_EQ(hiddenButtons(window, true), std::vector<std::string>());
        window->resize(opened);
    }

    Program program;
};

} // namespace

TEST_F(WindowsFit, TheLearnersWindows)
{
    TForm1& form = program.form();
    form.centreOnScreen(); // as the program starts
    expectFits(&form, "main window");

    form.About1->performClick();
    expectFits(program.app.AboutBox.get(), "About box");

    program.openNumbered(2);
    program.click(form.NEXT);
    program.answerRight();
    program.click(form.NEXT);
    program.answerWrong();
    program.click(form.NEXT);
    expectFits(&program.results(), "results window");
    program.results().hide();

    form.History1->performClick();
    expectFits(program.app.history.window(), "学習の記録");

    program.app.classWindows.showJoinDialog();
    expectFits(program.app.classWindows.joinDialog(), "クラスに参加");
    program.app.classWindows.joinDialog()->close();

    // Outside a class both say why there is nothing to show.
    program.app.classWindows.showClassFiles();
    expectFits(program.app.classWindows.classFilesDialog(), "クラスの問題");
    program.app.classWindows.showClassRecord();
    expectFits(program.app.classWindows.classRecordWindow(), "クラスの記録");
}

TEST_F(WindowsFit, TheEditorAndItsListPreview)
{
    program.form().Edit2->performClick();
    TPlivEdit& editor = *program.app.PlivEdit;
    expectFits(&editor, "editor");

    const std::string list = authoring::readWholeFile(PLIVOR_SAMPLES_DIR "/sample-list.txt");
    ImportPreviewDialog preview(authoring::importList(list, [] { return int32_t{3}; }),
                                QStringLiteral("sample-list.txt"), &editor);
    preview.show(); // as the editor's 一覧の取り込み runs it
    expectFits(&preview, "一覧の取り込み");
}
