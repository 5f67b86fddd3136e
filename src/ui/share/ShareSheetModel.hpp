#pragma once

#include "app/share/ShareReads.hpp"
#include "app/share/VideoRenders.hpp"
#include "ui/share/SheetFiles.hpp"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace kobble::render {
class Theme;
}

namespace kobble::ui {

// The share sheet as its view reads it (the context property `shareSheet`): an episode, or the
// household's week, as a PNG card or the episode as a short clip, with a caption and the share
// link, saved through the save panel or handed on. Each opening starts afresh; the files it made
// go when it closes. The clip is written off the main thread. Main thread only.
class ShareSheetModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)

public:
    static constexpr const char* window = "share";
    enum Format { story = 0, weekly = 1, clip = 2 };
    // A longer caption is cut, whole graphemes kept.
    static constexpr int captionGraphemes = 280;

    // `surroundings` and `files` outlive the sheet.
    ShareSheetModel(ShareSurroundings& surroundings, const render::Theme& theme,
                    QObject* parent = nullptr);
    ~ShareSheetModel() override;

    QVariantMap view() const;
    // The preview's picture (the card at its share size); null without one.
    const QImage& preview() const { return preview_; }
    std::optional<std::filesystem::path> prepared() const { return shareFile_; }

    // The view shows for the episode with this id, or for the latest (empty): a fresh sheet. The
    // answer names this showing for `close`.
    Q_INVOKABLE int open(const QString& episodeId);
    // The showing went; a later showing's view is left alone.
    Q_INVOKABLE void close(int showing);
    Q_INVOKABLE QString text(const QString& english) const;

    Q_INVOKABLE void setFormat(int format);
    Q_INVOKABLE void setCaption(const QString& caption);
    Q_INVOKABLE void setAddLink(bool on);
    Q_INVOKABLE void save();
    Q_INVOKABLE void copyLink();
    // "More ways to share…": the file is prepared, then put on the clipboard.
    Q_INVOKABLE void prepareShare();
    Q_INVOKABLE void copyFile();
    Q_INVOKABLE void showInFolder();
    // A new mail in the desktop's mail program with the file attached.
    Q_INVOKABLE void email();

Q_SIGNALS:
    void changed();

private:
    std::optional<QImage> renderImage() const;
    void renderClip(std::function<void(std::optional<std::filesystem::path>)> done);
    void saveImage();
    void markShared();
    void refreshPreview();
    std::string message() const;
    void setStatus(const std::string& status);

    ShareSurroundings& surroundings_;
    const render::Theme& theme_;
    SheetFiles files_;
    int showing_ = 0;
    std::optional<episodes::Episode> episode_;
    int format_ = story;
    QString caption_;
    bool addLink_ = true;
    std::optional<QString> status_;
    bool rendering_ = false;
    std::optional<std::filesystem::path> shareFile_;
    QImage preview_;
    int previewRevision_ = 0;
    std::unique_ptr<app::VideoRenders::Job> job_;
};

} // namespace kobble::ui
