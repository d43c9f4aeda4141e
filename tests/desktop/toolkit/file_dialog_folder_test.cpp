// SPDX-License-Identifier: GPL-3.0-or-later
// Where Qt's file dialogs begin: in the working folder, except a save dialog
// over a working folder that cannot be written, which begins in the learner's
// own folder.
#include "support/read_only_folder.h"
#include "support/temp_folder.h"
#include "toolkit/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The folder the dialog shows when it opens; the dialog is then cancelled.
QString folderShownBy(const std::function<void()>& runDialog)
{
    QString shown;
    // runDialog blocks until the dialog closes, so the timer is set first and fires inside the
    // dialog's own event loop. Without an active QFileDialog the result stays empty and matches no
    // expected folder.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->directory().absolutePath();
        dialog->reject();
    });
    runDialog();
    return shown;
}

} // namespace

// Runs open and save over a writable and a read-only working folder. Only the save over the
// read-only one is expected to begin in the learner's folder, which is handed to QtDialogs when it
// is built.
TEST(FileDialogFolder, ASaveOverAFolderThatCannotBeWrittenBeginsInTheLearnersFolder)
{
    ScopedTempDir folder;
    const QString learner = QString::fromStdString(folder.file("learner"));
    const QString samples = QString::fromStdString(folder.file("samples"));
    std::filesystem::create_directories(folder.file("learner"));
    std::filesystem::create_directories(folder.file("samples"));
    QtDialogs dialogs(learner);
    const FileDialogRequest request{QStringLiteral("すべて|*.*"), {}, QStringLiteral("kek.kek"), false};

    struct Case {
        const char* what;
        bool readOnly;
        bool save;
        QString expected;
    };
    const Case cases[] = {
        {"open, writable", false, false, samples},
        {"save, writable", false, true, samples},
        {"open, read-only", true, false, samples},
        {"save, read-only", true, true, learner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set afresh for each case, so that one case cannot pass its working folder on to the
        // next.
        QDir::setCurrent(samples);
        // Lives until the end of the iteration, so the folder's read-only guard spans the dialog
        // and the checks after it. The writable cases leave it null.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (c.readOnly)
            readOnly = std::make_unique<ReadOnlyFolder>(folder.file("samples"));
        EXPECT_EQ(folderShownBy([&] {
                      const auto chosen =
                          c.save ? dialogs.saveFile(nullptr, request) : dialogs.openFile(nullptr, request);
                      EXPECT_FALSE(chosen) << "cancelled";
                  }),
                  c.expected);
        // Also holds for the save that began in the learner's folder: showing another folder must
        // not move the program there.
        EXPECT_EQ(QDir::currentPath(), samples) << "a cancelled dialog leaves the working folder";
    }
}
