// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a TButton, or of a label that acts on a
// click, and what its Press action does.
#include "support/test_platform.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

// Everything a screen reader reads of a button: its role, texts, states,
// place, and each action with its spoken name, description and keys.
struct Reading {
    QAccessible::Role role;
    QString name, description, accelerator;
    QAccessible::State state;
    QRect rect;
    QStringList actions, actionNames, actionDescriptions, actionKeys;
    bool operator==(const Reading&) const = default;
};

// GoogleTest finds this overload through the namespace of Reading and calls it when EXPECT_EQ
// fails, so a mismatch is shown field by field instead of as raw bytes.
void PrintTo(const Reading& reading, std::ostream* out)
{
    // QAccessible::State is a set of bit-fields with no number to print, so its first eight bytes
    // are copied out and shown in hexadecimal. Two failing readings can then be compared bit by
    // bit.
    quint64 stateBits = 0;
    std::memcpy(&stateBits, &reading.state, sizeof stateBits);
    *out << "role " << reading.role << ", name \"" << reading.name.toStdString() << "\", description \""
         << reading.description.toStdString() << "\", accelerator \"" << reading.accelerator.toStdString()
         << "\", state 0x" << std::hex << stateBits << std::dec << ", rect " << reading.rect.x() << ','
         << reading.rect.y() << ' ' << reading.rect.width() << 'x' << reading.rect.height() << ", actions \""
         << reading.actions.join('|').toStdString() << "\" (" << reading.actionNames.join('|').toStdString() << "; "
         << reading.actionDescriptions.join('|').toStdString() << "; keys "
         << reading.actionKeys.join('|').toStdString() << ')';
}

// A window holding one button, set up and read as a screen reader reads it.
template <typename Button>
Reading readingOf(const std::function<void(QPushButton&)>& setUp)
{
    // The window owns the button and takes it along when this function returns, so a Reading has
    // to hold copies and never the interface. Both kinds of button get the same geometry, since
    // the rectangle read is in screen coordinates and is compared too.
    QWidget window;
    window.setGeometry(100, 100, 300, 100);
    QPushButton* button = nullptr;
    // A TButton is built with its kind. The other branch depends on Button, so it is not
    // instantiated for TButton.
    if constexpr (std::is_same_v<Button, TButton>)
        button = new TButton(&window, TButton::Kind::Push);
    else
        button = new Button(&window);
    button->setGeometry(10, 20, 150, 30);
    window.show();
    window.activateWindow();
    // Keyboard focus and the focused state need an active window, so this wait comes before setUp,
    // which may call setFocus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // Runs on a button already shown, so the "hidden" case hides a visible button instead of one
    // that never appeared.
    setUp(*button);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    // The last three lists start empty and are filled below from the action names, one entry for
    // each action.
    Reading reading{accessible->role(),
                    accessible->text(QAccessible::Name),
                    accessible->text(QAccessible::Description),
                    accessible->text(QAccessible::Accelerator),
                    accessible->state(),
                    accessible->rect(),
                    actions->actionNames(),
                    {},
                    {},
                    {}};
    for (const QString& action : reading.actions) {
        reading.actionNames << actions->localizedActionName(action);
        reading.actionDescriptions << actions->localizedActionDescription(action);
        // The keys of one action are joined into a single entry, which is an empty string when
        // there are none. That keeps the four lists in step: entry i of each belongs to action i.
        reading.actionKeys << actions->keyBindingsForAction(action).join(',');
    }
    return reading;
}

// The name labels a failure. The function takes a QPushButton, so the same set-up can run on a
// TButton and on Qt's own button.
struct ButtonSetUp {
    const char* name;
    std::function<void(QPushButton&)> apply;
};

