/*
 * Moves sealed deliveries between households and manages the prekeys they spend. A recipient
 * publishes prekeys, a sender claims one and posts a delivery against it, and the recipient reads
 * what waits and acknowledges it, which deletes the row. The spent prekey keeps the sender's nonce
 * and the delivery's id, so a repeated post can still be recognised after that deletion. Posting,
 * acknowledging and switching deliveries on or off raise the version of the household concerned;
 * publishing and claiming prekeys do not.
 */
#include "service/store/StoreRules.hpp"
#include "service/store/postgres/PostgresSql.hpp"
#include "service/store/postgres/PostgresStore.hpp"

namespace kobble::service::store {

using namespace detail;
using pg::failure;
using pg::PgConnection;
using pg::PgOutcome;

namespace {

// Runs on the caller's connection, so publishPrekeys gets a count that takes in the rows it has
// just inserted and not yet committed.
PgOutcome<std::int64_t> prekeysLeft(PgConnection& c, std::string_view household, Millis now) {
    auto count = c.exec(pgsql::kCountPrekeys, household, now);
    if (!count) return failure(count);
    return count->integer(0, 0);
}

} // namespace

Result<bool> PostgresStore::setAcceptsDeliveries(std::string_view household, bool accepts) {
    return growing([&](PgConnection& c) -> PgOutcome<bool> {
        auto set = c.exec(pgsql::kSetAccepts, accepts, household);
        if (!set) return failure(set);
        // No row changed means there is nothing to announce, so the version stays as it was.
        if (set->affected() == 0) return false;
        if (auto bumped = c.exec(pgsql::kBumpOne, household); !bumped) return failure(bumped);
        return true;
    });
}

Result<PostedDelivery> PostgresStore::addDelivery(const DeliveryRow& d, std::string_view prekey,
                                                  const DeliveryLimits& limits, Millis now) {
    return growing([&](PgConnection& c) -> PgOutcome<PostedDelivery> {
        // Every statement after the locks reads what the posts before this one committed.
        if (auto locked = c.exec(pgsql::kLockPostingPair, d.from, d.to); !locked) return failure(locked);
        // A repeat is looked for before the limits are counted. A sender that posts again with the
        // same nonce gets the first delivery's id, even if it has reached a limit since, and the
        // repeat neither spends a prekey nor counts as another send.
        auto earlier = c.exec(pgsql::kSelectDeliveryBySender, d.from, d.nonce);
        if (!earlier) return failure(earlier);
        if (earlier->rows() == 1) return PostedDelivery{DeliveryAnswer::kept, earlier->text(0, 0)};
        auto waiting = c.exec(pgsql::kCountWaiting, d.to, now);
        if (!waiting) return failure(waiting);
        // One statement gives three counts, and their column order must match the fields of
        // SendCounts.
        auto counts = c.exec(pgsql::kCountSends, d.from, now - kMinute, d.to, now - kDay);
        if (!counts) return failure(counts);
        const SendCounts sends{static_cast<int>(counts->integer(0, 0)),
                               static_cast<int>(counts->integer(0, 1)),
                               static_cast<int>(counts->integer(0, 2))};
        // Here the answer kept means that no limit was met; any other value goes back to the
        // sender as it is. Nothing has been written by this point, so a refused post costs no
        // prekey.
        if (const auto met = limitMet(waiting->integer(0, 0), sends, limits); met != DeliveryAnswer::kept)
            return PostedDelivery{met, {}};
        // Spending the prekey is itself the check: the update touches a row or it does not, and
        // the delivery is inserted only if it did. A separate look beforehand would leave a gap in
        // which another post could spend the same prekey. The nonce and the id stored here are
        // what postedDelivery finds later.
        auto sealed = c.exec(pgsql::kSealPrekey, d.nonce, d.id, d.to, prekey, d.from);
        if (!sealed) return failure(sealed);
        if (sealed->affected() == 0) return PostedDelivery{DeliveryAnswer::prekeySpent, {}};
        auto kept = c.exec(pgsql::kInsertDelivery, d.id, d.from, d.to, d.nonce, d.envelope, d.expires);
        if (!kept) return failure(kept);
        // The send is recorded apart from the delivery, because the recipient may delete the
        // delivery while the send must still count towards the limits.
        if (auto counted = c.exec(pgsql::kInsertSend, d.from, d.to, now); !counted) return failure(counted);
        if (auto bumped = c.exec(pgsql::kBumpOne, d.to); !bumped) return failure(bumped);
        return PostedDelivery{DeliveryAnswer::kept, d.id};
    });
}

Result<std::optional<std::string>> PostgresStore::postedDelivery(std::string_view sender,
                                                                 std::string_view nonce) {
    return reading([&](PgConnection& c) -> PgOutcome<std::optional<std::string>> {
        auto earlier = c.exec(pgsql::kSelectDeliveryBySender, sender, nonce);
        if (!earlier) return failure(earlier);
        // While the delivery still waits, its own row answers and the prekey need not be read.
        if (earlier->rows() == 1) return earlier->text(0, 0);
        // Taken by its recipient since: the prekey it spent remembers it.
        auto sealed = c.exec(pgsql::kSelectSealedDelivery, sender, nonce);
        if (!sealed) return failure(sealed);
        if (sealed->rows() == 0) return std::nullopt;
        return sealed->text(0, 0);
    });
}

Result<std::vector<DeliveryRow>> PostgresStore::waitingDeliveries(std::string_view recipient, Millis now) {
    return reading([&](PgConnection& c) -> PgOutcome<std::vector<DeliveryRow>> {
        // Reading takes nothing out of the mailbox; a delivery stays until ackDelivery deletes it,
        // so a recipient that fails midway can ask again.
        auto rows = c.exec(pgsql::kSelectWaiting, recipient, now);
        if (!rows) return failure(rows);
        std::vector<DeliveryRow> waiting;
        for (int row = 0; row < rows->rows(); ++row) {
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

Result<bool> PostgresStore::ackDelivery(std::string_view recipient, std::string_view id) {
    return uncapped([&](PgConnection& c) -> PgOutcome<bool> {
        auto deleted = c.exec(pgsql::kDeleteDelivery, recipient, id);
        if (!deleted) return failure(deleted);
        // A second acknowledgement finds no row, answers false and raises no version.
        if (deleted->affected() == 0) return false;
        if (auto bumped = c.exec(pgsql::kBumpOne, recipient); !bumped) return failure(bumped);
        return true;
    });
}

Result<std::int64_t> PostgresStore::publishPrekeys(std::string_view household,
                                                   const std::vector<PrekeyRow>& prekeys, Millis now) {
    return growing([&](PgConnection& c) -> PgOutcome<std::int64_t> {
        // The prekeys go in together: a failure on one returns the error for the whole batch. An
        // empty list writes nothing and just gets the count.
        for (const PrekeyRow& p : prekeys) {
            if (auto kept = c.exec(pgsql::kInsertPrekey, household, p.id, p.body, p.until); !kept)
                return failure(kept);
        }
        return prekeysLeft(c, household, now);
    });
}

Result<std::int64_t> PostgresStore::prekeysKept(std::string_view household, Millis now) {
    return reading([&](PgConnection& c) { return prekeysLeft(c, household, now); });
}

Result<std::optional<PrekeyRow>> PostgresStore::claimPrekey(std::string_view owner, std::string_view claimer,
                                                            Millis now) {
    return growing([&](PgConnection& c) -> PgOutcome<std::optional<PrekeyRow>> {
        // Finding a free prekey and marking it for the claimer is one statement, so there is no
        // separate read whose result another claimer could act on too. With none to give, the
        // caller gets an empty value, not an error.
        auto claimed = c.exec(pgsql::kClaimPrekey, owner, claimer, now);
        if (!claimed) return failure(claimed);
        if (claimed->rows() == 0) return std::nullopt;
        // PrekeyRow is filled by position, so its fields and the columns of kClaimPrekey have to
        // keep the same order.
        return PrekeyRow{claimed->text(0, 0), claimed->text(0, 1), claimed->text(0, 2),
                         claimed->integer(0, 3)};
    });
}

Result<bool> PostgresStore::prekeyClaimed(std::string_view owner, std::string_view id,
                                          std::string_view claimer) {
    return reading([&](PgConnection& c) -> PgOutcome<bool> {
        auto claimed = c.exec(pgsql::kSelectClaimed, owner, id, claimer);
        if (!claimed) return failure(claimed);
        return claimed->rows() == 1;
    });
}

} // namespace kobble::service::store
