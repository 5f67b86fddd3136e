#pragma once

#include "app/services/household/FriendsOutcome.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

// The pet a stranger shows while looking around.
struct LookPet {
    std::string kind;
    std::string coat;
    std::vector<std::string> outfit;
    bool operator==(const LookPet&) const = default;
};

// A stranger met while looking around: their key of this run's raw bytes (who they are in lists),
// their pet, the nickname shown once revealed and the reserved name it passes for, if any.
struct LookPerson {
    std::string id;
    LookPet look;
    std::optional<std::string> nick;
    std::optional<std::string> resembles;
    // The friend they proved to be, by the friends list's name.
    std::optional<std::string> friendName;
    bool operator==(const LookPerson&) const = default;
};

// What a stranger sent while looking around: a wave, or an offer to be friends with its code.
struct LookEvent {
    enum class Kind { invite, wave };
    Kind kind = Kind::wave;
    std::string code;
    bool operator==(const LookEvent&) const = default;
};

// A wave or an invitation received in this run.
struct LookItem {
    core::Uuid id;
    LookPerson from;
    LookEvent event;
    core::Date at;
    bool operator==(const LookItem&) const = default;
};

// Look around: short runs of meeting strangers' households on this network. Without it (no friends
// service, so no friends identity to look around with) no run starts, nobody is seen and every
// send is refused.
class LookAround {
public:
    using Outcome = std::function<void(FriendsOutcome)>;
    // None when it went, else the sentence that says why not.
    using Refusal = std::function<void(std::optional<std::string>)>;

    virtual ~LookAround();

    // Told on the main thread after every change of the run, its people, items or status line; a
    // watcher that is gone is dropped.
    virtual void watch(const core::Watch& /*watcher*/) {}

    // --- the run ---
    virtual bool lookOn() const { return false; }
    // When the current run ends.
    virtual std::optional<core::Date> lookDeadline() const { return std::nullopt; }
    virtual bool lookHiddenByUser() const { return false; }
    // The pets must keep out of sight (a call, full screen, studio mode...).
    virtual bool lookPaused() const { return false; }
    // Newest first, one per person and kind.
    virtual std::vector<LookItem> lookItems() const { return {}; }
    virtual std::vector<LookPerson> lookPeople() const { return {}; }
    // The one line the look-around section shows, until something replaces it.
    virtual std::optional<std::string> lookStatus() const { return std::nullopt; }
    // `done` gets the status line of a refused start, none once running or when it gave up quietly.
    virtual void startLookAround(const std::string& nickname, Refusal done);
    virtual void stopLook() {}
    // The user hides this computer from others, or shows it again.
    virtual void setLookHidden(bool /*hidden*/) {}
    // The once-a-second hiding step: pauses or resumes a run.
    virtual void updateLookPause(const signals::SignalSnapshot& /*snapshot*/) {}

    // --- names ---
    // The nickname last typed, none when the default was used.
    virtual std::optional<std::string> lookAroundName() const { return std::nullopt; }
    virtual std::string lookDefaultNickname() const { return {}; }
    // Acceptable exactly as typed: a name that needs any cleaning is refused.
    virtual bool lookNameIsValid(const std::string& /*nickname*/) const { return false; }
    // How a person is named in every text: a proven friend by the friends list's name, anyone
    // else by their nickname once said, else by their pet.
    virtual std::string lookTitle(const LookPerson& person) const;

    // --- what the user does with a person ---
    virtual void sendLook(const LookEvent& event, const LookPerson& to, Outcome done);
    // Makes a friends invitation and sends its code to the person.
    virtual void inviteLook(const LookPerson& to, Outcome done);
    virtual void dismissLookItem(const core::Uuid& /*item*/) {}
    virtual void blockLook(const LookPerson& /*person*/) {}
    // Blocks the person, then reports them; they stay blocked whatever the report's outcome.
    virtual void reportLook(const LookPerson& person, const std::string& reason, Outcome done);
};

} // namespace kobble::app
