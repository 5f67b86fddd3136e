#include "platform/signals/calendar/EdsModule.hpp"

#include "core/Log.hpp"
#include "helpers/links/ZidaLink.hpp"

#include <dlfcn.h>

namespace kobble::platform {
namespace {

constexpr std::string_view kLogCategory = "signals.calendar";

const eds::Host host{
    .shownText = [](std::string_view text, int maxCharacters) { return helpers::ZidaLink::clean(text, maxCharacters); },
    .log = [](std::string_view category, const std::string& message) {
        core::log(core::LogLevel::info, category, message);
    },
};

const eds::Entry* load() {
    void* module = dlopen(KOBBLE_EDS_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        core::log(core::LogLevel::warning, kLogCategory,
                  std::string("Evolution Data Server's module cannot be loaded: ") + (why ? why : "no reason given"));
        return nullptr;
    }
    using Get = const eds::Entry* (*)();
    const auto get = reinterpret_cast<Get>(dlsym(module, eds::entrySymbol));
    const eds::Entry* entry = get ? get() : nullptr;
    if (!entry || entry->version != eds::entryVersion) {
        core::log(core::LogLevel::warning, kLogCategory,
                  std::string("Evolution Data Server's module at ") + KOBBLE_EDS_MODULE + " is of another build");
        dlclose(module);
        return nullptr;
    }
    return entry;
}

// Loaded by the first open and kept until the process ends: glib keeps the types the client
// libraries register for as long.
const eds::Entry* entry() {
    static const eds::Entry* const loaded = load();
    return loaded;
}

} // namespace

std::expected<std::unique_ptr<EdsCalendar>, EdsCalendar::Error> EdsCalendar::open() {
    const eds::Entry* module = entry();
    if (!module) return std::unexpected(Error::unreachable);
    return module->openCalendar(host);
}

std::expected<std::unique_ptr<EdsContacts>, EdsContacts::Error> EdsContacts::open() {
    const eds::Entry* module = entry();
    if (!module) return std::unexpected(Error::unreachable);
    return module->openContacts(host);
}

} // namespace kobble::platform
