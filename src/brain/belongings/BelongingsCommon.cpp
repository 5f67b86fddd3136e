/*
 * Small helpers for belongings code: references and parameters for texts, access to the list and
 * the catalog, memories with their events, and random draws. The bounded draw rests on a 128-bit
 * product built from 64-bit arithmetic, so it needs no wider integer type.
 */
#include "brain/belongings/BelongingsCommon.hpp"

#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <iterator>
#include <utility>

namespace kobble::brain::belongings::detail {

std::string petRef(const core::Uuid& pet) {
    return "pet:" + pet.text();
}

std::map<std::string, std::string> about(const core::Uuid& other, const content::BelongingDefinition& thing) {
    return {{"other", petRef(other)}, {"item", thing.name}};
}

const content::BelongingDefinition* definitionOf(const Brain& brain, const content::Belonging& belonging) {
    // Dereferences the brain's content, which must be set before this is called.
    return brain.content->belongings.item(belonging.item);
}

std::vector<content::Belonging>* list(Brain& brain) {
    // The pointer leads to the list inside the household, so changes made through it are changes
    // to the brain's state.
    return brain.household.belongings ? &*brain.household.belongings : nullptr;
}

void rememberBorrow(Brain& brain, BrainEvents& events, const core::Uuid& pet, const core::Uuid& other,
                    const content::BelongingDefinition& thing, std::string templateText, double salience,
                    bool grudge) {
    // When no memory comes back, no event is added either.
    if (auto memory = brain.remember(pet, MemoryKind::borrow, {pet, other}, std::move(templateText),
                                     about(other, thing), salience, grudge))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
}

double unitDraw(Brain& brain, std::string_view name) {
    return brain.roll(name, [](core::PCG32& generator) { return generator.unit(); });
}

namespace {

// The 128-bit product of a and b as its high and low halves.
std::pair<std::uint64_t, std::uint64_t> wideProduct(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t half = 0xFFFFFFFF;
    const std::uint64_t low = (a & half) * (b & half);
    const std::uint64_t cross1 = (a >> 32) * (b & half);
    const std::uint64_t cross2 = (a & half) * (b >> 32);
    // Three terms below 2^32 each, so the sum cannot overflow; its upper half carries into the
    // high word.
    const std::uint64_t middle = (low >> 32) + (cross1 & half) + (cross2 & half);
    return {(a >> 32) * (b >> 32) + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32),
            (middle << 32) | (low & half)};
}

} // namespace

std::uint64_t boundedDraw(core::PCG32& generator, std::uint64_t n) {
    // n must not be 0. For n = 6 this is 4, so low halves 0 to 3 are drawn again: a draw of 2^63
    // gives high 3 and low 0 and is rejected. For a power of two it is 0 and the first draw
    // stands.
    const std::uint64_t biased = (0 - n) % n; // 2^64 mod n
    while (true) {
        const auto [high, low] = wideProduct(generator.next(), n);
        if (low >= biased) return high;
    }
}

void append(BrainEvents& events, BrainEvents more) {
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace kobble::brain::belongings::detail
