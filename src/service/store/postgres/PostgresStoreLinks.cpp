#include "service/store/StoreRules.hpp"
#include "service/store/postgres/PostgresSql.hpp"
#include "service/store/postgres/PostgresStore.hpp"

#include <algorithm>
#include <vector>

namespace kobble::service::store {

using detail::kSweepBatch;

// Each key is locked before it is counted, in the keys' order, so that two holds at once never
// wait on each other in a circle. Not held to the cap: a full store still counts its links.
Result<bool> PostgresStore::holdLink(std::span<const LinkHold> holds, Millis now) {
    std::vector<const LinkHold*> ordered;
    for (const LinkHold& hold : holds)
        ordered.push_back(&hold);
    std::ranges::sort(ordered, {}, [](const LinkHold* hold) { return std::string_view(hold->key); });
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<bool> {
        if (auto renewed = t.run(pgsql::kRenewLinkProcess, process_, now); !renewed) return failed(renewed);
        for (const LinkHold* hold : ordered) {
            if (auto locked = t.read(pgsql::kLockLinkKey, hold->key); !locked) return failed(locked);
            auto held = t.read(pgsql::kCountLinkHolds, hold->key, now - kLinkHoldsOutlive);
            if (!held) return failed(held);
            if (held->integer(0, 0) >= hold->most) return false;
        }
        for (const LinkHold* hold : ordered) {
            if (auto added = t.run(pgsql::kAddLinkHold, process_, hold->key); !added) return failed(added);
        }
        return true;
    });
}

Result<void> PostgresStore::releaseLink(std::span<const std::string> keys) {
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<void> {
        for (const std::string& key : keys) {
            // The last one goes with its row; of more, one is taken off.
            if (auto dropped = t.run(pgsql::kDropLinkHold, process_, key); !dropped) return failed(dropped);
            if (auto lowered = t.run(pgsql::kLowerLinkHold, process_, key); !lowered) return failed(lowered);
        }
        return {};
    });
}

// Renews this process's holds and forgets those of processes gone quiet.
Result<void> PostgresStore::renewLinks(Millis now) {
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<void> {
        if (auto renewed = t.run(pgsql::kRenewLinkProcess, process_, now); !renewed) return failed(renewed);
        if (auto swept = t.run(pgsql::kSweepLinkProcesses, now - kLinkHoldsOutlive, kSweepBatch); !swept)
            return failed(swept);
        return {};
    });
}

Result<void> PostgresStore::releaseAllLinks() {
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<void> {
        if (auto dropped = t.run(pgsql::kDropLinkProcess, process_); !dropped) return failed(dropped);
        return {};
    });
}

} // namespace kobble::service::store
