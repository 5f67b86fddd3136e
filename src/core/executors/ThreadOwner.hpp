#pragma once

#include <string_view>
#include <thread>

namespace kobble::core {

// Remembers the thread that made an object meant for one thread only (the model, the stage).
// Where assertions are on (debug and CI builds), a call from any other thread aborts at once
// with the object's name and the entry point, instead of racing quietly; in release builds
// (NDEBUG) it holds nothing and checks nothing.
class ThreadOwner {
public:
#ifndef NDEBUG
    explicit ThreadOwner(std::string_view owner) : owner_(owner), thread_(std::this_thread::get_id()) {}
    void check(std::string_view entry) const {
        if (std::this_thread::get_id() != thread_) wrongThread(entry);
    }

private:
    [[noreturn]] void wrongThread(std::string_view entry) const;

    std::string_view owner_; // a literal: the class's name
    std::thread::id thread_;
#else
    explicit ThreadOwner(std::string_view) {}
    void check(std::string_view) const {}
#endif
};

} // namespace kobble::core

// At the top of an entry point of a one-thread class: `KOBBLE_ASSERT_OWNER_THREAD(owner_);`.
#define KOBBLE_ASSERT_OWNER_THREAD(owner) (owner).check(__func__)
