// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_platform.h"

#include "data/cp932.h"
#include "data/folders.h"
#include "data/program_error.h"
#include "toolkit/print_module.h"
#include "toolkit/program_module.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

namespace {

// Shared by openFile and saveFile, which differ only in mode and start folder. An accepted choice
// passes through acceptChosenFile, so it also moves the working folder; a cancelled dialog gives
// nullopt and never gets that far.
std::optional<std::string> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode, const QString& startFolder)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // A typed name of a file that does not exist is accepted; opening it then
    // reports the file error.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative one, so the request's flag is inverted: confirmOverwrite true
    // leaves Qt's own overwrite question on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setNameFilter(qtFilter(request.filter));
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // The folder comes before the name: a relative fileName is then selected in that folder, while
    // an absolute one can still move the dialog to its own folder.
    dialog.setDirectory(startFolder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return acceptChosenFile(dialog.selectedFiles().constFirst());
}

// The system locale's text may hold characters that code page 932 lacks; the conversion then
// throws and the fallback is used. The fallback is not converted, so callers must pass plain
// ASCII, as the ISO forms are.
std::string encodeOrIso(const QString& text, const QString& fallback)
{
    try {
        return cp932::fromUtf8(text.toStdString());
    } catch (const ToolkitError&) {
        return fallback.toStdString();
    }
}

} // namespace

QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Takes the parts in pairs: "Text|*.txt|All|*.*" splits into four and gives "Text (*.txt);;All
    // (*)". A last description without a pattern is dropped, and an empty filter gives an empty
    // result.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        // To Qt "*.*" matches only names with a dot in them, so names without an extension would
        // be hidden. Only a pattern that is exactly "*.*" is replaced.
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        entries << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

std::string acceptChosenFile(const QString& chosen)
{
    const QFileInfo file(chosen);
    // The working folder belongs to the whole process; openFile and saveFile read it back as the
    // start folder of the next dialog.
    QDir::setCurrent(file.absolutePath());
    return QFile::encodeName(file.absoluteFilePath()).toStdString();
}

QtDialogs::QtDialogs(QString learnerFolder, std::string printModule)
    : learnerFolder_(learnerFolder.isEmpty() ? QDir::homePath() : std::move(learnerFolder)),
      printModule_(std::move(printModule))
{
}

std::optional<std::string> QtDialogs::openFile(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen, QDir::currentPath());
}

std::optional<std::string> QtDialogs::saveFile(QWidget* parent, const FileDialogRequest& request)
{
    const QString current = QDir::currentPath();
    // Tested at each save, because the working folder moves with every file chosen.
    const bool writable = folders::isWritable(QFile::encodeName(current).toStdString());
    return runFileDialog(parent, request, QFileDialog::AcceptSave, writable ? current : learnerFolder_);
}

std::optional<QFont> QtDialogs::chooseFont(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent, QString(), QFontDialog::DontUseNativeDialog);
    // On cancel getFont still returns a font, the initial one, so only the flag tells a cancel
    // from choosing the same font again.
    if (!ok)
        return std::nullopt;
    return chosen;
}

UnsavedChoice QtDialogs::askToSaveChanges(QWidget* parent, const QString& question)
{
    const auto answer =
        QMessageBox::question(parent, QApplication::applicationDisplayName(), question,
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return UnsavedChoice::Save;
    if (answer == QMessageBox::Discard)
        return UnsavedChoice::Discard;
    // Escape or closing the box counts as Cancel too, so nothing is discarded without an explicit
    // answer.
    return UnsavedChoice::Cancel;
}

UnsavedChoice QtDialogs::askToStoreTypedText(QWidget* parent, const QString& question, const QString& storeCaption)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question, QMessageBox::NoButton,
                    parent);
    QPushButton* store = box.addButton(storeCaption, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("破棄"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(store);
    // Closing the box or pressing Escape then counts as a click on this button, so the checks
    // below end in Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == store)
        return UnsavedChoice::Save;
    if (box.clickedButton() == discard)
        return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

bool QtDialogs::askToReplaceFile(QWidget* parent, const QString& question)
{
    // No is the default, so pressing Enter without reading does not replace the file.
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool QtDialogs::askToDelete(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void QtDialogs::inform(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

namespace {

// Qt's progress dialog, modal to its window, so that nothing there changes
// under the work while it runs; the work keeps the events flowing.
class ProgressBox : public Progress {
public:
    ProgressBox(QWidget* parent, const QString& label, int steps)
        : dialog_(label, QStringLiteral("キャンセル"), 0, steps, parent)
    {
        dialog_.setWindowTitle(QApplication::applicationDisplayName());
        dialog_.setWindowModality(Qt::WindowModal);
        // Without this Qt would hold the dialog back until the work looked long enough to need
        // one.
        dialog_.setMinimumDuration(0);
        // Reaching the last step would otherwise reset and hide the dialog; it stays up until the
        // ProgressBox is destroyed.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
    }
    // For a modal dialog setValue also processes pending events, which lets a click on the cancel
    // button reach cancelled(). Other event handlers can therefore run inside this call.
    void setDone(int steps) override { dialog_.setValue(steps); }
    bool cancelled() override { return dialog_.wasCanceled(); }

private:
    QProgressDialog dialog_;
};

} // namespace

// The dialog lives as long as the returned object, so the caller must keep it for the whole of the
// work and drop it to close the box.
std::unique_ptr<Progress> QtDialogs::showProgress(QWidget* parent, const QString& label, int steps)
{
    return std::make_unique<ProgressBox>(parent, label, steps);
}

bool QtDialogs::runDialog(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QPagedPaintDevice> QtDialogs::choosePrinter(QWidget* parent, const QString& documentName, int pageCount)
{
    // Throws a ToolkitError when the module or its entry point is missing. The cast is unchecked
    // here; the static_assert in print_module.cpp ties the function to this type.
    const auto choose = reinterpret_cast<ChoosePrinter>(program_module::entryPoint(printModule_, ChoosePrinterEntry));
    // Takes over the released raw pointer; a cancelled dialog returns null, which becomes an empty
    // unique_ptr.
    return std::unique_ptr<QPagedPaintDevice>(choose(parent, documentName, pageCount));
}

void DesktopShell::open(const std::string& target)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}

std::string SystemClock::shortDate()
{
    const QDate today = QDate::currentDate();
    // The system locale is asked for by name, because installQtJapanese makes the default locale
    // Japanese. Both forms come from the same date value, so they cannot disagree around midnight.
    return encodeOrIso(QLocale::system().toString(today, QLocale::ShortFormat), today.toString(Qt::ISODate));
}

std::string SystemClock::longTime()
{
    const QTime now = QTime::currentTime();
    return encodeOrIso(QLocale::system().toString(now, QLocale::LongFormat), now.toString(Qt::ISODate));
}

int64_t SystemClock::millisecondsSinceEpoch()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void ErrorBox::showError(const QString& text)
{
    // With no active window the parent is null and the box stands alone. exec blocks until the
    // user dismisses it.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("plivor23"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
