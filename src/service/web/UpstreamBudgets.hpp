#pragma once

#include "service/store/Store.hpp"
#include "service/web/WebSource.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace kobble::service::web {

// The sources' budgets, counted in the store where every process on it sees them: a call the
// whole service may make now, and that the household's share allows.
class UpstreamBudgets {
public:
    explicit UpstreamBudgets(store::RateRecords& store) : store_(store) {}

    // 0 when the route's source may be called now for the household, which is counted; else how
    // long until it may, in milliseconds. A sentence when the store cannot count.
    [[nodiscard]] std::expected<std::int64_t, std::string> spend(std::string_view route, std::string_view household,
                                                                 const UpstreamBudget& budget, std::int64_t nowMs);

private:
    store::RateRecords& store_;
};

} // namespace kobble::service::web
