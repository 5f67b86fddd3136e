#pragma once

#include "friends/records/Friend.hpp"
#include "ui/kit/OutcomeRunner.hpp"
#include "ui/nearby/NearbyTexts.hpp"

#include <QObject>
#include <QVariantMap>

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
class WindowDoor;
struct Doors;
struct NearbyNote;
struct NearbySaid;
}
namespace kobble::brain {
class BrainClock;
}

namespace kobble::ui {

class NearbySurroundings;
class WindowRouter;

// What the note window ("nearbyNote", qml/nearby/NearbyNoteView.qml) reads and does for the note
// it shows: the sender and the message, answering with a wave, a treat, a preset or a reply, taking
// up an invite, blocking and reporting. Each window keeps its own draft and runner; everything
// else is read again from LAN Mode on every change. Main thread only.
class NoteWindowModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    static constexpr std::string_view window = "nearby-note";
    // `surroundings` outlives the view model; the runners run on `clock`, else on Qt's timers.
    NoteWindowModel(const app::Doors& doors, NearbySurroundings& surroundings,
                    std::optional<OutcomeFeedback::Clock> clock = std::nullopt,
                             QObject* parent = nullptr);
    ~NoteWindowModel() override;

    int revision() const { return revision_; }
    void refresh();

    // A new runner for one window, idle; the window's QML keeps it.
    Q_INVOKABLE kobble::ui::OutcomeRunner* runner() const;
    // {gone} when the note is no longer kept; else {name, from, age, text, gesture, invite,
    // isFriend, present, conversation, canBefriend, portrait, presets}.
    Q_INVOKABLE QVariantMap note(const QString& id) const;
    // The draft as the field keeps it: its first 140 characters.
    Q_INVOKABLE QString cut(const QString& draft) const;
    // Whether the draft holds more than spaces and tabs.
    Q_INVOKABLE bool canSend(const QString& draft) const;

    Q_INVOKABLE void wave(kobble::ui::OutcomeRunner* runner, const QString& id);
    Q_INVOKABLE void treat(kobble::ui::OutcomeRunner* runner, const QString& id);
    Q_INVOKABLE void preset(kobble::ui::OutcomeRunner* runner, const QString& id, const QString& preset);
    // Sends the draft as typed; `replied` tells the window to empty its field.
    Q_INVOKABLE void reply(kobble::ui::OutcomeRunner* runner, const QString& id, const QString& draft);
    Q_INVOKABLE void notNow();
    Q_INVOKABLE void befriend(const QString& id);
    Q_INVOKABLE void block(const QString& id);
    Q_INVOKABLE void seeConversation(const QString& id);

    // Opens the note's window in place of any other, on `door`.
    static void registerOpener(app::WindowDoor& door, WindowRouter& router);

Q_SIGNALS:
    void changed();
    void replied(const QString& id);

private:
    std::optional<app::NearbyNote> noteOf(const QString& id) const;
    // The accepted friend whose key the sender holds; looked up for a sender marked a friend only.
    std::optional<friends::Friend> friendOf(const app::NearbyNote& note) const;
    void deliver(OutcomeRunner* runner, const QString& id, const char* source, app::NearbySaid said);

    // The time and the network, from the model's doors.
    const app::OnlineState& online_;
    const brain::BrainClock& time_;
    NearbySurroundings& surroundings_;
    std::optional<OutcomeFeedback::Clock> clock_;
    int revision_ = 0;
    std::shared_ptr<NoteWindowModel*> self_;
};

} // namespace kobble::ui
