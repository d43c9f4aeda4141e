// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/t_form.h"

class BevelledPanel;
class QLabel;
class TButton;
class TLabel;
class TURLLabel;

// The About box: product name, version, the maker's notice and two links.
// Created once and hidden; OK, Enter and the close box hide it again.
class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(Platform& platform);

    BevelledPanel* Panel1;
    QLabel* ProgramIcon;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* Notice;
    TURLLabel* URLLabel1;
    TURLLabel* URLLabel2;
    TButton* OKButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OKButtonClick();
};
