#include "protocol/json/WireObject.hpp"

#include "protocol/json/ObjectScan.hpp"

#include <charconv>

namespace kobble::protocol::json {
namespace {

// The forms are flat: a member's value nests no deeper than one array or object of its own.
constexpr int kDepth = 2;

} // namespace

std::optional<WireObject> WireObject::read(std::string_view text, std::span<const std::string_view> keys) {
    const auto found = scanObject(text, keys, kDepth);
    if (!found) return std::nullopt;
    WireObject object;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const FoundMember& member = (*found)[i];
        if (member.count != 1) return std::nullopt;
        Value& value = object.members_[std::string(keys[i])];
        if (member.value.starts_with('"')) {
            value = decodeString(member.value);
            continue;
        }
        std::int64_t number = 0;
        const char* end = member.value.data() + member.value.size();
        const auto [stop, error] = std::from_chars(member.value.data(), end, number);
        if (error == std::errc{} && stop == end) value = number;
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
