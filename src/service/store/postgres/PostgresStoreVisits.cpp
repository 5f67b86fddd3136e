/*
 * Stores visits between two households and guards the changes made to them. Reads share one
 * mapping from columns to VisitRow, while extendVisit, treatVisit and endVisit all go through
 * changeVisit, which locks the visit, asks the caller's rule, applies the change and raises both
 * households' versions. A rule sees the row as it is under the lock, so what it allowed still
 * holds when the change runs. Refusals are ordinary answers; only a failed statement becomes an
 * error.
 */
#include "service/store/postgres/PostgresSql.hpp"
#include "service/store/postgres/PostgresStore.hpp"

namespace kobble::service::store {
namespace {

using pg::failure;
using pg::PgConnection;
using pg::PgOutcome;
using pg::PgResult;

// Every statement whose rows come here must select these twelve columns in this order, the one
// that locks a visit included. A column added in the middle of one of them would shift the values
// after it.
VisitRow visitOf(const PgResult& rows, int row) {
    return {.id = rows.text(row, 0),
            .from = rows.text(row, 1),
            .fromName = rows.text(row, 2),
            .to = rows.text(row, 3),
            .toName = rows.text(row, 4),
            .pet = rows.text(row, 5),
            .start = rows.integer(row, 6),
            .end = rows.integer(row, 7),
            .extended = rows.boolean(row, 8),
            .treats = rows.integer(row, 9),
            .ended = rows.boolean(row, 10),
            .labels = rows.text(row, 11)};
}

std::vector<VisitRow> visitsOf(const PgResult& rows) {
    std::vector<VisitRow> visits;
    for (int row = 0; row < rows.rows(); ++row)
        visits.push_back(visitOf(rows, row));
    return visits;
}

PgOutcome<std::vector<VisitRow>> selectVisits(PgConnection& c, const char* statement,
                                              std::string_view household,
                                              std::optional<Millis> since = std::nullopt) {
    // The number of arguments has to match the statement's parameters, or PostgreSQL rejects it.
    // The statements for incoming and outgoing visits take a household and a time, the one for
    // open visits a household alone.
    auto rows = since ? c.exec(statement, household, *since) : c.exec(statement, household);
    if (!rows) return failure(rows);
    return visitsOf(*rows);
}

// The visit, held until the transaction ends.
PgOutcome<std::optional<VisitRow>> lockVisit(PgConnection& c, std::string_view id) {
    auto rows = c.exec(pgsql::kLockVisit, id);
    if (!rows) return failure(rows);
    if (rows->rows() == 0) return std::nullopt;
    return visitOf(*rows, 0);
}

// Runs `change` on the visit, held, when `allowed` says so; raises both households' versions.
template <class Allowed, class Change>
PgOutcome<VisitChange> changeVisit(PgConnection& c, std::string_view id, Allowed&& allowed, Change&& change) {
    auto visit = lockVisit(c, id);
    if (!visit) return failure(visit);
    // The rule also gets the empty value when there is no such visit, and must then answer
    // something other than done, because the households are read from the visit further down.
    const VisitChange answer = allowed(*visit);
    if (answer != VisitChange::done) return answer;
    if (auto changed = change(); !changed) return failure(changed);
    // The households come from the row read before the change, which is enough as long as no
    // change moves a visit to other households.
    if (auto bumped = c.exec(pgsql::kBumpPair, (*visit)->from, (*visit)->to); !bumped) return failure(bumped);
    return VisitChange::done;
}

} // namespace

Result<void> PostgresStore::addVisit(const VisitRow& v) {
    return growing([&](PgConnection& c) -> PgOutcome<void> {
        // The two names in VisitRow are not written; they are filled only when a visit is read.
        if (auto added = c.exec(pgsql::kInsertVisit, v.id, v.from, v.to, v.pet, v.start, v.end, v.extended,
                                v.treats, v.ended, v.labels);
            !added) {
            return failure(added);
        }
        if (auto bumped = c.exec(pgsql::kBumpPair, v.from, v.to); !bumped) return failure(bumped);
        return {};
    });
}

Result<std::vector<VisitRow>> PostgresStore::visits(std::string_view household, bool incoming, Millis since) {
    return reading([&](PgConnection& c) {
        // Both statements must return the same columns, as one mapping serves either direction.
        return selectVisits(c, incoming ? pgsql::kSelectIncoming : pgsql::kSelectOutgoing, household, since);
    });
}

Result<std::vector<VisitRow>> PostgresStore::openVisits(std::string_view household) {
    return reading([&](PgConnection& c) { return selectVisits(c, pgsql::kSelectOpenVisits, household); });
}

Result<std::optional<VisitRow>> PostgresStore::visit(std::string_view id) {
    return reading([&](PgConnection& c) -> PgOutcome<std::optional<VisitRow>> {
        // A plain read without the lock; a decision that leads to a write belongs in changeVisit
        // instead.
        auto rows = c.exec(pgsql::kSelectVisit, id);
        if (!rows) return failure(rows);
        if (rows->rows() == 0) return std::nullopt;
        return visitOf(*rows, 0);
    });
}

Result<std::vector<std::pair<std::string, std::string>>>
PostgresStore::visitLabels(std::string_view household) {
    return reading([&](PgConnection& c) -> PgOutcome<std::vector<std::pair<std::string, std::string>>> {
        auto rows = c.exec(pgsql::kSelectVisitLabels, household);
        if (!rows) return failure(rows);
        std::vector<std::pair<std::string, std::string>> labels;
        for (int row = 0; row < rows->rows(); ++row)
            labels.emplace_back(rows->text(row, 0), rows->text(row, 1));
        return labels;
    });
}

Result<VisitChange> PostgresStore::extendVisit(std::string_view id, std::string_view host, Millis by,
                                               Millis now) {
    return growing([&](PgConnection& c) {
        return changeVisit(
            c, id,
            [&](const std::optional<VisitRow>& visit) {
                // A household with no part in the visit gets the same answer as for an id that
                // does not exist, so it cannot tell whether the visit is there. The visiting
                // household does know of it and is refused below.
                if (!visit || (visit->to != host && visit->from != host)) return VisitChange::unknown;
                // Only the host may extend, only once, and only while the visit runs. The end
                // itself is already too late: with end 8000, a call at 7999 can pass and one at
                // 8000 is refused.
                if (visit->to != host || visit->extended || visit->ended || visit->end <= now)
                    return VisitChange::refused;
                return VisitChange::done;
            },
            [&] { return c.exec(pgsql::kExtendVisit, by, id); });
    });
}

Result<VisitChange> PostgresStore::treatVisit(std::string_view id, std::string_view host, Millis now) {
    return growing([&](PgConnection& c) {
        return changeVisit(
            c, id,
            [&](const std::optional<VisitRow>& visit) {
                if (!visit || (visit->to != host && visit->from != host)) return VisitChange::unknown;
                // The same rule as for extending, except that an extended visit can still be given
                // treats.
                if (visit->to != host || visit->ended || visit->end <= now) return VisitChange::refused;
                return VisitChange::done;
            },
            [&] { return c.exec(pgsql::kTreatVisit, id); });
    });
}

Result<VisitChange> PostgresStore::endVisit(std::string_view id, std::string_view household,
                                            std::string_view labels, Millis now) {
    return growing([&](PgConnection& c) {
        return changeVisit(
            c, id,
            [&](const std::optional<VisitRow>& visit) {
                if (!visit || (visit->to != household && visit->from != household))
                    return VisitChange::unknown;
                // Either household may end a visit, and the planned end is not looked at, so one
                // whose time has run out can still be closed. Ending twice is refused, which keeps
                // the first call's labels from being replaced.
                if (visit->ended) return VisitChange::refused;
                return VisitChange::done;
            },
            [&] {
                // Two statements make up this change, in this order. If the first fails, its error
                // is returned and the second is not sent; changeVisit raises the versions only
                // when both have succeeded.
                auto ended = c.exec(pgsql::kEndVisit, now, labels, id);
                if (!ended) return ended;
                return c.exec(pgsql::kLeaveLabels, id);
            });
    });
}

} // namespace kobble::service::store
