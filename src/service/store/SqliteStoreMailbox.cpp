/*
 * Takes sealed deliveries from sender to recipient and hands out the prekeys they are sealed to. A
 * prekey is published by its owner, claimed by a sender, then spent by `addDelivery`, which stores
 * the delivery, the send and the new version in one transaction. The delivery waits until
 * `ackDelivery` removes it, while the spent prekey still ties the sender's nonce to the delivery's
 * id. That lets `postedDelivery` answer a sender even after the recipient has taken the delivery.
 */
#include "service/store/SqliteRun.hpp"
#include "service/store/SqliteStore.hpp"
#include "service/store/SqliteSql.hpp"

namespace kobble::service::store {

using namespace detail;

// No row changed means the household is not there: the answer is false and no version is raised.
Result<bool> SqliteStore::setAcceptsDeliveries(std::string_view household, bool accepts) {
    return written(*db_, [&] {
        if (run(prepared(sqlitesql::kSetAccepts), accepts, household) == 0) return false;
        run(prepared(sqlitesql::kBumpOne), household);
        return true;
    });
}

Result<PostedDelivery> SqliteStore::addDelivery(const DeliveryRow& d, std::string_view prekey,
                                                const DeliveryLimits& limits, Millis now) {
    // The write lock is taken first: another process's post waits behind it, counts included.
    return written(*db_, [&]() -> PostedDelivery {
        // The repeat is looked for before the limits, because the first post already counts
        // against them. If a sender's last allowed post is kept but its answer is lost, posting
        // the same nonce again gives the first id and not a limit.
        auto earlier = prepared(sqlitesql::kSelectDeliveryBySender);
        bindAll(*earlier, 1, d.from, d.nonce);
        if (earlier->executeStep()) return {DeliveryAnswer::kept, earlier->getColumn(0).getString()};
        auto waiting = prepared(sqlitesql::kCountWaiting);
        bindAll(*waiting, 1, d.to, now);
        waiting->executeStep();
        auto count = prepared(sqlitesql::kCountSends);
        // One statement gives three counts, bound to two windows: the sender's sends since a
        // minute ago, and those since a day ago, to this recipient and to all. They fill
        // `SendCounts` by position.
        bindAll(*count, 1, d.from, now - kMinute, d.to, now - kDay);
        count->executeStep();
        const SendCounts sends{count->getColumn(0).getInt(), count->getColumn(1).getInt(),
                               count->getColumn(2).getInt()};
        // Here `kept` only means that no limit was met; nothing has been stored yet.
        if (const auto met = limitMet(waiting->getColumn(0).getInt64(), sends, limits);
            met != DeliveryAnswer::kept) {
            return {met, {}};
        }
        // This is the first write, and it is also the test of the prekey: no row changed means
        // this sender has no such prekey left to seal to. It has to run before the inserts so that
        // a refusal leaves nothing behind. The nonce and id stored with the prekey are what
        // `postedDelivery` finds later.
        if (run(prepared(sqlitesql::kSealPrekey), d.nonce, d.id, d.to, prekey, d.from) == 0)
            return {DeliveryAnswer::prekeySpent, {}};
        run(prepared(sqlitesql::kInsertDelivery), d.id, d.from, d.to, d.nonce, d.envelope, d.expires);
        // The send is a record of its own, so taking the delivery out of the mailbox does not give
        // the sender a turn back.
        run(prepared(sqlitesql::kInsertSend), d.from, d.to, now);
        run(prepared(sqlitesql::kBumpOne), d.to);
        return {DeliveryAnswer::kept, d.id};
    });
}

Result<std::optional<std::string>> SqliteStore::postedDelivery(std::string_view sender,
                                                               std::string_view nonce) {
    return guarded([&]() -> std::optional<std::string> {
        auto earlier = prepared(sqlitesql::kSelectDeliveryBySender);
        bindAll(*earlier, 1, sender, nonce);
        if (earlier->executeStep()) return earlier->getColumn(0).getString();
        // Taken by its recipient since: the prekey it spent remembers it.
        auto sealed = prepared(sqlitesql::kSelectSealedDelivery);
        bindAll(*sealed, 1, sender, nonce);
        if (!sealed->executeStep()) return std::nullopt;
        return sealed->getColumn(0).getString();
    });
}

// Reading removes nothing: a delivery is listed again on the next call until it is acknowledged or
// expires, so a client that fails halfway can fetch it once more.
Result<std::vector<DeliveryRow>> SqliteStore::waitingDeliveries(std::string_view recipient, Millis now) {
    return guarded([&] {
        std::vector<DeliveryRow> waiting;
        auto select = prepared(sqlitesql::kSelectWaiting);
        bindAll(*select, 1, recipient, now);
        while (select->executeStep()) {
            waiting.push_back({.id = select->getColumn(0).getString(),
                               .from = select->getColumn(1).getString(),
                               .to = select->getColumn(2).getString(),
                               .nonce = select->getColumn(3).getString(),
                               .envelope = select->getColumn(4).getString(),
                               .expires = select->getColumn(5).getInt64()});
        }
        return waiting;
    });
}

// The recipient is bound beside the id, so the id alone is not enough to remove a delivery. A
// second acknowledgement finds no row, answers false and raises no version.
Result<bool> SqliteStore::ackDelivery(std::string_view recipient, std::string_view id) {
    return written(*db_, [&] {
        if (run(prepared(sqlitesql::kDeleteDelivery), recipient, id) == 0) return false;
        run(prepared(sqlitesql::kBumpOne), recipient);
        return true;
    });
}

Result<std::int64_t> SqliteStore::publishPrekeys(std::string_view household,
                                                 const std::vector<PrekeyRow>& prekeys, Millis now) {
    return written(*db_, [&] {
        for (const PrekeyRow& p : prekeys)
            run(prepared(sqlitesql::kInsertPrekey), household, p.id, p.body, p.until);
        // Counted after the inserts and in the same transaction, so the new prekeys are included.
        // The answer can differ from the size of the list given, and an empty list simply returns
        // the present count.
        auto count = prepared(sqlitesql::kCountPrekeys);
        bindAll(*count, 1, household, now);
        count->executeStep();
        return count->getColumn(0).getInt64();
    });
}

Result<std::int64_t> SqliteStore::prekeysKept(std::string_view household, Millis now) {
    return guarded([&] {
        auto count = prepared(sqlitesql::kCountPrekeys);
        bindAll(*count, 1, household, now);
        count->executeStep();
        return count->getColumn(0).getInt64();
    });
}

// One statement both marks the prekey as claimed and returns it, which is why this runs inside
// `written` although it reads like a select. There is no separate read between which another
// claimer could be handed the same one.
Result<std::optional<PrekeyRow>> SqliteStore::claimPrekey(std::string_view owner, std::string_view claimer,
                                                          Millis now) {
    return written(*db_, [&]() -> std::optional<PrekeyRow> {
        auto claim = prepared(sqlitesql::kClaimPrekey);
        bindAll(*claim, 1, owner, claimer, now);
        if (!claim->executeStep()) return std::nullopt;
        // Filled by position: the columns the statement returns must stay in the order of the
        // fields of `PrekeyRow`.
        PrekeyRow row{claim->getColumn(0).getString(), claim->getColumn(1).getString(),
                      claim->getColumn(2).getString(), claim->getColumn(3).getInt64()};
        return row;
    });
}

// Whether a row exists is the whole answer. It holds only for the moment of the call, and
// `addDelivery` decides again for itself when it spends the prekey.
Result<bool> SqliteStore::prekeyClaimed(std::string_view owner, std::string_view id,
                                        std::string_view claimer) {
    return guarded([&] {
        auto select = prepared(sqlitesql::kSelectClaimed);
        bindAll(*select, 1, owner, id, claimer);
        return select->executeStep();
    });
}

} // namespace kobble::service::store
