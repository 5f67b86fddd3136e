#pragma once

#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// A pet of the household as the home cards read it.
struct HomePet {
    enum class Where { out, home, inBox, away }; // away: at a friend's or on vacation
    core::Uuid id;
    std::string name;
    Where where = Where::home;

    bool operator==(const HomePet&) const = default;
};

// The pet with this id, in household order; null when it is not in the household.
const HomePet* findPet(const std::vector<HomePet>& pets, const core::Uuid& id);

} // namespace kobble::ui
