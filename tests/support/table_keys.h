// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTableWidget;
class QWidget;

// The keys of a table of two rows or more, as in every Qt table: the Down
// arrow moves from the first row to the second and the focus stays, Tab goes
// on to afterTab (or, given none, to any other control of the window) and
// Shift+Tab back to another control of the window.
void expectTableKeys(QTableWidget* table, QWidget* afterTab = nullptr);
