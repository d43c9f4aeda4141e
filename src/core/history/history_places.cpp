// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_places.h"

#include <cstdlib>

namespace {

// Builds the base of the program's paths from an XDG variable, taken only if it begins with a
// slash; unset, empty or relative, it gives way to the folder under HOME, or to /.config when HOME
// is unset too.
std::string baseFolder(const char* variable, const char* underHome)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return value;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/" + underHome;
}

} // namespace

HistoryPlaces HistoryPlaces::forUser()
{
    const std::string data = baseFolder("XDG_DATA_HOME", ".local/share") + "/plivor";
    return {data + "/history.sqlite", baseFolder("XDG_CONFIG_HOME", ".config") + "/plivor/plivor.conf", data};
}

HistoryPlaces HistoryPlaces::inFolder(const std::string& folder)
{
    return {folder + "/history.sqlite", folder + "/plivor.conf", folder};
}
