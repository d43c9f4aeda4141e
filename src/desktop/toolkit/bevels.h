// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <vector>

class QWidget;

// The lowered boxes and raised lines of a window's layout, drawn on the area
// that holds its controls, under them, exactly as a QFrame of that shape
// draws itself, without a widget of their own: a widget costs the window's
// first appearance its making, polishing and showing.
class Bevels : public QObject {
public:
    enum class Shape {
        LoweredBox, // a sunken panel, one pixel wide
        RaisedLine, // a raised horizontal line across the box's middle
    };

    explicit Bevels(QWidget& area);

    void add(Shape shape, const QRect& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bevel {
        Shape shape;
        QRect box;
    };

    void paint() const;

    QWidget& area_;
    std::vector<Bevel> bevels_;
};
