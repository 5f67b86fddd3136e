#pragma once

#include "app/deliveries/MessageRoute.hpp"
#include "brain/pets/Pet.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "core/Uuid.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"
#include "friends/records/Friend.hpp"
#include "ui/kit/ActionOutcome.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {
struct Household;
}
namespace kobble::app {
class Deliveries;
struct DeliverySendAnswer;
template <class T>
class Service;
}

namespace kobble::ui {

class WindowHousehold;

// What the desk reads and changes beyond itself, each read anew, all outliving the desk: the
// windows' household door, whose household's pets carry a delivery (none while no household is
// loaded), the content's delivery catalog, and the model's deliveries (their slot), which
// preview, save, remember and send.
struct DeskReads {
    const WindowHousehold& household;
    const content::DeliveryCatalog& catalog;
    const app::Service<app::Deliveries>& deliveries;
};

// The special delivery desk's state and rules, without a screen: who it goes to and by which
// route, which pet acts it out, the draft being composed, what the notices, the beats and the
// timeline say, and what preview, save and send do. Every change outside the desk goes through
// the model's deliveries. Main thread only.
class DeskState {
public:
    // A notice under the composer: warm for what keeps the delivery from going.
    struct Notice {
        std::string text;
        bool warm = false;
        bool operator==(const Notice&) const = default;
    };
    // A step of the timeline: its seconds, and whether it is the arrival or the departure.
    struct TimelineStep {
        double seconds = 0;
        bool fixed = false;
        bool operator==(const TimelineStep&) const = default;
    };

    static constexpr std::string_view defaultTemplate = "dont-be-late";
    static constexpr std::size_t offeredPetCount = 6;

    // Opened for a friend, or for none (the Desk app), over reads that outlive it.
    DeskState(const DeskReads& reads, std::optional<std::string> friendID);

    // The first appearance fills the defaults, or shows the delivery an earlier run kept that
    // failed for good after the restart, not sent, to go again; later ones change nothing.
    void appear();
    // The window closes: a preview still playing stops and its card goes.
    void disappear();
    // The model changed: a route nobody picked follows the one proposed, and a desk that has no
    // recipient yet goes to the first friend.
    void followModel();

    // What the desk was opened with and what the user chose.
    const std::optional<std::string>& friendID() const { return friendID_; }
    const std::optional<std::string>& to() const { return to_; }
    const std::optional<core::Uuid>& petID() const { return petID_; }
    bool costume() const { return costume_; }
    const deliveries::DeliveryDraft& draft() const { return draft_; }
    const std::optional<std::string>& message() const { return message_; }
    bool askingName() const { return askingName_; }
    const std::string& saveName() const { return saveName_; }
    const std::optional<ActionOutcome>& outcome() const { return outcome_; }
    app::MessageRoute route() const { return route_; }

    // Derived on every read.
    const content::DeliveryCatalog::Template* currentTemplate() const;
    std::optional<brain::Pet> pet() const;
    deliveries::DeliveryScript script() const;
    bool canPreview() const;
    bool playing() const;
    app::MessageRoute startingRoute() const;
    std::vector<friends::Friend> friends() const;
    // The recipient's name for the texts; "Your friend" without one.
    std::string friendName() const;
    // The recipient's name on the "To" pill; none shows "No friends yet".
    std::optional<std::string> recipientName() const;
    app::RouteAvailability shownAvailability() const;
    // A send whose answer was lost is pending in the model: the desk asks about it again instead
    // of making another, and shows it going online, the only way it went.
    bool pending() const;
    app::MessageRoute shownRoute() const;
    std::string routeHint() const;
    // At most six pets at home or out, in household order.
    std::vector<brain::Pet> offeredPets() const;
    std::vector<Notice> notices() const;
    // The moves every move picker offers: the mood's suggestions first, then the rest.
    std::vector<const content::DeliveryCatalog::Move*> suggestedMoves() const;
    double beatSeconds(const deliveries::DeliveryDraft::Beat& beat) const;
    // Unicode scalars of the cleaned line; 0 when it cannot be cleaned.
    std::int64_t lineLength(const deliveries::DeliveryDraft::Beat& beat) const;
    double enterSeconds() const;
    double exitSeconds() const;
    std::vector<TimelineStep> timelineSteps() const;
    // "12 s of 45 s · words 40 of 240".
    std::string timelineCounter() const;
    // The width of each step in a bar `width` points wide, 2 points at least.
    std::vector<double> segmentWidths(double width) const;

