#include "read_only_folder.h"

#include <stdexcept>
#include <sys/syscall.h>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder)
    : folder_(std::move(folder)), permissions_(std::filesystem::status(folder_).permissions())
{
    header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capget, &header_, capabilities_) != 0)
        throw std::runtime_error("capget failed");
    __user_cap_data_struct reduced[2] = {capabilities_[0], capabilities_[1]};
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    if (::syscall(SYS_capset, &header_, reduced) != 0)
        throw std::runtime_error("capset failed");
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec
                                              | std::filesystem::perms::group_read | std::filesystem::perms::group_exec
                                              | std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    ::syscall(SYS_capset, &header_, capabilities_);
    std::filesystem::permissions(folder_, permissions_);
}
