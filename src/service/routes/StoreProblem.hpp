#pragma once

#include "service/http/Problem.hpp"
#include "service/store/StoreError.hpp"

namespace kobble::service::routes {

// A store that cannot answer: 503, which a client may retry; the store's own words stay in the log.
http::Problem storeProblem(const store::StoreError& error);

} // namespace kobble::service::routes
