// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_machine.h"

#include <cstdlib>
#include <thread>

// Supplies what the sending tests share: short retry times, a polling wait, predictable answers
// and the password file setting. The same number gives the same answer each time, so a test can
// work out what should reach the server.
SendingTiming quickTiming(int batchSize)
{
    SendingTiming timing;
    timing.batchSize = batchSize;
    timing.firstRetry = std::chrono::milliseconds(50);
    timing.longestRetry = std::chrono::milliseconds(400);
    timing.idleLook = std::chrono::milliseconds(400);
    timing.limits = {std::chrono::milliseconds(3'000), std::chrono::milliseconds(10'000)};
    return timing;
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tried before the time is looked at, so it is checked at least once even
    // with a limit of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

AnsweredQuestion scriptedAnswer(int n)
{
    const std::string english = "Sentence " + std::to_string(n) + " is here.";
    // Number 7 is answered at 1'700'000'007'000 and is right; 9 is wrong, like each multiple of 3.
    // The LL keeps the product from overflowing an int.
    return AnsweredQuestion{1'700'000'000'000 + n * 1000LL,
                            "/home/learner/plivor/unit1.plv",
                            n,
                            {"record " + std::to_string(n), english},
                            english,
                            n % 3 != 0,
                            english,
                            1.5};
}

void usePasswordFile(const std::string& path)
{
    ::setenv("PGPASSFILE", path.c_str(), 1);
}
