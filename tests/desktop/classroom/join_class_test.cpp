// SPDX-License-Identifier: GPL-3.0-or-later
// A learner joins a class through the File menu, drills, sees in the
// progress window what waits, and leaves again: the program's own windows
// against a throw-away server.
#include "class/class_admin.h"
#include "class/class_schema.h"
#include "classroom/join_dialog.h"
#include "history/history_outbox.h"
#include "history/sending_state.h"
#include "main/form1.h"
#include "program_in_class.h"
#include "progress/progress_window.h"
#include "school/class/impostor_server.h"
#include "support/loopback_listener.h"
#include "toolkit/t_button.h"
#include "toolkit/t_menu_item.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// Drives joining, sending and leaving through the program's own menu and windows, while the tests
// stop, start or imitate the server. Joining tries the connection first and only then stores the
// class in the settings and the password in the pgpass file; answers given afterwards wait in an
// outbox in the history database until the server takes them. Sending runs alongside the program,
// so its results are awaited with eventually() and not read at once. A test that needs the server
// down has to join before stopping it.
class JoiningAClass : public ProgramInClass {
protected:
    JoiningAClass() { addLearners({"a"}); }

    // The first value is for joining and the second for leaving. Outside a class the pair is true
    // and false, inside one it is false and true.
    std::pair<bool, bool> joinAndLeaveOffered() { return {offered(form().JoinClass1), offered(form().LeaveClass1)}; }

    std::string settingsText() { return readBytes(program.history.places.settings); }
    // PGPASSFILE has to be set in the test's environment; libpq reads the same variable, so the
    // file examined is the one its connections use.
    std::string pgpassFile() const { return std::getenv("PGPASSFILE"); }

    QLabel& sendingLine()
    {
        // Each call opens the progress window through the menu again, so a condition polled by
        // eventually() looks at the line as the user would on reopening it.
        form().History1->performClick();
        return *program.app.history.window()->Sending;
    }

    // Joined as learner a, two questions answered right while the server is down.
    void answerTwoWhileTheServerIsDown()
    {
        // The join has to succeed before the server stops, as the window does not close without a
        // working connection.
        joinAsLearner("a");
        cluster.stop();
        program.openNumbered(2);
        for (int i = 0; i < 2; ++i) {
            program.click(form().NEXT);
            program.answerRight();
        }
    }
};

TEST_F(JoiningAClass, TheConnectionIsTriedBeforeAnythingIsKeptAndThePasswordGoesOnlyToPgpass)
{
    EXPECT_EQ(joinAndLeaveOffered(), std::make_pair(true, false));

    fillIn(learner("a"), "wrong-password");
    program.click(joinDialog().JoinButton);
    EXPECT_TRUE(joinDialog().isVisible());
    EXPECT_TRUE(joinDialog().Message->text().contains(QStringLiteral("ログインを断りました")))
        << joinDialog().Message->text().toStdString();
    EXPECT_EQ(settingsText().find("class"), std::string::npos);
    // The fixture removes this file before each test, so its existence here would mean that the
    // failed try had saved the wrong password.
    EXPECT_FALSE(std::filesystem::exists(pgpassFile()));
    joinDialog().close();

    joinAsLearner("a");
    const std::string password = passwords.at(learner("a"));
    EXPECT_NE(settingsText().find(learner("a")), std::string::npos);
    EXPECT_EQ(settingsText().find(password), std::string::npos);
    // A pgpass line reads host:port:database:user:password, so this matches the last two fields up
    // to the end of the line.
    EXPECT_NE(readBytes(pgpassFile()).find(":" + learner("a") + ":" + password + "\n"), std::string::npos);
    struct stat file {};
    ::stat(pgpassFile().c_str(), &file);
    // The mask keeps the permission bits and the three special ones. libpq ignores a password file
    // that group or others may access, so wider rights would also stop later logins.
    EXPECT_EQ(file.st_mode & 07777, 0600u);
    EXPECT_TRUE(joinDialog().PasswordBox->text().isEmpty());
    EXPECT_EQ(joinAndLeaveOffered(), std::make_pair(false, true));

    program.openNumbered(3);
    for (int i = 0; i < 3; ++i) {
        program.click(form().NEXT);
        program.answerRight();
    }
    program.click(form().NEXT); // the end of the drill
    // Three answers and the one finished drill have to arrive; the drill is complete only after
    // the extra NEXT above.
    EXPECT_TRUE(eventually([&] { return onServer() == 3 && onServer("plivor.drills") == 1; }));
    EXPECT_TRUE(eventually([&] { return sendingLine().text() == QStringLiteral("送信待ち 0 件"); }))
        << sendingLine().text().toStdString();
}

