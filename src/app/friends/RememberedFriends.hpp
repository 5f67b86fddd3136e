#pragma once

#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "persistence/stores/FriendRecord.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

class HouseholdReads;

// The friends' names by their identity keys' fingerprints, kept in the household's database, so
// that an invitation from one removed since is still named. Read from the database once, with
// the first friends kept; before that an inviter is looked up there. A record the database fails
// to write is only not named later. Main thread only.
class RememberedFriends {
public:
    // Outlives this.
    explicit RememberedFriends(const HouseholdReads& household);

    // Keeps each friend with a key as listed now, written only when it changed; a friend first
    // kept is stamped `now`.
    void keep(const std::vector<friends::Friend>& listed, core::Date now);
    // The name of the household whose key has this fingerprint: a friend listed now first, then
    // one kept.
    std::optional<std::string> nameOf(const std::string& fingerprint,
                                      const std::vector<friends::Friend>& listed) const;
    // After the database's friends were erased: read afresh at the next keep.
    void forget();

private:
    const HouseholdReads& household_;
    std::optional<std::vector<persistence::FriendRecord>> remembered_;
};

} // namespace kobble::app
