/*
 * Fixed answers for each kind of list: whether its items carry a name, and how many readable items
 * it may hold.
 */
#include "helpers/lists/ListFormat.hpp"

namespace kobble::helpers {

bool hasName(ListFormat format) {
    return format == ListFormat::sites || format == ListFormat::feeds || format == ListFormat::countdowns ||
           format == ListFormat::checkins;
}

int limit(ListFormat format) {
    switch (format) {
    case ListFormat::sites:
    case ListFormat::flights:
    case ListFormat::times:
        return 10;
    case ListFormat::feeds:
        return 25;
    case ListFormat::links:
    case ListFormat::words:
        return 30;
    case ListFormat::countdowns:
    case ListFormat::checkins:
        return 20;
    case ListFormat::rates:
        return 4;
    }
    // Reached only by a value outside the enum, which then allows no items.
    return 0;
}

} // namespace kobble::helpers
