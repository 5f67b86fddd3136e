// The delivery inbox file as the program reads it back at start: whatever it accepts lies within
// the inbox's bounds and its week, holds only envelopes that read, writes a text that reads back to
// itself, keeps its waiting cap and play allowance when a delivery is added, and reads what the
// record codec's tree reads.

#include "FuzzCheck.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "deliveries/inbox/DeliveryInboxReader.hpp"

#include <algorithm>

namespace {

using kobble::fuzz::require;
namespace core = kobble::core;
using kobble::deliveries::DeliveryEnvelope;
using kobble::deliveries::DeliveryInbox;

// 2023-11-14, the time the seeds were written against.
const core::Date kNow = core::Date::fromSeconds(1'700'000'000);

void checkWithinItsWeek(const DeliveryInbox& inbox) {
    require(inbox.items.size() <= DeliveryInbox::maxItems && inbox.seen.size() <= DeliveryInbox::maxSeen &&
                inbox.plays.size() <= DeliveryInbox::maxPlays,
            "an inbox read keeps its bounds");
    for (const auto& item : inbox.items) {
        require(DeliveryEnvelope::read(item.envelope).has_value(), "every item held reads as an envelope");
        require(!(item.received < kNow.adding(-DeliveryInbox::itemLife)), "no item older than a week");
    }
    for (const auto& [key, at] : inbox.seen) require(!(at < kNow.adding(-DeliveryInbox::seenLife)), "seen marks last a week");
    if (inbox.consumedPrekeys) {
        for (const auto& [key, prekey] : *inbox.consumedPrekeys) {
            require(inbox.seen.contains(key), "a prekey record lives as long as its seen mark");
        }
    }
}

// The one-pass reader takes nothing the tree refuses and reads it the same; the tree alone takes a
// key repeated in one object.
void checkLikeTheTree(std::string_view text) {
    const auto read = kobble::deliveries::readInboxText(text);
    if (!read) return;
    auto tree = core::decodeText<DeliveryInbox>(text);
    require(tree.has_value(), "what the reader takes the tree decodes");
    std::erase_if(tree->items, [](const DeliveryInbox::Item& item) { return !DeliveryEnvelope::read(item.envelope); });
    require(*tree == *read, "the reader and the tree read the same inbox");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkLikeTheTree(kobble::fuzz::textOf(data, size));
    DeliveryInbox inbox = DeliveryInbox::read(kobble::fuzz::textOf(data, size), kNow);
    checkWithinItsWeek(inbox);

    const auto text = inbox.text();
    require(text.has_value(), "an inbox read writes again");
    require(DeliveryInbox::read(*text, kNow) == inbox, "the inbox written reads back to itself");

    if (!inbox.items.empty()) {
        DeliveryInbox::Item again = inbox.items.front();
        again.played = false;
        inbox.add(again, "fuzz");
        require(inbox.waiting().size() <= DeliveryInbox::mostWaiting, "adding keeps the waiting cap");
        require(inbox.hasSeen(again.from, "fuzz"), "an added delivery is seen");
        const int left = inbox.playsLeft(again.from, kNow);
        require(left >= 0 && left <= DeliveryInbox::playsPerSenderPerDay, "the play allowance stays within 0 to 3");
    }
    return 0;
}
