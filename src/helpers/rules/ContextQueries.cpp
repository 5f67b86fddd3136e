#include "helpers/rules/ContextQueries.hpp"

#include "content/text/UnicodeText.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/KnownApps.hpp"

#include <unicode/locid.h>

namespace kobble::helpers {

namespace {

constexpr std::string_view plannerClasses = "kobble.planner.classes";

bool busyEvent(const signals::CalendarEvent& event, const std::optional<std::set<std::string>>& selection) {
    return !event.isAllDay && !event.isFree && !event.declined &&
           (!selection || selection->contains(event.calendarID));
}

} // namespace

std::vector<signals::CalendarEvent> meetings(const HelperContext& context, std::string_view calendarsOption,
                                             bool includeUnanswered) {
    const auto selection = context.options.selection(calendarsOption);
    std::vector<signals::CalendarEvent> kept;
    for (const auto& event : context.snapshot.events) {
        if (busyEvent(event, selection) && (includeUnanswered || !event.notAnswered)) kept.push_back(event);
    }
    return kept;
}

std::vector<signals::CalendarEvent> classes(const HelperContext& context, std::string_view calendarsOption) {
    const auto selection = context.options.selection(calendarsOption);
    std::vector<signals::CalendarEvent> kept;
    for (const auto& event : context.snapshot.events) {
        if (busyEvent(event, selection)) kept.push_back(event);
    }
    for (const auto& event : context.snapshot.planner) {
        if (event.calendarID == plannerClasses) kept.push_back(event);
    }
    return kept;
}

std::vector<std::string> keywords(const HelperContext& context, std::string_view option) {
    std::vector<std::string> words;
    for (const std::string& item : context.options.list(option)) {
        std::string lower;
        content::unicode(item).toLower(icu::Locale::getRoot()).toUTF8String(lower);
        words.push_back(std::move(lower));
    }
    return words;
}

std::set<std::string> appRunning(const HelperContext& context, const std::vector<std::string>& names) {
    std::set<std::string> running;
    for (const std::string& name : names) {
        for (std::string& id : KnownApps::desktopIds(name)) {
            if (context.snapshot.runningApps.contains(id)) running.insert(std::move(id));
        }
    }
    return running;
}

} // namespace kobble::helpers
