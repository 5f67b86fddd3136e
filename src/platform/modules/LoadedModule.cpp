/*
 * Opens a module with dlopen and looks up one symbol in it. Each failure becomes a warning in the
 * log and a null result, which the loadModule template passes on as no entry.
 */
#include "platform/modules/LoadedModule.hpp"

#include "core/Log.hpp"
#include "core/ProgramFiles.hpp"

#include <dlfcn.h>

#include <string>

namespace kobble::platform::detail {

namespace {
constexpr std::string_view kLogCategory = "modules";
}

void* moduleSymbol(const char* path, const char* symbol, std::string_view what) {
    const std::string file = core::programFile(path);
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // Reading dlerror also clears it, so it is called once and the answer kept; it may be
        // null.
        const char* why = dlerror();
        core::log(core::LogLevel::warning, kLogCategory,
                  "The module for " + std::string(what) + " cannot be loaded: " + (why ? why : "no reason given"));
        return nullptr;
    }
    void* found = dlsym(module, symbol);
    if (!found) refuseModule(file.c_str(), what);
    return found;
}

void refuseModule(const char* path, std::string_view what) {
    core::log(core::LogLevel::warning, kLogCategory,
              "The module for " + std::string(what) + " at " + path + " is of another build");
}

} // namespace kobble::platform::detail
