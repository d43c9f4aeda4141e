#pragma once

#include <filesystem>
#include <linux/capability.h>

// Makes a folder read-only for the calling thread, for the life of the object,
// also when the tests run as root: the folder loses its write permission and
// the thread (with the threads it starts) gives up CAP_DAC_OVERRIDE, which
// would let root write there anyway.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
    std::filesystem::perms permissions_;
    __user_cap_header_struct header_{};
    __user_cap_data_struct capabilities_[2]{};
};
