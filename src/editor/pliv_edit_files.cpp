// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving the question file, and not losing unsaved changes.
#include "pliv_edit.h"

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
    if (!offerToSaveChanges())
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

bool TPlivEdit::canClose()
{
    bool mayClose = false;
    guard().run([&] { mayClose = offerToSaveChanges(); });
    return mayClose;
}
