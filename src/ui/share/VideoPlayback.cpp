/*
 * Loads the player module at run time and hands out its table of functions once the version
 * matches.
 */
#include "ui/share/VideoPlayback.hpp"

#include "core/Log.hpp"
#include "core/ProgramFiles.hpp"

#include <dlfcn.h>

#include <string>

namespace kobble::ui::playback {
namespace {

void warn(const std::string& why) {
    core::log(core::LogLevel::warning, "share", "The video player cannot be loaded: " + why);
}

const Entry* load() {
    const std::string file = core::programFile(KOBBLE_PLAYBACK_MODULE);
    // RTLD_NOW resolves the module's symbols here, so a missing library function fails now and not
    // in the middle of playing.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        warn(why ? why : "no reason given");
        return nullptr;
    }
    const auto get = reinterpret_cast<decltype(&kobble_playback_entry)>(dlsym(module, entrySymbol));
    const Entry* entry = get ? get() : nullptr;
    if (!entry || entry->version != entryVersion) {
        warn(file + " is of another build");
        return nullptr;
    }
    return entry;
}

} // namespace

const Entry* programPlayback() {
    // Initialised once: a failed load is kept as null too, and is not tried again while the
    // program runs.
    static const Entry* const entry = load();
    return entry;
}

} // namespace kobble::ui::playback