TEST_F(JoiningAClass, EachFailureIsHeadlinedByItsCause)
{
    ImpostorServer withoutTls;
    // Declared outside the cases so that the connections stay open while the join is tried. They
    // last until the test ends, so the case that fills it has to stay the last one.
    std::vector<std::unique_ptr<PgConnection>> everyConnection;
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* headline;
    };
    const std::vector<Case> cases = {
        {"a name not in the class", [&] { joinDialog().NameBox->setText(QStringLiteral("nobody")); },
         "名前とパスワードを確かめてください"},
        {"a server without TLS",
         [&] {
             joinDialog().ServerBox->setText(QStringLiteral("localhost"));
             joinDialog().PortBox->setValue(withoutTls.port());
             // verify-full demands both encryption and a certificate that matches the host name,
             // so the try cannot fall back to plain text.
             joinDialog().SslModeBox->setCurrentText(QStringLiteral("verify-full"));
         },
         "暗号化 (TLS) に応じません"},
        {"no certificate authority",
         [&] {
             ::setenv("PGSSLROOTCERT", folder.file("no-root.crt").c_str(), 1);
             joinDialog().ServerBox->setText(QStringLiteral("localhost"));
             // verify-full needs a root certificate, and PGSSLROOTCERT has just been pointed at a
             // file in the test's folder in place of the user's own.
             joinDialog().SslModeBox->setCurrentText(QStringLiteral("verify-full"));
         },
         "学校の証明書 (~/.postgresql/root.crt) がありません"},
        {"the server busy",
         [&] {
             // Uses up all the connections a learner may hold, so the one the window tries next is
             // one too many.
             for (int i = 0; i < ClassAdmin::LearnerConnections; ++i)
                 everyConnection.push_back(
                     std::make_unique<PgConnection>(learnerConnection("a"), passwords.at(learner("a"))));
         },
         "混んで"},
    };
    for (const Case& c : cases) {
        // Fills the window in properly each time, so that setUp spoils just the one thing its case
        // is about.
        fillIn(learner("a"), passwords.at(learner("a")));
        c.setUp();
        program.click(joinDialog().JoinButton);
        EXPECT_TRUE(joinDialog().isVisible()) << c.what;
        EXPECT_TRUE(joinDialog().Message->text().contains(QString::fromUtf8(c.headline)))
            << c.what << ": " << joinDialog().Message->text().toStdString();
        // The general advice to check server name, port and network would mislead here, since each
        // of these causes is known more exactly.
        EXPECT_FALSE(joinDialog().Message->text().contains(QStringLiteral("サーバー名、ポート、ネットワーク")))
            << c.what;
        joinDialog().close();
        ::unsetenv("PGSSLROOTCERT");
    }
    // The impostor must have recorded nothing: without TLS neither the name nor the password may
    // go out.
    EXPECT_EQ(withoutTls.received(), "");
}

TEST_F(JoiningAClass, CancelStopsATryUnderWayAndJoiningIsConfirmed)
{
    // A port that takes connections into its queue and never says a word.
    const LoopbackListener silent;

    fillIn(learner("a"), passwords.at(learner("a")));
    EXPECT_EQ(joinDialog().CancelButton->text(), QStringLiteral("キャンセル"));
    joinDialog().PortBox->setValue(silent.port());
    bool cancelWasOffered = false;
    bool restWaited = false;
    // The timer is set before the click because the click returns only when the try is over; it
    // fires from the events handled during the try and presses cancel 300 ms in.
    QTimer::singleShot(300, [&] {
        cancelWasOffered = joinDialog().CancelButton->isEnabled();
        // While a try runs, cancel is the button in use and the fields it was started with cannot
        // be changed.
        restWaited = !joinDialog().JoinButton->isEnabled() && !joinDialog().NameBox->isEnabled();
        program.click(joinDialog().CancelButton);
    });
    const auto start = std::chrono::steady_clock::now();
    program.click(joinDialog().JoinButton);
    // Cancel comes after 0.3 s, so 3 s leaves a slow machine ample time and still catches a try
    // that ran on.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "the try went on after キャンセル";
    EXPECT_TRUE(cancelWasOffered);
    EXPECT_TRUE(restWaited);
    EXPECT_TRUE(joinDialog().isVisible());
    EXPECT_EQ(joinDialog().Message->text(), QStringLiteral("接続をやめました。"));
    EXPECT_TRUE(joinDialog().JoinButton->isEnabled());
    joinDialog().close();

    // No message box may have appeared for the cancelled try, so the single one compared below
    // belongs to the join that succeeded.
    EXPECT_TRUE(program.test.dialogs.messages.isEmpty());
    joinAsLearner("a");
    EXPECT_EQ(program.test.dialogs.messages,
              QStringList{QStringLiteral("クラスに参加しました (%1)。").arg(QString::fromStdString(database))});
}

