#include "app/glue/StageFeatures.hpp"

#include "app/glue/StageBridge.hpp"
#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "dialogue/DialogueService.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <random>

namespace kobble::app {

namespace {
std::mt19937_64& systemRandom() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
} // namespace

std::function<void(double, std::function<void()>)> StageFeatures::laterRoad(StageBridge& b) {
    return [&b](double seconds, std::function<void()> job) {
        b.later(seconds, [job = std::move(job)](StageBridge&) { job(); });
    };
}

StageFeatures::StageFeatures(StageBridge& b)
    : opps(b.hooks_.opps(), b.stage_.reports, b.model_.services().opps, b.play_.behaviorRNG(),
           {.oppsOn = [&b] { return b.model_.settings().opps; },
            .lastOppAt = [&b] { return b.model_.settings().lastOppAt; },
            .free =
                [&b] {
                    const SignalSnapshot snapshot = b.model_.services().hub->snapshot();
                    return snapshot.idleSeconds < OppVisits::busyIdleSeconds && !b.stageHidden() &&
                           !b.model_.screenLocked() && !b.model_.blocked(snapshot) && !b.model_.gentleDayOn() &&
                           !b.hooks_.surprises().surpriseRunning() && !b.dropIns_.troubleOn();
                }},
           {.glue = roadsOf(b.model_),
            .onStage = [&b] { return b.cast_.onStageZida(); },
            .stagePet = [&b](const brain::Pet& pet) { return b.cast_.stagePet(pet); },
            .storeLastOppAt =
                [&b](core::Date at) {
                    AppSettings settings = b.model_.settings();
                    settings.lastOppAt = at;
                    b.model_.setSettings(std::move(settings));
                },
            .pick = [](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(systemRandom()); },
            .uniform = [] { return std::uniform_real_distribution<double>(0, 1)(systemRandom()); },
            .line =
                [&b](const brain::LineRequest& line) {
                    return b.dialogue_.line(line, nullptr, b.cast_.allNames(),
                                            b.model_.clock()->calendar().hour(b.now()));
                },
            .speak = [&b](const core::Uuid& pet, std::string_view key) { b.speak(pet, key); },
            .later = laterRoad(b),
            .roar = [&b] { b.playUnrecorded(audio::SoundEffect::roar, SoundReason::alert); },
            .content = b.content_}),
      moments(b.stage_.reports,
              {.offerMoments = [&b] { return b.model_.settings().offerMoments; },
               .mayShowToast = [&b] {
                   return !b.model_.blocked(b.model_.services().hub->snapshot()) && !b.stageHidden() &&
                          !b.features_->studio.studioOn();
               },
               .now = [&b] { return b.now(); },
               .showMoment = [&b](const SavedMoment& kept) {
                   b.model_.services().router->showMoment(kept.moment, kept.reel);
               },
               .dismissToast = [&b] { b.hooks_.moments().dismissMomentToast(); }}),
      studio(b.hooks_.extras(), b.stage_.reports,
             {.backdrop = [&b] { return b.model_.settings().backdrop; },
              .storeBackdrop =
                  [&b](scene::Backdrop backdrop) {
                      AppSettings settings = b.model_.settings();
                      settings.backdrop = backdrop;
                      b.model_.setSettings(std::move(settings));
                  },
              .combo = [&b] { return b.model_.settings().combo(HotkeyAction::studio); },
              .unseen =
                  [&b] {
                      const SignalSnapshot snapshot = b.model_.services().hub->snapshot();
                      return b.stageHidden() || snapshot.call || snapshot.fullScreen;
                  },
              .clearDesktop =
                  [&b] {
                      b.hooks_.moments().dismissMomentToast();
                      b.model_.services().shell->closePanel();
                  },
              .stirThingsUp = [&b] { b.chases_.stirThingsUp(); },
              .evaluateHelpers = [&b] { b.model_.services().helpers->evaluate(); },
              .later = laterRoad(b),
              .beep = [&b] { b.model_.services().shell->beep(); },
              .announce = [&b](const std::string& text) { b.model_.services().shell->announce(text); }}),
      laser(b.hooks_.chases(), b.stage_.reports,
            {.onStage = [&b] { return b.cast_.onStageZida(); },
             .relations = [&b]() -> const auto& { return b.content_->species.relations; },
             .combo = [&b] { return b.model_.settings().combo(HotkeyAction::laser); },
             .stageHidden = [&b] { return b.stageHidden(); },
             .closePanel = [&b] { b.model_.services().shell->closePanel(); },
             .beep = [&b] { b.model_.services().shell->beep(); },
             .announce = [&b](const std::string& text) { b.model_.services().shell->announce(text); }}),
      bystanders(roadsOf(b.model_), b.stage_.reports, b.model_.services().opps, b.play_.behaviorRNG(),
                 [&b](const core::Uuid& pet, const brain::LineRequest& line, double loudness) {
                     b.speak(pet, line, loudness, std::nullopt, SoundReason::ambient);
                 }),
      cases(std::make_shared<CaseDesk>(roadsOf(b.model_), b.hooks_, b.model_.services().justice,
                                       [&model = b.model_] { model.services().shell->refreshStatusIcon(); })),
      zidaReturn({.now = [&b] { return b.now(); },
                  .isPutAway = [&b] { return b.isPutAway(); },
                  .putAway = [&b] { b.putAway(); },
                  .poofAway = [&b] { b.stage_.poofAway(); },
                  .bringBack = [&b] { b.bringBack(); },
                  .refreshIcon = [&model = b.model_] { model.services().shell->refreshStatusIcon(); }}) {}

bool StageFeatures::hotkeyPressed(HotkeyAction action) {
    switch (action) {
    case HotkeyAction::studio:
        studio.toggleStudio(std::nullopt);
        return true;
    case HotkeyAction::laser:
        laser.laserHeld(true);
        return true;
    case HotkeyAction::pause:
        zidaReturn.togglePutAway();
        return true;
    case HotkeyAction::hideAWhile:
        zidaReturn.hideAWhile();
        return true;
    default:
        return false;
    }
}

} // namespace kobble::app
