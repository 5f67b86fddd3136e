// A household as saved: the JSON the household row and an export carry.

#include "FuzzCheck.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/household/Household.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "content/text/Translations.hpp"

#include <algorithm>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    auto household = brain::decodeHousehold(fuzz::textOf(data, size));
    if (!household) return 0;

    // A household that reads is one the next save writes and the launch after reads back.
    auto text = brain::encodeHousehold(*household);
    fuzz::require(text.has_value(), "a household that decodes encodes again");
    auto again = brain::decodeHousehold(*text);
    fuzz::require(again.has_value() && *again == *household, "an encoded household decodes to itself");

    // Reading a household back bounds its crews and truces to what the brain could have made.
    brain::group::boundRestored(*household);
    const auto isPet = [&](const kobble::core::Uuid& pet) { return household->pet(pet) != nullptr; };
    if (household->crews) {
        fuzz::require(household->crews->size() <= brain::group::maxRestoredCrews, "at most 40 crews come back");
        for (const brain::Crew& crew : *household->crews) {
            const std::set<kobble::core::Uuid> distinct(crew.members.begin(), crew.members.end());
            fuzz::require(crew.members.size() >= 2 && crew.members.size() <= brain::group::maxCrewSize &&
                              distinct.size() == crew.members.size() && std::ranges::all_of(crew.members, isPet),
                          "a crew comes back with two to four distinct pets of the household");
        }
    }
    if (household->truces) {
        fuzz::require(household->truces->size() <= brain::group::maxRestoredTruces, "at most 40 truces come back");
        for (const brain::Truce& truce : *household->truces)
            fuzz::require(truce.a != truce.b && isPet(truce.a) && isPet(truce.b),
                          "a truce comes back between two pets of the household");
    }

    // The feed and the diaries fill every memory's template on every render.
    static const brain::DisplayLocale locale{"en_US", core::Calendar::inTimeZone("UTC").value()};
    for (const brain::Memory& memory : household->memories) {
        (void)memory.render({}, locale, content::Translations::english());
    }
    return 0;
}
