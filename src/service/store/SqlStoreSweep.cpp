/*
 * Clears lapsed rows and ends overdue visits, a batch per statement, all in one transaction.
 * Ending a visit raises both households' versions. The answer tells the caller whether another
 * sweep may find more.
 */
#include "service/store/SqlStore.hpp"
#include "service/store/StoreRules.hpp"
#include "service/store/StoreSql.hpp"

#include <algorithm>

namespace kobble::service::store {

Result<bool> SqlStore::sweep(Millis now) {
    using detail::kSweepBatch;
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<bool> {
        auto sends = t.run(sql::kSweepSends, now - detail::kDay, kSweepBatch);
        if (!sends) return failed(sends);
        auto calls = t.run(sql::kSweepWebCalls, now - detail::kLapsedWebCallsSweptAfter, kSweepBatch);
        if (!calls) return failed(calls);
        std::int64_t cleared = std::max(*sends, *calls);
        for (const Statement& statement : sql::kSweeps) {
            auto done = t.run(statement, now, kSweepBatch);
            if (!done) return failed(done);
            cleared = std::max(cleared, *done);
        }
        auto ended = t.read(sql::kSweepVisits, now - detail::kLateVisitsEndAfter, kSweepBatch);
        if (!ended) return failed(ended);
        for (int row = 0; row < ended->size(); ++row) {
            if (auto bumped = t.run(sql::kBumpPair, ended->text(row, 0), ended->text(row, 1)); !bumped)
                return failed(bumped);
        }
        // The largest single count decides, not the sum: two statements that each clear half a
        // batch have both run out of rows, so the answer is false, while one that fills its batch
        // may have left some behind.
        return std::max<std::int64_t>(cleared, ended->size()) >= kSweepBatch;
    });
}

} // namespace kobble::service::store
