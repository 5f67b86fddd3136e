#include "nearby/service/NearbyTxtRecord.hpp"

#include "nearby/rooms/NearbyRoom.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace kobble::nearby {

namespace {

bool isLowerHex(std::string_view text, std::size_t length) {
    return text.size() == length &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string lowered(std::string_view key) {
    std::string out(key);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The first value of each of our keys; other keys, and entries without "=" (flags), mean nothing here.
std::map<std::string, std::string_view> firstValues(std::span<const std::string> strings) {
    static constexpr std::array<std::string_view, 4> ours = {"v", "i", "f", "r"};
    std::map<std::string, std::string_view> values;
    for (const std::string& entry : strings) {
        if (entry.size() > NearbyTxtRecord::stringLimit) continue;
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos) continue;
        std::string key = lowered(std::string_view(entry).substr(0, equals));
        if (std::ranges::find(ours, key) == ours.end()) continue;
        values.try_emplace(std::move(key), std::string_view(entry).substr(equals + 1));
    }
    return values;
}

} // namespace

std::vector<std::pair<std::string, std::string>> NearbyTxtRecord::entries() const {
    std::vector<std::pair<std::string, std::string>> out{
        {"v", std::string(version)}, {"i", instance}, {"f", friends}};
    if (room) out.emplace_back("r", *room);
    return out;
}

std::optional<NearbyTxtRecord> NearbyTxtRecord::read(std::span<const std::string> strings) {
    const auto values = firstValues(strings);
    const auto value = [&values](const char* key) -> std::optional<std::string_view> {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
    if (value("v") != version) return std::nullopt;
    const auto instance = value("i");
    if (!instance || !isLowerHex(*instance, instanceLength)) return std::nullopt;

    NearbyTxtRecord record{.instance = std::string(*instance), .friends = {}, .room = {}};
    if (const auto friends = value("f"); friends && isLowerHex(*friends, NearbyRoom::advertLength))
        record.friends = std::string(*friends);
    if (const auto room = value("r"); room && isLowerHex(*room, roomTokenLength)) record.room = std::string(*room);
    return record;
}

} // namespace kobble::nearby
