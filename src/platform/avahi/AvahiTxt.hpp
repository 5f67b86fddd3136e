#pragma once

#include <avahi-common/strlst.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kobble::platform::avahi {

// The largest TXT record read: one that fits an Ethernet packet with the rest of its answer, as
// DNS-SD asks of every record. Ours is about 230 bytes.
inline constexpr std::size_t txtLimit = 1300;

struct FreeStrings {
    void operator()(AvahiStringList* list) const { avahi_string_list_free(list); }
};
using StringsPtr = std::unique_ptr<AvahiStringList, FreeStrings>;

// Avahi's list of "key=value" strings for the entries, in their order.
StringsPtr txtList(const std::vector<std::pair<std::string, std::string>>& entries);

// The strings of a TXT record's data as received: length-prefixed strings, the empty ones left out
// (an empty record is one empty string). None when a length runs past the end, or for a record
// past `txtLimit`.
std::optional<std::vector<std::string>> txtStrings(std::span<const std::uint8_t> data);

} // namespace kobble::platform::avahi
