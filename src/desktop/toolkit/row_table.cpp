// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_table.h"

#include <QHeaderView>
#include <QTableWidget>

// Starts with no rows and one column per header, since labels go only to columns that exist; the
// parent owns the table and the caller fills in the rows.
QTableWidget* rowTable(QWidget* parent, const QStringList& headers, const QString& accessibleName)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->setAccessibleName(accessibleName);
    return table;
}
