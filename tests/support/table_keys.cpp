// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_keys.h"

#include "test_platform.h"

#include <QTableWidget>
#include <gtest/gtest.h>

// Sends Down, Tab and Shift+Tab to the table through focusAfterKey and checks where the current
// row and the focus end up; a table of fewer than two rows ends the checks early.
void expectTableKeys(QTableWidget* table, QWidget* afterTab)
{
    SCOPED_TRACE(table->accessibleName().toStdString());
    ASSERT_GE(table->rowCount(), 2);
    table->setCurrentCell(0, 1);
    EXPECT_EQ(focusAfterKey(table, Qt::Key_Down), table);
    EXPECT_EQ(table->currentRow(), 1);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
        // The focus is put back on the table in each round, so Shift+Tab does not start where Tab
        // ended.
        QWidget* next = focusAfterKey(table, key, modifiers);
        EXPECT_NE(next, table) << "the focus left the table";
        EXPECT_TRUE(table->window()->isAncestorOf(next));
        if (afterTab && key == Qt::Key_Tab) {
            EXPECT_EQ(next, afterTab);
        }
    }
}
