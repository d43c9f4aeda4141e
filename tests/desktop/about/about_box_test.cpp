// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_box.h"
#include "about/about_settings.h"
#include "about/url_label.h"
#include "app/plivor_app.h"
#include "support/test_platform.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the application on a test platform and works its About box through clicks, keys and the
// close box. The box belongs to the application and is reused: hiding it leaves the same object
// ready to be shown again. What it does outside itself is read from the test platform, which
// records the links opened and the errors reported.
class AboutBoxTest : public testing::Test {
protected:
    TAboutBox& box() { return *app.AboutBox; }

    int visibleAboutBoxes() const
    {
        int count = 0;
        // Looks through the application's top-level windows instead of asking the one box, so a
        // second About box would be counted too. A window of another type casts to null and adds
        // 0.
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<TAboutBox*>(window) && window->isVisible();
        return count;
    }

    TestPlatform test;
    // The application is built from the platform above it, so the platform has to be declared
    // first and outlive it.
    PlivorApp app{test.platform};
};

TEST_F(AboutBoxTest, IsCreatedHiddenWithItsCaptionAndSize)
{
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(box().caption(), sjis("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(box().client()->size(), QSize(298, 213));
}

TEST_F(AboutBoxTest, ShownTwiceIsOneWindowAndOkHidesIt)
{
    box().showAndRaise();
    box().showAndRaise();
    EXPECT_EQ(visibleAboutBoxes(), 1);

    QTest::mouseClick(box().OKButton, Qt::LeftButton);
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(visibleAboutBoxes(), 0);

    // Showing the box after OK proves that OK hid it and did not destroy it.
    box().showAndRaise();
    EXPECT_EQ(visibleAboutBoxes(), 1);
    EXPECT_EQ(box().ProductName->caption(), sjis("ＰＬＩＶＯＲ"));
    EXPECT_EQ(box().Version->caption(), "Version 2.3 ");
}

TEST_F(AboutBoxTest, EnterAndTheCloseBoxHideItButEscapeDoesNot)
{
    struct Case {
        std::function<void(TAboutBox&)> act;
        bool hidden;
        const char* what;
    };
    // The keys are sent both to the box and to its OK button, since a key can arrive at either,
    // depending on the focus.
    const Case cases[] = {
        {[](TAboutBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, true, "Enter on the box"},
        {[](TAboutBox& b) { QTest::keyClick(&b, Qt::Key_Enter); }, true, "keypad Enter on the box"},
        {[](TAboutBox& b) { QTest::keyClick(b.OKButton, Qt::Key_Return); }, true, "Enter on the OK button"},
        {[](TAboutBox& b) { b.close(); }, true, "close box"},
        {[](TAboutBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false, "Escape on the box"},
        {[](TAboutBox& b) { QTest::keyClick(b.OKButton, Qt::Key_Escape); }, false, "Escape on the OK button"},
    };
    for (const Case& c : cases) {
        // Shown anew for each case, because the case before may have hidden it.
        box().showAndRaise();
        c.act(box());
        EXPECT_EQ(box().isHidden(), c.hidden) << c.what;
    }
    EXPECT_TRUE(test.errors.texts.isEmpty());
}

TEST_F(AboutBoxTest, LinksOpenTheirCaptionsThroughTheDesktop)
{
    box().showAndRaise();
    QTest::mousePress(box().URLLabel1, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(box().URLLabel1, Qt::LeftButton, {}, QPoint(3, 3));
    // The right button is pressed and not released: the link opens on the press, whichever of the
    // two buttons is used. The left press and its release before it add one entry, not two.
    QTest::mousePress(box().URLLabel2, Qt::RightButton, {}, QPoint(3, 3));

    const std::vector<std::string> expected{std::string(about_settings::homePage),
                                            std::string(about_settings::mailLink)};
    EXPECT_EQ(test.shell.opened, expected);
    EXPECT_EQ(box().URLLabel1->caption(), std::string(about_settings::homePage));
}

} // namespace
