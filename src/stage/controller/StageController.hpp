#pragma once

#include "brain/mind/behavior/BuildPacer.hpp"
#include "core/Mood.hpp"
#include "core/executors/ThreadOwner.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/StageArt.hpp"
#include "stage/controller/PutAway.hpp"
#include "stage/controller/StageActors.hpp"
#include "stage/desktop/Displays.hpp"
#include "stage/desktop/Pointer.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/desktop/WindowList.hpp"
#include "stage/geometry/DesktopSpace.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/reports/StageReports.hpp"
#include "stage/types/HideReason.hpp"
#include "stage/types/StagePet.hpp"
#include "stage/types/StageSettings.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kobble::scene {
class PetSprite;
} // namespace kobble::scene

namespace kobble::stage {

// Declared only: the application's glue and its tests hold the controller without reading an
// actor's fields, and PetActor.hpp (the pet's sprite, its last action, its mode) was 4 to 6% of
// each of their batches (GCC's memory: 566 MB instead of 601 in one of the glue's, 554 instead of
// 577 in one of its tests'). A unit that reads an actor includes it.
class PetActor;

// What the stage needs of the desktop.
struct StageDesktop {
    Displays& displays;
    WindowList& windows;
    Pointer& pointer;
    StageClock& clock;
};

// The desktop stage: the displays and their scenes, the pets on them, the surfaces they stand
// on, hiding and putting away. Main thread only. Delayed calls and answers hold the controller
// weakly: once it is gone they do nothing.
class StageController final : public StageControls {
public:
    using PetID = core::Uuid;
    static constexpr std::string_view everywhere = "*";

    StageController(StageDesktop desktop, StageArt art, StageHooks& hooks, std::uint64_t seed);
    ~StageController() override;
    StageController(const StageController&) = delete;
    StageController& operator=(const StageController&) = delete;

    // What the stage tells the application and asks of it; each feature hears its own.
    StageReports reports;
    std::function<void(std::string_view)> onEvent;
    bool reduceMotion = false;
    bool lowPower = false;
    bool farewellOnHold = false;
    const StageSettings& settings() const { return settings_; }
    // Takes the user's settings over; each one that changed acts as it must, in the record's order.
    void apply(const StageSettings& settings) override;
    const brain::BuildPacer& buildPacer() const { return buildPacer_; }
    brain::BuildPacer& buildPacer() { return buildPacer_; }
    double pointSize() const { return points(settings_.petSize); }
    // Frames per second while pets move.
    int movingFPS() const;

    // Expires with the controller: callbacks that may outlive it hold this.
    std::weak_ptr<int> lifetime() const { return alive_; }

    void start();
    void stop();
    bool started() const { return started_; }
    bool screensAsleep() const { return screensAsleep_; }
    // One display rebuild 0.6 s from now; requests meanwhile are absorbed.
    void scheduleRebuild();

    // Desktop events, acted on while started.
    void screensChanged() {
        if (started_) scheduleRebuild();
    }
    void screensSlept(bool asleep);
    void spaceChanged();
    void panelsChanged() {
        if (started_) refreshDock();
    }

    // Displays.
    void rebuildDisplays();
    void checkScreensChanged(core::Date now);
    void refreshDock();
    const std::vector<DisplayInfo>& displays() const { return displays_; }
    // Every connected monitor, the primary first, whether the stage uses it or not.
    std::vector<Screen> screens() const { return desktop_.displays.screens(); }
    const DesktopSpace& space() const { return space_; }
    // The mouse pointer in stage space.
    QPointF pointer() const { return space_.toStage(desktop_.pointer.location()); }
    // The pointer in stage space with the modifier keys held, from one answer of the desktop.
    Pointer::Reading pointerWithKeys() const {
        Pointer::Reading reading = desktop_.pointer.withKeys();
        reading.location = space_.toStage(reading.location);
        return reading;
    }
    unsigned pointerButtons() const { return desktop_.pointer.buttons(); }
    std::optional<DisplayInfo> display(QPointF containing) const;
    const DisplayInfo* displayWithID(DisplayID id) const;
    std::optional<DisplayInfo> homeDisplayInfo(const PetID& pet) const;
    std::optional<std::string> displayUUID(const PetID& pet) const override;
    bool entryIsBlocked(const DisplayInfo& display, bool fromLeft) const;
    void moveToLargestDisplay() override;
    std::shared_ptr<scene::StageScene> scene(DisplayID display) const;
    QPointF localPoint(QPointF point, DisplayID display) const;

