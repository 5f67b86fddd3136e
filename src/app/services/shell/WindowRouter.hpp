#pragma once

#include "app/services/shell/Question.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::audio {
class MomentReel;
}
namespace kobble::stage {
struct StageMoment;
}

namespace kobble::app {

// Opens and reuses the application's windows. Not built yet: no window opens.
class WindowRouter {
public:
    virtual ~WindowRouter();
    virtual void showProfile(const core::Uuid& /*pet*/) {}
    virtual void showWardrobe(const core::Uuid& /*pet*/) {}
    // The wardrobe for no particular pet.
    virtual void showWardrobe() {}
    // "Tomorrow's top 3".
    virtual void showTop3() {}
    // The settings on a tab, by its id ("privacy", "integrations").
    virtual void showSettings(std::string_view /*tab*/) {}
    // The quick input of a kind ("remind", "focus").
    virtual void showQuickInput(std::string_view /*kind*/) {}
    // The tray's panel.
    virtual void showPanel() {}
    virtual void showHelperCatalog() {}
    virtual void showHelperOptions(const std::string& /*helperId*/) {}
    // How to ask for the pets' actions from the command line, a link or the desktop's bus.
    virtual void showSiriGuide() {}
    // The phones window, opened on this pet's phone.
    virtual void showPhones(const core::Uuid& /*startPet*/) {}
    virtual void showVisitors() {}
    // The recap of an episode; no kicker or subtitle gives the usual ones ("WHILE YOU WERE AWAY",
    // how long the user was away).
    virtual void showRecap(const episodes::Episode& /*episode*/, std::optional<std::string> /*kicker*/,
                           std::optional<std::string> /*subtitle*/) {}
    // The talk window, for the pet an episode left on a cliffhanger.
    virtual void showTalk() {}
    // The letter of a pet that moved out into its box.
    virtual void showLetter(const core::Uuid& /*pet*/) {}
    // The window that says this version must be updated before the pets come back.
    virtual void showUpdateRequired() {}
    // Closes the window with this id when it is open ("update": the update-required window).
    virtual void close(std::string_view /*id*/) {}
    // The peek window at a held picture, text or note.
    virtual void showHeldPeek(const core::Uuid& /*item*/) {}
    // Asks the user in a window of its own; `answered` runs once, when the window goes. Without
    // windows nothing is asked and `answered` never runs.
    virtual void ask(const Question& /*question*/, std::function<void(QuestionAnswer)> /*answered*/) {}
    // The due postcard's window, and the adoption window afresh and in front.
    virtual void showPostcard(const core::Uuid& /*postcard*/) {}
    virtual void showAdopt() {}
    // The moment window, where a kept reel becomes a clip; it ends studio mode first.
    virtual void showMoment(const stage::StageMoment& /*moment*/, std::shared_ptr<const audio::MomentReel> /*reel*/) {}
};

} // namespace kobble::app
