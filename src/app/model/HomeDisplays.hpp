#pragma once

#include "app/model/DisplayChoice.hpp"
#include "app/services/Service.hpp"
#include "core/Uuid.hpp"
#include "core/executors/ThreadOwner.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {
struct Pet;
}
namespace kobble::scene {
class PetMenuItem;
}
namespace kobble::stage {
class StageHooks;
}

namespace kobble::app {

struct Doors;
class HouseholdChanges;
class HouseholdReads;
class StageGlue;

// The screen each pet calls its room: the household's choice or the pet's own, kept in the
// settings, over the screens the stage reports connected. On the main thread.
class HomeDisplays {
public:
    HomeDisplays(const Doors& doors, const Service<StageGlue>& stage);

    std::vector<DisplayChoice> connectedDisplays() const;
    std::optional<std::string> homeChoice(const core::Uuid& pet) const;
    // None removes the pet's own choice: it follows the household's.
    void setHomeChoice(std::optional<std::string> display, const core::Uuid& pet);
    // The name of the pet's room; none when it has none, or that screen is not connected.
    std::optional<std::string> roomName(const core::Uuid& pet) const;
    // The pet menu's row that makes the screen the pet stands on its room; none with one screen,
    // or where it stands in its room already. Choosing it does nothing once this is gone.
    std::vector<scene::PetMenuItem> roomMenuItems(const brain::Pet& pet);

private:
    core::ThreadOwner thread_{"HomeDisplays"};
    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    stage::StageHooks& hooks_;
    const Service<StageGlue>& stage_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
