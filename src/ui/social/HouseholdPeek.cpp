/*
 * Builds the map behind the peek at a friend's household from the summary that household shared.
 * householdPeek pairs each pet it shows with a key from portraitKey, which asks the caller's furOf
 * for the colour, and adds the text from householdLine.
 */
#include "ui/social/HouseholdPeek.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "content/text/Localization.hpp"
#include "core/Mood.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/kit/Utf8.hpp"

#include <QVariantList>

#include <ranges>

namespace kobble::ui::social {
namespace {

constexpr std::size_t shownPets = 6;

// The portrait provider's key of a plain look: "look/<kind>/<fur without #>/<mood>".
QString portraitKey(const friends::PetSummary& pet, const FurOf& furOf) {
    const core::Kind kind = app::PetLooks::kindNamed(pet.kind);
    const core::Mood mood = core::enumFromId<core::Mood>(pet.mood).value_or(core::Mood::neutral);
    std::string fur = furOf(pet.coat, kind);
    // In an image URL '#' would start the fragment and cut the mood off the key, so "#AABBCC" goes
    // in as "AABBCC".
    std::erase(fur, '#');
    return qUtf8("look/" + std::string(core::enumId(kind)) + "/" + fur + "/" + std::string(core::enumId(mood)));
}

} // namespace

std::string householdLine(const friends::HouseholdSummary& summary) {
    const std::string mood = content::L(summary.mood);
    // A count of zero or below leaves the beefs out; 1 takes the singular form and 2 gives "2
    // beefs".
    if (summary.beefs < 1) return content::L("Household: {mood}", {{"mood", mood}});
    return content::L("Household: {mood} · {count, plural, one {# beef} other {# beefs}}",
                      {{"mood", mood}, {"count", std::to_string(summary.beefs)}});
}

std::string plainFur(std::string_view /*coat*/, core::Kind /*kind*/) { return std::string(app::PetLooks::fallbackFur); }

QVariantMap householdPeek(const friends::HouseholdSummary& summary, const FurOf& furOf) {
    QVariantList pets;
    // A view that copies no pets and ends early when there are fewer than six.
    const auto shown = summary.zida | std::views::take(shownPets);
    for (const friends::PetSummary& pet : shown)
        pets.push_back(QVariantMap{{"name", qUtf8(pet.name)}, {"portrait", portraitKey(pet, furOf)}});
    return {{"pets", pets}, {"line", qUtf8(householdLine(summary))}};
}

} // namespace kobble::ui::social
