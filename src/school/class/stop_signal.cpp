// SPDX-License-Identifier: GPL-3.0-or-later
#include "stop_signal.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>

StopSignal::StopSignal() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (fd_ < 0)
        throw std::runtime_error(std::string("eventfd: ") + std::strerror(errno));
}

StopSignal::~StopSignal()
{
    close(fd_);
}

void StopSignal::raise()
{
    const uint64_t one = 1;
    // The counter only grows; a write can only fail once it is near its end.
    [[maybe_unused]] const ssize_t written = write(fd_, &one, sizeof one);
}

bool StopSignal::raised() const
{
    pollfd watched{fd_, POLLIN, 0};
    return poll(&watched, 1, 0) > 0;
}
