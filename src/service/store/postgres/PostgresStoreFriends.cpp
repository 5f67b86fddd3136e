/*
 * Keeps invitations, friendships and reports in PostgreSQL. A friendship is a pair of rows, one
 * owned by each household, holding that side's status and whether that side still has to confirm.
 * acceptInvite turns an invitation into two pending rows, confirmFriend moves the pair on to
 * accepted, and removeFriend and blockFriend take rows away. Whatever changes a friendship raises
 * both households' versions in the same callback, so rows and versions move together. A failed
 * statement ends the callback at once with its error, while a plain "no" comes back as a value.
 */
#include "service/store/StoreRules.hpp"
#include "service/store/postgres/PostgresSql.hpp"
#include "service/store/postgres/PostgresStore.hpp"

namespace kobble::service::store {

using namespace detail;
using pg::failure;
using pg::PgConnection;
using pg::PgOutcome;

Result<void> PostgresStore::addInvite(const InviteRow& invite) {
    return growing([&](PgConnection& c) -> PgOutcome<void> {
        if (auto done = c.exec(pgsql::kInsertInvite, invite.code, invite.household, invite.expiresAt); !done)
            return failure(done);
        return {};
    });
}

// The moment of expiry already counts as expired: with expiresAt 5000, a call at 4999 gets the
// owner and one at 5000 gets nothing. No lock is taken, so the answer may be out of date when it
// is used; acceptInvite checks the invitation again for itself.
Result<std::optional<std::string>> PostgresStore::inviteOwner(std::string_view code, Millis now) {
    return reading([&](PgConnection& c) -> PgOutcome<std::optional<std::string>> {
        auto invite = c.exec(pgsql::kSelectInvite, code);
        if (!invite) return failure(invite);
        if (invite->rows() == 0 || invite->integer(0, 1) <= now) return std::nullopt;
        return invite->text(0, 0);
    });
}

Result<AcceptedInvite> PostgresStore::acceptInvite(std::string_view code, std::string_view household,
                                                   Millis now) {
    return growing([&](PgConnection& c) -> PgOutcome<AcceptedInvite> {
        // Locked before anything is decided, so two calls with the same code cannot both use it
        // up.
        auto invite = c.exec(pgsql::kLockInvite, code);
        if (!invite) return failure(invite);
        if (invite->rows() == 0 || invite->integer(0, 1) <= now)
            return AcceptedInvite{InviteAnswer::unknown, {}};
        std::string inviter = invite->text(0, 0);
        // This answer and the refusal for a block return before the delete below, so the
        // invitation stays usable for another household.
        if (inviter == household) return AcceptedInvite{InviteAnswer::own, {}};
        int acceptedSides = 0;
        // Both directions are read because a block leaves a row on the blocker's side alone;
        // looking at one side could miss it. A missing row is no obstacle, just a side that has no
        // say.
        for (const auto& [owner, other] :
             {std::pair{std::string_view(inviter), household}, {household, std::string_view(inviter)}}) {
            auto side = c.exec(pgsql::kSelectSide, owner, other);
            if (!side) return failure(side);
            if (side->rows() == 0) continue;
            const FriendStatus status = statusOf(side->view(0, 0));
            if (status == FriendStatus::blocked) return AcceptedInvite{InviteAnswer::refused, {}};
            if (status == FriendStatus::accepted) ++acceptedSides;
        }
        if (auto deleted = c.exec(pgsql::kDeleteInvite, code); !deleted) return failure(deleted);
        // Friends already: the invitation is used up and the friendship stays as it is.
        if (acceptedSides == 2) return AcceptedInvite{InviteAnswer::accepted, std::move(inviter)};
        const std::string_view pending = statusId(FriendStatus::pending);
        // The flag says who still has to confirm, and that is the inviter. If A invites and B
        // accepts, A's row is pending with true and B's is pending with false, so confirmFriend(A,
        // B) can succeed while confirmFriend(B, A) answers false.
        if (auto mine = c.exec(pgsql::kUpsertSide, inviter, household, pending, true, now); !mine)
            return failure(mine);
        if (auto theirs = c.exec(pgsql::kUpsertSide, household, inviter, pending, false, now); !theirs)
            return failure(theirs);
        if (auto bumped = c.exec(pgsql::kBumpPair, inviter, household); !bumped) return failure(bumped);
        // The name is moved out only here, after the last statement that reads it.
        return AcceptedInvite{InviteAnswer::accepted, std::move(inviter)};
    });
}

Result<bool> PostgresStore::confirmFriend(std::string_view household, std::string_view friendId) {
    return growing([&](PgConnection& c) -> PgOutcome<bool> {
        auto side = c.exec(pgsql::kLockSide, household, friendId);
        if (!side) return failure(side);
        if (side->rows() == 0) return false;
        const FriendStatus status = statusOf(side->view(0, 0));
        // Confirming twice answers true again but writes nothing and leaves the versions alone.
        if (status == FriendStatus::accepted) return true;
        if (status != FriendStatus::pending || !side->boolean(0, 1)) return false;
        if (auto confirmed = c.exec(pgsql::kConfirmPair, household, friendId); !confirmed)
            return failure(confirmed);
        if (auto bumped = c.exec(pgsql::kBumpPair, household, friendId); !bumped) return failure(bumped);
        return true;
    });
}

Result<bool> PostgresStore::removeFriend(std::string_view household, std::string_view friendId) {
    return uncapped([&](PgConnection& c) -> PgOutcome<bool> {
        auto mine = c.exec(pgsql::kDeleteSide, household, friendId);
        if (!mine) return failure(mine);
        // Stopping here also keeps a block in force. blockFriend deletes the blocked household's
        // row, so that household gets false and never reaches the delete of the blocker's row.
        // When the blocker calls this, its own row goes and the block with it.
        if (mine->affected() == 0) return false;
        if (auto theirs = c.exec(pgsql::kDeleteSide, friendId, household); !theirs) return failure(theirs);
        if (auto bumped = c.exec(pgsql::kBumpPair, household, friendId); !bumped) return failure(bumped);
        return true;
    });
}

Result<bool> PostgresStore::blockFriend(std::string_view household, std::string_view friendId) {
    return growing([&](PgConnection& c) -> PgOutcome<bool> {
        auto side = c.exec(pgsql::kLockSide, household, friendId);
        if (!side) return failure(side);
        // Only a household with a row of its own can block, whatever the status in that row; a
        // stranger, or a household that was itself blocked, gets false.
        if (side->rows() == 0) return false;
        // The blocked household no longer sees the friendship; the blocker keeps it as blocked.
        if (auto blocked =
                c.exec(pgsql::kUpsertSide, household, friendId, statusId(FriendStatus::blocked), false, 0);
            !blocked) {
            return failure(blocked);
        }
        if (auto theirs = c.exec(pgsql::kDeleteSide, friendId, household); !theirs) return failure(theirs);
        if (auto bumped = c.exec(pgsql::kBumpPair, household, friendId); !bumped) return failure(bumped);
        return true;
    });
}

Result<std::vector<FriendView>> PostgresStore::friends(std::string_view household) {
    return reading([&](PgConnection& c) -> PgOutcome<std::vector<FriendView>> {
        // The columns are read by position, so the order in kSelectFriends and the indexes below
        // must change together.
        auto rows = c.exec(pgsql::kSelectFriends, household);
        if (!rows) return failure(rows);
        std::vector<FriendView> friends;
        for (int row = 0; row < rows->rows(); ++row) {
            friends.push_back({.friendship = {.friendId = rows->text(row, 0),
                                              .status = statusOf(rows->view(row, 1)),
                                              .needsMyConfirmation = rows->boolean(row, 2)},
                               .displayName = rows->text(row, 3),
                               .summary = rows->text(row, 4),
                               .publicKey = rows->text(row, 5)});
        }
        return friends;
    });
}

Result<std::optional<FriendshipRow>> PostgresStore::friendship(std::string_view owner,
                                                               std::string_view friendId) {
    return reading([&](PgConnection& c) -> PgOutcome<std::optional<FriendshipRow>> {
        auto side = c.exec(pgsql::kSelectSide, owner, friendId);
        if (!side) return failure(side);
        if (side->rows() == 0) return std::nullopt;
        // The friend's id is copied from the argument, as the row gives just the status and the
        // confirmation flag.
        return FriendshipRow{std::string(friendId), statusOf(side->view(0, 0)), side->boolean(0, 1)};
    });
}

Result<void> PostgresStore::addReport(const ReportRow& report) {
    // Unlike the friendship changes, a report raises no household's version.
    return growing([&](PgConnection& c) -> PgOutcome<void> {
        if (auto done = c.exec(pgsql::kInsertReport, report.from, report.about, report.context, report.reason,
                               report.at);
            !done) {
            return failure(done);
        }
        return {};
    });
}

} // namespace kobble::service::store
