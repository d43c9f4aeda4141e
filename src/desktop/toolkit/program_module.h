// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

// The program's shared modules (sound, speech): libraries it loads only when
// needed, so that their dependencies never hold up its start.
namespace program_module {

// Loads the module (never unloaded again: the libraries under it expect to
// stay) and returns its entry point; throws a ToolkitError with the loader's
// text when either is missing.
void* entryPoint(const std::string& modulePath, const char* name);

// Calls the entry point, which returns a new object the caller owns.
template <typename T>
std::unique_ptr<T> create(const std::string& modulePath, const char* name)
{
    using Create = T* (*)();
    return std::unique_ptr<T>(reinterpret_cast<Create>(entryPoint(modulePath, name))());
}

} // namespace program_module
