#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "app/glue/StageFeatureSurroundings.hpp"
#include "brain/household/ChaosLevel.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "core/PCG32.hpp"
#include "core/time/Date.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/reports/StageReports.hpp"
#include "stage/types/OppPlan.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// Wild visitors on the desktop: once a minute the model may send one, by the chaos level's mean
// gap; it chooses the animal, its trick, its target and an imposter's costume, fetches its lines
// and hands the plan to the stage. The stage's report of the visit's end goes to the brain, unless
// the visitor simply left. Chosen with the app's draws, never the household's streams.
class OppVisits {
public:
    static constexpr double goneLineDelay = 0.8;
    static constexpr double busyIdleSeconds = 300;
    using Trick = stage::OppTrick;
    static constexpr std::array<Trick, 9> trickSlots{Trick::snack, Trick::ledge, Trick::paws,
                                                     Trick::chase, Trick::chase, Trick::chase,
                                                     Trick::chase, Trick::spot,  Trick::imposter};
    static constexpr std::array<std::string_view, 4> braveTraits{"loyal", "proud", "competitive", "loud"};
    static constexpr std::array<std::string_view, 3> timidTraits{"shy", "anxious", "sleepy"};
    static constexpr std::array<std::string_view, 6> strangerNames{"Biscuit", "Noodle", "Pebbles",
                                                                   "Muffin",  "Bean",   "Waffles"};

    // Reads the household, whether visitors are on and when the last came, and the desktop's
    // situation from the model's doors, stores when one came, and has a pet speak once it is gone;
    // `cast` says who is out and how a costume is drawn, `draw` when to send one and what it brings.
    OppVisits(const Doors& doors, stage::StageOpps& stage, stage::StageReports& reports, core::PCG32& behaviorRNG,
              CastPresence& cast, UniformDraw draw, StageFeatureSurroundings& around);

    // Mean hours between visitors at the household's chaos level.
    static double meanHours(brain::ChaosLevel chaos);
    void oppTick();
    bool mayVisit() const;
    void sendOpp(std::optional<content::OppKind> kind = {}, std::optional<stage::OppTrick> trick = {},
                 std::optional<std::string> kit = {}, std::optional<int> group = {},
                 std::optional<int> victims = {});
    stage::StagePet imposterCostume();
    void oppEnded(const stage::OppResult& result);
    void stageOppRevealed(content::OppKind kind);
    // The visitor's menu card, as the stage asks for it.
    std::vector<stage::OppMenuItem> oppMenu() const;
    void respond(stage::OppResponse response) { stage_.respondToOpp(response); }
    const std::optional<content::OppKind>& oppHere() const { return oppHere_; }

private:
    void arrived(const stage::OppPlan& plan);
    // The brain's scare for a chase among `pets`; none for fewer than two or an empty household.
    std::optional<brain::OppScarePlan> scarePlan(content::OppKind kind, const std::vector<core::Uuid>& pets,
                                                 std::optional<int> group, std::optional<int> victims);

    // The user is here and may be disturbed: idle below five minutes, stage shown, screen unlocked,
    // not blocked, no gentle day, no surprise playing, no drop-in bringing trouble.
    bool free() const;
    void storeLastOppAt(core::Date at);

    Doors doors_;
    stage::StageOpps& stage_;
    core::PCG32& behaviorRNG_;
    CastPresence& cast_;
    UniformDraw draw_;
    StageFeatureSurroundings& around_;
    std::optional<content::OppKind> oppHere_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