// In the doubled ampersands case Qt reads "&&" as one literal ampersand and a single one as the
// mnemonic mark, so "A && B &&&x" shows "A & B &x" with x as its key.
const std::vector<ButtonSetUp> kButtonSetUps{
    {"caption with a mnemonic", [](QPushButton& b) { b.setText(QStringLiteral("開く(&O)")); }},
    {"doubled ampersands", [](QPushButton& b) { b.setText(QStringLiteral("A && B &&&x")); }},
    {"accessible name and description",
     [](QPushButton& b) {
         b.setText(QStringLiteral("&Go"));
         // Qt prefers an accessible name to the caption, so the name read is this one while the
         // key still comes from "&Go".
         b.setAccessibleName(QStringLiteral("進む"));
         b.setAccessibleDescription(QStringLiteral("次の問題を表示します"));
     }},
    {"tool tip", [](QPushButton& b) { b.setToolTip(QStringLiteral("次の問題")); }},
    {"focused",
     [](QPushButton& b) {
         b.setText(QStringLiteral("変更"));
         b.setFocus();
     }},
    {"disabled",
     [](QPushButton& b) {
         b.setText(QStringLiteral("削除(&D)"));
         // Qt lists no actions for a disabled button, so the four action lists are compared empty
         // here.
         b.setEnabled(false);
     }},
    {"default button", [](QPushButton& b) { b.setDefault(true); }},
    {"held down", [](QPushButton& b) { b.setDown(true); }},
    {"flat and never focused",
     [](QPushButton& b) {
         b.setFlat(true);
         // Qt offers its set-focus action only where the focus policy allows focus, so this case
         // changes the action list as well as the state.
         b.setFocusPolicy(Qt::NoFocus);
     }},
    {"hidden", [](QPushButton& b) { b.hide(); }},
};

} // namespace

// Each set-up is applied to two fresh buttons in windows of their own, and the two readings must
// match in every field. Qt's button is the reference, so no expected text is written down here.
TEST(TButtonAccessibility, ReadsAsQtReadsAPushButton)
{
    for (const ButtonSetUp& setUp : kButtonSetUps) {
        SCOPED_TRACE(setUp.name);
        EXPECT_EQ(readingOf<TButton>(setUp.apply), readingOf<QPushButton>(setUp.apply));
    }
}

// Pins literal values, where the comparison above would accept whatever Qt says. Only the mark is
// dropped from the name and the brackets stay: "開く(&O)" is read as "開く(O)", and the letter after
// the mark gives Alt+O.
TEST(TButtonAccessibility, ReadsTheCaptionWithoutItsMnemonicMark)
{
    TButton button(nullptr, TButton::Kind::Push, sjis("開く(&O)"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("開く(O)"));
    EXPECT_EQ(accessible->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Alt+O")});
}

TEST(TButtonAccessibility, EveryPressIsOneClickThatRunsRightAfterThePressReturns)
{
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        TButton button(nullptr, TButton::Kind::Push, "OK");
        button.setEnabled(enabled);
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
        // Qt caches the interface for the object and owns it, so the test keeps a plain pointer
        // and never deletes it.
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&button)->actionInterface();

        // Two presses are made before any event is handled, so the count of 2 below also shows
        // that queued presses are not merged into one.
        actions->doAction(QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks, 0) << "a button that opens a modal dialog must not hold up the press's reply";
        // Delivers what is already queued without waiting for timers. A click that relied on a
        // timer would still be missing at the next check.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(clicks, enabled ? 2 : 0) << "once what the presses queued has run";
        // This wait does run the event loop, so a delayed or repeated click would turn up here and
        // raise the count.
        QTest::qWait(200);
        EXPECT_EQ(clicks, enabled ? 2 : 0) << "and no click comes later";
    }
}

TEST(ClickableLabelAccessibility, ALabelThatActsOnAClickIsAButtonWhosePressIsOneClick)
{
    TLabel plain(nullptr, sjis("英文"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::StaticText);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&plain)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    TLabel title(nullptr, sjis("タイトル"));
    // Qt keeps the interface it made for an object, so the query after the connection can return
    // the one created here. The role therefore has to be worked out at each reading and not fixed
    // at creation.
    QAccessible::queryAccessibleInterface(&title); // read before it acts on a click
    int clicks = 0;
    // Apart from its text, this connection is all that sets the label apart from the plain one
    // above, so it is what turns the role into a button.
    QObject::connect(&title, &TLabel::clicked, [&] { ++clicks; });
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&title);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("タイトル"));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clicks, 1);

    // The list must be empty, not merely lack the press. The press is then asked for anyway, as a
    // client holding an old list might do, and the count stays at 1.
    title.setEnabled(false);
    EXPECT_TRUE(accessible->actionInterface()->actionNames().isEmpty());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clicks, 1) << "a disabled label does nothing";
}
