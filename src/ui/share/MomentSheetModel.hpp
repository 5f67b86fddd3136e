#pragma once

#include "app/glue/moments/MomentKeeper.hpp"
#include "app/share/VideoRenders.hpp"
#include "scene/art/Backdrop.hpp"
#include "share/moment/MomentFormat.hpp"
#include "ui/share/SheetFiles.hpp"

#include <QImage>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kobble::render {
class Theme;
}
namespace kobble::share {
class MomentRenderer;
}

namespace kobble::ui {

class WindowHousehold;

// A kept moment as the moment window's property carries it.
struct SheetMoment {
    app::SavedMoment saved;
};

// The "Save this moment" sheet as its view reads it (the context property `momentSheet`): the
// moment's video in story or square shape, over a backdrop, with or without what the pets said and
// the link line, previewed as a still until its video is made, then as that video looping (shown
// paused under Reduce Motion until the user plays it), made off the main thread and then saved or
// handed on. A video made for one set of choices is kept while the sheet is open and reused; its
// files go when the sheet closes.
// Main thread only.
class MomentSheetModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)

public:
    static constexpr const char* window = "moment";

    // `door` (the windows' household door, for the desktop's motion setting and the backdrop the
    // settings keep for moments) and `surroundings` outlive the sheet.
    MomentSheetModel(WindowHousehold& door, ShareSurroundings& surroundings, const render::Theme& theme,
                     QObject* parent = nullptr);
    ~MomentSheetModel() override;

    QVariantMap view() const;
    // The preview's still; null without one.
    const QImage& poster() const { return poster_; }
    // "format-backdrop-captions-link", naming one distinct video.
    std::string key() const;
    std::optional<std::filesystem::path> rendered() const;

    // The view shows for `moment` (a SheetMoment): a fresh sheet on the settings' backdrop.
    // The answer names this showing for `close`.
    Q_INVOKABLE int open(const QVariant& moment);
    int open(app::SavedMoment moment);
    Q_INVOKABLE void close(int showing);
    Q_INVOKABLE QString text(const QString& english) const;

    Q_INVOKABLE void setFormat(const QString& format);
    Q_INVOKABLE void setBackdrop(const QString& backdrop);
    Q_INVOKABLE void setCaptions(bool on);
    Q_INVOKABLE void setAddLink(bool on);
    // The preview's play and pause control.
    Q_INVOKABLE void setPlaying(bool on);
    Q_INVOKABLE void save();
    // "More ways to share…": the video is made, then put on the clipboard.
    Q_INVOKABLE void prepareShare();
    Q_INVOKABLE void copyFile();
    Q_INVOKABLE void showInFolder();
    // A new mail in the desktop's mail program with the file attached.
    Q_INVOKABLE void email();

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<share::MomentRenderer> renderer() const;
    void render(std::function<void(std::optional<std::filesystem::path>)> done);
    void refreshPreview();
    // A video shown anew starts unless the desktop asks for less motion.
    void startPreview();
    // The file URL of the video the preview plays; empty when it shows the still.
    QString previewVideo() const;
    void setStatus(const std::string& status);

    WindowHousehold& door_;
    ShareSurroundings& surroundings_;
    const render::Theme& theme_;
    SheetFiles files_;
    int showing_ = 0;
    std::optional<app::SavedMoment> saved_;
    share::MomentFormat format_ = share::MomentFormat::story;
    scene::Backdrop backdrop_ = scene::Backdrop::meadow;
    bool captions_ = true;
    bool addLink_ = true;
    bool rendering_ = false;
    double progress_ = 0;
    std::optional<QString> status_;
    std::map<std::string, std::filesystem::path> rendered_;
    bool playing_ = false;
    QImage poster_;
    int posterRevision_ = 0;
    std::unique_ptr<app::VideoRenders::Job> job_;
};

} // namespace kobble::ui

Q_DECLARE_METATYPE(kobble::ui::SheetMoment)
