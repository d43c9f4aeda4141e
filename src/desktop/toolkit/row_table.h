// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

// A table of rows to read and pick from, as the windows show their lists:
// these column headers, whole rows selected, nothing edited in place, no row
// numbers, named for assistive technology. Tab goes on to the next control;
// the arrows move between the rows.
QTableWidget* rowTable(QWidget* parent, const QStringList& headers, const QString& accessibleName);
