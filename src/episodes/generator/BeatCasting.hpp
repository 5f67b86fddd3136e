#pragma once

#include "episodes/generator/EpisodeGenerator.hpp"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace kobble::episodes {

// Casts beats with the household's present pets. It takes the pets and their bonds once, so a
// pick asks it about every template without walking the relationships again; it holds the brain,
// which must not change while it is in use.
class BeatCasting {
public:
    using Cast = EpisodeGenerator::Cast;

    explicit BeatCasting(const brain::Brain& brain);

    // The first `EpisodeGenerator::castLimit` casts in search order, without those that put the
    // comfort pet into a beat it stays out of.
    std::vector<Cast> casts(const content::BeatTemplate& beat) const;

    // The requirements on the pet alone.
    static bool satisfiesSelf(const content::RoleRequirement& requirement, const brain::Pet& pet);
    // The requirements between the pet cast in `role` and the rest of the cast, by the household's
    // own bonds, present or not.
    static bool satisfies(const content::RoleRequirement& requirement, const std::string& role, const Cast& cast,
                          const brain::Brain& brain);

private:
    // The directed bonds between the present pets, found without walking every relationship: the
    // cast search asks for the same few pairs thousands of times.
    class Bonds {
    public:
        Bonds(const brain::Household& household, const std::vector<brain::Pet>& present);
        const brain::Relationship* find(const core::Uuid& from, const core::Uuid& to) const;

    private:
        std::size_t count_;
        std::unordered_map<core::Uuid, std::size_t> slots_;
        std::vector<const brain::Relationship*> bonds_;
    };
    struct Search;

    // By the index when there is one, else by the household's lookup.
    static bool satisfiesWith(const content::RoleRequirement& requirement, const std::string& role, const Cast& cast,
                              const brain::Brain& brain, const Bonds* bonds);

    const brain::Brain& brain_;
    std::vector<brain::Pet> present_;
    Bonds bonds_;
};

} // namespace kobble::episodes
