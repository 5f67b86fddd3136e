/*
 * Finds a postcard in the household's farewell log by its id and writes out what the window shows.
 * The card stores only a place id and a line number for its wording; the place's name and the
 * message are worked out at each call, in the language then in force.
 */
#include "ui/leaving/PostcardModel.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "brain/household/Household.hpp"
#include "brain/mind/Brain.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

std::string PostcardModel::kindLine(int line) {
    // Line numbers past the last message wrap around: 5 gives remainder 1, the snacks.
    switch (line % 4) {
    case 0: return content::L("Found a window with a view. Tell the others hi!");
    case 1: return content::L("The snacks here are excellent. I thought of you all.");
    case 2: return content::L("Made a new friend on the plane. I'm doing well!");
    default: return content::L("I'm happy here. Look after the desktop for me!");
    }
}

QVariantMap PostcardModel::card(const QString& postcard) const {
    const brain::Household& household = household_.brain().household;
    const auto id = core::Uuid::parse(stdUtf8(postcard));
    // The log is optional, so it is tested before its cards are searched.
    if (!id || !household.farewellLog) return {{"found", false}};
    const auto& cards = household.farewellLog->postcards;
    const auto found = std::ranges::find(cards, *id, &brain::Postcard::id);
    if (found == cards.end()) return {{"found", false}};

    const auto place = content::atlas::Place::withID(found->place);
    // A place id the atlas doesn't know still gives a full card: the greeting says "far away", the
    // tint is a fixed green, and stamp and symbol are empty.
    const std::string placeName = place ? place->name() : content::L("far away");
    // Made once, since both the visible message and the accessible text carry it.
    const std::string message = kindLine(found->line);
    return {{"found", true},
            {"name", qUtf8(found->name)},
            {"place", qUtf8(placeName)},
            {"greeting", qUtf8(content::L("Greetings from {place}!", {{"place", placeName}}))},
            {"message", qUtf8(message)},
            {"signature", qUtf8("\u2014 " + found->name)},
            {"stamp", place ? qUtf8(placeName) : QString()},
            {"tint", qUtf8(place ? std::string(place->tint) : std::string("#74C69A"))},
            {"symbol", place ? qUtf8(place->symbol) : QString()},
            {"accessible", qUtf8(content::L("A postcard from {name}, from {place}. {message}",
                                            {{"name", found->name}, {"place", placeName}, {"message", message}}))}};
}

} // namespace kobble::ui
