#pragma once

#include "core/Uuid.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>

namespace kobble::stage {

class PetActor;

// The ids' own order (Uuid's, byte by byte), compared as two words: the world looks its actors
// up by id some thirty times a frame, and the bytes went through memcmp at each step of the tree.
struct PetOrder {
    bool operator()(const core::Uuid& a, const core::Uuid& b) const {
        using Words = std::array<std::uint64_t, 2>;
        auto x = std::bit_cast<Words>(a.bytes()), y = std::bit_cast<Words>(b.bytes());
        if constexpr (std::endian::native == std::endian::little) {
            for (auto* words : {&x, &y})
                for (std::uint64_t& word : *words) word = std::byteswap(word);
        }
        return x < y;
    }
};

// The pets on the stage, each by its id in the ids' order, and a count of the actors that joined
// or left: a walk over them whose steps may add or remove some keeps the actors it found while
// the count stands, and looks them up again once it moved.
class StageActors {
public:
    using Map = std::map<core::Uuid, std::unique_ptr<PetActor>, PetOrder>;

    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }
    Map::const_iterator find(const core::Uuid& pet) const { return map_.find(pet); }
    bool empty() const { return map_.empty(); }
    std::size_t size() const { return map_.size(); }
    std::uint64_t changes() const { return changes_; }

    // Takes `actor` under its pet's id, in place of one there.
    PetActor& put(std::unique_ptr<PetActor> actor);
    void erase(const core::Uuid& pet);

private:
    Map map_;
    std::uint64_t changes_ = 0;
};

} // namespace kobble::stage
