#include "ui/entertainment/EntertainmentModel.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "scene/art/Backdrop.hpp"
#include "signals/SignalSnapshot.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/panel/PanelStage.hpp"

namespace kobble::ui {

namespace {

using content::L;

QVariantMap tile(const char* id, const char* symbol, const char* tint, const std::string& title,
                 const std::string& detail, bool enabled) {
    return {{"id", QString(id)},  {"symbol", QString(symbol)}, {"tint", QString(tint)},
            {"title", qUtf8(title)}, {"detail", qUtf8(detail)},   {"enabled", enabled}};
}

} // namespace

EntertainmentModel::EntertainmentModel(const app::Doors& doors, WindowHousehold& household, PanelStage& stage,
                                       QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), desktop_(doors.desktop),
      door_(household), stage_(stage) {}

void EntertainmentModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

bool EntertainmentModel::inCall() const { return desktop_.snapshot().call; }

bool EntertainmentModel::fullScreen() const { return desktop_.snapshot().fullScreen; }

std::optional<std::string> EntertainmentModel::laserKeys() const {
    const auto combo = household_.settings().combo(app::HotkeyAction::laser);
    return combo ? std::optional(combo->display()) : std::nullopt;
}

std::string EntertainmentModel::storedBackdrop() const {
    return std::string(core::enumId(household_.settings().backdrop));
}

void EntertainmentModel::changeSettings(const std::function<void(app::AppSettings&)>& edit) {
    app::AppSettings settings = household_.settings();
    edit(settings);
    changes_.setSettings(std::move(settings));
}

bool EntertainmentModel::busy() const {
    return inCall() || household_.focus().has_value() || door_.isPutAway();
}

QVariantList EntertainmentModel::tiles() const {
    const bool laser = stage_.laserOn();
    const auto keys = laserKeys();
    const std::string laserDetail = keys ? L("A red dot to chase for 20 s. Hold {keys} for longer.", {{"keys", *keys}})
                                         : L("A red dot for the pets to chase, for 20 seconds");
    return {tile("surprise", "sparkles", "#E5484D", L("Surprise"), L("Something unexpected, right now"),
                 !inCall() && !household_.focus().has_value()),
            tile("stir", "flame.fill", "#F2994A", L("Stir it up"), L("A chase or a build. Good for recording."),
                 !busy() && household_.brain().household.outZida().size() >= 2),
            tile("laser", laser ? "smallcircle.filled.circle.fill" : "smallcircle.filled.circle", "#E5484D",
                 L(laser ? "Laser on" : "Laser"), laserDetail, !door_.isPutAway())};
}

QVariantMap EntertainmentModel::studio() const {
    QVariantList backdrops;
    for (const auto backdrop : {scene::Backdrop::meadow, scene::Backdrop::sunset, scene::Backdrop::paper,
                                scene::Backdrop::night, scene::Backdrop::green})
        backdrops.append(QVariantMap{{"value", qUtf8(core::enumId(backdrop))},
                                     {"label", qUtf8(L(scene::BackdropArt::name(backdrop)))}});
    const bool on = stage_.studioOn();
    return {{"on", on},
            // Ending is always allowed; a start the user could not see is not.
            {"startEnabled", on || (!door_.isPutAway() && !inCall() && !fullScreen())},
            {"backdrop", qUtf8(storedBackdrop())},
            {"backdrops", backdrops},
            {"offerMoments", household_.settings().offerMoments}};
}

QString EntertainmentModel::text(const QString& english) const { return qUtf8(L(stdUtf8(english))); }

void EntertainmentModel::press(const QString& id) {
    for (const QVariant& shown : tiles()) {
        const QVariantMap face = shown.toMap();
        if (face["id"].toString() != id || !face["enabled"].toBool()) continue;
        if (id == QLatin1String("surprise")) {
            // Counted before it starts, so every tap of the tile ticks the first-run step.
            door_.completeStarter(app::StarterTask::surprise);
            changes_.perform([](episodes::HouseholdEngine& engine) { return engine.surpriseMe(); }, {});
        }
        if (id == QLatin1String("stir")) stage_.stirThingsUp();
        if (id == QLatin1String("laser")) stage_.toggleLaser();
    }
    refresh();
}

void EntertainmentModel::toggleStudio() {
    if (stage_.studioOn()) {
        stage_.toggleStudio(std::nullopt);
    } else if (studio()["startEnabled"].toBool()) {
        stage_.toggleStudio(storedBackdrop());
    }
    refresh();
}

void EntertainmentModel::setBackdrop(const QString& backdrop) {
    if (const auto chosen = core::enumFromId<scene::Backdrop>(stdUtf8(backdrop)))
        changeSettings([&](app::AppSettings& settings) { settings.backdrop = *chosen; });
    refresh();
}

void EntertainmentModel::setOfferMoments(bool on) {
    changeSettings([on](app::AppSettings& settings) { settings.offerMoments = on; });
    refresh();
}

} // namespace kobble::ui
