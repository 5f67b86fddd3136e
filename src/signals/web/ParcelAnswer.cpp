#include "signals/web/ParcelAnswer.hpp"

namespace kobble::signals {

ParcelAnswer ParcelAnswer::of(int httpStatus, std::string_view body, const std::string* staleHeader) {
    if (httpStatus == 404) return {NotFound{}};
    if (httpStatus != 200) return {};
    auto status = core::decodeText<ParcelStatus>(body);
    if (!status) return {};
    // The value is compared as sent: only "true" marks the data stale.
    status->stale = staleHeader != nullptr && *staleHeader == "true";
    return {*std::move(status)};
}

} // namespace kobble::signals
