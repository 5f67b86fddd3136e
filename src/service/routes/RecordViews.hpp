#pragma once

#include "service/records/WireRecords.hpp"
#include "service/store/Store.hpp"

namespace kobble::service::routes {

// A friend and a visit as the lists and the sync send them.
records::Friend friendRecord(const store::FriendView& view);
records::Visit visitRecord(const store::VisitRow& row);
// The household's friends, each with the labels their pets and ours were left with after visits
// (the latest label of each pair of pets) and the latest visit between the two that is not ended.
[[nodiscard]] store::Result<std::vector<records::Friend>> friendsOf(store::Store& store,
                                                                    std::string_view household);

} // namespace kobble::service::routes
