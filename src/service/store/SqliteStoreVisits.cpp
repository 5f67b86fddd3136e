/*
 * Stores pets' visits and moves them through their life: added, perhaps lengthened or given
 * treats, then ended. Each change to an existing visit loads the row with `selectVisit`, checks
 * who asks and what state the visit is in, and updates it within one transaction, so two requests
 * cannot both act on the same old state. Both households' versions rise with every change made
 * here. The reads share `visitOf`, which turns a row into a `VisitRow`.
 */
#include "service/store/SqliteRun.hpp"
#include "service/store/SqliteStore.hpp"
#include "service/store/SqliteSql.hpp"

namespace kobble::service::store {
namespace {

using namespace detail;

// Four statements pass through here: the single visit, the incoming, the outgoing and the open
// ones. All must select these twelve columns in this order, as they are read by number.
VisitRow visitOf(SQLite::Statement& row) {
    return {.id = row.getColumn(0).getString(),
            .from = row.getColumn(1).getString(),
            .fromName = row.getColumn(2).getString(),
            .to = row.getColumn(3).getString(),
            .toName = row.getColumn(4).getString(),
            .pet = row.getColumn(5).getString(),
            .start = row.getColumn(6).getInt64(),
            .end = row.getColumn(7).getInt64(),
            .extended = row.getColumn(8).getInt() != 0,
            .treats = row.getColumn(9).getInt64(),
            .ended = row.getColumn(10).getInt() != 0,
            .labels = row.getColumn(11).getString()};
}

// Expects a statement that is bound but not stepped yet; a row already stepped to would be left
// out.
std::vector<VisitRow> visitsOf(SQLite::Statement& select) {
    std::vector<VisitRow> visits;
    while (select.executeStep())
        visits.push_back(visitOf(select));
    return visits;
}

// Makes a statement of its own, which closes on return, so no read is still open on the visit when
// the caller updates it. The row comes back as a copy, and its `from` and `to` stay usable after
// the update.
std::optional<VisitRow> selectVisit(SQLite::Database& db, std::string_view id) {
    SQLite::Statement select(db, sqlitesql::kSelectVisit);
    bindAll(select, 1, id);
    if (!select.executeStep()) return std::nullopt;
    return visitOf(select);
}

} // namespace

Result<void> SqliteStore::addVisit(const VisitRow& v) {
    return written(*db_, [&] {
        // The two households' names are not stored with the visit, though `visitOf` reads them
        // back: `fromName` and `toName` of the row given here are ignored.
        run(prepared(sqlitesql::kInsertVisit), v.id, v.from, v.to, v.pet, v.start, v.end, v.extended, v.treats,
            v.ended, v.labels);
        run(prepared(sqlitesql::kBumpPair), v.from, v.to);
    });
}

Result<std::vector<VisitRow>> SqliteStore::visits(std::string_view household, bool incoming, Millis since) {
    return guarded([&] {
        // Both statements take the same two values, so the direction changes only which one is
        // picked.
        auto select = prepared(incoming ? sqlitesql::kSelectIncoming : sqlitesql::kSelectOutgoing);
        bindAll(*select, 1, household, since);
        return visitsOf(*select);
    });
}

// Takes no time, so a visit past its end is still listed until it is marked as ended.
Result<std::vector<VisitRow>> SqliteStore::openVisits(std::string_view household) {
    return guarded([&] {
        auto select = prepared(sqlitesql::kSelectOpenVisits);
        bindAll(*select, 1, household);
        return visitsOf(*select);
    });
}

Result<std::optional<VisitRow>> SqliteStore::visit(std::string_view id) {
    return guarded([&] { return selectVisit(*db_, id); });
}

Result<std::vector<std::pair<std::string, std::string>>>
SqliteStore::visitLabels(std::string_view household) {
    return guarded([&] {
        std::vector<std::pair<std::string, std::string>> labels;
        auto select = prepared(sqlitesql::kSelectVisitLabels);
        bindAll(*select, 1, household);
        while (select->executeStep())
            labels.emplace_back(select->getColumn(0).getString(), select->getColumn(1).getString());
        return labels;
    });
}

Result<VisitChange> SqliteStore::extendVisit(std::string_view id, std::string_view host, Millis by,
                                             Millis now) {
    return written(*db_, [&] {
        const auto visit = selectVisit(*db_, id);
        // A household that is neither host nor home gets the same answer as for an id that does
        // not exist, so it learns nothing about the visit.
        if (!visit || (visit->to != host && visit->from != host)) return VisitChange::unknown;
        // The pet's home is known to the visit but may not lengthen it, so it is refused. A visit
        // is over at its very end: with `end` 5000, a call at 4999 can pass and a call at 5000 is
        // refused.
        if (visit->to != host || visit->extended || visit->ended || visit->end <= now)
            return VisitChange::refused;
        run(prepared(sqlitesql::kExtendVisit), by, id);
        run(prepared(sqlitesql::kBumpPair), visit->from, visit->to);
        return VisitChange::done;
    });
}

// Keeps the rules of `extendVisit` except for the test of `extended`, so a visit that was
// lengthened can still get treats, and more than once.
Result<VisitChange> SqliteStore::treatVisit(std::string_view id, std::string_view host, Millis now) {
    return written(*db_, [&] {
        const auto visit = selectVisit(*db_, id);
        if (!visit || (visit->to != host && visit->from != host)) return VisitChange::unknown;
        if (visit->to != host || visit->ended || visit->end <= now) return VisitChange::refused;
        run(prepared(sqlitesql::kTreatVisit), id);
        run(prepared(sqlitesql::kBumpPair), visit->from, visit->to);
        return VisitChange::done;
    });
}

Result<VisitChange> SqliteStore::endVisit(std::string_view id, std::string_view household,
                                          std::string_view labels, Millis now) {
    return written(*db_, [&] {
        const auto visit = selectVisit(*db_, id);
        if (!visit || (visit->to != household && visit->from != household)) return VisitChange::unknown;
        // The planned end is not tested, so a late visit can still be closed: with `end` 5000 and
        // a call at 9000, it is ended and 9000 is the time bound. A second call is refused, which
        // keeps the first one's labels from being replaced.
        if (visit->ended) return VisitChange::refused;
        run(prepared(sqlitesql::kEndVisit), now, labels, id);
        // Given only the id, this step depends on the labels the line before has stored with the
        // visit, so the two cannot change places.
        run(prepared(sqlitesql::kLeaveLabels), id);
        run(prepared(sqlitesql::kBumpPair), visit->from, visit->to);
        return VisitChange::done;
    });
}

} // namespace kobble::service::store
