/*
 * Vets a request body as JSON in three steps, from the nesting depth over the syntax to the
 * numbers, and answers the first failure with a 400.
 */
#include "service/http/JsonBody.hpp"

#include "core/codec/Json.hpp"

#include <cmath>

namespace kobble::service::http {
namespace {

// The depth is already bounded when this walks.
bool allFinite(const core::Json& j) {
    if (j.is_number_float()) return std::isfinite(j.get<double>());
    if (j.is_structured()) {
        for (const auto& item : j) {
            if (!allFinite(item)) return false;
        }
    }
    return true;
}

} // namespace

std::expected<void, Problem> checkJsonBody(std::string_view body) {
    // This comes first because `allFinite` calls itself once per level: depth 16 passes, 17 is
    // refused.
    if (core::jsonNestingDepth(body, kMaxBodyDepth) > kMaxBodyDepth) {
        return std::unexpected(Problem{400, "The body nests too deeply.", {}});
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    const core::Json j = core::Json::parse(body, nullptr, false);
    if (j.is_discarded()) return std::unexpected(Problem{400, "The body is not JSON.", {}});
    if (!allFinite(j))
        return std::unexpected(Problem{400, "The body holds a number that is not finite.", {}});
    return {};
}

} // namespace kobble::service::http
