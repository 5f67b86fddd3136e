#pragma once

#include <cstddef>

namespace kobble::core {
struct PCG32;
}

namespace kobble::app {

// What the pet sitting up with the computer reaches beyond the model's doors: its draws, which
// its tests fix.
class SitUpSurroundings {
public:
    virtual ~SitUpSurroundings();

    // One of `count` (at least one), at random.
    virtual std::size_t draw(std::size_t count) = 0;
};

// The surroundings of the running model: the app's draws.
class ModelSitUpSurroundings final : public SitUpSurroundings {
public:
    explicit ModelSitUpSurroundings(core::PCG32& draws) : draws_(draws) {}

    std::size_t draw(std::size_t count) override;

private:
    core::PCG32& draws_;
};

} // namespace kobble::app
