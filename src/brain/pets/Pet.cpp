#include "brain/pets/Pet.hpp"

#include "content/text/Localization.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::brain {

Pet Pet::make(core::Uuid id, std::string name, Kind kind, std::string coat,
              std::optional<std::string> templateID, std::vector<std::string> traits,
              std::vector<std::string> likes, std::vector<std::string> dislikes, double trust, double energy,
              int joinedDay, PetStatus status, bool isRare, bool isStray, core::Date now) {
    Pet pet;
    pet.id = id;
    pet.name = std::move(name);
    pet.kind = kind;
    pet.coat = std::move(coat);
    pet.templateID = std::move(templateID);
    pet.traits = std::move(traits);
    pet.likes = std::move(likes);
    pet.dislikes = std::move(dislikes);
    pet.trust = trust;
    pet.energy = energy;
    pet.moodSince = now;
    pet.status = std::move(status);
    pet.joinedDay = joinedDay;
    pet.isRare = isRare;
    pet.isStray = isStray;
    return pet;
}

bool Pet::has(std::string_view trait) const {
    return std::ranges::find(traits, trait) != traits.end();
}

bool Pet::hasAny(std::initializer_list<std::string_view> anyOf) const {
    return std::ranges::any_of(anyOf, [&](std::string_view trait) { return has(trait); });
}

bool Pet::hasLearned(LearnedID learnedID) const {
    return std::ranges::any_of(learned, [&](const LearnedTrait& t) { return t.id == learnedID; });
}

bool Pet::canMoveOut() const {
    return has("dramatic") || (has("independent") && has("holdsGrudges"));
}

bool Pet::dislikesBeingPickedUp() const {
    return std::ranges::find(dislikes, std::string_view("being picked up")) != dislikes.end();
}

int Pet::trustRounded() const {
    // A hand-edited file may hold any number; keep the conversion defined.
    const double rounded = std::round(trust);
    if (std::isnan(rounded)) return 0;
    return static_cast<int>(std::clamp(rounded, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

std::string Pet::trustHint() const {
    if (trust < 4) return content::L("Rebuilds slowly. Treats help, chasing it around doesn't.");
    if (trust < 8) return content::L("Getting there.");
    return content::L("Would follow you anywhere. Within the screen.");
}

} // namespace kobble::brain

KOBBLE_CODEC_DEFINE(kobble::brain::Pet);

namespace kobble::brain {

bool Pet::operator==(const Pet&) const = default;

} // namespace kobble::brain
