// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_box.h"

#include "about_settings.h"
#include "bevelled_panel.h"
#include "program_icon.h"
#include "url_label.h"

#include "toolkit/display_text.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"

#include <QKeyEvent>

namespace {

// A label that sizes itself to its text from the given top-left corner.
template <typename Label>
Label* placeLabel(Label* label, int left, int top, const QFont& font, const QColor& colour)
{
    label->setFont(font);
    label->setFontColour(colour);
    label->move(left, top);
    // Comes after setFont, because the size that fits the text depends on the font; move only
    // fixes the top-left corner.
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(Platform& platform) : TForm(platform, sjis("ﾊﾞｰｼﾞｮﾝ情報"))
{
    // CustomizeWindowHint drops the default title bar controls, so the bar has just the title and
    // the close button asked for here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    client()->setFont(look::font(12));

    Panel1 = new BevelledPanel(client(), BevelledPanel::Bevel::Lowered, BevelledPanel::Bevel::Raised);
    Panel1->setGeometry(8, 8, 281, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(8, 8, 41, 41);
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label is 41 pixels square and the icon 32, so the top-left alignment decides where it
    // sits. A null pixmap leaves the label empty.
    ProgramIcon->setPixmap(programIcon());

    ProductName =
        placeLabel(new TLabel(Panel1, sjis("ＰＬＩＶＯＲ")), 87, 16, look::font(27, look::Bold), look::green());
    Version = placeLabel(new TLabel(Panel1, "Version 2.3 "), 107, 46, look::font(19, look::Bold | look::Italic),
                         look::maroon());
    Notice = placeLabel(new TLabel(Panel1, sjis(about_settings::notice)), 27, 80, look::font(13), look::teal());

    URLLabel1 = placeLabel(new TURLLabel(Panel1, platform.shell, std::string(about_settings::homePage)), 16, 104,
                           look::font(13), look::teal());
    URLLabel2 = placeLabel(new TURLLabel(Panel1, platform.shell, std::string(about_settings::mailLink)), 35, 128,
                           look::font(15), look::teal());

    OKButton = new TButton(client(), TButton::Kind::Push, "OK");
    // Centred under the panel: 111 pixels are free on the left and 298 - 111 - 75 = 112 on the
    // right.
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->unsetCursor();
    OKButton->setDefault(true);
    OKButton->setFocus();
    bind(OKButton, [this] { OKButtonClick(); });

    setFixedClientSize(298, 213);
    centreOnScreen();
}

void TAboutBox::OKButtonClick()
{
    // Hides without destroying, so the same box with all its children can be shown again.
    hide();
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the default button wherever the focus is; Escape does
    // nothing, as the box has no cancel button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button, so Enter runs the handler bound in the constructor just as a
        // mouse click does.
        OKButton->click();
        return;
    }
    TForm::keyPressEvent(event);
}
