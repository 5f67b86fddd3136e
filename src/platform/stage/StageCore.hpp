#pragma once

#include "core/Uuid.hpp"
#include "platform/clock/QtStageClock.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/textures/TextureCache.hpp"
#include "stage/cards/SceneCardViews.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/held/drags/DragWatch.hpp"
#include "stage/held/drags/DropTaker.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/island/SceneIslandViews.hpp"
#include "stage/replay/SceneToastViews.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/world/StageParts.hpp"
#include "stage/world/WorldRandom.hpp"

#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QMimeData;

namespace kobble::render {
class Theme;
}

namespace kobble::stage {
class ClickThrough;
class Displays;
class DropTargets;
class AirportScene;
class BannerFlights;
class FarewellScene;
class StageOppsLive;
class HeldDragOut;
class HeldPassing;
class HeldPosts;
class HeldStage;
class MenuCards;
class PicturesAhead;
class StageCasesLive;
class PetStations;
class PlainMenus;
class Pointer;
class ShowStage;
class SportsStage;
class StageChasesLive;
class StageController;
class StageExtrasLive;
class StageReactionsLive;
class StageMomentsLive;
class StagePointing;
class StageProjectsLive;
class StageSpeech;
class StageTroubleLive;
class GigglesStage;
class SurpriseStage;
class StageWorld;
class WindowList;
} // namespace kobble::stage

namespace kobble::platform {

// The pets' stage apart from the desktop that shows it: the controller, its world and every
// stage feature, fed by the desktop's displays, windows and pointer, and the one frame timer
// whose frames the desktop's part draws. Main thread only.
class StageCore {
public:
    struct Options {
        const render::Theme& theme;
        std::string petLanguage = "en";
        std::uint64_t seed = 0;
    };
    // What the desktop lends the stage; it outlives the core.
    struct Desktop {
        stage::Displays& displays;
        stage::WindowList& windows;
        stage::Pointer& pointer;
        stage::ClickThrough& clickThrough;
        // None: held things are not dragged out to other programs.
        stage::HeldDragOut* dragOut = nullptr;
        // None: other programs' drags are not seen.
        const stage::DragSource* drags = nullptr;
    };

    StageCore(const Options& options, Desktop desktop);
    ~StageCore();
    StageCore(const StageCore&) = delete;
    StageCore& operator=(const StageCore&) = delete;

    stage::StageController& controller() { return *controller_; }
    const stage::StageController& controller() const { return *controller_; }
    stage::StageWorld& world() { return *world_; }
    stage::StagePointing& pointing() { return *pointing_; }
    stage::StageMomentsLive& moments() { return *moments_; }
    stage::StageProjectsLive& projects() { return *projects_; }
    stage::StageChasesLive& chases() { return *chases_; }
    stage::StageTroubleLive& trouble() { return *trouble_; }
    stage::SurpriseStage& surprises() { return *surprises_; }
    stage::ShowStage& shows() { return *shows_; }
    stage::SportsStage& sports() { return *sports_; }
    stage::StageExtrasLive& extras() { return *extras_; }
    stage::StageOppsLive& opps() { return *opps_; }
    stage::StageCasesLive& cases() { return *cases_; }
    stage::StageReactionsLive& reactions() { return *reactions_; }
    stage::DropTargets& drops() { return *drops_; }
    const stage::MenuCards& menus() const { return *menus_; }
    const stage::StageSpeech& speech() const { return *speech_; }
    stage::StageHooks& hooks() { return hooks_; }
    QtStageClock& clock() { return clock_; }

    // Starts the controller and runs `frame` at the world's pace (slowly while it sets none), the
    // first time as soon as the event loop turns.
    void start(std::function<void()> frame);
    // Runs the first frame at once, if it has not run yet, for a caller with more to do before the
    // event loop turns.
    void drawFirstFrame();
    // Stops the controller; `frame` runs once more, to show the scenes blanked, and no more.
    void stop();
    // Whether frames run faster than at rest: pictures are moving.
    bool framesFollow() const;

    // Moves the stage's time on by `seconds` at once, as if it had run that long: in steps no longer
    // than a world tick takes, each running the delayed calls due in it, a tick of the world and
    // the scenes' actions. The next frame draws where it got to. A hold that comes on meanwhile
    // stops it there, so what the hold keeps is seen as it stood.
    void moveOn(double seconds);

