// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_folder.h"

#include "data/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace learner_folder {
namespace {

namespace fs = std::filesystem;

// Copies the folder's files and subfolders into `to`, which is made. The
// copies are the learner's to change, whatever modes the originals have.
void copyAsOwn(const fs::path& from, const fs::path& to, std::error_code& failure)
{
    fs::create_directory(to, failure);
    for (fs::recursive_directory_iterator entry(from, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        // The path below the source is repeated below the target: from/unit1/a.plv becomes
        // to/unit1/a.plv.
        const fs::path target = to / fs::relative(entry->path(), from, failure);
        if (failure)
            return;
        // The iterator visits a folder before its contents, so the target folder is made before
        // files are copied into it. Entries that are neither folders nor regular files are left
        // out.
        if (entry->is_directory(failure)) {
            fs::create_directory(target, failure);
        } else if (entry->is_regular_file(failure)) {
            fs::copy_file(entry->path(), target, failure);
            if (!failure)
                fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, failure);
        }
    }
}

QString canonical(const QString& folder)
{
    // Resolves symbolic links and dots, so two spellings of one folder compare equal; a folder
    // that does not exist gives an empty string.
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

QString installedSamples(const QString& programFolder)
{
    const QString samples = programFolder + QStringLiteral("/" PLIVOR_INSTALLED_SAMPLES_DIR);
    return QFileInfo(samples).isDir() ? QDir::cleanPath(samples) : QString();
}

bool copyOnce(const fs::path& samples, const fs::path& copy)
{
    std::error_code failure;
    // Whatever already has this name is left untouched; if it is not a folder, the answer is
    // false.
    if (fs::exists(copy, failure))
        return fs::is_directory(copy, failure);
    if (folders::makePrivate(copy.parent_path().string()))
        return false;
    fs::path building = copy;
    // Process 4321 builds in samples.copying-4321, so two starts at once do not share a folder.
    // Being beside the copy, it can be renamed into place in one step.
    building += ".copying-" + std::to_string(::getpid());
    // Clears what an earlier process with the same number may have left.
    fs::remove_all(building, failure);
    copyAsOwn(samples, building, failure);
    if (!failure)
        fs::rename(building, copy, failure);
    // Also when another start put its copy in place first.
    fs::remove_all(building, failure);
    // Asks the disk and not the rename's result, so a start that lost the race still reports the
    // copy the other one made.
    return fs::is_directory(copy, failure);
}

void startIn(const QString& folder, const QString& home)
{
    const QString current = QDir::currentPath();
    if (canonical(current) == canonical(home) || !folders::isWritable(QFile::encodeName(current).toStdString()))
        QDir::setCurrent(folder);
}

QString prepare(const QString& programFolder, const fs::path& dataFolder)
{
    const QString samples = installedSamples(programFolder);
    const fs::path copy = dataFolder / "samples";
    // Without samples or a copy the working folder stays unchanged and home is returned.
    if (samples.isEmpty() || !copyOnce(QFile::encodeName(samples).toStdString(), copy))
        return QDir::homePath();
    const QString learnerFolder = QFile::decodeName(QByteArray::fromStdString(copy.string()));
    startIn(learnerFolder, QDir::homePath());
    return learnerFolder;
}

} // namespace learner_folder
