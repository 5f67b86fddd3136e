/*
 * Writes the texts shared by the visitors' cards and puts together the stray's whole card. The
 * card's facts and its spoken sentence are built from the same localized pieces, so what is seen
 * and what is heard agree. The revision is a text made of the values behind the card, so it
 * changes when one of them does.
 */
#include "app/glue/visitors/VisitorCardWords.hpp"

#include "content/text/Localization.hpp"

#include <cstdio>

namespace kobble::app::VisitorCardWords {

using content::L;

std::string time(core::Date date, const Clock& clock) {
    return clock.texts().time(date);
}

// The hours are whole and the rest is shown only when there is one: 90 gives 1 h 30 min, 120 gives
// 2 h, 59 stays in minutes. Zero and negative values fall to the first line.
std::string left(int minutes) {
    if (minutes < 1) return L("Leaving now");
    if (minutes < 60) return L("{n} min left", {{"n", content::LN(minutes)}});
    const std::string hours = content::LN(minutes / 60);
    if (minutes % 60 != 0) return L("{h} h {m} min left", {{"h", hours}, {"m", content::LN(minutes % 60)}});
    return L("{h} h left", {{"h", hours}});
}

std::string actionIDs(const std::vector<scene::PetMenuItem>& actions) {
    std::string ids;
    for (const auto& action : actions) ids += (ids.empty() ? "" : ",") + action.id();
    return ids;
}

std::string revisionSeconds(core::Date date) {
    // The longest text this format gives for a finite double is 24 characters, such as a negative
    // number with a three-digit exponent, so 32 leaves room for the terminator.
    char text[32];
    // Seventeen significant digits tell every two doubles apart.
    std::snprintf(text, sizeof text, "%.17g", date.secondsSince1970);
    return text;
}

stage::VisitorCard stray(const std::string& petName, core::Date since, bool askedToMoveIn,
                         std::vector<scene::PetMenuItem> actions, const Clock& clock) {
    const std::string origin = L("A stray, no household");
    const std::string hereSince = L("Here since {time}", {{"time", time(since, clock)}});
    std::vector<stage::VisitorCard::Fact> facts{{"clock", hereSince}};
    std::string spoken = L("{name}, a stray. {origin}. {since}.", {{"name", petName}, {"origin", origin}, {"since", hereSince}});
    if (askedToMoveIn) {
        const std::string asked = L("Asked to move in");
        facts.push_back({"house", asked});
        spoken += " " + asked + ".";
    }
    // Built before `actions` is moved into the card below; afterwards its ids could no longer be
    // read.
    std::string revision =
        "stray|" + revisionSeconds(since) + "|" + (askedToMoveIn ? "true" : "false") + "|" + actionIDs(actions);
    return {.petName = petName,
            .origin = origin,
            .badge = {.role = stage::VisitorInfo::Role::stray},
            .facts = std::move(facts),
            .actions = std::move(actions),
            .spoken = std::move(spoken),
            .revision = std::move(revision)};
}

} // namespace kobble::app::VisitorCardWords
