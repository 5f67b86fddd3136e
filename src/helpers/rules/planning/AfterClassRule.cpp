/*
 * Looks through the classes for the one that ended most recently within the last ten minutes and
 * offers a notes prompt for it. fired_ remembers event ids, so later evaluations in the same ten
 * minutes stay silent.
 */
#include "helpers/rules/planning/AfterClassRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"

namespace kobble::helpers {

namespace {
constexpr double justEnded = 600;
} // namespace

std::vector<HelperAlert> AfterClassRule::evaluate(const HelperContext& context) {
    if (!context.active(120)) return {};
    const auto lessons = classes(context, "calendars");
    const signals::CalendarEvent* ended = nullptr;
    for (const auto& lesson : lessons) {
        const double since = context.now.since(lesson.end);
        // The pointer refers into lessons, which must stay unchanged until the alert is built.
        if (since >= 0 && since < justEnded && (ended == nullptr || lesson.end > ended->end)) ended = &lesson;
    }
    // The null test comes first, as once() needs the id of a real event.
    if (ended == nullptr || !fired_.once(ended->id)) return {};
    CardContent card = context.card({{"class", ended->title}});
    card.title = content::L("{class} just ended", {{"class", ended->title}});
    return {context.alert("notes-" + ended->id, Urgency::low, {{"class", ended->title}}, 900, std::move(card))};
}

} // namespace kobble::helpers
