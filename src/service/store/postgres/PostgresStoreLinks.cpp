#include "service/store/StoreRules.hpp"
#include "service/store/postgres/PostgresSql.hpp"
#include "service/store/postgres/PostgresStore.hpp"

#include <algorithm>
#include <vector>

namespace kobble::service::store {

using detail::kSweepBatch;
using pg::failure;
using pg::PgConnection;
using pg::PgOutcome;

// Each key is locked before it is counted, in the keys' order, so that two holds at once never
// wait on each other in a circle. Not held to the cap: a full store still counts its links.
Result<bool> PostgresStore::holdLink(std::span<const LinkHold> holds, Millis now) {
    std::vector<const LinkHold*> ordered;
    for (const LinkHold& hold : holds)
        ordered.push_back(&hold);
    std::ranges::sort(ordered, {}, [](const LinkHold* hold) { return std::string_view(hold->key); });
    return uncapped([&](PgConnection& c) -> PgOutcome<bool> {
        if (auto renewed = c.exec(pgsql::kRenewLinkProcess, process_, now); !renewed) return failure(renewed);
        for (const LinkHold* hold : ordered) {
            if (auto locked = c.exec(pgsql::kLockLinkKey, hold->key); !locked) return failure(locked);
            auto held = c.exec(pgsql::kCountLinkHolds, hold->key, now - kLinkHoldsOutlive);
            if (!held) return failure(held);
            if (held->integer(0, 0) >= hold->most) return false;
        }
        for (const LinkHold* hold : ordered) {
            if (auto added = c.exec(pgsql::kAddLinkHold, process_, hold->key); !added) return failure(added);
        }
        return true;
    });
}

Result<void> PostgresStore::releaseLink(std::span<const std::string> keys) {
    return uncapped([&](PgConnection& c) -> PgOutcome<void> {
        for (const std::string& key : keys) {
            // The last one goes with its row; of more, one is taken off.
            if (auto dropped = c.exec(pgsql::kDropLinkHold, process_, key); !dropped) return failure(dropped);
            if (auto lowered = c.exec(pgsql::kLowerLinkHold, process_, key); !lowered)
                return failure(lowered);
        }
        return {};
    });
}

// Renews this process's holds and forgets those of processes gone quiet.
Result<void> PostgresStore::renewLinks(Millis now) {
    return uncapped([&](PgConnection& c) -> PgOutcome<void> {
        if (auto renewed = c.exec(pgsql::kRenewLinkProcess, process_, now); !renewed) return failure(renewed);
        if (auto swept = c.exec(pgsql::kSweepLinkProcesses, now - kLinkHoldsOutlive, kSweepBatch); !swept)
            return failure(swept);
        return {};
    });
}

Result<void> PostgresStore::releaseAllLinks() {
    return uncapped([&](PgConnection& c) -> PgOutcome<void> {
        if (auto dropped = c.exec(pgsql::kDropLinkProcess, process_); !dropped) return failure(dropped);
        return {};
    });
}

} // namespace kobble::service::store
