#pragma once

#include "app/services/household/Friends.hpp"
#include "app/services/household/LanMode.hpp"
#include "friends/records/Friend.hpp"
#include "ui/kit/OutcomeRunner.hpp"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class LanMode;
}
namespace kobble::core {
struct Date;
class Calendar;
}
namespace kobble::persistence {
struct NoteRecord;
}

namespace kobble::ui {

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

    struct Port {
        std::function<app::LanMode&()> lanMode;
        // Every friend and friend request of the last sync.
        std::function<std::vector<friends::Friend>()> friendsList = [] {
            return std::vector<friends::Friend>();
        };
        // A household's colour badge.
        std::function<app::HouseholdMark(const std::string& household, const std::string& name)> badge =
            [](const std::string&, const std::string&) { return app::HouseholdMark(); };
        std::function<core::Date()> now;
        std::function<core::Calendar()> calendar;
        std::function<bool()> joined = [] { return false; };
        std::function<std::optional<std::string>()> openFriend = [] { return std::optional<std::string>(); };
        std::function<void(std::optional<std::string>)> setOpenFriend = [](std::optional<std::string>) {};
        std::function<void()> openNotes = [] {};
        std::function<void()> openNearby = [] {};
    };

    explicit NotesScreen(Port port, QObject* parent = nullptr);
    NotesScreen(Port port, OutcomeFeedback::Clock clock, QObject* parent = nullptr);
    ~NotesScreen() override;

    int revision() const { return revision_; }
    OutcomeRunner* send() { return send_.get(); }
    void refresh();

    // {state: "setup"|"list"|"thread", list: {lanOff, search, rows, empty}, thread: {...}}; see
    // NotesScreenPage.cpp. `search` filters the list by name.
    Q_INVOKABLE QVariantMap page(const QString& search) const;
    Q_INVOKABLE void open(const QString& friendID);
    Q_INVOKABLE void back();
    Q_INVOKABLE void openNearby() { port_.openNearby(); }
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

    Port port_;
    std::optional<OutcomeFeedback::Clock> clock_;
    // A new runner with every conversation opened.
    std::unique_ptr<OutcomeRunner> send_;
    std::optional<std::string> sendFor_;
    std::map<std::string, std::unique_ptr<OutcomeRunner>> retries_;
    int revision_ = 0;
    std::shared_ptr<NotesScreen*> self_;
};

} // namespace kobble::ui
