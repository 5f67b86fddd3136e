#include "ui/entertainment/EntertainmentViews.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

EntertainmentModel::Port entertainmentPortOf(app::AppModel& model, EntertainmentStage stage) {
    const auto change = [&model](const std::function<void(app::AppSettings&)>& edit) {
        app::AppSettings settings = model.settings();
        edit(settings);
        model.setSettings(std::move(settings));
    };
    return {
        .inCall = [&model] { return model.services().hub->snapshot().call; },
        .fullScreen = [&model] { return model.services().hub->snapshot().fullScreen; },
        .focusing = [&model] { return model.services().helpers->focusRunning(); },
        .putAway = [&model] { return model.services().stageHooks->controls().isPutAway(); },
        .petsOut = [&model] {
            const auto& engine = model.engine();
            return engine ? static_cast<int>(engine->brain.household.outZida().size()) : 0;
        },
        .laserKeys = [&model]() -> std::optional<std::string> {
            const auto combo = model.settings().combo(app::HotkeyAction::laser);
            return combo ? std::optional(combo->display()) : std::nullopt;
        },
        .backdrop = [&model] { return std::string(core::enumId(model.settings().backdrop)); },
        .setBackdrop = [change](const std::string& id) {
            if (const auto backdrop = core::enumFromId<scene::Backdrop>(id))
                change([&](app::AppSettings& settings) { settings.backdrop = *backdrop; });
        },
        .offerMoments = [&model] { return model.settings().offerMoments; },
        .setOfferMoments = [change](bool on) { change([on](app::AppSettings& settings) { settings.offerMoments = on; }); },
        .surprise = [&model] {
            // Counted before it starts, so every tap of the tile ticks the first-run step.
            model.services().life->completeStarter(app::StarterTask::surprise);
            model.perform([](episodes::HouseholdEngine& engine) { return engine.surpriseMe(); });
        },
        .stage = std::move(stage),
    };
}

EntertainmentViews::EntertainmentViews(WindowRouter& router, app::AppModel& model, EntertainmentStage stage)
    : answers_(model, brain::DisplayLocale::current()),
      entertainment_(entertainmentPortOf(model, std::move(stage))),
      shows_({.catalog = [&model]() -> const content::ShowCatalog& { return model.content().shows; },
              .start = [this, &model](const std::string& id) {
                  // At the length the user chose for show nights, at the pace it was written for.
                  const bool full = model.settings().showLength == app::AppSettings::ShowLength::full;
                  const auto started = answers_.startShow(id, full, 1);
                  return started ? *started : started.error();
              }}) {
    registerWith(router, entertainment_, shows_);
    engineWatch_ = router.inSight().watch([this] { entertainment_.refresh(); });
    model.watchEngine(engineWatch_);
}

void EntertainmentViews::registerWith(WindowRouter& router, EntertainmentModel& entertainment, ShowListModel& shows) {
    router.provide(QStringLiteral("entertainment"), &entertainment);
    router.provide(QStringLiteral("showList"), &shows);
    router.registerView("EntertainmentApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/EntertainmentApp.qml")));
}

} // namespace kobble::ui
