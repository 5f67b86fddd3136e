#include "service/routes/StoreProblem.hpp"

#include "core/Log.hpp"

namespace kobble::service::routes {

http::Problem storeProblem(const store::StoreError& error) {
    // SQLite's sentence names the trouble, never a value of a row.
    core::log(core::LogLevel::warning, "store", error.message);
    if (error.kind == store::StoreError::Kind::full) {
        return {503, "The service has no room to keep this right now. Try again later.", "unavailable"};
    }
    return {503, "The service cannot answer right now. Try again later.", "unavailable"};
}

} // namespace kobble::service::routes
