#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/ShowRun.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/world/StageParts.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage {

// The stage's side of a show: it finds a strip of floor wide enough, puts the panel up, has the
// director lay out the timeline, keeps the other pets clear of the strip, and ends the show once,
// finished or stopped, putting everyone back and reporting what happened. A playing show holds
// the stage's scene: no sports moment starts beside it, and the world leaves its cast to it.
class ShowStage final : public ShowEngine, public StageScenes {
public:
    static constexpr double widestStrip = 9.5;   // pet lengths
    static constexpr double narrowestStrip = 6.5; // pet lengths
    static constexpr std::size_t seats = 6;

    explicit ShowStage(StageParts parts);
    ~ShowStage() override;
    ShowStage(const ShowStage&) = delete;
    ShowStage& operator=(const ShowStage&) = delete;

    bool playShow(const brain::ShowPlan& plan, bool theater, double speed) override;
    std::optional<std::string> showRefusal() const override { return refusal_; }
    bool isPlayingShow() const override { return playing_ != nullptr; }
    void cutShowShort() override { stopShow(); }
    const OverlayItem* showPanelItem() const override { return playing_ ? playing_->run.panel.get() : nullptr; }
    void showTick() override;
    void petLeaving(const core::Uuid& pet) override;
    std::optional<std::string> nowShowing() const override;
    bool sportsSceneRunning() const override { return playing_ != nullptr; }
    bool inSportsCast(const core::Uuid& pet) const override;

    void stopShow();
    const ShowRun* run() const { return playing_ ? &playing_->run : nullptr; }

private:
    // What a show's scheduled actions reach: the run and its director, gone with the run.
    struct Playing {
        ShowRun run;
        std::unique_ptr<ShowHost> host;
        std::unique_ptr<ShowDirector> director;
    };
    // The stage's side of one run: the stage clock's calls, which do nothing once the run has
    // ended or gone, and the show's end.
    class Host final : public ShowHost {
    public:
        Host(ShowStage& shows, std::weak_ptr<Playing> playing) : shows_(shows), playing_(std::move(playing)) {}
        void after(double seconds, std::function<void()> action) override;
        void end(bool finished) override;

    private:
        ShowStage& shows_;
        std::weak_ptr<Playing> playing_;
    };

    std::optional<std::string> busy() const;
    std::shared_ptr<Playing> makeRun(const brain::ShowPlan& plan, const Surface& floor, double width, bool theater,
                                     double speed, const std::vector<PetActor*>& cast);
    void layOut(const std::shared_ptr<Playing>& playing);
    // The widest floor, at least six pet lengths, of the display where most of the pets stand.
    std::optional<Surface> showFloor(const std::vector<PetActor*>& actors) const;
    void placePanel();
    void addPanel(ShowRun& run);
    void gatherAudience(ShowRun& run, core::Date until);
    // Holds its own share of the run: the stage lets go of it here.
    void endShow(std::shared_ptr<Playing> playing, bool finished);

    StageParts parts_;
    ShowProps props_;
    std::shared_ptr<Playing> playing_;
    std::optional<std::string> refusal_;
};

} // namespace kobble::stage
