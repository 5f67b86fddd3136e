/*
 * Keeps the inbox within its time and count limits and answers what was seen, what waits and how
 * many automatic plays remain. `read` prunes once after parsing; `add` trims by count alone, so
 * ageing out takes another `prune`. `playsLeft` counts `plays` but records nothing.
 */
#include "deliveries/inbox/DeliveryInbox.hpp"

#include "core/codec/Json.hpp"
#include "deliveries/inbox/DeliveryInboxReader.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>

KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryInbox::Item);
KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryInbox::Play);
KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryInbox);

namespace kobble::deliveries {

std::string DeliveryInbox::seenKey(std::string_view from, std::string_view nonce) {
    std::string key;
    key.reserve(from.size() + 1 + nonce.size());
    key.append(from).append(":").append(nonce);
    return key;
}

DeliveryInbox DeliveryInbox::read(std::string_view bytes, core::Date now) {
    if (bytes.size() > maxFileBytes) return {};
    auto inbox = readInboxText(bytes);
    if (!inbox) return {};
    inbox->prune(now);
    return std::move(*inbox);
}

std::expected<std::string, core::EncodeError> DeliveryInbox::text() const { return core::encodeText(*this); }

void DeliveryInbox::prune(core::Date now) {
    const core::Date cutoff = now.adding(-itemLife);
    std::erase_if(items, [&](const Item& item) { return item.received < cutoff; });
    const core::Date seenCutoff = now.adding(-seenLife);
    erase_if(seen, [&](const auto& entry) { return entry.second < seenCutoff; });
    if (consumedPrekeys) {
        // Looks keys up in `seen`, so it has to follow the erase above; run first, it would keep
        // records whose mark is about to go.
        erase_if(*consumedPrekeys, [&](const auto& entry) { return !seen.contains(entry.first); });
    }
    const core::Date playCutoff = now.adding(-playLife);
    std::erase_if(plays, [&](const Play& play) { return play.at < playCutoff; });
}

bool DeliveryInbox::hasSeen(std::string_view from, std::string_view nonce) const {
    return seen.contains(seenKey(from, nonce));
}

void DeliveryInbox::add(Item item, std::string_view nonce) {
    // Reads `item` before the next line moves it away.
    seen[seenKey(item.from, nonce)] = item.received;
    items.push_back(std::move(item));
    for (;;) {
        const auto unplayed = std::ranges::count_if(items, [](const Item& each) { return !each.played; });
        if (static_cast<std::size_t>(unplayed) <= mostWaiting) break;
        // Items lie in arrival order, so the first unplayed one is the oldest; the count above
        // guarantees there is one.
        const auto oldest = std::ranges::find_if(items, [](const Item& each) { return !each.played; });
        // A copy, since the erase shifts items while it compares.
        const core::Uuid gone = oldest->id;
        std::erase_if(items, [&](const Item& each) { return each.id == gone; });
    }
}

std::vector<DeliveryInbox::Item> DeliveryInbox::waiting() const {
    std::vector<Item> out;
    std::ranges::copy_if(items, std::back_inserter(out), [](const Item& item) { return !item.played; });
    return out;
}

int DeliveryInbox::playsLeft(std::string_view from, core::Date now) const {
    const core::Date hourAgo = now.adding(-3'600);
    const core::Date dayAgo = now.adding(-playLife);
    const auto lastHour = std::ranges::count_if(plays, [&](const Play& play) { return play.at > hourAgo; });
    const auto lastDay =
        std::ranges::count_if(plays, [&](const Play& play) { return play.from == from && play.at > dayAgo; });
    // The tighter limit wins: with 1 play from this sender today and 2 in the last hour overall,
    // min(3 - 1, 3 - 2) leaves 1.
    const auto left = std::min(playsPerSenderPerDay - lastDay, playsPerHour - lastHour);
    // `left` is negative when `plays` holds more than a limit: 5 in the last hour give -2.
    return static_cast<int>(std::max<std::ptrdiff_t>(0, left));
}

} // namespace kobble::deliveries
