#include "platform/stage/StageCore.hpp"

#include "core/FreedMemory.hpp"
#include "core/LoadTables.hpp"
#include "core/Log.hpp"
#include "core/time/Calendar.hpp"
#include "platform/accessibility/ScreenReader.hpp"
#include "platform/stage/ProcessAge.hpp"
#include "render/theme/Theme.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/access/ScreenReader.hpp"
#include "stage/actors/PicturesAhead.hpp"
#include "stage/cases/StageCasesLive.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/extras/StageExtrasLive.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/airport/AirportScene.hpp"
#include "stage/banners/BannerFlights.hpp"
#include "stage/farewell/FarewellScene.hpp"
#include "stage/held/drags/DropTargets.hpp"
#include "stage/held/HeldPassing.hpp"
#include "stage/held/HeldStage.hpp"
#include "stage/live/StageMomentsLive.hpp"
#include "stage/menus/MenuCards.hpp"
#include "stage/opps/StageOppsLive.hpp"
#include "stage/pointer/StagePointing.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/reactions/StageReactionsLive.hpp"
#include "stage/scenes/SportsStage.hpp"
#include "stage/shows/ShowStage.hpp"
#include "stage/speech/StageSpeech.hpp"
#include "stage/stations/PetStations.hpp"
#include "stage/surprises/SurpriseStage.hpp"
#include "stage/trouble/StageTroubleLive.hpp"
#include "stage/trouble/giggles/GigglesStage.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kobble::platform {

namespace {

constexpr int idleFPS = 2;
// Pictures drawn ahead after each frame: one takes a few tenths of a millisecond, and ten walking
// pets run thirty frames a second, so a new pose's pictures are all held within a second or two.
constexpr std::size_t picturesAheadAFrame = 1;

std::string sinceStart() {
    const auto age = platform::processAgeMilliseconds();
    return (age ? std::to_string(std::lround(*age)) : std::string("?")) + " ms after the process started";
}

// A rectangle of display points (origin bottom left, y up) in window coordinates (y down).
QRect windowRect(const QRectF& points, double displayHeight) {
    return QRectF(points.x(), displayHeight - points.y() - points.height(), points.width(), points.height())
        .toAlignedRect();
}

// The stage's announcements go to the desktop's screen reader.
class DesktopScreenReader final : public stage::ScreenReader {
public:
    void announce(const std::string& text, int priority) override { screenReader::announce(text, priority); }
};

stage::ScreenReader& desktopScreenReader() {
    static DesktopScreenReader reader;
    return reader;
}

} // namespace

