// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

// The operations of a model, which may call one another: what follows the
// model (a window that draws it, the listeners of the drill) is told once,
// when the outermost operation has ended, also when it ended by an error.
class NestedOperations {
public:
    explicit NestedOperations(std::function<void()> whenDone = {}) : whenDone_(std::move(whenDone)) {}
    NestedOperations(const NestedOperations&) = delete;
    NestedOperations& operator=(const NestedOperations&) = delete;

    void setWhenDone(std::function<void()> whenDone) { whenDone_ = std::move(whenDone); }
    bool running() const { return depth_ > 0; }

    // One operation, from its start to the end of its scope.
    class Scope {
    public:
        explicit Scope(NestedOperations& operations) : operations_(operations) { ++operations_.depth_; }
        ~Scope()
        {
            if (--operations_.depth_ == 0 && operations_.whenDone_)
                operations_.whenDone_();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        NestedOperations& operations_;
    };

private:
    int depth_ = 0;
    std::function<void()> whenDone_;
};
