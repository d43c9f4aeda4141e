// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_only_folder.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Sets or clears the effective capabilities that bypass file permissions;
// they stay permitted, so they can be raised again. False when the thread
// has no such capability to change.
bool setPermissionOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    if ((data[0].permitted & kOverrides) == 0)
        return false;
    data[0].effective = on ? (data[0].effective | (data[0].permitted & kOverrides)) : (data[0].effective & ~kOverrides);
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder))
{
    using std::filesystem::perms;
    std::filesystem::permissions(folder_, perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
    overrideDropped_ = setPermissionOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (overrideDropped_)
        setPermissionOverride(true);
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 ignored);
}
