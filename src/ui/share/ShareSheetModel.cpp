/*
 * Draws the chosen format as a card or clip and passes the result to a save, the clipboard, the
 * file manager or a mail. Still cards are drawn at once by renderImage, while a clip is written by
 * a job and arrives in a callback. prepareShare leaves its file in `shareFile_`, which copyFile,
 * showInFolder and email then use, so these do nothing before it. Changing the format or the link
 * drops that file, as it no longer matches the sheet. Callbacks that wait on the user compare
 * `showing_` before they touch the status.
 */
#include "ui/share/ShareSheetModel.hpp"

#include "app/share/EpisodeCard.hpp"
#include "app/share/EpisodeClip.hpp"
#include "app/share/WeeklyRecap.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "share/cards/ShareRenderer.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QSaveFile>

namespace kobble::ui {
namespace {

app::FileFilter pngFiles() {
    return {content::L("PNG image"), {"*.png"}};
}

// QSaveFile writes to a temporary file and puts it in place on commit. If opening fails or fewer
// bytes are written than given, commit is not reached and a file already at that path stays as it
// was.
bool writeWhole(const std::filesystem::path& file, const QByteArray& bytes) {
    QSaveFile out(QString::fromStdString(file.string()));
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

ShareSheetModel::ShareSheetModel(ShareSurroundings& surroundings, const render::Theme& theme, QObject* parent)
    : QObject(parent), surroundings_(surroundings), theme_(theme), files_(surroundings) {}

// job_ is declared last and so destroyed first, before files_ and the state its callback uses. New
// members belong above it.
ShareSheetModel::~ShareSheetModel() = default;

int ShareSheetModel::open(const QString& episodeId) {
    job_.reset();
    files_.clear();
    // An empty or malformed id parses to nothing and leaves `episode_` empty, as does an id that
    // is not found. The title is then plain "Share", and markShared has nothing to mark.
    const auto id = core::Uuid::parse(episodeId.toStdString());
    episode_ = id ? surroundings_.episode(*id) : std::nullopt;
    format_ = story;
    caption_ = sheetText(content::L("my desktop pets have beef again"));
    addLink_ = true;
    status_.reset();
    rendering_ = false;
    shareFile_.reset();
    refreshPreview();
    return ++showing_;
}

void ShareSheetModel::close(int showing) {
    // A close carrying an older number comes from a view already replaced; acting on it would take
    // the files from the present one.
    if (showing != showing_) return;
    job_.reset();
    files_.clear();
    rendering_ = false;
    shareFile_.reset();
}

QString ShareSheetModel::text(const QString& english) const {
    return sheetText(content::L(english.toStdString()));
}

QVariantMap ShareSheetModel::view() const {
    const auto reads = surroundings_.reads();
    const bool canLink = reads && reads->domain.has_value();
    const std::string title =
        !episode_ ? content::L("Share")
        : episode_->isSample
            ? content::L("Share the sample episode")
            : content::L("Share episode {number}", {{"number", content::LN(episode_->number)}});
    const std::string saveLabel = format_ != clip ? content::L("Save image")
                                  : rendering_    ? content::L("Rendering…")
                                                  : content::L("Save clip");
    // `addLink` reads false without a domain, though the switch's own value is kept. The aspect is
    // width over height, so a 900 by 1600 picture gives 0.5625; a missing picture gives 1.0, which
    // also avoids dividing by zero.
    return {{"title", sheetText(title)},
            {"format", format_},
            {"caption", caption_},
            {"addLink", addLink_ && canLink},
            {"canLink", canLink},
            {"status", status_ ? QVariant(*status_) : QVariant()},
            {"rendering", rendering_},
            {"prepared", shareFile_.has_value()},
            {"saveLabel", sheetText(saveLabel)},
            {"shareLabel",
             sheetText(rendering_ ? content::L("Getting it ready…") : content::L("More ways to share…"))},
            {"preview",
             preview_.isNull() ? QString() : QStringLiteral("image://sharesheet/%1").arg(previewRevision_)},
            {"previewAspect", preview_.isNull() ? 1.0 : double(preview_.width()) / preview_.height()},
            {"clipBadge", format_ == clip && !preview_.isNull()}};
}

void ShareSheetModel::setFormat(int format) {
    // The range check relies on story being the lowest Format value and clip the highest.
    if (format < story || format > clip || format == format_) return;
    format_ = format;
    shareFile_.reset();
    // What was said of the last format's file is not said of this one's.
    status_.reset();
    refreshPreview();
}

void ShareSheetModel::setCaption(const QString& caption) {
    // Cutting by graphemes keeps an emoji built from several code points whole: a caption of 300
    // graphemes becomes its first 280. The caption is not drawn on the card, so neither the
    // preview nor a prepared file has to be made again.
    const QString cut = sheetText(core::firstGraphemes(caption.toStdString(), captionGraphemes));
    if (cut == caption_) return;
    caption_ = cut;
    Q_EMIT changed();
}

void ShareSheetModel::setAddLink(bool on) {
    if (on == addLink_) return;
    addLink_ = on;
    shareFile_.reset();
    refreshPreview();
}

// Nothing comes back without a household or without card data. The clip format takes the same path
// as story, so its preview is the still episode card, which the view marks with `clipBadge`.
std::optional<QImage> ShareSheetModel::renderImage() const {
    const auto reads = surroundings_.reads();
    if (!reads) return std::nullopt;
    if (format_ == weekly)
        return share::ShareRenderer::weeklyRecap(app::weeklyRecapData(*reads, addLink_, surroundings_.weekDates()),
                                                 theme_);
    const auto card = app::episodeCardData(*reads, episode_, addLink_);
    if (!card) return std::nullopt;
    return share::ShareRenderer::episodeCard(*card, theme_);
}

void ShareSheetModel::refreshPreview() {
    preview_ = renderImage().value_or(QImage());
    // The number is part of the preview's address, so each redraw gets a new one and Qt Quick does
    // not show its cached picture.
    ++previewRevision_;
    Q_EMIT changed();
}

std::string ShareSheetModel::message() const {
    const auto reads = surroundings_.reads();
    const auto link = reads ? app::shareLinkOf(reads->domain) : std::nullopt;
    // The link needs both the switch and a domain; otherwise the caption goes alone. Joining them
    // through a localized pattern lets a language set its own order.
    if (!addLink_ || !link) return caption_.toStdString();
    return content::L("{caption} {link}", {{"caption", caption_.toStdString()}, {"link", *link}});
}

void ShareSheetModel::setStatus(const std::string& status) {
    status_ = sheetText(status);
    Q_EMIT changed();
}

void ShareSheetModel::markShared() {
    // Only the episode the sheet was opened for, never the latest or the sample in its place.
    if (episode_ && !episode_->isSample) surroundings_.markShared(episode_->id);
}

// Hands the file to `done` and stores it nowhere; the caller decides whether it becomes
// `shareFile_`. Each call renders again. Callers check `rendering_` first, since a new job
// replaces the one in job_.
void ShareSheetModel::renderClip(std::function<void(std::optional<std::filesystem::path>)> done) {
    const auto reads = surroundings_.reads();
    auto renderer = reads ? app::clipRenderer(*reads, episode_, addLink_) : nullptr;
    // With no renderer the call ends without a status; a missing folder or a failed write does set
    // one.
    if (!renderer) return done(std::nullopt);
    const app::ShareFolder* folder = files_.folder();
    auto target = folder ? folder->file("Kobble episode.mp4") : std::unexpected(std::string("no folder"));
    if (!target) {
        setStatus(content::L("Couldn't render the clip."));
        return done(std::nullopt);
    }
    rendering_ = true;
    Q_EMIT changed();
    job_ = surroundings_.videos().start(
        std::move(renderer), *target, {},
        [this, file = *target, done = std::move(done)](std::expected<void, std::string> written) {
            rendering_ = false;
            job_.reset();
            if (!written) {
                setStatus(content::L("Couldn't render the clip."));
                return done(std::nullopt);
            }
            Q_EMIT changed();
            done(file);
        });
}

void ShareSheetModel::save() {
    if (rendering_) return;
    if (format_ != clip) return saveImage();
    renderClip([this, showing = showing_](std::optional<std::filesystem::path> file) {
        if (!file) return;
        files_.saveVideo(*file, content::L("Kobble episode.mp4"),
                         [this, showing](const std::string& note, bool saved) {
                             if (showing != showing_) return;
                             setStatus(note);
                             if (saved) markShared();
                         });
    });
}

void ShareSheetModel::saveImage() {
    const auto picture = renderImage();
    const auto png = picture ? share::ShareRenderer::png(*picture) : std::nullopt;
    if (!png) return;
    const std::string name =
        format_ == weekly ? content::L("Kobble week.png") : content::L("Kobble episode.png");
    // The answer may come much later, so the PNG goes along by value: what is saved is the picture
    // as it was when the save was asked for, whatever has been chosen since.
    files_.askWhere(name, pngFiles(), [this, showing = showing_, png = *png](std::optional<SheetFiles::Target> chosen) {
        if (showing != showing_ || !chosen) return;
        if (!writeWhole(chosen->file, png)) return setStatus(content::L("Couldn't save the picture there."));
        setStatus(files_.saved(*chosen));
        markShared();
    });
}

void ShareSheetModel::copyLink() {
    const auto reads = surroundings_.reads();
    // The link switch plays no part here: it governs the card and the message, while this copies
    // the link whenever there is a domain.
    const auto link = reads ? app::shareLinkOf(reads->domain) : std::nullopt;
    if (!link) return;
    QGuiApplication::clipboard()->setText(sheetText(*link));
    setStatus(content::L("Link copied."));
}

void ShareSheetModel::prepareShare() {
    if (rendering_) return;
    if (format_ == clip) {
        return renderClip([this](std::optional<std::filesystem::path> file) {
            // Stored before copyFile, which reads it. A failed clip clears it, so an earlier file
            // is not handed on in its place.
            shareFile_ = std::move(file);
            if (shareFile_) copyFile();
        });
    }
    const auto picture = renderImage();
    const auto png = picture ? share::ShareRenderer::png(*picture) : std::nullopt;
    const app::ShareFolder* folder = png ? files_.folder() : nullptr;
    // The folder is only looked up when there is a PNG, so a folder here also means `*png` holds a
    // value.
    if (!folder) return;
    // The files keep their English names: they are the same whatever the language.
    const auto written = folder->write(format_ == weekly ? "Kobble week.png" : "Kobble episode.png", *png);
    if (!written) return;
    shareFile_ = *written;
    markShared();
    copyFile();
}

void ShareSheetModel::copyFile() {
    if (!shareFile_) return;
    SheetFiles::copyFile(*shareFile_, sheetText(message()));
    setStatus(content::L("Copied. Paste it into a chat or a folder."));
}

void ShareSheetModel::showInFolder() {
    if (shareFile_) files_.showInFolder(*shareFile_);
}

void ShareSheetModel::email() {
    if (!shareFile_) return;
    files_.email(*shareFile_, [this, showing = showing_](const std::string& note) {
        if (showing == showing_) setStatus(note);
    });
}

} // namespace kobble::ui

#include "moc_ShareSheetModel.cpp"
