// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_path.h"

#include <QFileInfo>

// Tests only the place beside the program; the other path is returned without a look at whether
// the module exists.
QString modulePath(const QString& programFolder, const QString& moduleFileName)
{
    const QString besideProgram = programFolder + QLatin1Char('/') + moduleFileName;
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    return programFolder + QStringLiteral("/" PLIVOR_MODULE_DIR "/") + moduleFileName;
}
