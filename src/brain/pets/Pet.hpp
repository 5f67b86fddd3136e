#pragma once

#include "brain/life/fights/Affront.hpp"
#include "brain/household/DailyCounters.hpp"
#include "brain/pets/Kind.hpp"
#include "brain/pets/LearnedTrait.hpp"
#include "brain/pets/Mood.hpp"
#include "brain/pets/PetStatus.hpp"
#include "brain/household/Simmer.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// One pet of the household. `id`, `kind`, `coat` and `joinedDay` never change once it exists.
struct Pet {
    core::Uuid id;
    std::string name;
    Kind kind = Kind::cat;
    // A coat id of the species catalog, a rare pet's id, or "stray." and the stray's id.
    std::string coat;
    // The starting pet (or stray) it was made from.
    std::optional<std::string> templateID;
    std::vector<std::string> traits;
    std::vector<LearnedTrait> learned;
    std::vector<std::string> likes;
    std::vector<std::string> dislikes;
    double trust = 0;  // 0 to 10
    double energy = 0; // up to 100
    Mood mood = Mood::neutral;
    core::Date moodSince;
    PetStatus status;
    int joinedDay = 0; // the household's pet day on which it joined
    std::vector<std::string> outfit;
    std::optional<bool> dressesThemselves;
    std::optional<std::string> sportsSide;
    std::optional<std::vector<std::string>> outfitBeforeMatch;
    DailyCounters counters;
    bool isRare = false;
    bool isStray = false;
    int ignoredDays = 0; // pet days in a row without interaction
    std::optional<core::Date> lastPositiveAt;
    std::optional<core::Date> lastAngryAt;
    std::optional<int> lastMovedOutDay;
    std::optional<int> lastLearnedDay;
    std::vector<Affront> affronts;
    std::set<std::string> winBackSteps; // steps done while it has moved out
    std::optional<core::Date> coldShoulderUntil;
    std::optional<Simmer> simmer;

    // A new pet: neutral since `now`, nothing learned, worn or held against the user, fresh
    // counters, and every optional field other than `templateID` empty.
    static Pet make(core::Uuid id, std::string name, Kind kind, std::string coat,
                    std::optional<std::string> templateID, std::vector<std::string> traits,
                    std::vector<std::string> likes, std::vector<std::string> dislikes, double trust,
                    double energy, int joinedDay, PetStatus status, bool isRare, bool isStray,
                    core::Date now);

    bool has(std::string_view trait) const;
    bool hasAny(std::initializer_list<std::string_view> anyOf) const;
    bool hasLearned(LearnedID learnedID) const;
    // Dramatic pets, and independent ones that hold grudges, can move out into their box.
    bool canMoveOut() const;
    bool dislikesBeingPickedUp() const;
    // Halves round away from zero.
    int trustRounded() const;
    // A sentence about the trust level, in the application's language.
    std::string trustHint() const;

    bool operator==(const Pet&) const;
    template <class Self = Pet>
    static constexpr auto fields() {
        using core::field;
        return core::fields(
            field("id", &Self::id), field("name", &Self::name), field("kind", &Self::kind),
            field("coat", &Self::coat), field("templateID", &Self::templateID), field("traits", &Self::traits),
            field("learned", &Self::learned), field("likes", &Self::likes), field("dislikes", &Self::dislikes),
            field("trust", &Self::trust), field("energy", &Self::energy), field("mood", &Self::mood),
            field("moodSince", &Self::moodSince), field("status", &Self::status),
            field("joinedDay", &Self::joinedDay), field("outfit", &Self::outfit),
            field("dressesThemselves", &Self::dressesThemselves), field("sportsSide", &Self::sportsSide),
            field("outfitBeforeMatch", &Self::outfitBeforeMatch), field("counters", &Self::counters),
            field("isRare", &Self::isRare), field("isStray", &Self::isStray),
            field("ignoredDays", &Self::ignoredDays), field("lastPositiveAt", &Self::lastPositiveAt),
            field("lastAngryAt", &Self::lastAngryAt), field("lastMovedOutDay", &Self::lastMovedOutDay),
            field("lastLearnedDay", &Self::lastLearnedDay), field("affronts", &Self::affronts),
            field("winBackSteps", &Self::winBackSteps), field("coldShoulderUntil", &Self::coldShoulderUntil),
            field("simmer", &Self::simmer));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::Pet);
