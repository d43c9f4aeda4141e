// SPDX-License-Identifier: GPL-3.0-or-later
#include "password_list.h"

#include "class/class_error.h"
#include "class/csv_field.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

ClassError fileError(const std::string& path)
{
    // Reads errno, so it has to be called straight after the failing call.
    return ClassError(ClassError::Kind::Setup, path + ": " + std::strerror(errno));
}

} // namespace

PasswordList::PasswordList(std::string path)
    : path_(std::move(path)), fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600))
{
    // A throw here means that the destructor does not run, so a file that already existed is not
    // unlinked.
    if (fd_ < 0)
        throw fileError(path_);
}

PasswordList::~PasswordList()
{
    ::close(fd_);
    // Any exception before keep() thus removes the file, including one that was half written.
    if (!kept_)
        ::unlink(path_.c_str());
}

void PasswordList::write(const std::vector<IssuedPassword>& passwords)
{
    std::string text = "\xEF\xBB\xBFlogin,full name,password\n";
    for (const IssuedPassword& issued : passwords)
        text += csvField(issued.learner.name) + "," + csvField(issued.learner.fullName) + ","
                + csvField(issued.password) + "\n";
    // write() may take fewer bytes than offered or be interrupted by a signal, so the loop goes on
    // from the last byte written.
    for (size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw fileError(path_);
        written += static_cast<size_t>(n);
    }
    // Errors that show up only when the data reaches the disk are reported here, before the caller
    // goes on.
    if (::fsync(fd_) != 0)
        throw fileError(path_);
}

void PasswordList::keep()
{
    kept_ = true;
}
