/*
 * Picks the reader for a list format by returning a reference to one of the members, so the result
 * is valid as long as this object lives.
 */
#include "helpers/lists/ListReaders.hpp"

namespace kobble::helpers {

const LineReader& ListReaders::of(ListFormat format) const {
    // A LineReader that holds no function and tests false, which lets OptionList::entry detect it
    // before calling; it is static because a reference to it is returned.
    static const LineReader none;
    switch (format) {
    case ListFormat::sites:
        return sites;
    case ListFormat::feeds:
        return feeds;
    case ListFormat::countdowns:
        return countdowns;
    case ListFormat::checkins:
        return checkins;
    case ListFormat::rates:
        return rates;
    case ListFormat::flights:
        return flights;
    case ListFormat::links:
    case ListFormat::words:
    case ListFormat::times:
        return none; // read by the list itself
    }
    return none;
}

} // namespace kobble::helpers
