#include "service/store/SqlStore.hpp"
#include "service/store/StoreRules.hpp"
#include "service/store/StoreSql.hpp"

namespace kobble::service::store {

using detail::statusId;
using detail::statusOf;

Result<void> SqlStore::addInvite(const InviteRow& invite) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<void> {
        if (auto done = t.run(sql::kInsertInvite, invite.code, invite.household, invite.expiresAt); !done)
            return failed(done);
        return {};
    });
}

Result<std::optional<std::string>> SqlStore::inviteOwner(std::string_view code, Millis now) {
    return within(database(), Access::read, [&](Transaction& t) -> Result<std::optional<std::string>> {
        auto invite = t.read(sql::kSelectInvite, code);
        if (!invite) return failed(invite);
        if (invite->empty() || invite->integer(0, 1) <= now) return std::nullopt;
        return invite->text(0, 0);
    });
}

Result<AcceptedInvite> SqlStore::acceptInvite(std::string_view code, std::string_view household, Millis now) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<AcceptedInvite> {
        auto invite = t.read(sql::kLockInvite, code);
        if (!invite) return failed(invite);
        if (invite->empty() || invite->integer(0, 1) <= now) return AcceptedInvite{InviteAnswer::unknown, {}};
        std::string inviter = invite->text(0, 0);
        if (inviter == household) return AcceptedInvite{InviteAnswer::own, {}};
        int acceptedSides = 0;
        for (const auto& [owner, other] :
             {std::pair{std::string_view(inviter), household}, {household, std::string_view(inviter)}}) {
            auto side = t.read(sql::kSelectSide, owner, other);
            if (!side) return failed(side);
            if (side->empty()) continue;
            const FriendStatus status = statusOf(side->text(0, 0));
            if (status == FriendStatus::blocked)
                return AcceptedInvite{owner == household ? InviteAnswer::youBlocked : InviteAnswer::refused, {}};
            if (status == FriendStatus::accepted) ++acceptedSides;
        }
        if (auto deleted = t.run(sql::kDeleteInvite, code); !deleted) return failed(deleted);
        // Friends already: the invitation is used up and the friendship stays as it is.
        if (acceptedSides == 2) return AcceptedInvite{InviteAnswer::accepted, std::move(inviter)};
        const std::string_view pending = statusId(FriendStatus::pending);
        if (auto mine = t.run(sql::kUpsertSide, inviter, household, pending, true, now); !mine)
            return failed(mine);
        if (auto theirs = t.run(sql::kUpsertSide, household, inviter, pending, false, now); !theirs)
            return failed(theirs);
        if (auto bumped = t.run(sql::kBumpPair, inviter, household); !bumped) return failed(bumped);
        return AcceptedInvite{InviteAnswer::accepted, std::move(inviter)};
    });
}

Result<bool> SqlStore::confirmFriend(std::string_view household, std::string_view friendId) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<bool> {
        auto side = t.read(sql::kLockSide, household, friendId);
        if (!side) return failed(side);
        if (side->empty()) return false;
        const FriendStatus status = statusOf(side->text(0, 0));
        if (status == FriendStatus::accepted) return true;
        if (status != FriendStatus::pending || !side->boolean(0, 1)) return false;
        if (auto confirmed = t.run(sql::kConfirmPair, household, friendId); !confirmed)
            return failed(confirmed);
        if (auto bumped = t.run(sql::kBumpPair, household, friendId); !bumped) return failed(bumped);
        return true;
    });
}

Result<bool> SqlStore::removeFriend(std::string_view household, std::string_view friendId) {
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<bool> {
        auto mine = t.run(sql::kDeleteSide, household, friendId);
        if (!mine) return failed(mine);
        if (*mine == 0) return false;
        if (auto theirs = t.run(sql::kDeleteSide, friendId, household); !theirs) return failed(theirs);
        if (auto bumped = t.run(sql::kBumpPair, household, friendId); !bumped) return failed(bumped);
        return true;
    });
}

Result<bool> SqlStore::blockFriend(std::string_view household, std::string_view friendId, Millis now) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<bool> {
        auto side = t.read(sql::kLockSide, household, friendId);
        if (!side) return failed(side);
        if (side->empty()) return false;
        // The blocked household no longer sees the friendship; the blocker keeps it as blocked.
        if (auto blocked =
                t.run(sql::kUpsertSide, household, friendId, statusId(FriendStatus::blocked), false, 0);
            !blocked) {
            return failed(blocked);
        }
        if (auto theirs = t.run(sql::kDeleteSide, friendId, household); !theirs) return failed(theirs);
        // Pets out either way go home: neither household may host the other's any longer.
        if (auto ended = t.run(sql::kEndVisitsBetween, now, household, friendId); !ended) return failed(ended);
        if (auto bumped = t.run(sql::kBumpPair, household, friendId); !bumped) return failed(bumped);
        return true;
    });
}

Result<std::vector<FriendView>> SqlStore::friends(std::string_view household) {
    return within(database(), Access::read, [&](Transaction& t) -> Result<std::vector<FriendView>> {
        auto rows = t.read(sql::kSelectFriends, household);
        if (!rows) return failed(rows);
        std::vector<FriendView> friends;
        for (int row = 0; row < rows->size(); ++row) {
            friends.push_back({.friendship = {.friendId = rows->text(row, 0),
                                              .status = statusOf(rows->text(row, 1)),
                                              .needsMyConfirmation = rows->boolean(row, 2)},
                               .displayName = rows->text(row, 3),
                               .summary = rows->text(row, 4),
                               .publicKey = rows->text(row, 5)});
        }
        return friends;
    });
}

Result<std::optional<FriendshipRow>> SqlStore::friendship(std::string_view owner, std::string_view friendId) {
    return within(database(), Access::read, [&](Transaction& t) -> Result<std::optional<FriendshipRow>> {
        auto side = t.read(sql::kSelectSide, owner, friendId);
        if (!side) return failed(side);
        if (side->empty()) return std::nullopt;
        return FriendshipRow{std::string(friendId), statusOf(side->text(0, 0)), side->boolean(0, 1)};
    });
}

Result<void> SqlStore::addReport(const ReportRow& report) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<void> {
        if (auto done = t.run(sql::kInsertReport, report.from, report.about, report.context, report.reason,
                              report.at);
            !done) {
            return failed(done);
        }
        return {};
    });
}

} // namespace kobble::service::store
