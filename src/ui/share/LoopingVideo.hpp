#pragma once

#include "ui/share/VideoPlayback.hpp"

#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <memory>

namespace kobble::ui {

// A silent video file played over and over ("LoopingVideo" of Kobble.Share), its frames drawn as
// pictures fitted into the item, so it shows under any of Qt Quick's renderers. An empty `source`
// stops playing and lets go of the file; `playing` off holds the file paused on its frame. The
// player is made, and its module loaded, with the first source to play.
class LoopingVideo : public QQuickItem, private playback::Viewer {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    // A frame of the current source is on show.
    Q_PROPERTY(bool frameShown READ frameShown NOTIFY frameShownChanged)

public:
    explicit LoopingVideo(QQuickItem* parent = nullptr);
    ~LoopingVideo() override;

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    bool playing() const { return playing_; }
    void setPlaying(bool playing);
    bool frameShown() const { return !frame_.isNull(); }

Q_SIGNALS:
    void sourceChanged();
    void playingChanged();
    void frameShownChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    struct Ends {
        const playback::Entry* module;
        void operator()(playback::Player* player) const { module->end(player); }
    };

    // The player, made with the first call; none when its module cannot be loaded.
    playback::Player* player();
    // The player's module, once the player is made.
    const playback::Entry& module() const { return *player_.get_deleter().module; }
    QObject* owner() override { return this; }
    // Read at the size it shows, not the size it was made.
    QSize shownSize(QSize decoded) const override;
    void show(QImage picture) override;
    void failed(const QString& why) override;
    // Plays or pauses the source as `playing` says.
    void follow();

    QUrl source_;
    QImage frame_;
    bool frameChanged_ = false;
    bool playing_ = true;
    std::unique_ptr<playback::Player, Ends> player_;
};

} // namespace kobble::ui
