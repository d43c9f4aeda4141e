// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_in_class.h"

#include "classroom/join_dialog.h"
#include "main/form1.h"
#include "toolkit/t_button.h"
#include "toolkit/t_menu_item.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <cstdlib>
#include <filesystem>

// Gives the class window tests their shared steps. Construction clears the saved password and sets
// the program's clock to the present; join() then goes through fillIn(), which opens the window
// from the menu and enters the class's address and login, and presses the button. Waiting lets
// events run, so the program's sending can proceed meanwhile, and onServer() counts rows under the
// teacher's login.
ProgramInClass::ProgramInClass()
{
    forgetSavedPasswords();
    program.test.clock.milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
}

void ProgramInClass::forgetSavedPasswords()
{
    std::filesystem::remove(std::getenv("PGPASSFILE"));
}

bool ProgramInClass::offered(TMenuItem* item)
{
    form().File->performClick(); // the menu opens
    return item->action()->isEnabled();
}

void ProgramInClass::fillIn(const std::string& user, const std::string& password)
{
    form().JoinClass1->performClick();
    const ClassConnection where = cluster.overNetwork(database, user);
    joinDialog().ServerBox->setText(QString::fromStdString(where.host));
    joinDialog().PortBox->setValue(where.port);
    joinDialog().DatabaseBox->setText(QString::fromStdString(where.database));
    // Typed keys add to what a box holds, so a name left from before has to go first.
    joinDialog().NameBox->clear();
    QTest::keyClicks(joinDialog().NameBox, QString::fromStdString(user));
    QTest::keyClicks(joinDialog().PasswordBox, QString::fromStdString(password));
    joinDialog().SslModeBox->setCurrentText(QStringLiteral("disable"));
}

void ProgramInClass::join(const std::string& user, const std::string& password)
{
    fillIn(user, password);
    program.click(joinDialog().JoinButton);
    // A failed ASSERT leaves only this function; the calling test is marked as failed but runs on.
    ASSERT_FALSE(joinDialog().isVisible()) << joinDialog().Message->text().toStdString();
}

bool ProgramInClass::eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
}

int64_t ProgramInClass::onServer(const char* table)
{
    return asTeacher().run(std::string("SELECT count(*) FROM ") + table).integer(0, 0);
}
