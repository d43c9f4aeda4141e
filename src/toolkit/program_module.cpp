// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_module.h"

#include "data/program_error.h"

#include <dlfcn.h>

// Loads the module and returns the address of the named symbol. The module is never closed, so the
// address stays valid.
void* program_module::entryPoint(const std::string& modulePath, const char* name)
{
    void* module = ::dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw ToolkitError(::dlerror());
    void* entry = ::dlsym(module, name);
    if (!entry)
        throw ToolkitError(::dlerror());
    return entry;
}
