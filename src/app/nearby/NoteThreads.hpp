#pragma once

#include "core/time/Date.hpp"
#include "persistence/stores/NoteRecord.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {
class BrainClock;
} // namespace kobble::brain

namespace kobble::app {

class HouseholdReads;

// The notes kept with each friend, oldest first: read from the household's database at the first
// ask (those past the age limit pruned there), and written back as they change. A failure of the
// database loses only what the next launch shows; the threads here stay as changed. Main thread
// only.
class NoteThreads {
public:
    static constexpr double ageLimit = 30.0 * 86400;

    // Both outlive this.
    NoteThreads(const HouseholdReads& household, const brain::BrainClock& clock);

    std::vector<persistence::NoteRecord> thread(const std::string& friendID) const;
    int unread(const std::string& friendID) const;
    int unreadTotal() const;
    // When the friend's newest note came or went; none without one.
    std::optional<core::Date> latest(const std::string& friendID) const;
    // False when nothing of the friend's thread was unread.
    bool markRead(const std::string& friendID);
    // Adds the note, or puts it in place of the one with its id, keeping the newest
    // `NoteRecord::keepPerFriend` within the age limit.
    void record(persistence::NoteRecord note);
    // The friend's thread, or every thread.
    void remove(const std::optional<std::string>& friendID);
    void ensureLoaded() const;

private:
    const HouseholdReads& household_;
    const brain::BrainClock& clock_;
    mutable std::map<std::string, std::vector<persistence::NoteRecord>> threads_;
    mutable bool loaded_ = false;
};

} // namespace kobble::app
