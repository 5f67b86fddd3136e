/*
 * Stores deliveries waiting for a household and the prekeys that posting them spends. A post is
 * one transaction: it locks the pair, looks for an earlier post of the same nonce, checks the
 * limits, seals a prekey, then writes the delivery and the send. Methods that change a mailbox
 * raise the household's version in the same transaction through kBumpOne. A failed statement
 * returns an error, which undoes the writes before it; a refusal is an ordinary value, returned
 * before there is a write to undo.
 */
#include "service/store/SqlStore.hpp"
#include "service/store/StoreRules.hpp"
#include "service/store/StoreSql.hpp"

namespace kobble::service::store {
namespace {

// Runs in the caller's transaction, so publishPrekeys counts the rows it has just inserted. It
// reads the first cell without testing for rows, so kCountPrekeys has to answer one row.
Result<std::int64_t> prekeysLeft(Transaction& t, std::string_view household, Millis now) {
    auto count = t.read(sql::kCountPrekeys, household, now);
    if (!count) return failed(count);
    return count->integer(0, 0);
}

// The first limit a delivery from `from` to `to` meets now.
Result<DeliveryAnswer> limitOf(Transaction& t, std::string_view from, std::string_view to,
                               const DeliveryLimits& limits, Millis now) {
    using detail::kDay;
    using detail::kMinute;
    auto waiting = t.read(sql::kCountWaiting, to, now);
    if (!waiting) return failed(waiting);
    // One row carries three counts, taken with bounds a minute and a day back. They go into
    // SendCounts by position, so the statement's columns and the struct's fields must stay in the
    // same order.
    auto counts = t.read(sql::kCountSends, from, now - kMinute, to, now - kDay);
    if (!counts) return failed(counts);
    const SendCounts sends{static_cast<int>(counts->integer(0, 0)), static_cast<int>(counts->integer(0, 1)),
                           static_cast<int>(counts->integer(0, 2))};
    return detail::limitMet(waiting->integer(0, 0), sends, limits);
}

} // namespace

Result<bool> SqlStore::setAcceptsDeliveries(std::string_view household, bool accepts) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<bool> {
        auto set = t.run(sql::kSetAccepts, accepts, household);
        if (!set) return failed(set);
        // No row changed means no such household was found: the answer is false and no version is
        // raised.
        if (*set == 0) return false;
        if (auto bumped = t.run(sql::kBumpOne, household); !bumped) return failed(bumped);
        return true;
    });
}

Result<PostedDelivery> SqlStore::addDelivery(const DeliveryRow& d, std::string_view prekey,
                                             const DeliveryLimits& limits, Millis now) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<PostedDelivery> {
        // Every statement after the locks reads what the posts before this one committed.
        if (auto locked = t.read(sql::kLockPostingPair, d.from, d.to); !locked) return failed(locked);
        // This comes before the limits so that a sender repeating a post gets the first one's id
        // back, even if that post brought it to a limit, and spends no second prekey.
        auto earlier = t.read(sql::kSelectDeliveryBySender, d.from, d.nonce);
        if (!earlier) return failed(earlier);
        if (!earlier->empty()) return PostedDelivery{DeliveryAnswer::kept, earlier->text(0, 0)};
        auto met = limitOf(t, d.from, d.to, limits, now);
        if (!met) return std::unexpected(met.error());
        // Here `kept` only means that no limit was met; nothing is stored yet.
        if (*met != DeliveryAnswer::kept) return PostedDelivery{*met, {}};
        // Sealing records the nonce and the delivery's id with the prekey, which is where
        // postedDelivery finds them once the delivery is gone. If no row changes, this sender
        // cannot spend that prekey, and the post ends with nothing written.
        auto sealed = t.run(sql::kSealPrekey, d.nonce, d.id, d.to, prekey, d.from);
        if (!sealed) return failed(sealed);
        if (*sealed == 0) return PostedDelivery{DeliveryAnswer::prekeySpent, {}};
        // A failure from here on is returned as an error, so the prekey sealed above is released
        // with the rollback.
        if (auto kept = t.run(sql::kInsertDelivery, d.id, d.from, d.to, d.nonce, d.envelope, d.expires);
            !kept)
            return failed(kept);
        // This record is what limitOf counts for later posts, so it must commit together with the
        // delivery.
        if (auto counted = t.run(sql::kInsertSend, d.from, d.to, now); !counted) return failed(counted);
        if (auto bumped = t.run(sql::kBumpOne, d.to); !bumped) return failed(bumped);
        return PostedDelivery{DeliveryAnswer::kept, d.id};
    });
}

