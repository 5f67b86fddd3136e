/*
 * Checks how a delivery gets in and how it is shown: receiveNearbyDelivery files what a peer on
 * the local network hands over, and showNextDelivery turns a waiting inbox item into a guest. Each
 * case builds a fresh ArrivalRig, changes the settings or the inbox, makes the call and then reads
 * the inbox, the guest and the list of written inboxes. The rig's fields are the model's
 * surroundings, so they have to be changed before the call under test. The faked service's answers
 * come through calls->deliver(), which arrive() runs itself.
 */
#include "app/fixtures/DeliveryRig.hpp"
#include "core/text/Base64.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace dt = deliveries::test;
using deliveries::DeliveryInbox;
using Item = DeliveryInbox::Item;

// The rig's clock and the signed envelopes share this instant; moving one without the other would
// test a delivery from another time.
const core::Date kNow = core::Date::fromSeconds(static_cast<double>(dt::now));

// Two calls without arguments carry the same sender, time and nonce, which is what the duplicate
// check below relies on.
std::string envelopeText(std::string_view nonce = dt::nonce, std::string_view script = dt::receivableScript) {
    return dt::signedEnvelope(dt::now, script, nonce, dt::recipient().id).text();
}

// The recipient's side: a pet to perform, the sender as an accepted friend, the service's pass key
// and this household registered at the service.
struct ArrivalRig : test::DeliveryRig {
    // The pass key goes to the base class at construction, so a case without one must pass nullopt
    // here; it can't be taken away afterwards.
    explicit ArrivalRig(std::optional<DeliveryPassKey> passKey = dt::passKey().publicKey)
        : DeliveryRig(passKey) {
        now = kNow;
        addPet("Biscuit");
        friends.push_back(test::deliverySender());
        calls->household = dt::recipient().id;
    }
    DeliveryInbox& inbox() { return deliveries->deliveryInbox(); }
    // The key and isFriend say what is known of the peer, apart from what the envelope says of its
    // sender, so a test can make the two disagree. Once this returns, the outcome can be checked
    // at once.
    void arrive(const std::string& text, std::span<const std::uint8_t> key = dt::sender().publicKey(),
                bool isFriend = true) {
        deliveries->receiveNearbyDelivery(text, key, isFriend);
        calls->deliver();
    }
    // The id depends on n alone, with 0xa0 in the first byte and n in the last, so two items need
    // different numbers to count as different. The playable hour starts from the rig's clock at
    // the time of the call.
    Item waitingItem(std::uint8_t n, std::string envelope = envelopeText()) {
        std::array<std::uint8_t, 16> bytes{};
        bytes[0] = 0xa0;
        bytes[15] = n;
        return Item{.id = core::Uuid(bytes),
                    .from = dt::sender().id,
                    .fromName = "Mira",
                    .envelope = std::move(envelope),
                    .received = now,
                    .playableUntil = now.adding(3600)};
    }
};

TEST(DeliveryArrival, ComesOnlyWhenTheModelAllows) {
    struct Case {
        const char* name;
        std::function<void(ArrivalRig&)> set;
    };
    // The first case is the one that must succeed. The others each spoil one condition, so a
    // failure names the condition that was not respected.
    const Case cases[] = {
        {"as things are", [](ArrivalRig&) {}},
        {"kept for the panel", [](ArrivalRig& r) { r.settings.deliveryMode = DeliveryReceiveMode::panel; }},
        {"switched off", [](ArrivalRig& r) { r.settings.deliveryMode = DeliveryReceiveMode::off; }},
        {"too young", [](ArrivalRig& r) { r.oldEnough = false; }},
        {"pets keep quiet", [](ArrivalRig& r) { r.busy = true; }},
        {"stage hidden", [](ArrivalRig& r) { r.hidden = true; }},
        {"studio", [](ArrivalRig& r) { r.stage.studio = true; }},
        {"another guest performs",
         [](ArrivalRig& r) {
             (void)r.deliveries->previewDelivery(
                 deliveries::DeliveryDraft::fromTemplate(*r.content->deliveries.templateByID("hello-wave")),
                 std::nullopt, false);
         }},
    };
    for (const auto& c : cases) {
        ArrivalRig rig;
        rig.inbox().items.push_back(rig.waitingItem(1));
        // The change comes after the item is queued, so what is refused is a delivery that was
        // really waiting.
        c.set(rig);
        // In the preview case a guest is there already, so a guest after the call proves nothing.
        // An arrival counts only if there was none before and the new one carries a waiting item.
        const bool before = rig.deliveries->guest().has_value();
        rig.deliveries->showNextDelivery(rig.now);
        const bool came = !before && rig.deliveries->guest() && rig.deliveries->guest()->waiting;
        // The case name doubles as the expected result; renaming the first case means changing
        // this text as well.
        EXPECT_EQ(came, std::string_view(c.name) == "as things are") << c.name;
        // A delivery that did not come must not be marked as offered, or it would look as if it
        // had had its turn.
        EXPECT_EQ(rig.inbox().items.front().offered, came) << c.name;
    }
}

