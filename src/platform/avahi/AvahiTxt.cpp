#include "platform/avahi/AvahiTxt.hpp"

namespace kobble::platform::avahi {

StringsPtr txtList(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Avahi keeps a list last entry first and writes it out in the order the entries were added.
    AvahiStringList* list = nullptr;
    for (const auto& [key, value] : entries)
        list = avahi_string_list_add_pair(list, key.c_str(), value.c_str());
    return StringsPtr(list);
}

std::optional<std::vector<std::string>> txtStrings(std::span<const std::uint8_t> data) {
    if (data.size() > txtLimit) return std::nullopt;
    std::vector<std::string> strings;
    while (!data.empty()) {
        const std::size_t length = data.front();
        if (length + 1 > data.size()) return std::nullopt;
        if (length > 0) strings.emplace_back(reinterpret_cast<const char*>(data.data() + 1), length);
        data = data.subspan(length + 1);
    }
    return strings;
}

} // namespace kobble::platform::avahi
