// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_error.h"

// Builds the errors for list indexes and files; the functions return the exception, and the caller
// throws it, with index or path placed in the text unchanged.
ToolkitError listIndexError(long long index)
{
    return ToolkitError("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
}

ToolkitError cannotOpenError(const std::string& path)
{
    return ToolkitError("ファイル " + path + " は開けません");
}

ToolkitError cannotCreateError(const std::string& path)
{
    return ToolkitError("ファイル " + path + " を作成できません");
}
