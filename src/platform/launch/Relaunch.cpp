#include "platform/launch/Relaunch.hpp"

#include "core/Log.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace kobble::platform {

void Relaunch::run(RelaunchSteps& steps, const std::string& program,
                   const std::vector<std::string>& arguments) {
    steps.save();
    steps.release();
    core::log(core::LogLevel::info, "launch", "Starting again");
    steps.replace(program, arguments);
    core::log(core::LogLevel::error, "launch", "Kobble could not start again; it quits instead");
}

std::string Relaunch::ownProgram() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

void Relaunch::replaceProcess(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    core::log(core::LogLevel::error, "launch", std::string("execv failed: ") + std::strerror(errno));
}

} // namespace kobble::platform
