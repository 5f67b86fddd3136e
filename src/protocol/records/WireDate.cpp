#include "protocol/records/WireDateCodec.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kobble::core {

// A whole number of milliseconds is written as an integer, which is how the service writes and
// reads its dates; the rounding that seconds times 1000 brings does not make it a fraction.
Json JsonCodec<protocol::records::WireDate>::encode(const protocol::records::WireDate& date) {
    const double milliseconds = date.secondsSince1970 * 1000;
    const double whole = std::round(milliseconds);
    const double rounding = std::fabs(milliseconds) * 4 * std::numeric_limits<double>::epsilon();
    if (std::fabs(milliseconds - whole) <= rounding &&
        std::fabs(whole) <= protocol::records::maxWireMilliseconds)
        return Json(static_cast<std::int64_t>(whole));
    return Json(milliseconds);
}

protocol::records::WireDate JsonCodec<protocol::records::WireDate>::decode(const Json& j) {
    if (!j.is_number()) detail::failType("a number of milliseconds", j);
    const double milliseconds = j.get<double>();
    if (!std::isfinite(milliseconds) || milliseconds < 0 ||
        milliseconds > protocol::records::maxWireMilliseconds)
        detail::fail("Date " + j.dump() + " is outside the years 1970 to 9999.");
    return protocol::records::WireDate(Date::fromSeconds(milliseconds / 1000));
}

} // namespace kobble::core
