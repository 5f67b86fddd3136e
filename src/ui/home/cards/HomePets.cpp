#include "ui/home/cards/HomePets.hpp"

#include <algorithm>

namespace kobble::ui {

const HomePet* findPet(const std::vector<HomePet>& pets, const core::Uuid& id) {
    const auto found = std::ranges::find(pets, id, &HomePet::id);
    return found == pets.end() ? nullptr : &*found;
}

} // namespace kobble::ui
