#include "ui/helpers/HelperPreview.hpp"

#include "content/catalogs/helpers/HelperDefinition.hpp"
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "content/text/Localization.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/options/TextCuts.hpp"
#include "ui/home/cards/HomeText.hpp"

#include <algorithm>

namespace kobble::ui::helperPreview {

namespace {

// A chosen option's value as the option editor shows it: "20%" reads "20 %" in German.
std::string shownOption(const helpers::HelperOptions& options, const std::string& id) {
    return content::L(options.string(id));
}

// The first meeting still to come that lasts longer than `longerThan` seconds, not all day.
const signals::CalendarEvent* nextMeeting(const CalendarReads& calendar, double longerThan) {
    const auto found = std::ranges::find_if(calendar.events, [&](const signals::CalendarEvent& event) {
        return !event.isAllDay && event.start > calendar.now &&
               event.end.secondsSince1970 - event.start.secondsSince1970 > longerThan;
    });
    return found == calendar.events.end() ? nullptr : &*found;
}

} // namespace

std::string petName(const content::HelperDefinition& helper, const std::optional<std::string>& chosen,
                    const std::vector<NamedPet>& household, const content::DefaultZidaCatalog& zida) {
    const auto member = [&](const std::string& wanted) {
        return std::ranges::find_if(
            household, [&](const NamedPet& p) { return p.templateId == wanted || p.id == wanted; });
    };
    if (chosen) {
        if (const auto pet = member(*chosen); pet != household.end()) return pet->name;
    }
    // The helper's own pet goes by the name the household gave it.
    if (!helper.pet.empty()) {
        if (const auto pet = member(helper.pet); pet != household.end()) return pet->name;
    }
    if (const auto* starting = zida.pet(helper.pet)) return starting->name;
    // The first character whole, even when it takes several bytes.
    const std::string first = helpers::firstCharacters(helper.pet, 1);
    return helpers::upperText(first) + helper.pet.substr(first.size());
}

std::string sentence(const content::HelperDefinition& helper, const helpers::HelperOptions& options,
                     const std::string& name, const CalendarReads& calendar) {
    const std::string& id = helper.id;
    if (id == "time") {
        const std::string at = helpers::lowerText(listed(options.list("at")));
        const double longerThan = helpers::HelperOptions::parseDuration(options.string("min")).value_or(0);
        if (const auto* meeting = nextMeeting(calendar, longerThan)) {
            return content::L("Next: {title}, {start} to {end}. {name} flies by at {at}.",
                              {{"title", meeting->title}, {"start", calendar.timeOfDay(meeting->start)},
                               {"end", calendar.timeOfDay(meeting->end)}, {"name", name}, {"at", at}});
        }
        return content::L("{name} flies a banner by at {at} in meetings longer than {min}.",
                          {{"name", name}, {"at", at}, {"min", shownOption(options, "min")}});
    }
    if (id == "session") {
        const std::string after = shownOption(options, "after");
        const std::string again = options.boolean("repeat") ? content::L(", then every {after}", {{"after", after}}) : "";
        return content::L("{name} checks in after {after} of play{repeat}.", {{"name", name}, {"after", after}, {"repeat", again}});
    }
    if (id == "heads" || id == "class" || id == "squad" || id == "live")
        return content::L("{name} tells you {before} before it starts.", {{"name", name}, {"before", shownOption(options, "before")}});
    if (id == "batt") {
        const std::string second = options.boolean("second") ? content::L(", and again at 5%") : "";
        return content::L("{name} speaks up at {first}{second}.", {{"name", name}, {"first", shownOption(options, "first")}, {"second", second}});
    }
    // Descriptions are sentences already: one full stop, not two.
    const bool ended = helper.what.ends_with('.') || helper.what.ends_with('!') || helper.what.ends_with('?');
    return name + ": " + helper.what + (ended ? "" : ".");
}

} // namespace kobble::ui::helperPreview
