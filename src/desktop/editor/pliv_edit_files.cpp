// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving the question file, and not losing unsaved changes.
#include "pliv_edit.h"

#include "data/program_error.h"
#include "toolkit/display_text.h"
#include "toolkit/t_edit.h"

namespace {

const QString kDefaultExtension = QStringLiteral("plv");

FileDialogRequest openRequest()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("問題ファイル(*.plv)|*.plv|問題ファイル(*.dat)|*.dat|すべて|*.*");
    request.defaultSuffix = kDefaultExtension;
    return request;
}

FileDialogRequest saveRequest(const std::string& proposedPath)
{
    FileDialogRequest request;
    request.filter = QStringLiteral("問題ファイル (*.plv)|*.plv|問題ファイル (*.dat)|*.dat|すべて|*.*");
    request.defaultSuffix = kDefaultExtension;
    request.fileName = displayPath(proposedPath);
    request.confirmOverwrite = true;
    return request;
}

} // namespace

// 開く
void TPlivEdit::BitBtn2Click()
{
    if (!offerToStoreTypedText() || !offerToSaveChanges())
        return;
    const std::optional<std::string> path = platform().dialogs.openFile(this, openRequest());
    if (!path)
        return;
    editing_.open(*path);
    Edit1->setFocus();
}

// True when the list was written; false when the dialog was cancelled.
bool TPlivEdit::saveList()
{
    const std::optional<std::string> path = platform().dialogs.saveFile(this, saveRequest(editing_.fileName()));
    if (!path)
        return false;
    editing_.saveAs(*path);
    return true;
}

// True when the caller may go on and replace or drop the list. A save that
// fails throws, which stops the caller as a cancel does.
bool TPlivEdit::offerToSaveChanges()
{
    if (!editing_.changedSinceSave())
        return true;
    static const QString question = QStringLiteral("編集中の問題ファイルの変更が保存されていません。保存しますか？");
    switch (platform().dialogs.askToSaveChanges(this, question)) {
    case UnsavedChoice::Save:
        return saveList();
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

// Text a box cannot hold in the code page is typed text too; storing it
// fails with the character named, which stops the caller as a cancel does.
bool TPlivEdit::offerToStoreTypedText()
{
    bool unstored = true;
    try {
        unstored = editing_.holdsUnstoredText(recordTexts());
    } catch (const ToolkitError&) {
    }
    if (!unstored)
        return true;
    // The buttons answer the question: 変更 (or 追加), 破棄, キャンセル.
    const bool overRecord = editing_.boxesShowRecord();
    const QString question =
        overRecord
            ? QStringLiteral("問題 %1 に入力した内容が、まだ問題ファイルに入っていません。問題 %1 を変更しますか？")
                  .arg(editing_.recordOnScreen() + 1)
            : QStringLiteral("入力した問題が、まだ問題ファイルに入っていません。新しい問題として追加しますか？");
    const QString store = overRecord ? QStringLiteral("変更") : QStringLiteral("追加");
    switch (platform().dialogs.askToStoreTypedText(this, question, store)) {
    case UnsavedChoice::Save:
        editing_.storeTypedText(recordTexts());
        return true;
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

// 削除
void TPlivEdit::DeleteClick()
{
    const QString question =
        QStringLiteral("問題 %1 を問題ファイルから削除しますか？").arg(editing_.recordOnScreen() + 1);
    if (platform().dialogs.askToDelete(this, question))
        editing_.deleteRecord();
}

bool TPlivEdit::canClose()
{
    bool mayClose = false;
    guard().run([&] { mayClose = offerToStoreTypedText() && offerToSaveChanges(); });
    return mayClose;
}
