// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrolling_body.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

// Asked for a height at a width, a layout holding wrapped text answers with
// its preferred height, and the scroll area would scroll whenever the window
// is lower than that. This one is asked only for its least height: the
// controls then share what room there is, and scroll only below their least
// sizes. Within, the wrapped text still takes the lines its width needs.
class LeastHeightLayout : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

ScrollingBody::ScrollingBody(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Its controls take the focus, the area itself is no stop of Tab.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    auto* body = new QWidget;
    controls_ = new LeastHeightLayout(body);
    controls_->setContentsMargins(0, 0, 0, 0);
    setWidget(body);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (focused && widget()->isAncestorOf(focused))
            ensureWidgetVisible(focused);
    });
}
