#include "protocol/live/LiveMessages.hpp"

#include "core/codec/Json.hpp"
#include "protocol/json/ObjectWriter.hpp"

#include <vector>

namespace kobble::protocol {
namespace {

constexpr std::string_view kPoke = "poke";

std::string typed(std::string_view type) {
    std::string out;
    json::ObjectWriter(out).text("type", type);
    return out;
}

LivePokes pokesOf(const core::Json& object) {
    LivePokes pokes;
    const auto kinds = object.find("kinds");
    if (kinds == object.end() || !kinds->is_array()) return pokes;
    for (const core::Json& kind : *kinds) {
        if (!kind.is_string()) continue;
        if (const auto poke = core::enumFromId<LivePoke>(kind.get_ref<const std::string&>()))
            pokes.insert(*poke);
    }
    return pokes;
}

} // namespace

std::string liveHello() {
    return typed("hello");
}

std::string livePong() {
    return typed("pong");
}

std::string livePokeMessage(const LivePokes& kinds) {
    const std::vector<LivePoke> ordered(kinds.begin(), kinds.end());
    std::string out;
    {
        json::ObjectWriter message(out);
        message.text("type", kPoke);
        message.array("kinds", ordered,
                      [](std::string& to, LivePoke kind) { json::quoted(to, core::enumId(kind)); });
    }
    return out;
}

std::optional<LiveMessage> readLiveMessage(std::string_view message) {
    if (message.size() > kLiveMessageLimit || !message.starts_with('{')) return std::nullopt;
    const auto parsed = core::parseJson(message);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    LiveMessage read;
    const auto type = parsed->find("type");
    if (type != parsed->end() && type->is_string()) read.type = type->get<std::string>();
    if (read.type == kPoke) read.pokes = pokesOf(*parsed);
    return read;
}

} // namespace kobble::protocol
