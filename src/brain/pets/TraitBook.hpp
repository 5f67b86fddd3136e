#pragma once

#include "brain/pets/Pet.hpp"
#include "content/catalogs/pets/TraitCatalog.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// Turns a pet's traits into numbers: products of multipliers, flags, the starting trust and the
// base affinity between two pets. Built once from the loaded trait catalog.
class TraitBook {
public:
    // Names one tunable of a trait definition, e.g. &content::TraitDefinition::jealousy.
    using Multiplier = std::optional<double> content::TraitDefinition::*;
    using Flag = std::optional<bool> content::TraitDefinition::*;

    static constexpr double defaultSameKindBonus = 10;
    static constexpr double defaultStartTrust = 5;

    explicit TraitBook(content::TraitCatalog catalog);

    const content::TraitCatalog& catalog() const { return catalog_; }
    // Every trait by id; of two with one id, the first in the file.
    const std::map<std::string, content::TraitDefinition, std::less<>>& byID() const { return byID_; }

    // The product of the tunable over the pet's traits; unknown traits and absent values count 1.
    double multiplier(const Pet& pet, Multiplier tunable) const;
    // True when any known trait of the pet sets the flag to true.
    bool flag(const Pet& pet, Flag tunable) const;
    // The lowest start trust among the known traits that give one; 5 when none does.
    double startTrust(const std::vector<std::string>& traits) const;
    // How `from` starts out feeling about `to`, from their kinds and traits; not clamped.
    double baseAffinity(const Pet& from, const Pet& to) const;
    // The trait's label, or the id itself when the catalog lacks it.
    std::string label(std::string_view traitID) const;
    // The label as the user reads it, in the application's language.
    std::string shownLabel(std::string_view traitID) const;
    // The first "sameKind" pair rule's value; 10 without one.
    double sameKindBonus() const;

private:
    const content::TraitDefinition* definition(std::string_view id) const;

    content::TraitCatalog catalog_;
    std::map<std::string, content::TraitDefinition, std::less<>> byID_;
};

} // namespace kobble::brain