    // The rows' choices.
    void chooseRecipient(const std::string& friendID);
    void chooseRoute(app::MessageRoute route);
    void choosePet(const core::Uuid& pet);
    void setCostume(bool on) { costume_ = on; }
    void setMood(const std::string& mood);
    void setLevel(std::int64_t level) { draft_.level = level; }
    void startFrom(const content::DeliveryCatalog::Template& from);
    void startFromSaved(const core::Uuid& saved);
    void startFromMood();
    void setBlank(const std::string& slot, const std::string& typed);
    void setLine(const core::Uuid& beat, const std::string& typed);
    void setMove(const core::Uuid& beat, const std::string& move);
    // None takes the prop and its sign away; the sign prop starts its word at "!".
    void setProp(const core::Uuid& beat, const std::optional<std::string>& prop);
    void setSign(const core::Uuid& beat, const std::string& word);
    void setEnter(const std::string& id) { draft_.enter = id; }
    void setExit(const std::string& id) { draft_.exit = id; }
    void setGood(const std::string& id) { draft_.good = id; }
    bool canAddStep() const;
    void addStep();
    void moveStep(const core::Uuid& beat, int offset);
    void removeStep(const core::Uuid& beat);

    // The footer.
    void preview();
    void stop();
    void askToSave();
    void save(const std::string& name);
    void cancelSave() { askingName_ = false; }
    // A recipient, and a draft that may go or a pending delivery to ask about, and no send running
    // nor a day's limit reached.
    bool canSend() const;
    // What is left of today's allowance with the friend; none over this network, which counts none.
    std::optional<std::string> limitLine() const;
    // Why Send is not offered: the day's allowance with the friend is used up online.
    std::optional<std::string> sendWithheld() const;
    // Sends the draft, or, while one is pending, posts that very delivery again so it can't arrive
    // twice. The outcome shows "Sending…" until the answer comes; `answered` then, unless the desk
    // was opened anew in between.
    void send(std::function<void()> answered);
    // "Make a new one": the pending delivery is forgotten unsent, and the banner goes.
    void makeNewOne();
    // Showing the send an earlier run kept that failed for good, until it is sent again or deleted.
    bool showsUnsent() const { return showsUnsent_; }
    // "Delete": that send is forgotten, and the banner goes; the draft stays on the desk.
    void deleteUnsent();
    void dismissOutcome() { outcome_.reset(); }

private:
    void showUnsent();
    // Shows "Sending…" and then the answer the model gives to `answered`'s send.
    std::function<void(app::DeliverySendAnswer)> awaitAnswer(std::function<void()> answered);
    deliveries::DeliveryDraft::Beat* beat(const core::Uuid& id);
    app::RouteAvailability availabilityOf(const std::string& friendID) const;
    const brain::Household* shownHousehold() const;
    const content::DeliveryCatalog& deliveryCatalog() const { return reads_->catalog; }
    app::Deliveries& deliveries() const;

    const DeskReads* reads_;
    std::optional<std::string> friendID_;
    std::optional<std::string> to_;
    std::optional<core::Uuid> petID_;
    bool costume_ = true;
    deliveries::DeliveryDraft draft_;
    bool started_ = false;
    std::optional<std::string> message_;
    bool askingName_ = false;
    std::string saveName_;
    std::optional<ActionOutcome> outcome_;
    // Alive while this desk's send waits for its answer.
    std::shared_ptr<int> sending_;
    app::MessageRoute route_ = app::MessageRoute::online;
    bool routeTouched_ = false;
    bool showsUnsent_ = false;
};

} // namespace kobble::ui
