#pragma once

#include "audio/reels/MomentReel.hpp"
#include "brain/mind/Answers.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "content/household/OppKind.hpp"
#include "core/Uuid.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/replay/StageMoment.hpp"
#include "stage/types/OppPlan.hpp"

#include <optional>
#include <string>
#include <vector>

// What the stage's scenes report: surprises, fights, visitors, studio mode and the laser, memory
// moments, helper cards and the replay's moments. Sent through `StageReports`.

namespace kobble::stage::report {

struct SurpriseChoice {
    core::Uuid instance;
    std::string choice;
};
struct SurpriseEnded {
    core::Uuid instance;
};
struct FightIntervened {
    core::Uuid fight;
};
struct OppRevealed {
    content::OppKind kind;
};
// A visitor left the stage, once a visit.
struct OppEnded {
    OppResult result;
};
struct StudioEnded {};
struct LaserEnded {};
struct MomentChoice {
    brain::MemoryMoment moment;
    brain::MemoryMomentChoice choice;
};
// A helper card's button.
struct CardAction {
    helpers::HelperAlert alert;
    helpers::CardAction action;
};
// A helper card came on screen, clear of the program's own windows: from now on it counts as seen.
struct CardShown {
    helpers::HelperAlert alert;
};
// A helper card closed for any reason but its buttons.
struct CardClosed {
    helpers::HelperAlert alert;
};
// The farewell scene's outcome, once a scene: left as the plane leaves the screen, stayed at a
// call-off.
struct FarewellEnded {
    brain::GreatFarewellReport result;
};
// Keeping a moment the replay offered.
struct SaveMoment {
    StageMoment moment;
};
// The user asks to let a pet out of its time-out; the brain decides.
struct LetOut {
    core::Uuid pet;
};

} // namespace kobble::stage::report

namespace kobble::stage::ask {

// A moment cut from the replay; true when its toast may show. Asked at once, so the reel is lent.
struct MomentReady {
    using Answer = bool;
    StageMoment moment;
    const audio::MomentReel& reel;
};

// The rows of the visitor's menu card; none opens no card.
struct OppMenu {
    using Answer = std::vector<OppMenuItem>;
};
// The household's plan for a visitor's chase among these pets grown into a scare; none: a plain
// chase.
struct ScarePlan {
    content::OppKind kind = content::OppKind::lion;
    std::vector<core::Uuid> pets;
    using Answer = std::optional<brain::OppScarePlan>;
};

} // namespace kobble::stage::ask
