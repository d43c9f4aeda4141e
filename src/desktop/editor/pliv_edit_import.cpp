// SPDX-License-Identifier: GPL-3.0-or-later
// 一覧の取り込み: a list of sentence pairs made into records, shown line by
// line in the preview, and on 追加 appended to the question file.
#include "pliv_edit.h"

#include "authoring/list_import.h"
#include "authoring/whole_file.h"
#include "data/cp932.h"
#include "data/program_error.h"
#include "import_preview/import_preview_dialog.h"
#include "toolkit/display_text.h"
#include "verdict_label.h"

#include <filesystem>

namespace {

FileDialogRequest listRequest()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("一覧 (タブ区切り・CSV)|*.txt *.tsv *.csv|すべて|*.*");
    return request;
}

} // namespace

void TPlivEdit::ImportListClick()
{
    if (!offerToStoreTypedText())
        return;
    const std::optional<std::string> path = platform().dialogs.openFile(this, listRequest());
    if (!path)
        return;
    const std::filesystem::path listPath(*path);
    const QString listName = displayPath(listPath.filename().string());
    const std::string bytes = authoring::readWholeFile(*path);
    authoring::ImportedList list;
    try {
        list = authoring::importList(bytes, [this] { return platform().random.next(); });
    } catch (const ToolkitError& error) {
        throw ToolkitError("一覧 " + listName.toStdString() + " は取り込めません: " + error.what());
    }

    ImportPreviewDialog preview(list, listName, this);
    if (!platform().dialogs.runDialog(preview))
        return;
    std::vector<RecordTexts> records;
    for (const authoring::ImportedLine& line : list.lines)
        if (line.accepted())
            records.push_back(line.record);
    const int first = editing_.appendRecords(records, cp932::fromUtf8Replacing(listPath.stem().string(), '_'));
    if (preview.makeVoices())
        makeImportedVoices(first);
}

// Voices lie beside the question file, so a file never saved is saved first.
void TPlivEdit::makeImportedVoices(int firstRecord)
{
    if (editing_.fileName().empty() && !saveList()) {
        showVerdict(VoiceVerdictLabel, "音声は作成していません。保存してから「全問の音声作成」で作成できます",
                    VerdictTone::Warning);
        return;
    }
    // A record whose list named a voice file not made yet gets it under that name.
    makeVoices(editing_.recordsWithoutVoiceFile(firstRecord));
}
