/*
 * Keeps the friends' note threads in memory, with the household's database as the copy that
 * outlasts a run. Reads and changes go through `ensureLoaded` first, which fills `threads_` once;
 * after that, reads are answered from memory. Changes are made in memory and then passed to the
 * database when there is one, with its result ignored.
 */
#include "app/nearby/NoteThreads.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "brain/time/BrainClock.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>

namespace kobble::app {

using persistence::NoteRecord;

namespace {

// The household's own notes do not count, whatever their `read` flag says.
int unreadIn(const std::vector<NoteRecord>& thread) {
    return static_cast<int>(
        std::ranges::count_if(thread, [](const NoteRecord& note) { return !note.mine && !note.read; }));
}

} // namespace

NoteThreads::NoteThreads(const HouseholdReads& household, const brain::BrainClock& clock)
    : household_(household), clock_(clock) {}

void NoteThreads::ensureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    const auto db = household_.database();
    if (!db) return;
    (void)db->notes().prune(clock_.now().adding(-ageLimit));
    // A failed read counts as no notes. Nothing is sorted here, so each thread starts in the order
    // `all` gives.
    for (auto& note : db->notes().all().value_or(std::vector<NoteRecord>{}))
        threads_[note.friendID].push_back(std::move(note));
}

std::vector<NoteRecord> NoteThreads::thread(const std::string& friendID) const {
    ensureLoaded();
    const auto thread = threads_.find(friendID);
    return thread == threads_.end() ? std::vector<NoteRecord>{} : thread->second;
}

int NoteThreads::unread(const std::string& friendID) const {
    return unreadIn(thread(friendID));
}

int NoteThreads::unreadTotal() const {
    ensureLoaded();
    int total = 0;
    for (const auto& [_, thread] : threads_)
        total += unreadIn(thread);
    return total;
}

std::optional<core::Date> NoteThreads::latest(const std::string& friendID) const {
    ensureLoaded();
    const auto thread = threads_.find(friendID);
    // A thread can be in the map yet empty, once `record` has dropped its last note for age, and
    // `back()` needs a note.
    if (thread == threads_.end() || thread->second.empty()) return std::nullopt;
    return thread->second.back().at;
}

bool NoteThreads::markRead(const std::string& friendID) {
    ensureLoaded();
    const auto thread = threads_.find(friendID);
    // An empty thread passes `all_of` too, so it answers false and the database is left alone.
    if (thread == threads_.end() || std::ranges::all_of(thread->second, &NoteRecord::read)) return false;
    for (auto& note : thread->second)
        note.read = true;
    if (const auto db = household_.database()) (void)db->notes().markRead(friendID);
    return true;
}

void NoteThreads::record(NoteRecord note) {
    ensureLoaded();
    auto& thread = threads_[note.friendID];
    if (const auto kept = std::ranges::find(thread, note.id, &NoteRecord::id); kept != thread.end())
        *kept = note;
    else
        thread.push_back(note);
    // `latest` and the trimming below need the oldest first, and a note may come late or replace
    // one of another time. Stable, so notes of the same time keep their order.
    std::ranges::stable_sort(thread, {}, &NoteRecord::at);
    const core::Date oldest = clock_.now().adding(-ageLimit);
    // The limit is 2,592,000 seconds, or 30 days; a note exactly that old stays.
    std::erase_if(thread, [&](const NoteRecord& kept) { return kept.at < oldest; });
    // Cuts from the front, where the oldest are: two notes over the limit means the first two go.
    if (thread.size() > NoteRecord::keepPerFriend)
        thread.erase(thread.begin(), thread.end() - NoteRecord::keepPerFriend);
    if (const auto db = household_.database()) (void)db->notes().save(note, NoteRecord::keepPerFriend);
}

void NoteThreads::remove(const std::optional<std::string>& friendID) {
    ensureLoaded();
    const auto db = household_.database();
    if (friendID) {
        threads_.erase(*friendID);
        if (db) (void)db->notes().removeFor(*friendID);
    } else {
        threads_.clear();
        if (db) (void)db->notes().clear();
    }
}

} // namespace kobble::app
