#pragma once

#include "app/services/shell/Question.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::audio {
class MomentReel;
}
namespace kobble::stage {
struct StageMoment;
}

// What can be asked of `WindowDoor`: one request per window of the application. A request lives
// only for the call that opens its window, so it may name a large record by reference.
namespace kobble::app::windows {

// The household's pets and their things.
struct Profile {
    core::Uuid pet;
};
// Without a pet, on none in particular.
struct Wardrobe {
    std::optional<core::Uuid> pet;
};
// The letter of a pet that moved out into its box.
struct Letter {
    core::Uuid pet;
};
// The adoption window, afresh and in front.
struct Adopt {};
struct Postcard {
    core::Uuid postcard;
};
// On this pet's phone; without one, on the pet the window picks itself.
struct Phones {
    std::optional<core::Uuid> pet;
};
struct Visitors {};
struct Police {};
// On the pin whose key it is given ("place.pebble-lake"); empty: nothing selected.
struct Atlas {
    std::string selection;
};
// The peek at a held picture, text or note.
struct HeldPeek {
    core::Uuid item;
};

// The helpers, their settings and the user's own inputs.
// On a tab, by its id ("privacy", "integrations"); an id the settings do not have opens the first.
struct Settings {
    std::string tab;
};
// "remind" or "focus"; any other kind opens nothing.
struct QuickInput {
    std::string kind;
};
struct HelperOptions {
    std::string helper;
};
struct HelperCatalog {};
// How to ask for the pets' actions from the command line, a link or the desktop's bus.
struct Commands {};
// The permissions the chosen helpers still wait for.
struct Permissions {};
// "Tomorrow's top 3".
struct Top3 {};
// The school planner at a tab, by its id ("week", "exams").
struct Planner {
    std::string tab;
};

// Episodes and moments.
// No kicker or subtitle gives the usual ones ("WHILE YOU WERE AWAY", how long the user was away),
// no title the window's usual "While you were away".
struct Recap {
    const episodes::Episode& episode;
    std::optional<std::string> kicker;
    std::optional<std::string> subtitle;
    std::optional<std::string> title;
};
struct Share {
    std::optional<core::Uuid> episode;
};
// The talk window, for the pet an episode left on a cliffhanger.
struct Talk {};
// A kept moment's sheet, where its reel becomes a video; it ends studio mode first.
struct KeptMoment {
    const stage::StageMoment& moment;
    std::shared_ptr<const audio::MomentReel> reel;
};

// The program's own.
// The version is retired; `message` is the version policy's words.
struct UpdateRequired {
    std::optional<std::string> message;
};
struct Onboarding {};
// The only window of a household that cannot be opened.
struct StorageRecovery {};
// A screen of a `kobble:open` link ("settings", "pets", ...): a window, a settings tab or a panel
// app; the panel for any other name.
struct Screen {
    std::string name;
};
// The tray's panel, on its home page.
struct Panel {};
// Asks the user in a window of its own; `answered` runs once, when the window goes. Without
// windows nothing is asked and `answered` never runs.
struct Question {
    app::Question question;
    std::function<void(QuestionAnswer)> answered;
};

} // namespace kobble::app::windows
