/*
 * Reads text messages from the live link into a type and, for a poke, the kinds it names.
 * `readLiveMessage` does all the checking and parsing; the two functions after it each hand out
 * one part of its result, so they give none both for a message that is not read and for one
 * without that part.
 */
#include "friends/live/LiveMessages.hpp"

#include "core/codec/Json.hpp"

namespace kobble::friends {
namespace {

LivePokes pokesOf(const core::Json& object) {
    LivePokes pokes;
    const auto kinds = object.find("kinds");
    if (kinds == object.end() || !kinds->is_array()) return pokes;
    for (const core::Json& kind : *kinds) {
        // An unknown or non-text kind is skipped rather than failing the message, so the known
        // kinds beside it still count.
        if (!kind.is_string()) continue;
        if (const auto poke = core::enumFromId<LivePoke>(kind.get_ref<const std::string&>()))
            pokes.insert(*poke);
    }
    return pokes;
}

} // namespace

std::optional<LiveMessage> readLiveMessage(std::string_view message) {
    // Both tests come before parsing, so an overlong text costs no parse: 512 bytes are read, 513
    // are not. A space before the brace is enough to be refused.
    if (message.size() > kLiveMessageLimit || !message.starts_with('{')) return std::nullopt;
    const auto parsed = core::parseJson(message);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    LiveMessage read;
    const auto type = parsed->find("type");
    if (type != parsed->end() && type->is_string()) read.type = type->get<std::string>();
    if (read.type == "poke") read.pokes = pokesOf(*parsed);
    return read;
}

std::optional<std::string> liveMessageType(std::string_view message) {
    auto read = readLiveMessage(message);
    return read ? std::move(read->type) : std::nullopt;
}

std::optional<LivePokes> livePokesIn(std::string_view message) {
    auto read = readLiveMessage(message);
    return read ? std::move(read->pokes) : std::nullopt;
}

} // namespace kobble::friends
