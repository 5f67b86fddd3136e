/*
 * Keeps a friendship as two rows, one for each household's side, so the two can differ in status
 * and in who still has to confirm. An invitation becomes a pending pair in `acceptInvite`,
 * `confirmFriend` turns that pair into an accepted one, and `removeFriend` and `blockFriend` take
 * rows away again. Changes run inside `written` and plain reads inside `guarded`. A changed
 * friendship raises both households' versions through `kBumpPair` in the same `written` call, so
 * the rows and the versions move together.
 */
#include "service/store/SqliteRun.hpp"
#include "service/store/SqliteStore.hpp"
#include "service/store/SqliteSql.hpp"

namespace kobble::service::store {

using namespace detail;

Result<void> SqliteStore::addInvite(const InviteRow& invite) {
    return written(
        *db_, [&] { run(prepared(sqlitesql::kInsertInvite), invite.code, invite.household, invite.expiresAt); });
}

// Only looks: the invitation may be used up right after this answer, so `acceptInvite` tests it
// again inside its own transaction.
Result<std::optional<std::string>> SqliteStore::inviteOwner(std::string_view code, Millis now) {
    return guarded([&]() -> std::optional<std::string> {
        auto select = prepared(sqlitesql::kSelectInvite);
        bindAll(*select, 1, code);
        // An invitation is over at its very expiry: with 1000 kept, a call at 999 finds it and a
        // call at 1000 does not.
        if (!select->executeStep() || select->getColumn(1).getInt64() <= now) return std::nullopt;
        return select->getColumn(0).getString();
    });
}

// The unknown, own and refused answers all come before the first write, so they leave the
// invitation and both sides as they were.
Result<AcceptedInvite> SqliteStore::acceptInvite(std::string_view code, std::string_view household,
                                                 Millis now) {
    return written(*db_, [&]() -> AcceptedInvite {
        auto select = prepared(sqlitesql::kSelectInvite);
        bindAll(*select, 1, code);
        if (!select->executeStep() || select->getColumn(1).getInt64() <= now)
            return {InviteAnswer::unknown, {}};
        std::string inviter = select->getColumn(0).getString();
        // The inviter's id is copied out first, as the columns cannot be read after the reset. The
        // reset closes this read before the same invitation is deleted below.
        select->reset();
        if (inviter == household) return {InviteAnswer::own, {}};
        int acceptedSides = 0;
        // Looks at the inviter's side, then at the taker's; a side with no row is skipped. When
        // the inviter has blocked this household, the blocked row stands on the inviter's side
        // alone, and the first pass meets it.
        for (const auto& [owner, other] :
             {std::pair{inviter, std::string(household)}, {std::string(household), inviter}}) {
            auto side = prepared(sqlitesql::kSelectSide);
            bindAll(*side, 1, owner, other);
            if (!side->executeStep()) continue;
            const FriendStatus status = statusOf(side->getColumn(0).getString());
            if (status == FriendStatus::blocked) return {InviteAnswer::refused, {}};
            // Only two accepted sides make a friendship that is left alone; with one or none, both
            // sides are written as pending below.
            if (status == FriendStatus::accepted) ++acceptedSides;
        }
        run(prepared(sqlitesql::kDeleteInvite), code);
        // Friends already: the invitation is used up and the friendship stays as it is.
        if (acceptedSides == 2) return {InviteAnswer::accepted, std::move(inviter)};
        // The flag is the one `confirmFriend` tests. It is true on the inviter's side and false on
        // the taker's, so the household that took the invitation cannot confirm the friendship
        // itself.
        run(prepared(sqlitesql::kUpsertSide), inviter, household, statusId(FriendStatus::pending), true, now);
        run(prepared(sqlitesql::kUpsertSide), household, inviter, statusId(FriendStatus::pending), false, now);
        run(prepared(sqlitesql::kBumpPair), inviter, household);
        return {InviteAnswer::accepted, std::move(inviter)};
    });
}

// Confirming an accepted friendship again answers true without a write, so a repeated request
// raises no version.
Result<bool> SqliteStore::confirmFriend(std::string_view household, std::string_view friendId) {
    return written(*db_, [&] {
        auto side = prepared(sqlitesql::kSelectSide);
        bindAll(*side, 1, household, friendId);
        if (!side->executeStep()) return false;
        const FriendStatus status = statusOf(side->getColumn(0).getString());
        if (status == FriendStatus::accepted) return true;
        // A pending side without the flag belongs to the household that waits for the other's
        // answer, and a blocked side cannot be confirmed back into a friendship.
        if (status != FriendStatus::pending || side->getColumn(1).getInt() == 0) return false;
        side->reset();
        run(prepared(sqlitesql::kConfirmPair), household, friendId);
        run(prepared(sqlitesql::kBumpPair), household, friendId);
        return true;
    });
}

// The household's own side decides: when it has none, the answer is false and the friend's side is
// not touched.
Result<bool> SqliteStore::removeFriend(std::string_view household, std::string_view friendId) {
    return written(*db_, [&] {
        if (run(prepared(sqlitesql::kDeleteSide), household, friendId) == 0) return false;
        // The number of rows is not looked at here, since the friend's side may be gone already,
        // as it is after `blockFriend`.
        run(prepared(sqlitesql::kDeleteSide), friendId, household);
        run(prepared(sqlitesql::kBumpPair), household, friendId);
        return true;
    });
}

// Turns the household's existing side into the block, so without one nothing is written and the
// answer is false. The side's status is not tested: a pending friendship can be blocked as well as
// an accepted one.
Result<bool> SqliteStore::blockFriend(std::string_view household, std::string_view friendId) {
    return written(*db_, [&] {
        auto side = prepared(sqlitesql::kSelectSide);
        bindAll(*side, 1, household, friendId);
        if (!side->executeStep()) return false;
        side->reset();
        // The blocked household no longer sees the friendship; the blocker keeps it as blocked.
        run(prepared(sqlitesql::kUpsertSide), household, friendId, statusId(FriendStatus::blocked), false,
            std::int64_t{0});
        run(prepared(sqlitesql::kDeleteSide), friendId, household);
        run(prepared(sqlitesql::kBumpPair), household, friendId);
        return true;
    });
}

Result<std::vector<FriendView>> SqliteStore::friends(std::string_view household) {
    return guarded([&] {
        std::vector<FriendView> friends;
        auto select = prepared(sqlitesql::kSelectFriends);
        bindAll(*select, 1, household);
        while (select->executeStep()) {
            // The columns are read by position, so a change to the column order of
            // `kSelectFriends` has to be made here too.
            friends.push_back({.friendship = {.friendId = select->getColumn(0).getString(),
                                              .status = statusOf(select->getColumn(1).getString()),
                                              .needsMyConfirmation = select->getColumn(2).getInt() != 0},
                               .displayName = select->getColumn(3).getString(),
                               .summary = select->getColumn(4).getString(),
                               .publicKey = select->getColumn(5).getString()});
        }
        return friends;
    });
}

// Reads one side only, so the order of the arguments matters: after A blocks B, asking for (A, B)
// gives a blocked row and asking for (B, A) gives none.
Result<std::optional<FriendshipRow>> SqliteStore::friendship(std::string_view owner,
                                                             std::string_view friendId) {
    return guarded([&]() -> std::optional<FriendshipRow> {
        auto side = prepared(sqlitesql::kSelectSide);
        bindAll(*side, 1, owner, friendId);
        if (!side->executeStep()) return std::nullopt;
        return FriendshipRow{std::string(friendId), statusOf(side->getColumn(0).getString()),
                             side->getColumn(1).getInt() != 0};
    });
}

// Raises no household's version, unlike the changes to friendships above.
Result<void> SqliteStore::addReport(const ReportRow& report) {
    return written(*db_, [&] {
        run(prepared(sqlitesql::kInsertReport), report.from, report.about, report.context, report.reason,
            report.at);
    });
}

} // namespace kobble::service::store
