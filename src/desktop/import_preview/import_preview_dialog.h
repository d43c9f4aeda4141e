// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "authoring/list_import.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

// 一覧の取り込み: what a list will give before anything changes. One row per
// line of the list: its number, the Japanese sentence and the English cut into
// opening words, the pieces in their order and the last piece, or the reason
// the line gives no record. 追加 is offered when some line gives a record.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const authoring::ImportedList& list, const QString& listName, QWidget* parent = nullptr);

    // Whether voices are to be made for the added records.
    bool makeVoices() const;

    // Columns of the table.
    enum Column { LineColumn, JapaneseColumn, StartColumn, PiecesColumn, EndColumn, VoiceColumn, ColumnCount };

    QLabel* SummaryLabel;
    QTableWidget* LineTable;
    QCheckBox* MakeVoicesBox; // 追加した問題の音声を作成する
    QPushButton* AddButton; // 追加
    QPushButton* CancelButton; // キャンセル

private:
    void fillRow(int row, const authoring::ImportedLine& line);
};
