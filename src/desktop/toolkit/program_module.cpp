// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_module.h"

#include "data/program_error.h"

#include <dlfcn.h>

namespace {

// The loader's own text is English; it follows what it means, in brackets.
ToolkitError cannotLoad()
{
    return ToolkitError(std::string("プログラムの部品を読み込めません (") + ::dlerror() + ")");
}

} // namespace

void* program_module::entryPoint(const std::string& modulePath, const char* name)
{
    void* module = ::dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw cannotLoad();
    void* entry = ::dlsym(module, name);
    if (!entry)
        throw cannotLoad();
    return entry;
}
