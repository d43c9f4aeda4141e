// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The desktop's style, except that the standard icons it reads from picture
// files are read only when they are first drawn. Qt reads such a file through
// its image reader, whose first use loads every image plug-in of the system;
// the menu bar asks for one (its overflow arrow) as it is built, which would
// cost the main window milliseconds before it shows, for an arrow it never
// shows at its fixed size.
class DeferredIconStyle : public QProxyStyle {
public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
