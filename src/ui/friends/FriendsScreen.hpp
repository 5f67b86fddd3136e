#pragma once

#include "app/age/AgeGate.hpp"
#include "ui/friends/FriendGroups.hpp"
#include "ui/kit/OutcomeRunner.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace kobble::app {
class Friends;
class OnlineState;
struct FriendsOutcome;
}

namespace kobble::ui {

class FriendsAppsSurroundings;
class WindowHousehold;

// The Friends app's view model (the context property `friendsScreen`): joining under a display
// name, answering a waiting invitation, the friends in their groups with a search, each row's
// action and menu, the security code, and leaving. It keeps view state only; every change goes
// through the friends service and every result comes back as a sentence or an outcome. The page
// calls `shown()` when it is built, which starts it afresh. Main thread only.
class FriendsScreen final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(bool askingAge READ askingAge WRITE setAskingAge NOTIFY changed)
    Q_PROPERTY(bool confirmLeave READ confirmLeave WRITE setConfirmLeave NOTIFY changed)
    Q_PROPERTY(kobble::ui::OutcomeRunner* invite READ invite CONSTANT)
    Q_PROPERTY(kobble::ui::OutcomeRunner* accept READ accept CONSTANT)
    Q_PROPERTY(kobble::ui::OutcomeRunner* block READ block CONSTANT)

public:
    // Over the windows' household door, the network's state and the user's place in Friends
    // (`online`, the model's door) and `surroundings`, which outlive it.
    FriendsScreen(const WindowHousehold& household, const app::OnlineState& online, FriendsAppsSurroundings& surroundings,
                  QObject* parent = nullptr);
    // On a clock of the caller's for every runner (tests drive it by hand).
    FriendsScreen(const WindowHousehold& household, const app::OnlineState& online, FriendsAppsSurroundings& surroundings,
                  OutcomeFeedback::Clock clock, QObject* parent = nullptr);
    ~FriendsScreen() override;

    int revision() const { return revision_; }
    // The friends service or the settings changed: the page reads again.
    void refresh();

    QString name() const { return name_; }
    void setName(const QString& name);
    QString search() const { return search_; }
    void setSearch(const QString& search);
    bool askingAge() const { return askingAge_; }
    void setAskingAge(bool asking);
    bool confirmLeave() const { return confirmLeave_; }
    void setConfirmLeave(bool asking);
    OutcomeRunner* invite() { return &invite_; }
    OutcomeRunner* accept() { return &accept_; }
    // A block's outcome shows on the page: the friend's row goes with the block.
    OutcomeRunner* block() { return &block_; }

    // {online, joined, topCard ("offline", "invite" or ""), inviteCode, main ("join", "list" or ""),
    //  status, canJoin, joining, joinMessage, leaving, leaveMessage, count, showsSearch, noMatches,
    //  groups: {requests, nearby, visiting, friends, waiting: {title, trailing, rows}},
    //  report: {id, name} or null, block: {id, name, question, detail} or null,
    //  security: {id, name, code} or null}
    Q_INVOKABLE QVariantMap page() const;

    // The page was built: its view state starts afresh and the friends sync runs.
    Q_INVOKABLE void shown();

    // The join button: the age question first unless it was answered old enough.
    Q_INVOKABLE void join();
    // Registers under the name as typed; one join at a time.
    Q_INVOKABLE void joinNow();
    Q_INVOKABLE void notNow();
    Q_INVOKABLE void acceptInvite();
    Q_INVOKABLE void createInvite();
    // "Leave and delete", once confirmed.
    Q_INVOKABLE void leave();

    // A row's runner: one per friend while the page lives.
    Q_INVOKABLE kobble::ui::OutcomeRunner* rowRunner(const QString& friendID);
    Q_INVOKABLE void confirmFriend(const QString& friendID);
    Q_INVOKABLE void checkAgain(const QString& friendID);
    Q_INVOKABLE void togglePeek(const QString& friendID);
    // A menu entry of the row (see friendsapp::menuKeys).
    Q_INVOKABLE void menu(const QString& friendID, const QString& key);
    Q_INVOKABLE void closeReport();
    // The block the menu asked for, once its question was answered yes; or answered no.
    Q_INVOKABLE void blockAsked();
    Q_INVOKABLE void closeBlock();
    Q_INVOKABLE void closeSecurity();

Q_SIGNALS:
    void changed();

private:
    struct Security {
        std::string friendID;
        std::optional<std::string> code;
    };

    std::optional<friends::Friend> listed(const std::string& id) const;
    bool joined() const;
    QVariantMap row(const friends::Friend& friendHome, const friendsapp::FriendsAround& around) const;
    QVariantMap groups(const std::vector<friendsapp::FriendGroup>& groups, const friendsapp::FriendsAround& around) const;
    void rowOutcome(const friends::Friend& friendHome, const char* source,
                    void (app::Friends::*operation)(const friends::Friend&, std::function<void(app::FriendsOutcome)>));
    void compareSecurity(const std::string& friendID);
    OutcomeRunner& runnerOf(const std::string& friendID);
    void changedNow();
    // `answer` for a call of this page: dropped when the screen is gone or the page was built anew.
    template <class Answer>
    auto forThisPage(Answer answer);

    const WindowHousehold& household_;
    const app::OnlineState& online_;
    FriendsAppsSurroundings& surroundings_;
    std::optional<OutcomeFeedback::Clock> clock_;
    OutcomeRunner invite_;
    OutcomeRunner accept_;
    OutcomeRunner block_;
    std::map<std::string, std::unique_ptr<OutcomeRunner>> rowRunners_;
    QString name_;
    QString search_;
    bool joining_ = false;
    bool askingAge_ = false;
    std::optional<std::string> joinMessage_;
    std::optional<std::string> reportTarget_;
    std::optional<std::string> blockTarget_;
    bool confirmLeave_ = false;
    bool leaving_ = false;
    std::optional<std::string> leaveMessage_;
    std::set<std::string> peeking_;
    std::optional<Security> security_;
    int revision_ = 0;
    int page_ = 0;
    // Answers that come after the screen is gone find it expired.
    std::shared_ptr<FriendsScreen*> self_;
};

} // namespace kobble::ui
