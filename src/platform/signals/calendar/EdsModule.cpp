/*
 * Opens calendars and address books through function pointers found in a separately loaded module,
 * handing it the host's text and log functions. Both open() calls share one load and report
 * unreachable when it gave nothing.
 */
#include "platform/signals/calendar/EdsModule.hpp"

#include "core/Log.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "platform/modules/LoadedModule.hpp"

namespace kobble::platform {
namespace {

const eds::Host host{
    .shownText = [](std::string_view text, int maxCharacters) { return helpers::ZidaLink::clean(text, maxCharacters); },
    .log = [](std::string_view category, const std::string& message) {
        core::log(core::LogLevel::info, category, message);
    },
};

const eds::Entry* entry() {
    // The static keeps the first outcome for the life of the process, a null one included, so a
    // failed load is not tried again by later calls.
    static const eds::Entry* const loaded =
        loadModule<eds::Entry>(KOBBLE_EDS_MODULE, eds::entrySymbol, eds::entryVersion, "calendars and contacts");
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