    // Pets.
    void setZida(const std::vector<StagePet>& pets);
    void add(const StagePet& pet);
    void depart(PetActor& actor);
    void remove(PetActor& actor);
    void attach(PetActor& actor);
    void resizeZida();
    void updateMood(const PetID& pet, core::Mood mood);
    void updateSimmer(const PetID& pet, std::optional<brain::Simmer> simmer);
    void emote(const PetID& pet, core::Mood mood, double seconds) override;
    std::optional<QPointF> position(const PetID& pet) const override;
    std::map<PetID, std::set<PetID>> nearbyMap() const;
    void drop(PetActor& actor);
    // Sends the pet walking to x; a pet that walked off the display comes back into view for it.
    void walk(PetActor& actor, double x, double speed, std::function<void()> then = {});
    void schedulePointer(bool fast);
    // Whether the pointer timer runs at its fast rate.
    bool pointerFast() const;
    // Whether the world's ticks read the pointer, with no timer of its own (at rest, told of moves).
    bool pointerOnWorldTicks() const { return pointerOnWorldTicks_; }
    void askPointerAhead() { desktop_.pointer.askAhead(); }
    PetActor* actor(const PetID& pet) const;
    // An outsider the household does not list (a police officer) joins the stage's actors, drawn
    // at the stage's backing scale; it stays until `release`.
    PetActor& adopt(std::unique_ptr<PetActor> actor);
    // Takes the actor off the stage with its bubble and hands back its sprite, still drawn, for
    // the caller to take away as its scene needs.
    std::shared_ptr<scene::PetSprite> release(PetActor& actor);
    const StageActors& actors() const { return actors_; }

    // Surfaces.
    void pollSurfaces();
    void applySurfaces(std::vector<Surface> surfaces, std::optional<QRectF> front,
                       std::optional<std::set<DisplayID>> covered);
    std::optional<Surface> surface(PetActor& actor);
    // The same without a copy, for the steps of every frame: valid until the surfaces change.
    const Surface* surfaceOf(PetActor& actor);
    std::optional<Surface> floor(DisplayID display) const;
    // The piece of the display's floor that holds `x`, or the floor when none does: one of
    // Kobble's own windows standing on the floor splits it, and the floor's id stays with the
    // widest piece only.
    std::optional<Surface> floorAt(DisplayID display, double x) const;
    void settleFromSprite(PetActor& actor);
    const std::vector<Surface>& surfaces() const { return surfaces_; }
    const Surface* surfaceByID(const std::string& id) const {
        const auto found = surfacesByID_.find(id);
        return found == surfacesByID_.end() ? nullptr : &found->second;
    }
    core::Date lastSurfacePoll() const { return lastSurfacePoll_; }
    const std::optional<QRectF>& frontWindow() const { return frontWindow_; }
    // Kobble's own windows at the last look at the windows: pets drawn over them leave them their
    // clicks.
    const std::vector<QRectF>& ownWindows() const { return ownWindows_; }
    // The looks at the windows asked for so far, and the latest of them that has come back: an
    // answer to one asked after a change has seen it.
    std::uint64_t windowLooksAsked() const { return pollsStarted_; }
    std::uint64_t windowLookAnswered() const { return lookAnswered_; }
    const std::set<DisplayID>& coveredDisplays() const { return coveredDisplays_; }
    // Seconds between polls, by what pets stand on and the motion settings.
    double surfacePollInterval() const;
    // Whether the desktop tells the stage of other windows' changes, so that a stage at rest need
    // not look at them on its ticks to see a window move.
    bool windowsTellChanges() const { return windowsTellChanges_; }

    // Hiding.
    void setHidden(bool hidden, HideReason reason) override;
    bool isHidden() const override { return !hideReasons_.empty(); }
    bool isHidden(HideReason reason) const { return hideReasons_.contains(reason); }