// Only a forecast: it takes no lock and looks at neither nonce nor prekey, so addDelivery checks
// the limits again for itself.
Result<DeliveryAnswer> SqlStore::deliveryAllowance(std::string_view from, std::string_view to,
                                                   const DeliveryLimits& limits, Millis now) {
    return within(database(), Access::read,
                  [&](Transaction& t) -> Result<DeliveryAnswer> { return limitOf(t, from, to, limits, now); });
}

Result<std::optional<std::string>> SqlStore::postedDelivery(std::string_view sender, std::string_view nonce) {
    return within(database(), Access::read, [&](Transaction& t) -> Result<std::optional<std::string>> {
        auto earlier = t.read(sql::kSelectDeliveryBySender, sender, nonce);
        if (!earlier) return failed(earlier);
        // The delivery is looked up before the sealed prekey. Both are written in one transaction,
        // so a delivery acknowledged or posted between the two reads is still found by the second.
        if (!earlier->empty()) return earlier->text(0, 0);
        // Taken by its recipient since: the prekey it spent remembers it.
        auto sealed = t.read(sql::kSelectSealedDelivery, sender, nonce);
        if (!sealed) return failed(sealed);
        if (sealed->empty()) return std::nullopt;
        return sealed->text(0, 0);
    });
}

Result<std::vector<DeliveryRow>> SqlStore::waitingDeliveries(std::string_view recipient, Millis now) {
    return within(database(), Access::read, [&](Transaction& t) -> Result<std::vector<DeliveryRow>> {
        auto rows = t.read(sql::kSelectWaiting, recipient, now);
        if (!rows) return failed(rows);
        std::vector<DeliveryRow> waiting;
        for (int row = 0; row < rows->size(); ++row) {
            // The cells are taken by position, so kSelectWaiting must keep its columns in this
            // order.
            waiting.push_back({.id = rows->text(row, 0),
                               .from = rows->text(row, 1),
                               .to = rows->text(row, 2),
                               .nonce = rows->text(row, 3),
                               .envelope = rows->text(row, 4),
                               .expires = rows->integer(row, 5)});
        }
        return waiting;
    });
}

Result<bool> SqlStore::ackDelivery(std::string_view recipient, std::string_view id) {
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<bool> {
        auto deleted = t.run(sql::kDeleteDelivery, recipient, id);
        if (!deleted) return failed(deleted);
        // A repeated acknowledgement finds nothing to delete, answers false and leaves the version
        // as it is.
        if (*deleted == 0) return false;
        if (auto bumped = t.run(sql::kBumpOne, recipient); !bumped) return failed(bumped);
        return true;
    });
}

Result<std::int64_t> SqlStore::publishPrekeys(std::string_view household,
                                              const std::vector<PrekeyRow>& prekeys, Millis now) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<std::int64_t> {
        // The batch is kept whole or not at all: one failed insert drops the ones before it. An
        // empty batch writes nothing and just answers the count.
        for (const PrekeyRow& p : prekeys) {
            if (auto kept = t.run(sql::kInsertPrekey, household, p.id, p.body, p.until); !kept)
                return failed(kept);
        }
        return prekeysLeft(t, household, now);
    });
}

Result<std::int64_t> SqlStore::prekeysKept(std::string_view household, Millis now) {
    return within(database(), Access::read, [&](Transaction& t) { return prekeysLeft(t, household, now); });
}

Result<std::optional<PrekeyRow>> SqlStore::claimPrekey(std::string_view owner, std::string_view claimer,
                                                       Millis now) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<std::optional<PrekeyRow>> {
        // Goes through read because the claimed prekey comes back as a row, but it changes the
        // store, so it needs write access. Under Access::read it would run outside a transaction.
        auto claimed = t.read(sql::kClaimPrekey, owner, claimer, now);
        if (!claimed) return failed(claimed);
        // Having no prekey to give is an ordinary answer, apart from a failure.
        if (claimed->empty()) return std::nullopt;
        return PrekeyRow{claimed->text(0, 0), claimed->text(0, 1), claimed->text(0, 2),
                         claimed->integer(0, 3)};
    });
}

Result<bool> SqlStore::prekeyClaimed(std::string_view owner, std::string_view id, std::string_view claimer) {
    return within(database(), Access::read, [&](Transaction& t) -> Result<bool> {
        auto claimed = t.read(sql::kSelectClaimed, owner, id, claimer);
        if (!claimed) return failed(claimed);
        return !claimed->empty();
    });
}

} // namespace kobble::service::store
