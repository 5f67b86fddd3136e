#pragma once

#include "audio/names/VoiceCall.hpp"
#include "brain/mind/StageEffect.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "core/Mood.hpp"
#include "core/Pose.hpp"
#include "core/time/Date.hpp"
#include "scene/graph/Node.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "stage/farewell/FarewellDirector.hpp"
#include "stage/farewell/FarewellRun.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/world/StageParts.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::stage {

class PetActor;

// A pet's great farewell on the stage, timed by the director: the cast gathers on a stretch of
// floor and is held, the leaver begs while friends hold up signs, packs its suitcases, tries to make
// peace with its foes, is hugged goodbye, checks in at an airport drawn on the strip and flies off
// the display. The card over it offers to let it stay until the plane has left, and to skip while
// the plane is on the ground. The outcome is reported once: left as the plane leaves, stayed at a
// call-off, after which everything comes down again. The scene stands still while the stage is
// hidden or the pets are held quiet (`farewellOnHold`).
class FarewellScene final : public StageFarewell {
public:
    // The suitcases' colours, their sticker's, the plane's tail and the boarding pass's accent.
    static constexpr std::array<std::string_view, 4> bagColors{"#E5776B", "#4F8FD6", "#F2B84B", "#6FBF8E"};
    static constexpr std::string_view stickerColor = "#FFE98A";
    static constexpr std::string_view planeTail = "#FF9A62";
    static constexpr std::string_view passAccent = "#4F8FD6";
    static constexpr std::string_view signAccent = "#E5776B";
    // What friends' signs say, in turn from a start the line seed picks.
    static const std::array<std::string_view, 4> signTexts;
    static std::string signText(int lineSeed, int index);
    // The longest step of scene time one frame moves it on, so a stall does not jump the scene.
    static constexpr double longestStep = 0.25;
    // Other pets keep out of the gathered cast's stretch of floor for the length of the scene.
    static constexpr double keepClearFor = 300;
    static constexpr double keepClearPadding = 1.4;
    static constexpr double propsFade = 0.3;

    // The parts' `announce` tells a screen reader the card's new caption.
    explicit FarewellScene(StageParts parts) : parts_(std::move(parts)) {}
    static constexpr int announcePriority = 60;
    ~FarewellScene() override;
    FarewellScene(const FarewellScene&) = delete;
    FarewellScene& operator=(const FarewellScene&) = delete;

    bool playFarewell(const FarewellScript& script) override;
    bool callOffFarewell() override;
    bool farewellRunning() const override { return run_ != nullptr; }
    void tickFarewell(core::Date now) override;
    void setFarewellCardsHidden(bool hidden) override;
    const OverlayItem* farewellCardItem() const override { return run_ ? run_->card.get() : nullptr; }
    // The card's "Yes, skip": straight to the takeoff while the plane is still on the ground.
    void skipFarewell();

    const FarewellRun* run() const { return run_.get(); }
    const FarewellDirector* director() const { return run_ ? &run_->director : nullptr; }

private:
    PetActor* leaver() const;
    bool canTakePart(const PetActor& actor, bool leaving) const;
    std::optional<Surface> stripFor(const PetActor& leaver) const;
    void gather(FarewellRun& run);
    // Dispatches events while `run` is still the scene's; an event that ended it drops the rest.
    void play(const FarewellRun& run, const std::vector<FarewellDirector::Event>& events);
    // The phase's caption and first moment, and the rest of it queued at the scene's times
    // (FarewellPhases.cpp).
    void entered(FarewellDirector::Phase phase);
    void announce();
    void begging();
    void packing();
    void goodbyes();
    void airport();
    void takeoff();
    void afterglow();
    void comeback();
    void truceStarted(int index);
    void truceAnswered(int index);
    // The cast in its places (FarewellCast.cpp).
    void gather();
    void hold(PetActor& actor);
    // Walks the pet at `pace` times its own speed; on arrival it is held, `then` runs and it sits.
    void walkTo(const core::Uuid& pet, double x, double pace, std::function<void(PetActor&)> then);
    void raiseSign(const core::Uuid& pet, int index);
    void removeSign(const core::Uuid& pet);
    void friendHugs(const core::Uuid& pet);
    void flyPiece(const std::string& colour, std::size_t into);

    void truceWalk(const core::Uuid& other);
    void truceEnded(int index);
    // The airport (FarewellDeparture.cpp).
    void buildAirport();
    void walkToDesk();
    void stampPass();
    void walkToPlane();
    void prepareTakeoff();
    void boardAndFly();
    void unwind();
    // The begging leaver hops; carried bags follow it.
    void moveWithLeaver(double step);
    void pause(bool paused);
    // `fade`: over `propsFade` seconds, as at the scene's end.
    void clearProps(bool fade);
    // The one way the scene makes a pet speak: only a pet of the cast on the stage, its voice first.
    void say(const core::Uuid& pet, std::string key, std::optional<core::Uuid> about = std::nullopt,
             std::optional<audio::VoiceCall> call = std::nullopt);
    std::vector<core::Uuid> castOf(const std::vector<core::Uuid>& pets) const;
    void pose(const core::Uuid& pet, core::Pose pose);
    void mood(const core::Uuid& pet, core::Mood mood, double seconds);
    void effect(const core::Uuid& pet, brain::StageEffect effect);
    void showCard();
    // Draws the card afresh when its model changed, and keeps it over the leaver's place.
    void placeCard();
    void caption(std::string text);
    void report(brain::GreatFarewellOutcome outcome);
    void end(bool removeLeaver);

    StageParts parts_;
    bool cardsHidden_ = false;
    std::unique_ptr<FarewellRun> run_;
    // The card's buttons hold this weakly, so a press after the scene has gone does nothing.
    Later later_{parts_.later()};
};

} // namespace kobble::stage
