#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "content/household/Belonging.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct BelongingDefinition;
}

// What the belongings files share: the catalog entry of a thing, the memories of a borrow and the
// draws of the household's daily streams.
namespace kobble::brain::belongings::detail {

// "pet:" and the pet's id: the renderer shows the pet's name in its place.
std::string petRef(const core::Uuid& pet);
// The parameters of a belonging line or memory: the other pet and the thing's name.
std::map<std::string, std::string> about(const core::Uuid& other, const content::BelongingDefinition& thing);
const content::BelongingDefinition* definitionOf(const Brain& brain, const content::Belonging& belonging);
// The household's list, or null while it has none.
std::vector<content::Belonging>* list(Brain& brain);
// A `borrow` memory of `pet` about `other` and the thing, announced in `events`.
void rememberBorrow(Brain& brain, BrainEvents& events, const core::Uuid& pet, const core::Uuid& other,
                    const content::BelongingDefinition& thing, std::string templateText, double salience,
                    bool grudge = false);
// One unit draw of the household's stream `name` for today.
double unitDraw(Brain& brain, std::string_view name);
// A value below `n` without modulo bias: the high half of a 64-bit draw times `n`, drawn again
// while the low half falls in the biased band.
std::uint64_t boundedDraw(core::PCG32& generator, std::uint64_t n);
void append(BrainEvents& events, BrainEvents more);

} // namespace kobble::brain::belongings::detail
