#pragma once

#include "stage/cases/StageCasesLive.hpp"
#include "stage/fixtures/SurpriseFixture.hpp"
#include "stage/hooks/StageStations.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage::test {

// Effects over pets as the speech would show them, noted in order.
struct NotedEffects final : StageBubbles {
    std::vector<std::pair<core::Uuid, brain::StageEffect>> shown;
    void effect(const core::Uuid& pet, brain::StageEffect effect) override { shown.emplace_back(pet, effect); }
};

// The pets' desks: who has one, in which mode and how far along.
struct NotedDesks final : StageStations {
    struct Desk {
        std::optional<DeskMode> mode;
        double progress = 0;
    };
    std::map<core::Uuid, Desk> desks;
    void setDesk(const core::Uuid& pet, bool on) override;
    void setDesk(const core::Uuid& pet, DeskMode mode, double progress) override;
    bool hasDesk(const core::Uuid& pet) const override { return desks.contains(pet); }
};

// The surprise world with the cases on the stage: pets 0 to 3 stand at x 200, 350, 500 and 650 of a
// 1920-point floor; what the cases say, announce and ask the application is noted.
struct CasesWorld : SurpriseWorld {
    NotedEffects effects;
    NotedDesks desks;
    std::unique_ptr<StageCasesLive> cases;
    std::vector<core::Uuid> letOuts;
    std::vector<brain::LineRequest> muttered;

    explicit CasesWorld(QSizeF screen = {1920, 1080});
    ~CasesWorld();

    // A time-out of pet `n` from now, `minutes` long.
    brain::TimeOut spell(int n, brain::SentenceKind kind, double minutes = 5) const;
    TimeOutScenes& timeOuts() { return cases->timeOuts(); }
    const TimeOutScenes::Scene& scene(int n) const;
    // Ticks the world and plays the display's actions for `seconds`.
    void frames(double seconds);
    // Presses along the card's button row through the pointer, as a user clicks it.
    bool pressCardButton(const OverlayItem& card);
};

} // namespace kobble::stage::test
