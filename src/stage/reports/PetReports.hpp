#pragma once

#include "brain/mind/BehaviorAction.hpp"
#include "core/Uuid.hpp"
#include "scene/views/menus/PetMenu.hpp"
#include "stage/held/drags/HeldDragOut.hpp"
#include "stage/types/StageSituation.hpp"
#include "stage/types/VisitorCard.hpp"

#include <optional>

// What the stage reports of the pets themselves (touches, the box, going home) and what it asks
// about their next actions and their menus. Sent through `StageReports`.

namespace kobble::stage::report {

struct PetClicked {
    core::Uuid pet;
};
struct PetPickedUp {
    core::Uuid pet;
};
struct PetThrown {
    core::Uuid pet;
};
// A thrown pet came down on a surface.
struct ThrownPetLanded {
    core::Uuid pet;
};
// A double click on a pet being held.
struct HeldOpen {
    core::Uuid pet;
};
// A drag of what the pet holds ended; `accepted`: a program took the drop.
struct HeldDragEnded {
    core::Uuid pet;
    bool accepted = false;
};
// The box of a pet on a time out.
struct BoxClicked {
    core::Uuid pet;
};
struct DraggedOffWork {
    core::Uuid pet;
};
struct PetWentHome {
    core::Uuid pet;
};
struct BehaviorStarted {
    core::Uuid pet;
    brain::BehaviorAction action;
};

} // namespace kobble::stage::report

namespace kobble::stage::ask {

// The pet's next desktop action; none: it gets no new action this time.
struct Behavior {
    using Answer = std::optional<brain::BehaviorAction>;
    core::Uuid pet;
    StageSituation situation;
};
// What a screen reader says of a visiting pet.
struct VisitorCard {
    using Answer = std::optional<stage::VisitorCard>;
    core::Uuid pet;
};
struct PetMenu {
    using Answer = std::optional<scene::PetMenu>;
    core::Uuid pet;
};
// What a drag of the pet's held thing carries; none: nothing to drag.
struct HeldDragItems {
    using Answer = std::optional<stage::HeldDragItems>;
    core::Uuid pet;
};
// The menu of what the pet holds; none when it holds nothing.
struct HeldMenu {
    using Answer = std::optional<scene::PetMenu>;
    core::Uuid pet;
};

} // namespace kobble::stage::ask
