#pragma once

#include "brain/household/Memory.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/EngineFwd.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

// Between the helpers and the desktop: keep-awake duty and helper cards. This object stands in
// where no stage runs: no pet keeps the computer awake, so their menus show no rows for it, and
// no card is delivered.
class HelpersGlue {
public:
    virtual ~HelpersGlue();
    // An alert the helper centre decided to show now.
    virtual void deliver(const helpers::HelperAlert& /*alert*/) {}
    // An alert whose cause went away: its card closes if it is up.
    virtual void withdraw(const helpers::HelperAlert& /*alert*/) {}
    virtual std::vector<scene::PetMenuItem> awakeMenuItems(const core::Uuid&) { return {}; }
    // A tip card, straight to the stage without the centre's limits, brought by the pet the
    // helpers pick.
    virtual void deliverTip(const helpers::HelperAlert& /*alert*/) {}
    // The card of an episode, walked in by the pet the helpers pick.
    virtual void deliverEpisodeCard(const episodes::Episode& /*episode*/, const brain::PetNames& /*names*/) {}
    // A card the pet walks in with, saying `line`, dressed in the content's alert styles.
    virtual void deliverPetCard(const helpers::HelperAlert& /*alert*/, const core::Uuid& /*pet*/,
                                const std::optional<std::string>& /*line*/) {}
    // A card handed straight to the stage rather than through the centre, brought without a line
    // by the pet the alert's hint names whenever that pet can; `nearPet` shows it where the pet
    // stands.
    virtual void deliverStraight(const helpers::HelperAlert& /*alert*/, bool /*nearPet*/) {}
    // The same, and `seen` runs once the card has come on screen or been told as a notification:
    // never while it waits behind one of the program's own windows. Where no stage runs, nothing
    // can wait for one: it runs at once.
    virtual void deliverStraight(const helpers::HelperAlert& /*alert*/, std::function<void()> seen) { seen(); }
    // A card is up on the stage; it closes as done with.
    virtual bool showingCard() const { return false; }
    virtual void closeCard() {}
};

} // namespace kobble::app
