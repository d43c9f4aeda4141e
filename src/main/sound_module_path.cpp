/*
 * Looks for the sound module beside the program first; the installed path is returned without
 * being checked.
 */
#include "sound_module_path.h"

#include <QFileInfo>

QString soundModulePath(const QString& programFolder)
{
    const QString besideProgram = programFolder + QStringLiteral("/" PLIVOR_SOUND_MODULE);
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    return programFolder + QStringLiteral("/" PLIVOR_MODULE_DIR "/" PLIVOR_SOUND_MODULE);
}
