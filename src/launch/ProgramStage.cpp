/*
 * Puts one interface over two kinds of pet stage, the layer-shell one and the desktop one. `open`
 * picks the kind once from the session's facts, and the object holds that stage for its whole
 * life. Calls then go through `visit` to whichever stage is held, and the few places where the two
 * differ test the held type.
 */
#include "launch/ProgramStage.hpp"

#include "platform/stage/DesktopStage.hpp"
#include "platform/stage/StageChoice.hpp"
#include "platform/wayland/LayerShellStage.hpp"
#include "stage/controller/StageController.hpp"

#ifdef KOBBLE_DEBUG_SCENES
#include "content/bundle/ContentBundle.hpp"
#include "platform/stage/debug/StageDebugVerbs.hpp"
#include "platform/wayland/debug/LayerShellDebugVerbs.hpp"
#include "stage/scenes/matchday/debug/MatchdayDebugVerbs.hpp"
#endif

#include <algorithm>
#include <type_traits>

namespace kobble {

// Failing to choose a route and failing to open the chosen stage both come back as the error text.
// No other route is tried after a failure, so the caller decides what happens next.
std::expected<std::unique_ptr<ProgramStage>, std::string> ProgramStage::open(const render::Theme& theme,
                                                                            std::string petLanguage,
                                                                            std::uint64_t seed) {
    const auto route = platform::chooseStage(platform::SessionFacts::fromEnvironment());
    if (!route) return std::unexpected(route.error());
    // This branch returns on success and on failure alike, so `petLanguage` is moved from only
    // once, here or below.
    if (*route == platform::StageRoute::wayland) {
        auto stage = platform::LayerShellStage::open({.theme = theme, .petLanguage = std::move(petLanguage), .seed = seed});
        if (!stage) return std::unexpected(std::move(stage.error()));
        return std::make_unique<ProgramStage>(std::move(*stage));
    }
    auto stage = platform::DesktopStage::open(
        {.route = *route, .theme = theme, .petLanguage = std::move(petLanguage), .seed = seed});
    if (!stage) return std::unexpected(std::move(stage.error()));
    return std::make_unique<ProgramStage>(std::move(*stage));
}

ProgramStage::ProgramStage(Shown stage) : stage_(std::move(stage)) {}

// Defined here, where both stage types are complete, as a unique_ptr needs them to be when it
// deletes what it holds.
ProgramStage::~ProgramStage() = default;

stage::StageController& ProgramStage::controller() {
    return visit([](auto& stage) -> stage::StageController& { return stage.controller(); });
}

stage::StageHooks& ProgramStage::hooks() {
    return visit([](auto& stage) -> stage::StageHooks& { return stage.hooks(); });
}

stage::StageClock& ProgramStage::clock() {
    return visit([](auto& stage) -> stage::StageClock& { return stage.clock(); });
}

void ProgramStage::start() {
    visit([](auto& stage) {
        stage.start();
        // A layer surface can be drawn on only once the compositor has configured it, which it
        // answers in the event loop.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(stage)>, platform::DesktopStage>)
            stage.showFirstFrame();
    });
}

void ProgramStage::whenFirstPetShown(std::function<void()> shown) {
    // Just one alternative is visited, so moving from the captured callback inside the lambda
    // happens once.
    visit([&](auto& stage) { stage.whenFirstPetShown(std::move(shown)); });
}

void ProgramStage::stop() {
    visit([](auto& stage) { stage.stop(); });
}

// Gives a display's usable rectangle in desktop coordinates, and only for the layer-shell stage.
// The result is empty for the other stage, and also when no current display has `output` as its
// `uuid`.
std::optional<QRect> ProgramStage::usableArea(const std::string& output) const {
    if (!std::holds_alternative<std::unique_ptr<platform::LayerShellStage>>(stage_)) return std::nullopt;
    const stage::StageController& controller = visit([](auto& stage) -> stage::StageController& { return stage.controller(); });
    const auto& displays = controller.displays();
    const auto found = std::ranges::find(displays, output, &stage::DisplayInfo::uuid);
    if (found == displays.end()) return std::nullopt;
    // The stage's space runs up from the primary display's bottom left.
    const QRectF& visible = found->visibleFrame;
    // With y running up, the rectangle's own y is its bottom edge, so the height is added to reach
    // the top. A frame at y 40 that is 1040 high has its top at 1080. Converting y alone would put
    // the result one height too low.
    const QPointF topLeft = controller.space().toDesktop({visible.x(), visible.y() + visible.height()});
    return QRectF(topLeft, visible.size()).toRect();
}

std::string ProgramStage::summary() const {
    return visit([](auto& stage) { return stage.summary(); });
}

void ProgramStage::takeDrops(std::unique_ptr<stage::DropTaker> taker) {
    visit([&](auto& stage) { stage.takeDrops(std::move(taker)); });
}

void ProgramStage::showPlainMenusWith(stage::PlainMenus* menus) {
    visit([menus](auto& stage) { stage.showPlainMenusWith(menus); });
}

#ifdef KOBBLE_DEBUG_SCENES
void ProgramStage::addDebugVerbs(core::debug::DebugVerbs& verbs, const content::ContentBundle& content) {
    visit([&verbs, &content](auto& stage) {
        platform::addStageDebugVerbs(verbs, stage.core());
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(stage)>, platform::LayerShellStage>)
            platform::addLayerShellDebugVerbs(verbs, stage);
        // The party verb is added for both stages; only the layer-shell verbs above depend on the
        // type, and `if constexpr` keeps that call from being compiled for the desktop stage.
        stage::addPartyDebugVerb(verbs, stage.core().sports(), stage.core().controller(), content.celebrations);
    });
}
#endif

} // namespace kobble
