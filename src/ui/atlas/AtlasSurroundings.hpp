#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"
#include "brain/travel/VacationLength.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "core/Uuid.hpp"
#include "friends/records/Friend.hpp"
#include "friends/records/Visit.hpp"
#include "ui/kit/ActionOutcome.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// What the atlas page reads beyond the windows' household door and where its actions go: the pets
// ready to travel, sending one on vacation and calling one back, the friends' cottages and the
// visits coming, and the windows it opens. Main thread only; each call reads anew. The atlas's
// views fill it over the application model, the vacations and the router (`ModelAtlas`).
class AtlasSurroundings {
public:
    virtual ~AtlasSurroundings();

    virtual std::vector<brain::Pet> vacationReady() const = 0;
    // `done` gets none once the pet is away, or the model's reason it did not go.
    virtual void send(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                      std::function<void(std::optional<std::string>)> done) = 0;
    virtual void callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) = 0;
    virtual void showProfile(const core::Uuid& pet) = 0;
    // The atlas in a window of its own, on the selected pin's key (empty for none).
    virtual void showAtlas(const std::string& selection) = 0;
    virtual std::vector<friends::Friend> atlasFriends() const = 0;
    virtual std::vector<friends::Visit> incomingVisits() const = 0;
    virtual void openFriends() = 0;
};

} // namespace kobble::ui
