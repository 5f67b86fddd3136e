#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "friends/records/Visit.hpp"
#include "ui/kit/OutcomeRunner.hpp"
#include "ui/social/HouseholdPeek.hpp"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class Friends;
class OnlineState;
struct FriendsOutcome;
}
namespace kobble::brain {
struct Pet;
}

namespace kobble::ui {

class FriendsAppsSurroundings;
class WindowHousehold;

// The Visits app's view model ("visitsScreen"): the guests staying here, each with its card's
// actions, sending one of the household's pets to a friend, and what pets feel across
// households. It changes nothing itself: every action is the friends service's. Main thread only.
class VisitsScreen final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(kobble::ui::OutcomeRunner* send READ send CONSTANT)

public:
    // `household`, `online` (the model's door of the network and the user's place in Friends) and
    // `surroundings` outlive the view model.
    VisitsScreen(const WindowHousehold& household, const app::OnlineState& online, FriendsAppsSurroundings& surroundings,
                 QObject* parent = nullptr);
    // On a clock of the caller's for every runner (tests drive it by hand).
    VisitsScreen(const WindowHousehold& household, const app::OnlineState& online, FriendsAppsSurroundings& surroundings,
                 OutcomeFeedback::Clock clock, QObject* parent = nullptr);
    ~VisitsScreen() override;

    int revision() const { return revision_; }
    OutcomeRunner* send() { return &send_; }
    // The friends service or the settings changed: the page reads again.
    void refresh();

    // {state: "ready"|"offline"|"notJoined", setup, guests, send, labels}; see VisitsScreenPage.cpp.
    Q_INVOKABLE QVariantMap page() const;
    // The app page was shown: the friends are read again and a free pet is chosen.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void pickPet(const QString& pet);
    Q_INVOKABLE void pickFriend(const QString& friendID);
    Q_INVOKABLE void sendVisit();
    // A guest card's runner, one per visit while the page lives, and its three actions.
    Q_INVOKABLE kobble::ui::OutcomeRunner* guestRunner(const QString& visitID);
    Q_INVOKABLE void treat(const QString& visitID);
    Q_INVOKABLE void longer(const QString& visitID);
    Q_INVOKABLE void home(const QString& visitID);

    // One sentence for what a pet feels about another household's pet.
    static std::string sentence(const friends::CrossLabel& label);

Q_SIGNALS:
    void changed();

private:
    // The pets that may be offered: not strays, out or home, or out on an errand.
    std::vector<brain::Pet> offeredPets() const;
    std::vector<friends::Friend> acceptedFriends() const;
    std::optional<friends::Friend> chosenFriend() const;
    // Not a stray, out or at home, and not kept busy.
    bool free(const brain::Pet& pet) const;
    // The chosen pet while it is free to go.
    std::optional<brain::Pet> chosenPet() const;
    QVariantMap sendSection() const;
    QVariantList guestCards() const;
    QString portraitOf(const friends::VisitingPet& pet) const;
    QVariantList crossLabels() const;
    std::string sendLabel() const;
    OutcomeRunner& runnerOf(const std::string& visitID);
    // Runs a guest action on its card's runner, which shows the action's outcome as it came.
    void runGuest(const QString& visitID, const char* source,
                  void (app::Friends::*operation)(const friends::Visit&, std::function<void(app::FriendsOutcome)>));
    void changedNow();

    const WindowHousehold& household_;
    const app::OnlineState& online_;
    FriendsAppsSurroundings& surroundings_;
    std::optional<OutcomeFeedback::Clock> clock_;
    OutcomeRunner send_;
    std::map<std::string, std::unique_ptr<OutcomeRunner>> guestRunners_;
    std::optional<core::Uuid> selectedPet_;
    std::optional<std::string> selectedFriend_;
    int revision_ = 0;
    std::shared_ptr<VisitsScreen*> self_;
};

} // namespace kobble::ui
