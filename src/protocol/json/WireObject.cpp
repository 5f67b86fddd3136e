#include "protocol/json/WireObject.hpp"

#include "core/codec/Json.hpp"

#include <limits>

namespace kobble::protocol::json {
namespace {

constexpr auto kLargestSigned = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

} // namespace

std::optional<WireObject> WireObject::read(std::string_view text, std::span<const std::string_view> keys) {
    const auto json = core::parseJson(text);
    if (!json || !json->is_object() || json->size() != keys.size()) return std::nullopt;
    WireObject object;
    for (const std::string_view key : keys) {
        const auto member = json->find(key);
        if (member == json->end()) return std::nullopt;
        Value& value = object.members_[std::string(key)];
        if (member->is_string()) {
            value = member->get<std::string>();
        } else if (member->is_number_unsigned()) {
            if (const auto n = member->get<std::uint64_t>(); n <= kLargestSigned)
                value = static_cast<std::int64_t>(n);
        } else if (member->is_number_integer()) {
            value = member->get<std::int64_t>();
        }
    }
    return object;
}

template <class T>
const T* WireObject::member(std::string_view key) const {
    const auto found = members_.find(key);
    return found == members_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::optional<std::string_view> WireObject::text(std::string_view key) const {
    if (const auto* text = member<std::string>(key)) return *text;
    return std::nullopt;
}

std::optional<std::int64_t> WireObject::integer(std::string_view key) const {
    if (const auto* number = member<std::int64_t>(key)) return *number;
    return std::nullopt;
}

} // namespace kobble::protocol::json
