/*
 * Holds one moment and the choices made for its video, and turns them into the map the view reads.
 * A new format, backdrop, caption or link choice goes through refreshPreview, which draws the
 * still again and emits `changed`. Saving and sharing go through render, which hands back the
 * video already made for the present choices or starts a job for it. Finished videos are found by
 * key(), so going back to earlier choices finds their video again. `showing_` numbers the
 * openings, which lets notes that arrive for an earlier one be dropped.
 */
#include "ui/share/MomentSheetModel.hpp"

#include "app/settings/AppSettings.hpp"
#include "app/share/ShareReads.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "share/moment/MomentRenderer.hpp"
#include "stage/replay/MomentOffers.hpp"
#include "ui/doors/WindowHousehold.hpp"

#include <QUrl>

namespace kobble::ui {
namespace {

const char* onOff(bool on) {
    return on ? "true" : "false";
}

} // namespace

MomentSheetModel::MomentSheetModel(WindowHousehold& door, ShareSurroundings& surroundings,
                                   const render::Theme& theme, QObject* parent)
    : QObject(parent), door_(door), surroundings_(surroundings), theme_(theme), files_(surroundings) {}

// Members go in reverse order of declaration: job_ is declared last, so it goes first, while
// files_ and the other state its callbacks use still exist. Keep it last.
MomentSheetModel::~MomentSheetModel() = default;

int MomentSheetModel::open(const QVariant& moment) {
    // A variant holding anything else leaves the sheet as it was and answers 0, a number no real
    // opening gets, since open counts up from 1.
    if (!moment.canConvert<SheetMoment>()) return 0;
    return open(moment.value<SheetMoment>().saved);
}

int MomentSheetModel::open(app::SavedMoment moment) {
    // The job goes before the files are cleared, as it may still be writing into their folder. The
    // choices are set before refreshPreview, which draws from them and also sets `playing_`.
    job_.reset();
    files_.clear();
    rendered_.clear();
    saved_ = std::move(moment);
    format_ = share::MomentFormat::story;
    backdrop_ = door_.settings().backdrop;
    captions_ = true;
    addLink_ = true;
    rendering_ = false;
    progress_ = 0;
    status_.reset();
    refreshPreview();
    return ++showing_;
}

void MomentSheetModel::close(int showing) {
    // With two openings numbered 1 and 2, a late close(1) does nothing, so the second keeps its
    // job and files.
    if (showing != showing_) return;
    job_.reset();
    files_.clear();
    rendered_.clear();
    rendering_ = false;
}

QString MomentSheetModel::text(const QString& english) const {
    return sheetText(content::L(english.toStdString()));
}

// The link part is what the video really shows, not just the switch: without a domain, link on and
// link off both end in "-false" and share one video.
std::string MomentSheetModel::key() const {
    return std::string(core::enumId(format_)) + "-" + std::string(core::enumId(backdrop_)) + "-" +
           onOff(captions_) + "-" + onOff(addLink_ && surroundings_.domain());
}

std::optional<std::filesystem::path> MomentSheetModel::rendered() const {
    const auto found = rendered_.find(key());
    if (found == rendered_.end()) return std::nullopt;
    return found->second;
}

QVariantMap MomentSheetModel::view() const {
    QVariantList backdrops;
    for (const auto backdrop : {scene::Backdrop::meadow, scene::Backdrop::sunset, scene::Backdrop::paper,
                                scene::Backdrop::night, scene::Backdrop::green})
        backdrops.push_back(QVariantMap{{"id", sheetText(std::string(core::enumId(backdrop)))},
                                        {"name", sheetText(content::L(scene::BackdropArt::name(backdrop)))},
                                        {"selected", backdrop == backdrop_}});
    const bool canLink = surroundings_.domain().has_value();
    // The revision in the poster's address changes with each redraw, say from poster-3 to
    // poster-4. Qt Quick caches pictures by address, so an unchanged one could go on showing the
    // old still. The aspect is width over height: 1.0 for square, otherwise 9 / 16 = 0.5625.
    return {
        {"title", saved_ ? sheetText(stage::MomentOffers::momentTitle(saved_->moment.kind)) : QString()},
        {"format", sheetText(std::string(core::enumId(format_)))},
        {"backdrops", backdrops},
        {"captions", captions_},
        {"addLink", addLink_ && canLink},
        {"canLink", canLink},
        {"rendering", rendering_},
        {"progress", progress_},
        {"status", status_ ? QVariant(*status_) : QVariant()},
        {"made", rendered().has_value()},
        {"saveLabel", sheetText(rendering_ ? content::L("Making the video…") : content::L("Save video…"))},
        {"poster",
         poster_.isNull() ? QString() : QStringLiteral("image://momentsheet/poster-%1").arg(posterRevision_)},
        {"video", previewVideo()},
        {"playing", playing_},
        {"playLabel", sheetText(playing_ ? content::L("Pause") : content::L("Play"))},
        {"aspect", format_ == share::MomentFormat::square ? 1.0 : 9.0 / 16.0}};
}

// Null when there is no moment, when it has no reel, or when the renderer cannot be made; just the
// last is logged. Callers must check. The link line is asked for only when there is a domain to
// put in it.
std::unique_ptr<share::MomentRenderer> MomentSheetModel::renderer() const {
    if (!saved_ || !saved_->reel) return nullptr;
    const auto domain = surroundings_.domain();
    auto made = share::MomentRenderer::make(saved_->reel, format_,
                                            {.backdrop = backdrop_,
                                             .captions = captions_,
                                             .showLink = addLink_ && domain.has_value(),
                                             .domain = domain.value_or("")},
                                            theme_);
    if (!made) {
        core::log(core::LogLevel::info, "share", made.error());
        return nullptr;
    }
    return std::move(*made);
}

QString MomentSheetModel::previewVideo() const {
    const auto made = rendered();
    // While any video is being made the preview falls back to the still, even if one for the
    // present choices exists.
    if (!made || rendering_) return {};
    return QUrl::fromLocalFile(QString::fromStdString(made->string())).toString();
}

void MomentSheetModel::refreshPreview() {
    // The still shows until the video of these choices, if there is one, shows its first frame.
    const auto made = renderer();
    // Without a renderer or a poster the picture is null, which view() turns into an empty
    // address. The revision still goes up, and `changed` comes last so the view reads all of it at
    // once.
    poster_ = made ? made->poster(0.6).value_or(QImage()) : QImage();
    ++posterRevision_;
    startPreview();
    Q_EMIT changed();
}

void MomentSheetModel::startPreview() {
    playing_ = !door_.reduceMotion();
}

void MomentSheetModel::setPlaying(bool on) {
    if (on == playing_) return;
    playing_ = on;
    Q_EMIT changed();
}

void MomentSheetModel::setStatus(const std::string& status) {
    status_ = sheetText(status);
    Q_EMIT changed();
}

void MomentSheetModel::setFormat(const QString& format) {
    const auto chosen = core::enumFromId<share::MomentFormat>(format.toStdString());
    if (!chosen || *chosen == format_) return;
    format_ = *chosen;
    refreshPreview();
}

void MomentSheetModel::setBackdrop(const QString& backdrop) {
    const auto chosen = core::enumFromId<scene::Backdrop>(backdrop.toStdString());
    if (!chosen || *chosen == backdrop_) return;
    backdrop_ = *chosen;
    // The next sheet starts with it.
    if (door_.settings().backdrop != backdrop_) {
        // The settings are handed over whole, so a copy is taken and one field changed; the others
        // keep their values.
        app::AppSettings settings = door_.settings();
        settings.backdrop = backdrop_;
        door_.setSettings(std::move(settings));
    }
    refreshPreview();
}

void MomentSheetModel::setCaptions(bool on) {
    if (on == captions_) return;
    captions_ = on;
    refreshPreview();
}

void MomentSheetModel::setAddLink(bool on) {
    if (on == addLink_) return;
    addLink_ = on;
    refreshPreview();
}

// Callers check `rendering_` first, as a second start would replace job_. `done` gets the file, or
// nothing on failure. It can run before this returns, when the video exists already or cannot be
// started.
void MomentSheetModel::render(std::function<void(std::optional<std::filesystem::path>)> done) {
    if (auto made = rendered()) return done(std::move(made));
    auto source = renderer();
    const std::string k = key();
    // No folder is asked for without a renderer. Both failures then leave `target` without a value
    // and end in the same message.
    const app::ShareFolder* folder = source ? files_.folder() : nullptr;
    auto target =
        folder ? folder->file("Kobble moment " + k + ".mp4") : std::unexpected(std::string("no folder"));
    if (!target) {
        setStatus(content::L("Couldn't make the video."));
        return done(std::nullopt);
    }
    rendering_ = true;
    progress_ = 0;
    status_.reset();
    Q_EMIT changed();
    job_ = surroundings_.videos().start(
        std::move(source), *target,
        [this](double fraction) {
            progress_ = fraction;
            Q_EMIT changed();
        },
        [this, k, file = *target, done = std::move(done)](std::expected<void, std::string> written) {
            // Cleared before any `changed` goes out, so the view never reads a finished job as
            // still running.
            rendering_ = false;
            job_.reset();
            if (!written) {
                core::log(core::LogLevel::info, "share", written.error());
                setStatus(content::L("Couldn't make the video."));
                return done(std::nullopt);
            }
            // Kept under the choices it was made for, even when they have changed since.
            rendered_[k] = file;
            // The choices may have moved on during the job. If a square video finishes after a
            // switch to story, it is kept under the square key, and the play state of the story
            // preview is left alone.
            if (k == key()) startPreview();
            Q_EMIT changed();
            done(file);
        });
}

void MomentSheetModel::save() {
    if (rendering_) return;
    // The showing and the shape are taken now, because the video may finish after the user has
    // switched format, and the suggested name must fit the file that was made.
    render([this, showing = showing_, square = format_ == share::MomentFormat::square](auto file) {
        if (!file) return;
        const std::string name =
            square ? content::L("Kobble moment (square).mp4") : content::L("Kobble moment.mp4");
        files_.saveVideo(*file, name, [this, showing](const std::string& note, bool) {
            if (showing == showing_) setStatus(note);
        });
    });
}

void MomentSheetModel::prepareShare() {
    if (rendering_) return;
    render([this](auto file) {
        // The argument only tells that a video was made. copyFile looks the file up by the choices
        // of that moment, so if they have changed to ones without a video, nothing is copied.
        if (file) copyFile();
    });
}

void MomentSheetModel::copyFile() {
    const auto file = rendered();
    if (!file) return;
    // The link travels as text beside the file; it is empty when the switch is off or there is no
    // domain.
    const auto link = addLink_ ? app::shareLinkOf(surroundings_.domain()) : std::nullopt;
    SheetFiles::copyFile(*file, sheetText(link.value_or("")));
    setStatus(content::L("Copied. Paste it into a chat or a folder."));
}

void MomentSheetModel::showInFolder() {
    if (const auto file = rendered()) files_.showInFolder(*file);
}

void MomentSheetModel::email() {
    const auto file = rendered();
    if (!file) return;
    files_.email(*file, [this, showing = showing_](const std::string& note) {
        if (showing == showing_) setStatus(note);
    });
}

} // namespace kobble::ui

#include "moc_MomentSheetModel.cpp"
