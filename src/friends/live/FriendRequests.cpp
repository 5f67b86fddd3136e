/*
 * Compares the current friend list with the ids the caller kept from the last sync and returns the
 * next set along with the ids to announce. Both sets are rebuilt from the list, so an id that has
 * left it is forgotten.
 */
#include "friends/live/FriendRequests.hpp"

namespace kobble::friends {
namespace {

bool isPending(const Friend& f, bool mine) {
    return f.status == Friend::Status::pending && f.needsMyConfirmation == mine;
}

} // namespace

FriendRequests::News FriendRequests::news(const std::vector<Friend>& friends,
                                          const std::optional<std::set<std::string>>& known) {
    News news;
    for (const Friend& f : friends) {
        if (!isPending(f, true)) continue;
        // An absent set marks the first sync and makes the request known; with an empty set the
        // same request is fresh.
        if (!known || known->contains(f.id)) {
            news.known.insert(f.id);
        } else {
            news.fresh.push_back(f.id);
        }
    }
    return news;
}

FriendRequests::Confirmations
FriendRequests::confirmations(const std::vector<Friend>& friends,
                              const std::optional<std::set<std::string>>& waiting) {
    Confirmations confirmations;
    for (const Friend& f : friends) {
        if (isPending(f, false)) {
            confirmations.waiting.insert(f.id);
        } else if (waiting && f.status == Friend::Status::accepted && waiting->contains(f.id)) {
            confirmations.fresh.push_back(f.id);
            // Kept although accepted, so that an announcement that did not happen is offered again
            // at the next sync.
            confirmations.waiting.insert(f.id);
        }
    }
    return confirmations;
}

} // namespace kobble::friends