TEST(DeliveryArrival, AKnownSenderPlaysAtOnceInPlayModeAndAsksInAskMode) {
    for (const auto mode : {DeliveryReceiveMode::play, DeliveryReceiveMode::ask}) {
        ArrivalRig rig;
        rig.settings.deliveryMode = mode;
        // Being in met is what makes the sender known; the play branch below depends on it.
        rig.inbox().met.insert(dt::sender().id);
        rig.inbox().items.push_back(rig.waitingItem(1));
        rig.deliveries->showNextDelivery(rig.now);
        ASSERT_TRUE(rig.deliveries->guest());
        const bool played = mode == DeliveryReceiveMode::play;
        // A waiting id means the envelope is still closed, so it is empty exactly when the
        // performance has started.
        EXPECT_EQ(!rig.deliveries->guest()->waiting, played);
        EXPECT_EQ(rig.stage.played.size(), played ? 1u : 0u);
        EXPECT_EQ(rig.inbox().items.front().played, played);
        // Only a play the model started counts against the allowance.
        EXPECT_EQ(rig.inbox().plays.size(), played ? 1u : 0u);
    }
}

// One look does one thing here: the first drops the broken item and brings nobody, although a
// readable one stands right behind it.
TEST(DeliveryArrival, AStoredDeliveryThatNoLongerReadsIsDroppedNotShown) {
    ArrivalRig rig;
    const Item broken = rig.waitingItem(1, "{\"not\":\"an envelope\"}");
    const Item fine = rig.waitingItem(2);
    rig.inbox().items = {broken, fine};
    rig.deliveries->showNextDelivery(rig.now);
    EXPECT_FALSE(rig.deliveries->guest());
    EXPECT_EQ(rig.inbox().items, std::vector<Item>{fine});
    // The removal has to reach the file too, in a single write that matches the inbox in memory.
    ASSERT_EQ(rig.written.size(), 1u);
    EXPECT_EQ(rig.written.back(), rig.inbox());
    // The next look brings the one that reads.
    rig.deliveries->showNextDelivery(rig.now);
    ASSERT_TRUE(rig.deliveries->guest());
    EXPECT_EQ(rig.deliveries->guest()->waiting, fine.id);
}

TEST(DeliveryArrival, AFriendsDeliveryOverTheLocalNetworkIsFiledOnceAndComes) {
    ArrivalRig rig;
    rig.arrive(envelopeText());
    ASSERT_EQ(rig.inbox().items.size(), 1u);
    const Item& item = rig.inbox().items.front();
    EXPECT_EQ(item.from, dt::sender().id);
    EXPECT_EQ(item.fromName, "Mira");
    EXPECT_TRUE(rig.inbox().hasSeen(dt::sender().id, dt::nonce));
    // Filing and arriving together cost one write; marking the item as offered adds none.
    ASSERT_EQ(rig.written.size(), 1u);
    EXPECT_EQ(rig.written.back().items.size(), 1u);
    ASSERT_TRUE(rig.deliveries->guest());
    EXPECT_EQ(rig.deliveries->guest()->waiting, item.id);

    // The same delivery handed over again is a duplicate.
    rig.arrive(envelopeText());
    EXPECT_EQ(rig.inbox().items.size(), 1u);
    // A repeat changes neither the list nor the file.
    EXPECT_EQ(rig.written.size(), 1u);
}

TEST(DeliveryArrival, WhatNoAcceptedFriendSentOverTheLocalNetworkIsIgnored) {
    struct Case {
        const char* name;
        std::function<void(ArrivalRig&)> set;
        // The defaults describe an arrival that would be accepted, so a case states only what it
        // spoils. The fields are filled in order, so a case that gives its own text must spell out
        // isFriend first.
        bool isFriend = true;
        std::string text = envelopeText();
        bool passKey = true;
    };
    const Case cases[] = {
        {"a peer that is no friend", [](ArrivalRig&) {}, false},
        {"a friend request still pending",
         [](ArrivalRig& r) { r.friends = {test::deliverySender(friends::Friend::Status::pending)}; }},
        {"a key no friend has",
         [](ArrivalRig& r) {
             // The peer still presents the sender's key; it is the friend's stored key that
             // changes, so the two no longer match.
             r.friends.front().publicKey = core::base64Encode(dt::recipient().publicKey());
         }},
        {"not registered", [](ArrivalRig& r) { r.calls->household.reset(); }},
        {"for another household", [](ArrivalRig&) {}, true,
         dt::signedEnvelope(dt::now, dt::receivableScript, dt::nonce, "h-Other3").text()},
        {"muted", [](ArrivalRig& r) { r.settings.mutedDeliveryFriends.insert(dt::sender().id); }},
        {"without the service's pass key", [](ArrivalRig&) {}, true, envelopeText(), false},
    };
    for (const auto& c : cases) {
        ArrivalRig rig(c.passKey ? std::optional(dt::passKey().publicKey) : std::nullopt);
        c.set(rig);
        rig.arrive(c.text, dt::sender().publicKey(), c.isFriend);
        // A refusal leaves no trace at all: no item, no write and no guest.
        EXPECT_TRUE(rig.inbox().items.empty()) << c.name;
        EXPECT_TRUE(rig.written.empty()) << c.name;
        EXPECT_FALSE(rig.deliveries->guest()) << c.name;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
