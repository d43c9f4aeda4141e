// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A panel framed by an outer and an inner bevel, one pixel each, in the
// form's colour: a raised bevel is lit at its top and left edges, a lowered one
// at its bottom and right edges.
class BevelledPanel : public QWidget {
public:
    enum class Bevel { Raised, Lowered };

    BevelledPanel(QWidget* parent, Bevel outer, Bevel inner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
};
