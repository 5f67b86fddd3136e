/*
 * Compares two texts, first byte for byte and then, only when they differ, by normal form.
 */
#include "friends/records/SameRecord.hpp"

#include "deliveries/text/Normal.hpp"

namespace kobble::friends {

bool sameText(std::string_view a, std::string_view b) {
    return a == b || deliveries::normal::nfc(a) == deliveries::normal::nfc(b);
}

} // namespace kobble::friends
