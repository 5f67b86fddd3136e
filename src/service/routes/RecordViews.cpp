/*
 * Builds the friend and visit records sent to clients out of store rows. `friendsOf` reads the
 * friends, the labels and the open visits once each, groups the last two by friend id, and joins
 * them in memory, so the number of store calls does not grow with the number of friends. A failed
 * read fails the whole list, while a stored text that does not decode only leaves its part out.
 */
#include "service/routes/RecordViews.hpp"

#include "core/FriendsBounds.hpp"
#include "core/codec/Json.hpp"

#include <cstddef>
#include <map>

namespace kobble::service::routes {
namespace {

// By friend, the latest label of each pair of pets that ended visits left: the latest 64 pairs,
// as many as a friend carries to the client.
store::Result<std::map<std::string, std::vector<protocol::records::CrossLabel>>>
latestLabels(store::VisitRecords& store, std::string_view household) {
    auto labelled = store.visitLabels(household);
    if (!labelled) return std::unexpected(labelled.error());
    std::map<std::string, std::vector<protocol::records::CrossLabel>> labels;
    for (const auto& [friendId, text] : *labelled) {
        auto label = core::decodeText<protocol::records::CrossLabel>(text);
        if (!label) continue;
        labels[friendId].push_back(std::move(*label));
    }
    // Labels keep the order the store gave them, and the surplus is cut from the front: of 70, the
    // first 6 go. This keeps the latest ones only as long as `visitLabels` returns the oldest
    // first.
    for (auto& [friendId, kept] : labels) {
        if (kept.size() > core::bounds::maxLabels)
            kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(core::bounds::maxLabels));
    }
    return labels;
}

// By friend, the latest visit between the two households, either way, that is not ended.
store::Result<std::map<std::string, store::VisitRow>> openVisitsByFriend(store::VisitRecords& store,
                                                                         std::string_view household) {
    auto open = store.openVisits(household);
    if (!open) return std::unexpected(open.error());
    std::map<std::string, store::VisitRow> visits;
    for (auto& row : *open) {
        // The friend is whichever side is not the household: for a visit from A to B, asked by A,
        // the key is B. The id is copied out before the row is moved into the map.
        std::string other = row.from == household ? row.to : row.from;
        // A later row for the same friend replaces the earlier one, so the latest visit wins only
        // if `openVisits` lists the oldest first.
        visits.insert_or_assign(std::move(other), std::move(row));
    }
    return visits;
}

} // namespace

protocol::records::Friend friendRecord(const store::FriendView& view) {
    protocol::records::Friend f{.id = view.friendship.friendId,
                                .displayName = view.displayName,
                                .status = view.friendship.status,
                                .publicKey = view.publicKey,
                                .needsMyConfirmation = view.friendship.needsMyConfirmation};
    // Summaries were read as records when they came in.
    if (auto summary = core::decodeText<protocol::records::HouseholdSummary>(view.summary))
        f.summary = std::move(*summary);
    return f;
}

store::Result<std::vector<protocol::records::Friend>> friendsOf(store::Store& store,
                                                                std::string_view household) {
    auto views = store.friends(household);
    if (!views) return std::unexpected(views.error());
    auto labels = latestLabels(store, household);
    if (!labels) return std::unexpected(labels.error());
    auto visits = openVisitsByFriend(store, household);
    if (!visits) return std::unexpected(visits.error());
    std::vector<protocol::records::Friend> friends;
    friends.reserve(views->size());
    for (const auto& view : *views) {
        // The reference is used only within this turn of the loop, before the next `emplace_back`.
        // A friend with no labels or no open visit is in neither map and keeps the defaults.
        protocol::records::Friend& f = friends.emplace_back(friendRecord(view));
        if (auto found = labels->find(f.id); found != labels->end()) f.labels = found->second;
        if (auto found = visits->find(f.id); found != visits->end()) f.visit = visitRecord(found->second);
    }
    return friends;
}

protocol::records::Visit visitRecord(const store::VisitRow& row) {
    protocol::records::Visit visit{.id = row.id,
                                   .from = row.from,
                                   .fromName = row.fromName,
                                   .to = row.to,
                                   .toName = row.toName,
                                   .start = protocol::records::WireDate::ofMilliseconds(row.start),
                                   .end = protocol::records::WireDate::ofMilliseconds(row.end),
                                   .extended = row.extended,
                                   .treats = row.treats,
                                   .ended = row.ended};
    // Both were read as records when they came in.
    if (auto pet = core::decodeText<protocol::records::VisitingPet>(row.pet)) visit.pet = std::move(*pet);
    if (auto labels = core::decodeText<std::vector<protocol::records::CrossLabel>>(row.labels))
        visit.labels = std::move(*labels);
    return visit;
}

} // namespace kobble::service::routes
