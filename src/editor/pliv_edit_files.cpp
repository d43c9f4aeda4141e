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

// A path comes in the file system's encoding and the caption holds code page
// 932 bytes; a character the code page lacks shows as "?" in the caption only.
std::string captionText(const std::string& path)
{
    std::string bytes;
    for (const char32_t character : displayPath(path).toUcs4()) {
        try {
            bytes += fromDisplay(QString::fromUcs4(&character, 1));
        } catch (const ToolkitError&) {
            bytes += '?';
        }
    }
    return bytes;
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
    EditFileName = *path;
    EditList.loadFromFile(EditFileName);
    unsavedChanges_ = false;
    setCaption("PlivEdit " + captionText(EditFileName));
    padToOneRecord();
    unanswerable_.checkAll();
    showFileVerdict();
    EditPos = 1;
    Edit1->setFocus();
    ShowRecord();
}

// 保存
void TPlivEdit::BitBtn3Click()
{
    saveList();
}

// True when the list was written; false when the dialog was cancelled.
bool TPlivEdit::saveList()
{
    const std::optional<std::string> path = platform().dialogs.saveFile(this, saveRequest(EditFileName));
    if (!path)
        return false;
    EditFileName = *path;
    EditList.saveToFile(EditFileName);
    unsavedChanges_ = false;
    return true;
}

// True when the caller may go on and replace or drop the list. A save that
// fails throws, which stops the caller as a cancel does.
bool TPlivEdit::offerToSaveChanges()
{
    if (!unsavedChanges_)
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
