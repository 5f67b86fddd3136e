#pragma once

#include <string>
#include <vector>

namespace kobble::platform {

// What starting again does, step by step.
class RelaunchSteps {
public:
    virtual ~RelaunchSteps() = default;
    virtual void save() = 0;
    virtual void release() = 0;
    // Replaces the process; returns only when that failed.
    virtual void replace(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// Starts the program again in place of this process, as a language change needs: the household
// is saved first, the single-instance lock and the bus names are let go (the new process must be
// able to take them), and then this process becomes the new one.
struct Relaunch {
    // The steps in their order. Returns only when the process could not be replaced; the caller
    // then quits as usual (everything is saved already).
    static void run(RelaunchSteps& steps, const std::string& program,
                    const std::vector<std::string>& arguments);

    // This program's own file, as the system knows it.
    static std::string ownProgram();
    // execv with the program as the first argument.
    static void replaceProcess(const std::string& program, const std::vector<std::string>& arguments);
};

} // namespace kobble::platform
