#pragma once

#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "core/Kind.hpp"
#include "core/Uuid.hpp"
#include "core/executors/ThreadOwner.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

struct Doors;
class HouseholdChanges;
class HouseholdReads;

// Taking in a new pet, from the content's starting pets or of a kind and coat the user chose, and
// renaming one. A change over the household's doors, on the main thread.
class Adoption {
public:
    explicit Adoption(const Doors& doors);

    // Every starting pet of the content, in catalogue order, adopted or not.
    const std::vector<content::DefaultPetDefinition>& adoptableTemplates() const;
    // Room for one more pet in the household as it stands now: fewer than ten counted pets.
    bool hasRoom() const;
    // Each adoption checks the room again on the brain thread, against the household as it is
    // when the pet joins, so two quick adoptions never make an eleventh counted pet.
    void adoptTemplate(const content::DefaultPetDefinition& pet, const std::optional<std::string>& name);
    void adopt(core::Kind kind, const std::string& coat, const std::string& name);
    void rename(const core::Uuid& pet, const std::string& name);
    static constexpr std::int64_t adoptedNameLimit = 24; // user-perceived characters

private:
    core::ThreadOwner thread_{"Adoption"};
    const HouseholdReads& household_;
    HouseholdChanges& changes_;
};

} // namespace kobble::app
