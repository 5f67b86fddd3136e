#pragma once

#include "friends/records/Friend.hpp"
#include "ui/kit/OutcomeRunner.hpp"

#include <QObject>
#include <QVariantMap>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::core {
struct Date;
class Calendar;
}
namespace kobble::persistence {
struct NoteRecord;
}
namespace kobble::app {
class OnlineState;
struct Doors;
}
namespace kobble::brain {
class BrainClock;
}

namespace kobble::ui {

class NearbySurroundings;

// The Notes app's view model ("notesScreen"): the conversations with friends and one open
// conversation, which the router's state names. Notes are LAN Mode's; this keeps only
// the open conversation's runner and each not-sent note's. Main thread only.
class NotesScreen final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(kobble::ui::OutcomeRunner* send READ send NOTIFY changed)

public:
    // Shown at first, and after one "Load earlier": the whole thread the service keeps.
    static constexpr int firstShown = 15;
    static constexpr int mostShown = 30;

    // `surroundings` outlives the view model.
    NotesScreen(const app::Doors& doors, NearbySurroundings& surroundings, QObject* parent = nullptr);
    NotesScreen(const app::Doors& doors, NearbySurroundings& surroundings, OutcomeFeedback::Clock clock,
                QObject* parent = nullptr);
    ~NotesScreen() override;

    int revision() const { return revision_; }
    OutcomeRunner* send() { return send_.get(); }
    void refresh();

    // {state: "setup"|"list"|"thread", list: {lanOff, search, rows, empty}, thread: {...}}; see
    // NotesScreenPage.cpp. `search` filters the list by name.
    Q_INVOKABLE QVariantMap page(const QString& search) const;
    Q_INVOKABLE void open(const QString& friendID);
    Q_INVOKABLE void back();
    Q_INVOKABLE void openNearby();
    Q_INVOKABLE void markRead(const QString& friendID);
    Q_INVOKABLE QString cut(const QString& draft) const;
    Q_INVOKABLE bool canSend(const QString& draft) const;
    // The draft's characters, as the counter shows them.
    Q_INVOKABLE int count(const QString& draft) const;
    // Sends the draft as typed to the open friend; `sent` tells the page to empty its field.
    Q_INVOKABLE void sendNote(const QString& draft);
    Q_INVOKABLE kobble::ui::OutcomeRunner* retryRunner(const QString& note);
    Q_INVOKABLE void resend(const QString& note);

    // A note's time: today its time of day, yesterday "Yesterday", else its month and day.
    static std::string stamp(core::Date at, core::Date now, const core::Calendar& calendar);

Q_SIGNALS:
    void changed();
    void sent();

private:
    std::optional<friends::Friend> openFriend() const;
    QVariantMap listPage(const QString& search) const;
    QVariantMap row(const friends::Friend& friendHome) const;
    QVariantMap threadPage(const friends::Friend& friendHome) const;
    QVariantMap bubble(const persistence::NoteRecord& note, const friends::Friend& friendHome) const;
    std::unique_ptr<OutcomeRunner> newRunner();
    void changedNow();

    // The time and the network, from the model's doors.
    const app::OnlineState& online_;
    const brain::BrainClock& time_;
    NearbySurroundings& surroundings_;
    std::optional<OutcomeFeedback::Clock> clock_;
    // A new runner with every conversation opened.
    std::unique_ptr<OutcomeRunner> send_;
    std::optional<std::string> sendFor_;
    std::map<std::string, std::unique_ptr<OutcomeRunner>> retries_;
    int revision_ = 0;
    std::shared_ptr<NotesScreen*> self_;
};

} // namespace kobble::ui
