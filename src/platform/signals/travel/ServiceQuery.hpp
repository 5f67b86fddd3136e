#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::platform {

using QueryItems = std::vector<std::pair<std::string, std::string>>;

// The endpoint with its query replaced by `items`, in order, each value encoded as a query
// value; none when the endpoint is no absolute http or https address.
std::optional<std::string> withQuery(const std::string& endpoint, const QueryItems& items);

} // namespace kobble::platform
