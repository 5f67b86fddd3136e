#pragma once

#include "friends/records/Friend.hpp"
#include "ui/kit/OutcomeRunner.hpp"
#include "ui/nearby/NearbyTexts.hpp"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::core {
struct Date;
}
namespace kobble::app {
class LanMode;
class OnlineState;
struct Doors;
struct NearbyPeer;
struct NearbySaid;
}
namespace kobble::brain {
class BrainClock;
}

namespace kobble::ui {

class NearbySurroundings;

// The Nearby app's view model ("nearbyScreen"): LAN Mode's switch, its notes, the friends on this
// network, the room and each peer's row with its own runner. It keeps only screen state; LAN Mode
// itself is the model's. Peers are named by their key in base64. Main thread only.
class NearbyScreen final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(kobble::ui::OutcomeRunner* room READ room CONSTANT)

public:
    // `doors` and `surroundings` outlive the view model.
    NearbyScreen(const app::Doors& doors, NearbySurroundings& surroundings, QObject* parent = nullptr);
    // On a clock of the caller's for every runner (tests drive it by hand).
    NearbyScreen(const app::Doors& doors, NearbySurroundings& surroundings, OutcomeFeedback::Clock clock,
                 QObject* parent = nullptr);
    ~NearbyScreen() override;

    int revision() const { return revision_; }
    OutcomeRunner* room() { return &room_; }
    // LAN Mode, its peers, notes or room changed: the page reads again, and rows of peers that
    // left lose their runners.
    void refresh();

    // {on, canSwitch, hint, status, notes: {title, rows}, friends, roomPeers, room, presets}; see
    // NearbyScreenPage.cpp.
    Q_INVOKABLE QVariantMap page() const;
    // The switch was moved: off stops LAN Mode; on starts it, unless the age must be asked first
    // (then "askAge", and nothing starts).
    Q_INVOKABLE QString switchTo(bool on);
    Q_INVOKABLE void startNow();

    Q_INVOKABLE kobble::ui::OutcomeRunner* peerRunner(const QString& key);
    Q_INVOKABLE void wave(const QString& key);
    Q_INVOKABLE void treat(const QString& key);
    Q_INVOKABLE void preset(const QString& key, const QString& preset);
    Q_INVOKABLE void invite(const QString& key);
    // The notes app on that friend's thread, for a peer who is an accepted friend.
    Q_INVOKABLE void notesOf(const QString& key);
    Q_INVOKABLE void block(const QString& key);
    Q_INVOKABLE void openNote(const QString& note);

    Q_INVOKABLE void makeRoom();
    Q_INVOKABLE void join(const QString& typed);
    Q_INVOKABLE bool canJoin(const QString& typed) const;
    Q_INVOKABLE void copyCode();
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void changed();

private:
    QVariantMap peerRow(const app::NearbyPeer& peer) const;
    QVariantMap notesBlock() const;
    QVariant roomBlock() const;
    std::optional<app::NearbyPeer> peerOf(const QString& key) const;
    void send(const QString& key, const char* source, app::NearbySaid said);
    OutcomeRunner& runnerOf(const std::string& key);
    void changedNow();

    // The time and the network, from the model's doors.
    const app::OnlineState& online_;
    const brain::BrainClock& time_;
    NearbySurroundings& surroundings_;
    std::optional<OutcomeFeedback::Clock> clock_;
    OutcomeRunner room_;
    std::map<std::string, std::unique_ptr<OutcomeRunner>> peerRunners_;
    int revision_ = 0;
    std::shared_ptr<NearbyScreen*> self_;
};

// A peer's raw key as its rows name it, in standard base64 with padding (as friends' keys are kept).
std::string peerKeyText(const std::string& key);

} // namespace kobble::ui
