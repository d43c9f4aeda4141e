// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A flag another thread raises once to stop work that waits on the network;
// its descriptor becomes readable and stays so, so that a poll() wakes.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void raise();
    bool raised() const;
    int descriptor() const { return fd_; }

private:
    int fd_;
};
