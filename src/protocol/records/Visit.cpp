#include "protocol/records/WireRecords.hpp"

namespace kobble::protocol::records {
namespace {

// A visit ended this close to its scheduled end, or later, ran its course.
constexpr double earlyMargin = 180;

} // namespace

core::Date Visit::scheduledEnd() const {
    return start.adding(extended ? baseLength + extension : baseLength);
}

bool Visit::isOn(core::Date at) const {
    return !ended && end.since(at) > 0;
}

bool Visit::endedEarly() const {
    return ended && scheduledEnd().since(end) > earlyMargin;
}

} // namespace kobble::protocol::records
