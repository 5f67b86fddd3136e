/*
 * Keeps the visits between two households and the labels they leave. Reads turn rows into VisitRow
 * through visitOf. Extending, treating and ending share changeVisit, which locks the visit, asks
 * whether the change is allowed, makes it and raises both versions in one transaction. The check
 * and the change therefore see the same visit.
 */
#include "service/store/SqlStore.hpp"
#include "service/store/StoreSql.hpp"

namespace kobble::service::store {
namespace {

// Cells are taken by position, so each statement given to selectVisits or selectVisit, kLockVisit
// included, must answer these twelve columns in this order.
VisitRow visitOf(const Rows& rows, int row) {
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

template <class... Values>
Result<std::vector<VisitRow>> selectVisits(Transaction& t, const Statement& statement,
                                           const Values&... values) {
    auto rows = t.read(statement, values...);
    if (!rows) return failed(rows);
    std::vector<VisitRow> visits;
    for (int row = 0; row < rows->size(); ++row)
        visits.push_back(visitOf(*rows, row));
    return visits;
}

// Finding no visit is an empty optional, not an error; changeVisit passes that on to its
// `allowed`.
Result<std::optional<VisitRow>> selectVisit(Transaction& t, const Statement& statement, std::string_view id) {
    auto visits = selectVisits(t, statement, id);
    if (!visits) return failed(visits);
    if (visits->empty()) return std::nullopt;
    return std::move(visits->front());
}

// Runs `change` on the visit, held until the transaction ends, when `allowed` says so; raises both
// households' versions.
template <class Allowed, class Change>
Result<VisitChange> changeVisit(Database& database, std::string_view id, Allowed&& allowed, Change&& change) {
    return within(database, Access::grow, [&](Transaction& t) -> Result<VisitChange> {
        auto visit = selectVisit(t, sql::kLockVisit, id);
        if (!visit) return failed(visit);
        // `allowed` also gets the empty optional of an unknown id. It must not answer `done` for
        // one, because the lines below dereference the visit.
        const VisitChange answer = allowed(*visit);
        // A refusal is a value rather than an error: the transaction ends normally with nothing
        // changed.
        if (answer != VisitChange::done) return answer;
        if (auto changed = change(t); !changed) return failed(changed);
        if (auto bumped = t.run(sql::kBumpPair, (*visit)->from, (*visit)->to); !bumped) return failed(bumped);
        return VisitChange::done;
    });
}

// Whether the visit is one `household` has a part in, as host or as the pet's home.
bool takesPart(const std::optional<VisitRow>& visit, std::string_view household) {
    // False for a missing visit, so a caller that gets past this test may dereference it.
    return visit && (visit->to == household || visit->from == household);
}

} // namespace

Result<void> SqlStore::addVisit(const VisitRow& v) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<void> {
        // The households' names in `v` are not written; only their ids are. The reads fill
        // fromName and toName from their own columns.
        if (auto added = t.run(sql::kInsertVisit, v.id, v.from, v.to, v.pet, v.start, v.end, v.extended,
                               v.treats, v.ended, v.labels);
            !added) {
            return failed(added);
        }
        if (auto bumped = t.run(sql::kBumpPair, v.from, v.to); !bumped) return failed(bumped);
        return {};
    });
}

Result<std::vector<VisitRow>> SqlStore::visits(std::string_view household, bool incoming, Millis since) {
    return within(database(), Access::read, [&](Transaction& t) {
        return selectVisits(t, incoming ? sql::kSelectIncoming : sql::kSelectOutgoing, household, since);
    });
}

Result<std::vector<VisitRow>> SqlStore::openVisits(std::string_view household) {
    return within(database(), Access::read,
                  [&](Transaction& t) { return selectVisits(t, sql::kSelectOpenVisits, household); });
}

Result<std::optional<VisitRow>> SqlStore::visit(std::string_view id) {
    return within(database(), Access::read,
                  [&](Transaction& t) { return selectVisit(t, sql::kSelectVisit, id); });
}

// The pairs keep the statement's row order. A household without labels gets an empty list.
Result<std::vector<std::pair<std::string, std::string>>> SqlStore::visitLabels(std::string_view household) {
    using Labels = std::vector<std::pair<std::string, std::string>>;
    return within(database(), Access::read, [&](Transaction& t) -> Result<Labels> {
        auto rows = t.read(sql::kSelectVisitLabels, household);
        if (!rows) return failed(rows);
        Labels labels;
        for (int row = 0; row < rows->size(); ++row)
            labels.emplace_back(rows->text(row, 0), rows->text(row, 1));
        return labels;
    });
}

Result<VisitChange> SqlStore::extendVisit(std::string_view id, std::string_view host, Millis by, Millis now) {
    return changeVisit(
        database(), id,
        [&](const std::optional<VisitRow>& visit) {
            // A household with no part in the visit gets the same answer as for an id that does
            // not exist, so it does not learn that the visit is there.
            if (!takesPart(visit, host)) return VisitChange::unknown;
            // The pet's home takes part but may not extend. The end itself is already too late: a
            // visit ending at 1000 can be extended at 999 and is refused at 1000.
            if (visit->to != host || visit->extended || visit->ended || visit->end <= now)
                return VisitChange::refused;
            return VisitChange::done;
        },
        [&](Transaction& t) { return t.run(sql::kExtendVisit, by, id); });
}

Result<VisitChange> SqlStore::treatVisit(std::string_view id, std::string_view host, Millis now) {
    return changeVisit(
        database(), id,
        [&](const std::optional<VisitRow>& visit) {
            if (!takesPart(visit, host)) return VisitChange::unknown;
            // The same test as in extendVisit without the `extended` flag: a visit that was
            // extended can still be treated.
            if (visit->to != host || visit->ended || visit->end <= now) return VisitChange::refused;
            return VisitChange::done;
        },
        [&](Transaction& t) { return t.run(sql::kTreatVisit, id); });
}

Result<VisitChange> SqlStore::endVisit(std::string_view id, std::string_view household,
                                       std::string_view labels, Millis now) {
    return changeVisit(
        database(), id,
        [&](const std::optional<VisitRow>& visit) {
            if (!takesPart(visit, household)) return VisitChange::unknown;
            // Either household may end a visit, and one past its end time but not yet marked ended
            // is still accepted. A second ending is refused, so it cannot replace the labels of
            // the first.
            if (visit->ended) return VisitChange::refused;
            return VisitChange::done;
        },
        [&](Transaction& t) -> Result<std::int64_t> {
            // The order matters: kLeaveLabels gets only the id and, in its SQLite form, copies the
            // labels and end time from the visit's row, so they must be written there first. A
            // visit whose labels are `[]` leaves none.
            if (auto ended = t.run(sql::kEndVisit, now, labels, id); !ended) return ended;
            return t.run(sql::kLeaveLabels, id);
        });
}

} // namespace kobble::service::store
