#include "protocol/records/SameRecord.hpp"

#include "core/text/Normal.hpp"

namespace kobble::protocol::records {

// Identical bytes skip normalization; otherwise both texts are compared in NFC.
bool sameText(std::string_view a, std::string_view b) {
    return a == b || core::normal::nfc(a) == core::normal::nfc(b);
}

} // namespace kobble::protocol::records
