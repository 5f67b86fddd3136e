#pragma once

#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <vector>

namespace kobble::app {

class AppModel;
class Deliveries;
class Friends;
class HeldItems;
class HouseholdLife;
class LanMode;
struct Services;

// What the user's hands and the pets' loop reach beyond the model's doors: the household's
// services a touch, a menu or an action turns to, the helpers' rows and focus run, the rooms'
// rows, and the engine, for inputs beyond the brain's.
class PlaySurroundings {
public:
    virtual ~PlaySurroundings();

    // The services as they run now; a caller asks again rather than keeping one.
    virtual HouseholdLife& life() = 0;
    virtual Friends& friends() = 0;
    virtual HeldItems& held() = 0;
    virtual Deliveries& deliveries() = 0;
    virtual LanMode& lanMode() = 0;
    // A focus run is on: a pet does not sit on a window's corner meanwhile.
    virtual bool focusRunning() const = 0;
    // The rows of the keep-awake duty for the pet's menu.
    virtual std::vector<scene::PetMenuItem> awakeMenuItems(const core::Uuid& pet) = 0;
    // The rows of the pet's rooms for its menu.
    virtual std::vector<scene::PetMenuItem> roomMenuItems(const brain::Pet& pet) = 0;
    // One input to the household's engine.
    virtual void actOnEngine(episodes::EngineInput input) = 0;
};

// The surroundings of the running model; each call reads the model and its services anew.
class ModelPlaySurroundings final : public PlaySurroundings {
public:
    ModelPlaySurroundings(AppModel& model, const Services& services) : model_(model), services_(services) {}

    HouseholdLife& life() override;
    Friends& friends() override;
    HeldItems& held() override;
    Deliveries& deliveries() override;
    LanMode& lanMode() override;
    bool focusRunning() const override;
    std::vector<scene::PetMenuItem> awakeMenuItems(const core::Uuid& pet) override;
    std::vector<scene::PetMenuItem> roomMenuItems(const brain::Pet& pet) override;
    void actOnEngine(episodes::EngineInput input) override;

private:
    AppModel& model_;
    const Services& services_;
};

} // namespace kobble::app
