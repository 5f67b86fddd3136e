#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kobble::platform {

// Starts the program again in place of this process, as a language change needs: the household
// is saved first, the single-instance lock and the bus names are let go (the new process must be
// able to take them), and then this process becomes the new one.
struct Relaunch {
    struct Steps {
        std::function<void()> save;
        std::function<void()> release;
        // Replaces the process; returns only when that failed.
        std::function<void(const std::string& program, const std::vector<std::string>& arguments)> replace;
    };

    // The steps in their order. Returns only when the process could not be replaced; the caller
    // then quits as usual (everything is saved already).
    static void run(const Steps& steps, const std::string& program, const std::vector<std::string>& arguments);

    // This program's own file, as the system knows it.
    static std::string ownProgram();
    // execv with the program as the first argument.
    static void replaceProcess(const std::string& program, const std::vector<std::string>& arguments);
};

} // namespace kobble::platform