    // Putting away.
    bool isPutAway() const override { return hideReasons_.contains(HideReason::hotkey) || putAway_.running(); }
    bool houseShowing() const { return putAway_.houseShowing(); }
    void putAway() override;
    void bringBack();
    void poofAway() override;
    const std::vector<PetID>& putAwayZida() const { return putAway_.zida(); }
    const std::map<DisplayID, QPointF>& hideoutDoors() const { return putAway_.doors(); }

private:
    // Runs `body` after `seconds` unless the controller is gone by then.
    StageClock::Token later(double seconds, std::function<void(StageController&)> body);
    void sound(audio::SoundEffect effect) {
        reports.send(report::Sound{effect});
    }
    void report(std::string_view line) {
        if (onEvent) onEvent(line);
    }
    double uniform(double lo, double hi);
    DisplayInfo describe(const Screen& screen, const std::vector<Panel>& panels) const;
    void applyPanelBand(DisplayInfo& display, const std::vector<Panel>& panels) const;
    void fall(PetActor& actor, QPointF velocity);
    void applyToPet(PetActor& actor, const std::unordered_map<std::string, Surface>& oldIndex, bool& changed);
    void updateInPlace(PetActor& actor, const StagePet& pet);
    void unregister(PetActor& actor);
    // A pet that walks off or fades out keeps no actor, but its sprite stays until it is gone.
    struct Leaving {
        std::weak_ptr<scene::PetSprite> sprite;
        DisplayID display = 0;
        bool walking = false;
        bool toLeft = false;
    };
    // Where a pet listed again stands while it still walks off: it turns round there.
    struct TurnRound {
        DisplayInfo display;
        double x = 0;
        bool toLeft = false;
    };
    // Takes the pet's leaving sprite off the stage, so it never shows twice; where it walked, if it did.
    std::optional<TurnRound> recallLeaving(const PetID& pet);
    void hideScenes(bool hidden);
    void fadeActors(bool hidden);
    void syncVisitorMarks();
    void keepOutOfOwnWindows();
    void settleBuildPacer();

    StageDesktop desktop_;
    StageArt art_;
    StageHooks& hooks_;
    core::ThreadOwner thread_{"StageController"}; // the main thread: entry points and delayed calls check it
    std::mt19937_64 random_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    StageSettings settings_;
    brain::BuildPacer buildPacer_;

    bool started_ = false;
    bool rebuildPending_ = false;
    bool screensAsleep_ = false;
    core::Date lastScreenCheck_ = core::Date::fromSeconds(-1e12);
    // The check's readings, kept for their room.
    std::vector<Screen> screensChecked_;
    DisplayInfo displayChecked_;
    std::vector<DisplayInfo> displays_;
    DesktopSpace space_;
    double backingScale_ = 2;    // of the primary monitor
    double fastestRefresh_ = 60; // among the monitors in use
    std::map<DisplayID, std::shared_ptr<scene::StageScene>> scenes_;
    std::vector<std::shared_ptr<scene::StageScene>> retiring_;

    StageActors actors_;
    std::map<PetID, Leaving> leaving_;
    std::optional<bool> lastEntryFromLeft_;
    std::unique_ptr<FrameTimer> pointerTimer_;
    bool pointerOnWorldTicks_ = false;

    // What a poll's answer is read against, kept in place: a poll like the last allocates nothing.
    struct Polled {
        std::vector<DisplayInfo> displays;
        DesktopSpace space;
        double height = 0;
        std::vector<WindowInfo> windows; // the last answer, in stage space
    };
    // What the standing surfaces were made from: a reading like it makes the same surfaces.
    struct SurfacesRead {
        bool made = false;
        std::vector<WindowInfo> windows;
        std::vector<DisplayInfo> displays;
        double height = 0;
    };
    struct PollAnswer;
    // Enters this controller among the live ones, and takes it out again.
    void enlist();
    void delist();
    void answerPoll(std::uint64_t look, const std::vector<WindowInfo>& read);
    // The surfaces from one reading of the windows (stage space, front to back), against the
    // displays of the last poll.
    void applyReading(const std::vector<WindowInfo>& windows);
    bool readLikeStanding(const std::vector<WindowInfo>& windows) const;
    // The first steps of applying surfaces: false when a change of the covered displays or of the
    // screens has started a newer poll instead.
    bool surfacesStillWanted(std::optional<std::set<DisplayID>> covered);
    // The surfaces given stand; returns the index of those before.
    std::unordered_map<std::string, Surface> replaceSurfaces(std::vector<Surface> surfaces);
    // The projects and pets on the surfaces as they were (`oldIndex`) follow them as they are.
    void followSurfaces(const std::unordered_map<std::string, Surface>& oldIndex);

    std::uint64_t number_; // this controller's among the live ones, for answers that outlive it
    Polled polled_;
    SurfacesRead surfacesRead_;
    std::vector<PetActor*> petsMoved_; // the pets a poll may move, kept for its capacity
    std::unordered_map<std::string, Surface> standingIndex_; // the same, for a copy of the index
    std::vector<Surface> surfaces_;
    std::unordered_map<std::string, Surface> surfacesByID_;
    std::optional<QRectF> frontWindow_;
    std::vector<QRectF> ownWindows_;
    std::uint64_t lookAnswered_ = 0;
    std::set<DisplayID> coveredDisplays_;
    core::Date lastSurfacePoll_ = core::Date::fromSeconds(-1e12);
    std::uint64_t pollsStarted_ = 0;
    bool windowsTellChanges_ = false;

    std::set<HideReason> hideReasons_;

    PutAway putAway_;
};

} // namespace kobble::stage
