#include "app/services/shell/WindowDoor.hpp"

#include "core/Log.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>

namespace kobble::app {

namespace {

// "kobble::app::windows::Profile" rather than the mangled name.
std::string readableName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

WindowDoor::WindowDoor() = default;

WindowDoor::~WindowDoor() = default;

void WindowDoor::openAny(const std::type_info& type, const void* request) {
    auto found = openers_.find(std::type_index(type));
    if (found == openers_.end() && loader_) {
        // Loaded once: windows that cannot be loaded are not looked for again.
        const auto load = std::move(loader_);
        loader_ = nullptr;
        load();
        found = openers_.find(std::type_index(type));
    }
    if (found == openers_.end()) {
        core::log(core::LogLevel::info, "windows", "No window opens for " + readableName(type));
        return;
    }
    found->second(request);
}

void WindowDoor::close(std::string_view id) const {
    if (closer_) closer_(id);
}

void WindowDoor::clear() {
    openers_.clear();
    closer_ = nullptr;
}

} // namespace kobble::app