StageCore::StageCore(const Options& options, Desktop desktop)
    : view_{options.theme},
      textures_([this](const scene::PetPicture& picture, double size,
                       double scale) { return scene::PetCanvas::image(artist_, picture, size, scale); },
                {}, scene::TextureCache::defaultHash, scene::Facings::mirrored),
      views_(view_, options.petLanguage), cardViews_(view_, options.petLanguage),
      islandViews_(view_, artist_), toastViews_(view_), random_(options.seed) {
    controller_ = std::make_unique<stage::StageController>(
        stage::StageDesktop{desktop.displays, desktop.windows, desktop.pointer, clock_},
        stage::StageArt{textures_, artist_}, hooks_, options.seed);
    picturesAhead_ = std::make_unique<stage::PicturesAhead>(*controller_, stage::StageArt{textures_, artist_});
    world_ = std::make_unique<stage::StageWorld>(*controller_, hooks_, clock_, random_, core::Calendar::current());
    pointing_ = std::make_unique<stage::StagePointing>(*controller_, hooks_, clock_, desktop.clickThrough);
    speech_ = std::make_unique<stage::StageSpeech>(*controller_, hooks_, clock_, views_, options.seed);
    parts_ = std::make_unique<stage::StageParts>(stage::StageParts{
        *controller_, *world_, *speech_, hooks_, clock_, random_, stage::StageArt{textures_, artist_}, view_,
        &desktopScreenReader()});
    const stage::StageParts& parts = *parts_;
    moments_ = std::make_unique<stage::StageMomentsLive>(
        parts, stage::StageMomentsLive::Views{cardViews_, islandViews_, toastViews_});
    projects_ = std::make_unique<stage::StageProjectsLive>(parts);
    held_ = std::make_unique<stage::HeldStage>(parts, desktop.dragOut);
    heldPosts_ = std::make_unique<stage::HeldPosts>(parts);
    held_->posts = heldPosts_.get();
    heldPassing_ = std::make_unique<stage::HeldPassing>(parts, *held_);
    menus_ = std::make_unique<stage::MenuCards>(parts);
    stations_ = std::make_unique<stage::PetStations>(parts);
    farewell_ = std::make_unique<stage::FarewellScene>(parts);
    chases_ = std::make_unique<stage::StageChasesLive>(parts);
    opps_ = std::make_unique<stage::StageOppsLive>(parts, views_);
    shows_ = std::make_unique<stage::ShowStage>(parts);
    surprises_ = std::make_unique<stage::SurpriseStage>(stage::SurpriseStage::Parts{parts, cardViews_});
    sports_ = std::make_unique<stage::SportsStage>(parts, *shows_);
    airport_ = std::make_unique<stage::AirportScene>(parts, *sports_);
    banners_ = std::make_unique<stage::BannerFlights>(parts, core::Calendar::current());
    extras_ = std::make_unique<stage::StageExtrasLive>(parts, projects_->belongings(), views_);
    cases_ = std::make_unique<stage::StageCasesLive>(stage::StageCasesLive::Parts{parts, *surprises_});
    // The parts need the controller, which needs these hooks: they answer once all of them exist.
    hooks_.install(*world_);
    hooks_.install(*pointing_);
    hooks_.install(*speech_);
    hooks_.install(*moments_);
    hooks_.install(*projects_);
    hooks_.install(*held_);
    hooks_.install(*heldPassing_);
    hooks_.install(*stations_);
    hooks_.install(*farewell_);
    hooks_.install(*chases_);
    hooks_.install(*opps_);
    hooks_.install(*shows_);
    hooks_.install(*surprises_);
    hooks_.install(*sports_); // after the shows: it answers for their scenes too
    hooks_.install(*extras_);
    hooks_.install(*cases_);
    hooks_.install(*airport_);
    hooks_.install(*banners_);
    drops_ = std::make_unique<stage::DropTargets>(parts, stage::DropTargets::Options{.source = desktop.drags});
    hooks_.install(*drops_);
    hooks_.install(*menus_);
    trouble_ = std::make_unique<stage::StageTroubleLive>(parts);
    hooks_.install(*trouble_);
    giggles_ = std::make_unique<stage::GigglesStage>(parts, *surprises_);
    hooks_.install(*giggles_);
    reactions_ = std::make_unique<stage::StageReactionsLive>(parts, moments_->cards());
    hooks_.install(*reactions_);
    world_->loop().onViewFPS = [this](int fps) {
        if (frameTimer_) runFrames(fps);
    };
}

StageCore::~StageCore() {
    if (firstFrame_) clock_.cancel(*firstFrame_);
    frameTimer_.reset();
    world_->loop().onViewFPS = nullptr;
    hooks_.clear();
}

void StageCore::start(std::function<void()> frame) {
    frame_ = std::move(frame);
    if (!trimAt_) trimAt_ = now() + firstTrimAfter;
    controller_->start();
    runFrames(world_->viewFPS() > 0 ? world_->viewFPS() : idleFPS);
    // The first frame goes out as soon as the event loop turns, not a timer's interval later: at
    // start-up that interval was most of what the program's first frame waited for.
    firstFrame_ = clock_.after(0, [this] {
        firstFrame_.reset();
        ++framesRun_;
        frame_();
    });
}

void StageCore::drawFirstFrame() {
    if (!firstFrame_) return;
    clock_.cancel(*std::exchange(firstFrame_, std::nullopt));
    ++framesRun_;
    frame_();
}

void StageCore::stop() {
    if (firstFrame_) clock_.cancel(*std::exchange(firstFrame_, std::nullopt));
    controller_->stop();
    if (frame_) {
        ++framesRun_;
        frame_(); // shows the scenes blanked
    }
    frameTimer_.reset();
}

bool StageCore::framesFollow() const { return frameTimer_ && frameTimer_->interval() < 1.0 / idleFPS; }

void StageCore::showPlainMenusWith(stage::PlainMenus* menus) { held_->plainMenus = menus; }

void StageCore::runFrames(int fps) {
    const double interval = 1.0 / std::max(fps, 1);
    if (frameTimer_ && std::abs(frameTimer_->interval() - interval) < 1e-6) return;
    frameTimer_ = clock_.repeating(interval, [this] {
        ++framesRun_;
        frame_();
    });
}

void StageCore::moveOn(double seconds) {
    const auto steps = static_cast<long>(std::ceil(std::max(0.0, seconds) / stage::StageWorld::longestStep));
    const bool held = clock_.held();
    for (long step = 0; step < steps && (held || !clock_.held()); ++step) {
        clock_.moveOn(seconds / double(steps));
        // A stopped loop stays stopped.
        if (world_->worldInterval()) world_->tick();
        for (const stage::DisplayInfo& display : controller_->displays()) {
            if (const auto scene = controller_->scene(display.id)) scene->update(now());
        }
    }
}

