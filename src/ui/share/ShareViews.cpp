/*
 * Connects the two share sheets to the application: ModelShare answers their questions from the
 * model, its database and the desktop, and ShareViews makes the sheets over it and registers them
 * with the window router. QML then reaches the sheets as context properties and their pictures
 * through image providers. The providers read from the sheets at the time of each request, so the
 * sheets must outlive them.
 */
#include "ui/share/ShareViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/share/WeeklyRecap.hpp"
#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/generator/EpisodeGenerator.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/SettingsViews.hpp"
#include "ui/share/LoopingVideo.hpp"
#include "ui/share/SheetPictures.hpp"

#include <QQmlEngine>
#include <QUrl>

namespace kobble::ui {
namespace {

// How many stored episodes a sheet opened for an older one looks through.
constexpr std::int64_t kEpisodesLookedAt = 200;

// Looks among the engine's own episodes first, then in the database. Without an engine the answer
// is none, even if the database holds the episode.
std::optional<episodes::Episode> episodeWithId(const app::AppModel& model, const core::Uuid& id) {
    const auto& engine = model.engine();
    if (!engine) return std::nullopt;
    // All three candidates, the sample included, are made before the first is compared. An empty
    // one is skipped.
    for (auto candidate :
         {engine->lastEpisode(), engine->replayEpisode(), episodes::EpisodeGenerator::sample(engine->brain)})
        if (candidate && candidate->id == id) return candidate;
    if (!model.database()) return std::nullopt;
    // Only the newest 200 are read, so a stored episode with 200 newer ones counts as gone.
    const auto stored = model.database()->episodes().newest(kEpisodesLookedAt);
    if (!stored) return std::nullopt;
    const auto found = std::ranges::find(*stored, id, &episodes::Episode::id);
    if (found == stored->end()) return std::nullopt;
    return *found;
}

} // namespace

app::FileChooser& ModelShare::chooser() { return *chooser_; }

std::expected<app::ShareFolder, std::string> ModelShare::folder() { return app::ShareFolder::forUser(); }

void ModelShare::reveal(const std::string& fileUrl) { reveal_(fileUrl); }

std::filesystem::path ModelShare::freshDocument(const std::string& stem, const std::string& extension) {
    // The `ui::` is needed: inside this class the bare name finds this two-argument member, not
    // the free function that also takes the time.
    return ui::freshDocument(stem, extension, model_.clock()->now());
}

void ModelShare::email(const std::filesystem::path& file, std::function<void(bool taken)> done) {
    model_.services().mail->compose(file, std::move(done));
}

std::optional<app::ShareReads> ModelShare::reads() const { return app::shareReadsOf(model_, model_.serviceDomain()); }

std::optional<episodes::Episode> ModelShare::episode(const core::Uuid& id) const { return episodeWithId(model_, id); }

void ModelShare::markShared(const core::Uuid& episode) {
    if (!model_.database()) return;
    // Only the story app's mark reads it: a failure is not worth a word to the user.
    if (const auto marked = model_.database()->episodes().markShared(episode); !marked)
        core::log(core::LogLevel::info, "share", "the episode was not marked shared");
}

std::string ModelShare::weekDates() const {
    return app::weekDates(model_.clock()->now(), core::Calendar::current(), QLocale());
}

std::optional<std::string> ModelShare::domain() const { return model_.serviceDomain(); }

// Both sheets keep a reference to `surroundings_`, so it must be built before them and destroyed
// after them.
ShareViews::ShareViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                       const app::Service<app::FileChooser>& files, const render::Theme& theme, Desktop desktop)
    : surroundings_(model, files, desktop.videos, std::move(desktop.reveal)), share_(surroundings_, theme),
      moment_(household, surroundings_, theme) {
    registerWith(router, share_, moment_);
}

void ShareViews::registerWith(WindowRouter& router, ShareSheetModel& share, MomentSheetModel& moment) {
    router.provide(QStringLiteral("shareSheet"), &share);
    router.provide(QStringLiteral("momentSheet"), &moment);
    // The name asked for is ignored: whatever revision the address carries, the present preview is
    // returned. The provider's name must match the one in the addresses the sheet builds.
    router.provideImages(QStringLiteral("sharesheet"), [&share] {
        return new SheetPictures([&share](const QString&) { return share.preview(); });
    });
    router.provideImages(QStringLiteral("momentsheet"), [&moment] {
        return new SheetPictures([&moment](const QString& name) {
            // Poster names carry a revision that is not read. In other names, what follows the
            // first hyphen is the backdrop's id, so "a-b-c" asks for "b-c"; an unknown id gives a
            // null picture.
            if (name.startsWith(QStringLiteral("poster"))) return moment.poster();
            const auto backdrop =
                core::enumFromId<scene::Backdrop>(name.section(QLatin1Char('-'), 1).toStdString());
            if (!backdrop) return QImage();
            return scene::BackdropArt::image(*backdrop, QSizeF(44, 44), 2).value_or(QImage());
        });
    });
    // The type has to be registered before QML that imports Kobble.Share is loaded, or that import
    // fails.
    qmlRegisterType<LoopingVideo>("Kobble.Share", 1, 0, "LoopingVideo");
    router.registerView("ShareSheetView", QUrl(QStringLiteral("qrc:/kobble/qml/share/ShareSheetView.qml")));
    router.registerView("MomentSheetView", QUrl(QStringLiteral("qrc:/kobble/qml/share/MomentSheetView.qml")));
}

} // namespace kobble::ui
