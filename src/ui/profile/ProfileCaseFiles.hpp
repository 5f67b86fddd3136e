#pragma once

#include "brain/life/justice/PetCase.hpp"
#include "brain/life/justice/Standing.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"
#include "render/belongings/BelongingIcon.hpp"

#include <optional>
#include <string>
#include <vector>

// The profile's "Owns" and "Case files": what the pet owns, lends and borrows, and its standing,
// false alarms, court history and cases.
namespace kobble::ui::profile {

// One thing in the Owns list.
struct OwnRow {
    core::Uuid id;
    std::string title;  // "Bean's Scooter" for a borrowed thing
    std::string detail; // "Dented · With Bean", "Fine · Borrowed"
    std::optional<render::BelongingIcon> icon; // none when the catalogue lacks the thing
    bool operator==(const OwnRow&) const = default;
};
// The pet's own things, then those it has borrowed, each in the brain's order.
std::vector<OwnRow> ownRows(const brain::Brain& brain, const brain::Pet& pet);
// A belonging of the household as its icon draws it; none when it or its catalogue entry is gone.
std::optional<render::BelongingIcon> belongingIcon(const brain::Brain& brain, const core::Uuid& belonging);

struct CaseFileRow {
    core::Uuid id;
    std::string role; // "Reported Pip", "Reported by Miso", "Heard Miso's case"
    std::string line;
    bool operator==(const CaseFileRow&) const = default;
};

struct CaseFiles {
    static constexpr std::size_t casesShown = 5;

    brain::Standing standing = brain::Standing::regular;
    int alarms = 0;
    bool complainer = false; // "Quick to call the police over small things."
    std::vector<std::string> court;
    std::vector<CaseFileRow> cases;
    std::string accessible; // the record's summary, ". ", the standing's sentence
    bool operator==(const CaseFiles&) const = default;
};
// None for a regular pet with no false alarm, court visit or case: the section is left out.
std::optional<CaseFiles> caseFiles(const brain::Brain& brain, const brain::Pet& pet);
// The pet's part in a case; a pet the household does not know reads "a friend".
std::string role(const brain::Household& household, const brain::Pet& pet, const brain::PetCase& petCase);

} // namespace kobble::ui::profile
