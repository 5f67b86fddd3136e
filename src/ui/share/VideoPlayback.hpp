#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

class QObject;

// Only a moment sheet's preview plays video, and Qt Multimedia brings the sound server's client and
// its codec libraries with it: the player is a module of its own (share/playback), loaded with the
// first video played, so the panel and the other windows never map them. This is all the two sides
// share.
namespace kobble::ui::playback {

// A player and what it decodes into; made and ended by the module.
struct Player;

// What a player tells the item it plays into, on the main thread. The item outlives its player
// and ends it.
class Viewer {
public:
    // Parent of the player's objects, which live on its thread.
    virtual QObject* owner() = 0;
    // The pixels a frame decoded at `decoded` is shown at: it is read straight into that size.
    virtual QSize shownSize(QSize decoded) const = 0;
    virtual void show(QImage picture) = 0;
    virtual void failed(const QString& why) = 0;

protected:
    ~Viewer() = default;
};

struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    // Plays the source it is given over and over, silent.
    Player* (*start)(Viewer& viewer);
    // An empty source stops playing and lets go of the file. A frame decoded for an earlier source
    // is never shown.
    void (*setSource)(Player* player, const QUrl& source);
    // Paused, it holds the source on its frame (still decoded, so it shows).
    void (*setPlaying)(Player* player, bool playing);
    // Ends the player, and with it the decoder's thread, before it returns.
    void (*end)(Player* player);
};

inline constexpr int entryVersion = 2;
inline constexpr const char* entrySymbol = "kobble_playback_entry";

// The module built with the program, loaded with the first call and kept; none when it cannot be
// loaded (said in the log).
const Entry* programPlayback();

} // namespace kobble::ui::playback

extern "C" const kobble::ui::playback::Entry* kobble_playback_entry();