    // The stage clock's time, in seconds, as the scenes take it.
    double now() const { return clock_.now().secondsSince1970; }
    // A frame went out, having sent `pixels` (none when it drew nothing): the first frame and the
    // first that shows a pet say so, every so often the heap's free pages go back to the system,
    // and a picture the pets are likely to show next is drawn ahead.
    void frameDrawn(std::int64_t pixels);
    void whenFirstPetShown(std::function<void()> shown) { firstPetShown_ = std::move(shown); }
    std::uint64_t frames() const { return framesRun_; }
    std::uint64_t framesShown() const { return framesShown_; }
    // The pixels the shown frames sent, counted once for each rectangle that held them.
    std::uint64_t pixelsSent() const { return pixelsSent_; }
    // The pet pictures a frame made so far, drawn or mirrored: each one the picture cache did not
    // hold when a frame asked for it.
    std::uint64_t picturesMade() const { return textures_.misses(); }
    // The pet pictures made between frames, before the pets showed them, and what the cache holds.
    const scene::TextureCache& pictures() const { return textures_; }

    // What takes clicks on a display: its pets where they are not over Kobble's own windows, and
    // the overlay items that take clicks, in the display's window coordinates (y down).
    QRegion clickable(stage::DisplayID display) const;
    // A point of a display's window coordinates in the stage's (y up); none for a display gone.
    std::optional<QPointF> onDisplay(stage::DisplayID display, QPointF point) const;

    // A drop of another program on a display's point: whether a pet there took it.
    bool dropped(stage::DisplayID display, QPointF point, const QMimeData& data);
    void takeDrops(std::unique_ptr<stage::DropTaker> taker);
    void showPlainMenusWith(stage::PlainMenus* menus);

private:
    void runFrames(int fps);
    void noteFirstPet();
    void noteFirstPetWhollyIn();

    QtStageClock clock_;
    const scene::ViewContext view_;
    scene::ArtworkPetArtist artist_;
    scene::TextureCache textures_;
    stage::SceneOverlayViews views_;
    stage::SceneCardViews cardViews_;
    stage::SceneIslandViews islandViews_;
    stage::SceneToastViews toastViews_;
    stage::SeededWorldRandom random_;
    stage::StageHooks hooks_;
    std::unique_ptr<stage::StageController> controller_;
    std::unique_ptr<stage::StageWorld> world_;
    std::unique_ptr<stage::StagePointing> pointing_;
    std::unique_ptr<stage::StageSpeech> speech_;
    // What every feature below is made of.
    std::unique_ptr<stage::StageParts> parts_;
    std::unique_ptr<stage::StageMomentsLive> moments_;
    std::unique_ptr<stage::StageProjectsLive> projects_;
    std::unique_ptr<stage::HeldPosts> heldPosts_;
    std::unique_ptr<stage::HeldStage> held_;
    std::unique_ptr<stage::HeldPassing> heldPassing_;
    std::unique_ptr<stage::PetStations> stations_;
    std::unique_ptr<stage::FarewellScene> farewell_;
    std::unique_ptr<stage::ShowStage> shows_;
    std::unique_ptr<stage::SurpriseStage> surprises_;
    std::unique_ptr<stage::SportsStage> sports_;
    std::unique_ptr<stage::AirportScene> airport_;
    std::unique_ptr<stage::BannerFlights> banners_;
    std::unique_ptr<stage::StageExtrasLive> extras_;
    std::unique_ptr<stage::StageChasesLive> chases_;
    std::unique_ptr<stage::StageOppsLive> opps_;
    std::unique_ptr<stage::DropTargets> drops_;
    std::unique_ptr<stage::MenuCards> menus_;
    std::unique_ptr<stage::StageCasesLive> cases_;
    std::unique_ptr<stage::StageTroubleLive> trouble_;
    std::unique_ptr<stage::GigglesStage> giggles_;
    std::unique_ptr<stage::StageReactionsLive> reactions_;
    std::unique_ptr<stage::DropTaker> taker_;
    std::unique_ptr<stage::PicturesAhead> picturesAhead_;

    std::function<void()> frame_;
    std::unique_ptr<stage::FrameTimer> frameTimer_;
    std::optional<stage::StageClock::Token> firstFrame_;
    std::uint64_t framesRun_ = 0;
    std::uint64_t framesShown_ = 0;
    std::uint64_t pixelsSent_ = 0;
    bool frameDrawn_ = false;
    bool petShown_ = false;
    bool petWhollyIn_ = false;
    // Seconds of stage time between two trims of the heap, and when the next is due. The first
    // waits until start-up is over: what it gave back, start-up would take again.
    static constexpr double trimEvery = 30;
    static constexpr double firstTrimAfter = 2;
    std::optional<double> trimAt_;
    std::function<void()> firstPetShown_;
};

} // namespace kobble::platform
