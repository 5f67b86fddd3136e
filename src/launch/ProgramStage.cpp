#include "launch/ProgramStage.hpp"

#include "platform/stage/DesktopStage.hpp"
#include "platform/stage/StageChoice.hpp"

namespace kobble {

std::expected<std::unique_ptr<ProgramStage>, std::string> ProgramStage::open(const render::Theme& theme,
                                                                            std::uint64_t seed) {
    const auto route = platform::chooseStage(platform::SessionFacts::fromEnvironment());
    if (!route) return std::unexpected(route.error());
    auto stage = platform::DesktopStage::open({.route = *route, .theme = theme, .seed = seed});
    if (!stage) return std::unexpected(std::move(stage.error()));
    return std::make_unique<ProgramStage>(std::move(*stage));
}

ProgramStage::ProgramStage(std::unique_ptr<platform::DesktopStage> stage) : stage_(std::move(stage)) {}

ProgramStage::~ProgramStage() = default;

stage::StageController& ProgramStage::controller() { return stage_->controller(); }

stage::StageHooks& ProgramStage::hooks() { return stage_->hooks(); }

stage::StageClock& ProgramStage::clock() { return stage_->clock(); }

void ProgramStage::start(std::function<void()> shown) {
    stage_->whenFirstPetShown(std::move(shown));
    stage_->start();
}

void ProgramStage::stop() { stage_->stop(); }

std::string ProgramStage::summary() const { return platform::routeSummary(stage_->route()); }

void ProgramStage::takeDrops(std::function<bool(const core::Uuid&)> canTake,
                             std::function<bool(const core::Uuid&, const QMimeData&)> dropped) {
    stage_->takeDrops(std::move(canTake), std::move(dropped));
}

void ProgramStage::showPlainMenusWith(stage::PlainMenus* menus) { stage_->showPlainMenusWith(menus); }

} // namespace kobble