void StageCore::frameDrawn(std::int64_t pixels) {
    // The overlays are up: the program goes on building what the frame did not show, and the pets
    // walk in once the model has placed them.
    if (!std::exchange(frameDrawn_, true)) {
        core::log(core::LogLevel::info, "stage", "The stage's first frame " + sinceStart());
    }
    // Pictures that pets stop showing are freed among ones still kept, so the allocator's free
    // pages sit between live blocks and stay resident: with nothing else trimming while no window
    // closes, the program grew by what it freed, a little more each hour. Once the frame has gone
    // out, so the trim (about a millisecond) delays no pixels.
    // A clock set back must not put the next trim off.
    if (const double time = now(); trimAt_ && (time >= *trimAt_ || time < *trimAt_ - trimEvery)) {
        core::giveBackFreedMemory();
        core::giveBackLoadTables();
        trimAt_ = time + trimEvery;
    }
    picturesAhead_->drawSome(picturesAheadAFrame);
    if (pixels <= 0) return;
    ++framesShown_;
    pixelsSent_ += std::uint64_t(pixels);
    if (!petShown_) noteFirstPet();
    if (petShown_ && !petWhollyIn_) noteFirstPetWhollyIn();
}

// How long start-up takes as a user sees it, from the process's start to its first pet.
void StageCore::noteFirstPet() {
    if (std::ranges::none_of(controller_->actors(), [](const auto& a) { return !a.second->hidden; })) return;
    petShown_ = true;
    core::log(core::LogLevel::info, "stage", "First pet shown " + sinceStart());
    if (auto shown = std::exchange(firstPetShown_, nullptr)) shown();
}

// The first pet shown is a sliver of one walking in from beyond the screen's side: the walk-in
// ends when a pet's body, from side to side, is within its display.
void StageCore::noteFirstPetWhollyIn() {
    const auto& displays = controller_->displays();
    const bool whollyIn = std::ranges::any_of(controller_->actors(), [&](const auto& entry) {
        const stage::PetActor& actor = *entry.second;
        const auto display = std::ranges::find(displays, actor.display, &stage::DisplayInfo::id);
        const QRectF body = actor.sprite->hitRect();
        return !actor.hidden && display != displays.end() && body.left() >= 0 &&
               body.right() <= display->frame.width();
    });
    if (!whollyIn) return;
    petWhollyIn_ = true;
    core::log(core::LogLevel::info, "stage", "First pet wholly in " + sinceStart());
}

QRegion StageCore::clickable(stage::DisplayID display) const {
    const auto info = std::ranges::find(controller_->displays(), display, &stage::DisplayInfo::id);
    if (info == controller_->displays().end()) return {};
    const double height = info->frame.height();
    // Studio mode's backdrop covers the display: presses land on it, not on the desktop below.
    if (hooks_.extras().studioRunning()) return windowRect(QRectF(QPointF(0, 0), info->frame.size()), height);
    QRegion region;
    for (const auto& [id, actor] : controller_->actors()) {
        if (actor->display != display || actor->hidden) continue;
        region += windowRect(actor->sprite->hitRect(), height);
        // What a pet holds takes presses (a right click, a drag out) within its halo.
        const double halo = stage::heldHalo(controller_->settings().petSize);
        for (const QRectF& held : hooks_.heldItems().heldPropFrames(*actor))
            region += windowRect(held.adjusted(-halo, -halo, halo, halo), height);
    }
    // A visitor takes a click to shoo it wherever it stands, near a pet or not.
    for (const QRectF& opp : hooks_.opps().oppFrames(display)) region += windowRect(opp, height);
    // A pet passing over one of Kobble's own windows leaves its clicks to that window.
    for (const QRectF& own : controller_->ownWindows())
        region -= windowRect(own.translated(-info->frame.topLeft()), height);
    for (const stage::OverlayItem* item : pointing_->interactiveItems()) {
        if (item->display == display) region += windowRect(item->frame, height);
    }
    return region;
}

std::optional<QPointF> StageCore::onDisplay(stage::DisplayID display, QPointF point) const {
    const auto info = std::ranges::find(controller_->displays(), display, &stage::DisplayInfo::id);
    if (info == controller_->displays().end()) return std::nullopt;
    return QPointF(point.x(), info->frame.height() - point.y());
}

void StageCore::takeDrops(std::unique_ptr<stage::DropTaker> taker) {
    drops_->takeDropsFrom(taker.get());
    taker_ = std::move(taker);
}

bool StageCore::dropped(stage::DisplayID display, QPointF point, const QMimeData& data) {
    const auto at = onDisplay(display, point);
    const auto pet = at ? drops_->dropOn(display, *at) : std::nullopt;
    const bool taken = pet && taker_ && taker_->take(*pet, data);
    drops_->dropHandled();
    return taken;
}

} // namespace kobble::platform
