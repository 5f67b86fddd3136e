#pragma once

#include "protocol/records/WireRecords.hpp"
#include "service/store/Store.hpp"

#include <cstdint>

namespace kobble::service::routes {

// Visits stay in the sync for a day after they end, so the labels they left reach both sides.
inline constexpr std::int64_t kVisitsKeptFor = 24 * 3600 * 1000LL;

// A friend and a visit as the lists and the sync send them.
protocol::records::Friend friendRecord(const store::FriendView& view);
protocol::records::Visit visitRecord(const store::VisitRow& row);
// The household's friends, each with the labels their pets and ours were left with after visits
// (the latest label of each pair of pets) and the latest visit between the two that is not ended.
[[nodiscard]] store::Result<std::vector<protocol::records::Friend>> friendsOf(store::Store& store,
                                                                              std::string_view household);

} // namespace kobble::service::routes
