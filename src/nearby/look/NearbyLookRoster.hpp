#pragma once

#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"
#include "nearby/look/NearbyLookBlocklist.hpp"
#include "nearby/look/NearbyLookPerson.hpp"

#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kobble::nearby {

// The strangers listed while looking around, and who is admitted, refused, banned, named and
// blocked. Nicknames are compared with reserved names and with each other by their folds. Never
// reads the clock: the service passes the time in.
class NearbyLookRoster {
public:
    enum class Refusal {
        itself,  // the key is this computer's own
        blocked, // the user blocked this stranger, by weekly key or by nickname and look
        banned,  // banned until later, or not listed
        full,    // 30 are listed and this stranger is not among them
    };

    // `own` is this run's session key, `ownWeekly` this week's look key (32 raw bytes each).
    NearbyLookRoster(core::Bytes own, std::optional<core::Bytes> ownWeekly, NearbyLookBlocklist blocklist);

    // The people listed, in the order they were admitted; at most 30.
    const std::vector<NearbyLookPerson>& people() const { return people_; }
    // The user's blocklist, to be stored after every block.
    const NearbyLookBlocklist& blocklist() const { return blocklist_; }

    // Names no stranger may pass for; the first name given for a fold wins and one that folds to
    // nothing is ignored. The listed people's `resembles` follow.
    void setReservedNames(const std::vector<std::string>& names);
    // Lists a stranger whose connection opened. One already listed under this weekly key or
    // session key is replaced and moves to the end, without their nickname; one listed under both
    // keys (the same run on a new connection) keeps their nickname and friend's name. A refusal
    // changes nothing.
    std::expected<NearbyLookPerson, Refusal> admit(const core::Bytes& key, const core::Bytes& weekly,
                                                   const NearbyLook& look, const NearbyLookCredential& credential,
                                                   core::Date now);
    // Names a listed stranger. A nickname folding like another listed person's nickname, as they
    // sent it or as it is shown with its number, is shown numbered, " (n)" with n the count of
    // those others plus one, fixed once given. Refused `banned` for a
    // stranger not listed and `blocked` for a blocked nickname and look; a refusal changes nothing.
    std::expected<NearbyLookPerson, Refusal> reveal(std::span<const std::uint8_t> key, const std::string& nick);
    // Marks a listed stranger as the user's friend of that name, proven by their pair key, who
    // then resembles nobody, before or after their nickname comes; false for a stranger not listed.
    bool recognise(std::span<const std::uint8_t> key, const std::string& friendName);
    // For a session key: itself or banned.
    std::optional<Refusal> isRefused(std::span<const std::uint8_t> key, core::Date now) const;
    // For a weekly key: itself, blocked, banned, or full for a new one with 30 listed.
    std::optional<Refusal> isRefusedWeekly(std::span<const std::uint8_t> weekly, core::Date now) const;
    bool isTurnedAway(std::span<const std::uint8_t> key, core::Date now) const;
    // Refuses a session or weekly key until `until`, replacing any earlier ban; a date that has
    // passed refuses no more.
    void ban(std::span<const std::uint8_t> key, core::Date until);
    void remove(std::span<const std::uint8_t> key);
    // Takes everyone off; the reserved names, bans and blocklist stay.
    void removeAll();
    // Blocks the person's weekly key with the nickname they sent (not the number shown here) and
    // their look, and takes them off.
    void block(const NearbyLookPerson& person, core::Date now);

private:
    bool isBanned(std::span<const std::uint8_t> key, core::Date now) const;
    std::optional<std::string> reservedFor(const std::string& fold) const;
    // The reserved name the person's nickname passes for, if any.
    std::optional<std::string> resemblance(const NearbyLookPerson& person) const;

    std::vector<NearbyLookPerson> people_;
    NearbyLookBlocklist blocklist_;
    // Folded name → the name as given.
    std::map<std::string, std::string> reserved_;
    std::map<core::Bytes, core::Date> bans_;
    // Per listed person's id: the folds of their nickname as sent and as shown, numbered, and the
    // nickname as they sent it.
    struct Folds {
        std::string sent;
        std::string shown;
    };
    std::map<core::Bytes, Folds> folds_;
    std::map<core::Bytes, std::string> said_;
    core::Bytes own_;
    std::optional<core::Bytes> ownWeekly_;
};

} // namespace kobble::nearby