TEST_F(JoiningAClass, EmptyFieldsAreNamedAndTheServerIsNotAsked)
{
    // The window is opened directly and not through fillIn(), which would have typed a login.
    form().JoinClass1->performClick();
    program.click(joinDialog().JoinButton);
    EXPECT_EQ(joinDialog().Message->text(),
              QStringLiteral("サーバー、データベース、名前、パスワードを入れてください。"));
    EXPECT_TRUE(joinDialog().isVisible());
}

TEST_F(JoiningAClass, WhileTheServerIsDownTheProgressWindowSaysWhatWaitsAndWhy)
{
    answerTwoWhileTheServerIsDown();
    // The line break in the expected start shows that the count is followed by a second line,
    // which gives the reason.
    EXPECT_TRUE(eventually([&] { return sendingLine().text().startsWith(QStringLiteral("送信待ち 2 件\n")); }))
        << sendingLine().text().toStdString();
    EXPECT_TRUE(sendingLine().text().contains(QStringLiteral("接続できません")));

    // Nothing is clicked to send again: the program has to notice by itself that the server is
    // back.
    cluster.start();
    EXPECT_TRUE(eventually([&] { return onServer() == 2; }));
    EXPECT_TRUE(eventually([&] { return sendingLine().text() == QStringLiteral("送信待ち 0 件"); }));
}

TEST_F(JoiningAClass, WhatWaitedWhenTheProgramEndedIsSentByTheNextOne)
{
    answerTwoWhileTheServerIsDown();

    // The next run: another program on a copy of this one's settings and
    // history, so that only its own sending can empty its outbox.
    Program next;
    // Copied while the server is still down, so both answers are sure to be in the outbox that the
    // next program takes over.
    std::filesystem::copy(program.folder.file(".history"), next.folder.file(".history"),
                          std::filesystem::copy_options::recursive);
    cluster.start();
    next.app.classMembership.resume();
    EXPECT_TRUE(eventually([&] { return HistoryOutbox(next.history.places.database).count() == 0; }));
    // Both programs hold the same two answers and either may reach the server, yet the total has
    // to be 2 and not 4.
    EXPECT_EQ(onServer(), 2);
}

TEST_F(JoiningAClass, LeavingAsksFirstThenForgetsTheClassItsPasswordAndWhatWaited)
{
    joinAsLearner("a");
    cluster.stop();
    program.openNumbered(2);
    program.click(form().NEXT);
    program.answerRight();
    ASSERT_TRUE(eventually([&] { return sendingLine().text().startsWith(QStringLiteral("送信待ち 1 件")); }));

    // The scripted reply to the first question is no, after which the membership must be as it
    // was.
    program.test.dialogs.deleteAnswers = {false};
    form().LeaveClass1->performClick();
    // value(0) gives an empty string if no question was asked, so the comparison fails instead of
    // reading past the list.
    EXPECT_EQ(program.test.dialogs.deleteQuestions.value(0),
              QStringLiteral("クラスから抜けますか？\nまだ送っていない 1 件の記録は送られません。"));
    EXPECT_EQ(joinAndLeaveOffered(), std::make_pair(false, true));

    program.test.dialogs.deleteAnswers = {true};
    form().LeaveClass1->performClick();
    EXPECT_EQ(joinAndLeaveOffered(), std::make_pair(true, false));
    EXPECT_EQ(settingsText().find(learner("a")), std::string::npos);
    EXPECT_EQ(readBytes(pgpassFile()).find(learner("a")), std::string::npos);
    // The waiting answer is dropped, as the question had warned, and cannot be sent to a class
    // joined later.
    EXPECT_EQ(HistoryOutbox(program.history.places.database).count(), 0);
    EXPECT_FALSE(sendingLine().isVisible());
    // Each test here that stops the server starts it again before it ends.
    cluster.start();
}

} // namespace
