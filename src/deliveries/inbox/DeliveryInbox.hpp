#pragma once

#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "deliveries/inbox/FlatStrings.hpp"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::deliveries {

// The receiving household's record of the special deliveries that reached it, with what keeps a
// delivery from being taken twice and what limits how often deliveries play by themselves. A plain
// value owned by the model; `read` and `text` are its one file form.
struct DeliveryInbox {
    struct Item {
        core::Uuid id;        // made on arrival; every inbox action names the item by it
        std::string from;     // the sender's household id
        std::string fromName; // the sender's name at arrival
        std::string envelope; // the whole envelope's canonical text, read again whenever it plays
        core::Date received;
        core::Date playableUntil;
        bool played = false;
        bool offered = false; // a courier has brought it to the desktop

        bool operator==(const Item&) const = default;
        template <class Self = Item>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("from", &Self::from),
                                core::field("fromName", &Self::fromName), core::field("envelope", &Self::envelope),
                                core::field("received", &Self::received),
                                core::field("playableUntil", &Self::playableUntil),
                                core::field("played", &Self::played), core::field("offered", &Self::offered));
        }
    };

    // One delivery that played by itself, for the play allowance.
    struct Play {
        std::string from;
        core::Date at;

        bool operator==(const Play&) const = default;
        template <class Self = Play>
        static constexpr auto fields() {
            return core::fields(core::field("from", &Self::from), core::field("at", &Self::at));
        }
    };

    static constexpr double itemLife = 604'800;  // seconds from `received`
    static constexpr double seenLife = 604'800;  // seconds from the time under the seen key
    static constexpr double playLife = 86'400;
    static constexpr std::size_t mostWaiting = 5; // a sixth unplayed item pushes the oldest out
    static constexpr int playsPerSenderPerDay = 3;
    static constexpr int playsPerHour = 3;

    // Bounds of the file form; a file past any of them reads as the empty inbox.
    static constexpr std::size_t maxFileBytes = 1 << 20;
    static constexpr std::size_t maxItems = 256;
    static constexpr std::size_t maxSeen = 4'096;
    static constexpr std::size_t maxPlays = 512;
    static constexpr std::size_t maxConsumedPrekeys = 4'096;
    static constexpr std::size_t maxMet = 4'096;

    std::vector<Item> items;        // arrival order
    FlatStringMap<core::Date> seen; // seen key -> when it was taken or refused
    std::vector<Play> plays;
    FlatStringSet met; // senders one of whose deliveries has played
    // Seen key -> id of the one-time key that opened that delivery; absent until the mailbox
    // records its first.
    std::optional<FlatStringMap<std::string>> consumedPrekeys;

    bool operator==(const DeliveryInbox&) const = default;
    template <class Self = DeliveryInbox>
    static constexpr auto fields() {
        return core::fields(core::field("items", &Self::items), core::field("seen", &Self::seen),
                            core::field("plays", &Self::plays), core::field("met", &Self::met),
                            core::field("consumedPrekeys", &Self::consumedPrekeys));
    }

    // `from` ":" `nonce`, nothing trimmed or escaped.
    static std::string seenKey(std::string_view from, std::string_view nonce);

    // The inbox the file's bytes hold, pruned at `now`. Anything that is not a well-formed inbox
    // within the bounds reads as the empty inbox, and so does a key repeated in one object; an item
    // whose envelope no longer reads is dropped alone. Unknown keys are passed over.
    static DeliveryInbox read(std::string_view bytes, core::Date now);
    // The file form: compact JSON of the whole value.
    [[nodiscard]] std::expected<std::string, core::EncodeError> text() const;

    // Drops the items and seen marks older than a week (exactly a week stays), the prekey records
    // whose seen mark went, and the plays older than a day.
    void prune(core::Date now);
    bool hasSeen(std::string_view from, std::string_view nonce) const;
    // Marks the delivery seen at `item.received`, appends the item, and pushes the oldest unplayed
    // items out while more than `mostWaiting` wait. Their seen marks stay.
    void add(Item item, std::string_view nonce);
    // The unplayed items, in arrival order.
    std::vector<Item> waiting() const;
    // Automatic plays a delivery from `from` may still have now: 3 a day per sender, 3 an hour in all.
    int playsLeft(std::string_view from, core::Date now) const;
};

} // namespace kobble::deliveries

KOBBLE_CODEC(kobble::deliveries::DeliveryInbox::Item);
KOBBLE_CODEC(kobble::deliveries::DeliveryInbox::Play);
KOBBLE_CODEC(kobble::deliveries::DeliveryInbox);
