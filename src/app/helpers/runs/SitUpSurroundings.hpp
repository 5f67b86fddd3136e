#pragma once

#include "app/services/Service.hpp"
#include "core/Uuid.hpp"

#include <cstddef>

namespace kobble::app {

class AppModel;
class HeldItems;

// What the pet sitting up with the computer reaches beyond the model's doors: the held items, and
// its draws.
class SitUpSurroundings {
public:
    virtual ~SitUpSurroundings();

    // The pet holds something for the user.
    virtual bool holding(const core::Uuid& pet) const = 0;
    // One of `count` (at least one), at random.
    virtual std::size_t draw(std::size_t count) = 0;
};

// The surroundings of the running model; each call reads the model and the held items' slot anew.
class ModelSitUpSurroundings final : public SitUpSurroundings {
public:
    ModelSitUpSurroundings(AppModel& model, const Service<HeldItems>& held) : model_(model), held_(held) {}

    bool holding(const core::Uuid& pet) const override;
    std::size_t draw(std::size_t count) override;

private:
    AppModel& model_;
    const Service<HeldItems>& held_;
};

} // namespace kobble::app
