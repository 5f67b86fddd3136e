/*
 * Checks how a waiting delivery is admitted, and how a batch of them is taken from the mailbox
 * into the inbox. The admission tests call admitDelivery on state held in a World; the mailbox
 * tests run DeliveryReceiving against fake calls, with HeldDesk exposing that same state. A sealed
 * delivery is screened, opened, admitted or dropped, written to the inbox, has its prekey consumed
 * and is then acknowledged. Each step depends on the one before, so a failure on this side leaves
 * the delivery waiting to be listed again.
 */
#include "app/age/AgeGate.hpp"
#include "app/deliveries/DeliveryAdmission.hpp"
#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/fixtures/DeliveryRig.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FriendsRig.hpp"
#include "app/services/household/Deliveries.hpp"
#include "core/time/Calendar.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace dt = deliveries::test;
using deliveries::DeliveryEnvelope;
using deliveries::DeliveryInbox;
using deliveries::EncryptedDelivery;

const core::Date kNow = core::Date::fromSeconds(static_cast<double>(dt::now));

const std::string kScript(dt::receivableScript);

// Equal arguments have to give equal text, since tests call this a second time to get the envelope
// they expect in the inbox.
DeliveryEnvelope envelope(std::string nonce, std::int64_t sent = dt::now, std::string script = kScript,
                          std::string to = dt::recipient().id) {
    return dt::signedEnvelope(sent, script, nonce, to);
}

// What the gate and the mailbox read of the model, set directly by a test.
struct World {
    // Holds the bundle for as long as the World exists, because the admission state points into
    // its catalog.
    std::shared_ptr<const content::ContentBundle> content = test::shippedBundle();
    bool oldEnough = true;
    DeliveryReceiveMode mode = DeliveryReceiveMode::play;
    std::set<std::string> muted;
    std::vector<friends::Friend> friends{test::deliverySender()};
    DeliveryInbox inbox;
    int ids = 0;

    // The result points at this World's own fields and its `newID` captures `this`, so it is valid
    // only while the World stays alive and in place. Changes a test makes to the fields are seen
    // through it.
    AdmissionState state() {
        return {.oldEnough = oldEnough,
                .mode = mode,
                .muted = &muted,
                .friends = &friends,
                .inbox = &inbox,
                .catalog = &content->deliveries,
                .newID = [this] {
                    // The counter goes into the last byte, which gives repeatable ids that stay
                    // distinct for the first 255 calls of one World.
                    std::array<std::uint8_t, 16> bytes{};
                    bytes[15] = static_cast<std::uint8_t>(++ids);
                    return core::Uuid(bytes);
                }};
    }
};

const std::optional<DeliveryPassKey> kPassKey = dt::passKey().publicKey;

// Lists the delivery under the sender named in its envelope and admits it for the fixed recipient,
// so a mismatch has to come from the envelope or the World.
std::expected<AdmittedDelivery, DeliveryDrop> admit(World& world, const DeliveryEnvelope& sent,
                                                    core::Date now = kNow,
                                                    std::optional<DeliveryPassKey> passKey = kPassKey) {
    return admitDelivery({.id = "d-1", .from = sent.from, .envelope = sent.text()}, dt::recipient().id, passKey, now,
                         world.state());
}

TEST(DeliveryAdmission, TakesAFriendsDeliveryAsANewItem) {
    World world;
    const DeliveryEnvelope sent = envelope(std::string(dt::nonce));
    const auto admitted = admit(world, sent, kNow.adding(60));
    ASSERT_TRUE(admitted) << static_cast<int>(admitted.error());
    EXPECT_EQ(admitted->nonce, dt::nonce);
    // The generated id is copied from the result and so is not checked. The four hours count from
    // the time of sending: received 60 s later, the delivery still ends at `kNow` + 14,400 s, not
    // 14,460.
    EXPECT_EQ(admitted->item, (DeliveryInbox::Item{.id = admitted->item.id,
                                                   .from = dt::sender().id,
                                                   .fromName = "Mira",
                                                   .envelope = sent.text(),
                                                   .received = kNow.adding(60),
                                                   .playableUntil = kNow.adding(4 * 3'600)}));
}

// Apart from the first row, each case breaks one condition and leaves the others intact, so the
// reported reason can be traced to that condition. The limits are exact: 299 s ahead is admitted
// and 300 s is not, and a delivery sent exactly 14,400 s ago is already stale.
TEST(DeliveryAdmission, NamesTheFirstReasonADeliveryIsDropped) {
    const std::string nonce(dt::nonce);
    // Keeps the friend's id and swaps in the recipient's public key, so the friend is found and
    // the check fails at the signature.
    const auto otherKey = [] {
        friends::Friend f = test::deliverySender();
        f.publicKey = core::base64Encode(dt::recipient().publicKey());
        return f;
    };
    const struct {
        const char* name;
        // May be empty, which the loop tests before calling; such rows vary the envelope or the
        // pass key instead.
        std::function<void(World&)> set;
        DeliveryEnvelope sent;
        std::optional<DeliveryPassKey> passKey;
        // Empty means the delivery has to be admitted.
        std::optional<DeliveryDrop> drop;
    } cases[] = {
        {"sent 299 s ahead", {}, envelope(nonce, dt::now + 299), kPassKey, std::nullopt},
        {"sent 300 s ahead", {}, envelope(nonce, dt::now + 300), kPassKey, DeliveryDrop::pass},
        {"too young, before anything is read", [](World& w) { w.oldEnough = false; }, envelope(nonce), kPassKey,
         DeliveryDrop::age},
        {"receiving off", [](World& w) { w.mode = DeliveryReceiveMode::off; }, envelope(nonce), kPassKey,
         DeliveryDrop::off},
        {"to another household", {}, envelope(nonce, dt::now, kScript, "h-Other3"), kPassKey, DeliveryDrop::envelope},
        {"a pending friend",
         [](World& w) { w.friends = {test::deliverySender(friends::Friend::Status::pending)}; }, envelope(nonce), kPassKey,
         DeliveryDrop::notFriend},
        {"a friend without a key", [](World& w) { w.friends.front().publicKey.reset(); }, envelope(nonce), kPassKey,
         DeliveryDrop::notFriend},
        {"signed by another key", [&](World& w) { w.friends = {otherKey()}; }, envelope(nonce), kPassKey,
         DeliveryDrop::signature},
        {"no pass key", {}, envelope(nonce), std::nullopt, DeliveryDrop::pass},
        {"a pass key that did not sign the pass", {}, envelope(nonce), DeliveryPassKey{}, DeliveryDrop::pass},
        {"muted", [](World& w) { w.muted = {dt::sender().id}; }, envelope(nonce), kPassKey, DeliveryDrop::muted},
        {"seen", [&](World& w) { w.inbox.seen[DeliveryInbox::seenKey(dt::sender().id, nonce)] = kNow; },
         envelope(nonce), kPassKey, DeliveryDrop::seen},
        {"a script that is no script", {}, envelope(nonce, dt::now, R"({"v":1})"), kPassKey, DeliveryDrop::script},
        {"its four hours over", {}, envelope(nonce, dt::now - 4 * 3'600), kPassKey, DeliveryDrop::stale},
    };
    for (const auto& c : cases) {
        World world;
        if (c.set) c.set(world);
        const auto admitted = admit(world, c.sent, kNow, c.passKey);
        if (c.drop) {
            // An admitted delivery turns into an empty optional here, so a missing drop shows up
            // as a mismatch and `error()` is not read from a success.
            EXPECT_EQ(admitted.has_value() ? std::nullopt : std::optional(admitted.error()), c.drop) << c.name;
        } else {
            EXPECT_TRUE(admitted.has_value()) << c.name;
        }
    }
}

TEST(DeliveryAdmission, AThirteenYearOldIsOldEnoughOnlyFromTheMonthAfterTheBirthday) {
    const auto calendar = core::Calendar::inTimeZone("UTC");
    ASSERT_TRUE(calendar);
    // 1,700,000,000 is in November 2023: born in October 2010 is 157 months, November 156.
    for (const auto& [month, admitted] : {std::pair{10, true}, std::pair{11, false}}) {
        World world;
        // Takes the flag from the real age check instead of setting it by hand. 156 months is
        // thirteen years, but a year and month don't tell whether the day has come, so the gate
        // opens at 157.
        world.oldEnough = AgeGate::status(AgeAnswer{.birthYear = 2010, .birthMonth = month}, kNow, *calendar) ==
                          AgeGate::Status::oldEnough;
        EXPECT_EQ(admit(world, envelope(std::string(dt::nonce))).has_value(), admitted) << month;
    }
}

TEST(DeliveryAdmission, ReadsAGoodForTimeOutsideTheCatalogAsHoursUpToTwoDays) {
    const auto& catalog = test::shippedBundle()->deliveries;
    ASSERT_FALSE(catalog.goodFor.empty());
    EXPECT_EQ(goodSeconds(catalog.goodFor.front().id, catalog), static_cast<double>(catalog.goodFor.front().seconds));
    // The row for "72h" tests the reading as hours only while the catalog has no such entry; a
    // listed period would bring its own seconds.
    ASSERT_EQ(catalog.goodForPeriod("72h"), nullptr);
    // 72 h would be 259,200 s and is cut to 48 h, or 172,800 s. Negative, infinite, missing or
    // unreadable numbers give 0, as does a leading space, so a bad text can't make a delivery
    // last.
    const std::pair<const char*, double> cases[] = {{"72h", 172'800}, {"0h", 0},    {"1.5h", 5'400}, {"-3h", 0},
                                                    {"h", 0},         {"", 0},      {"abch", 0},     {"infh", 0},
                                                    {"nanh", 0},      {" 5h", 0}};
    for (const auto& [good, seconds] : cases) EXPECT_EQ(goodSeconds(good, catalog), seconds) << good;
}

// --- the mailbox -----------------------------------------------------------------------------

struct Mailbox;

// The deliveries as taking what a sync found sees them, over the mailbox's fields.
struct HeldDesk final : Deliveries {
    explicit HeldDesk(Mailbox& box) : box(box) {}
    Mailbox& box;

    // The bodies follow further down, because they use the fields of Mailbox, which is only
    // declared at this point.
    AdmissionState admissionState() override;
    const DeliveryInbox& deliveryInbox() const override;
    void pruneInbox(core::Date now) override;
    bool fileInbox(DeliveryInbox written) override;
    void showNextDelivery(core::Date at) override;
};

// Taking the deliveries over the fake doors at `kNow`: each answer of the friends client waits
// until the test hands them back. The household's prekey opens what is sealed to it unless the key
// store fails, and only that prekey is consumed.
struct Mailbox : World {
    std::shared_ptr<test::HeldCalls> calls = std::make_shared<test::HeldCalls>();
    // When false, filing reports failure and changes nothing.
    bool writes = true;
    // When set, every attempt to open a delivery fails with this error.
    std::optional<friends::DeliveryKeyStoreError> keyStore;
    // A copy of each inbox written, which lets tests count the writes as well as compare their
    // content.
    std::vector<DeliveryInbox> saved;
    std::vector<core::Date> shown;
    bool done = false;
    test::FakeDoors doors;
    Service<Deliveries> deliveries = std::make_shared<HeldDesk>(*this);
    // Built from the three members above, so it has to stay declared after them. The desk refers
    // back to this Mailbox, which therefore must not be copied or moved.
    DeliveryReceiving receiving{doors.doors(), deliveries, calls};

    Mailbox() {
        doors.f.clock->set(kNow);
        calls->household = dt::recipient().id;
        calls->open = [this](const EncryptedDelivery& sealed, const core::Bytes& identity,
                             core::Date now) -> FriendsCalls::KeysResult<DeliveryEnvelope> {
            if (keyStore) return std::unexpected(friends::DeliveryKeysError(*keyStore));
            auto inner = sealed.open(dt::recipientPrekey().pair.privateKey, identity, now);
            if (!inner) return std::unexpected(friends::DeliveryKeysError(inner.error()));
            return *inner;
        };
        // The answer for any prekey not listed in `consumeAnswers`. Tests clear that list to make
        // each consumption fail.
        calls->consumeAnswer =
            std::unexpected(friends::DeliveryKeysError(friends::DeliveryKeyStoreError::unavailable));
        calls->consumeAnswers = {{dt::recipientPrekey().prekey.id, {}}};
    }

    // Runs one whole batch: nothing is answered until `deliver`, after which the completion must
    // have been called, whether the batch was filed, refused or empty. `done` is reset so that a
    // second batch on the same Mailbox is checked anew.
    void receive(std::vector<friends::WaitingDelivery> waiting) {
        done = false;
        receiving.receiveWaitingDeliveries(std::move(waiting), kPassKey, [this] { done = true; });
        calls->deliver();
        EXPECT_TRUE(done);
    }
    // The prekeys asked to be consumed and the deliveries acknowledged, in order.
    std::vector<std::string> consumed() const { return calls->argumentsOf("consumeDeliveryKey"); }
    std::vector<std::string> acknowledged() const { return calls->argumentsOf("ackDelivery"); }
    int opened() const { return calls->count("decryptDelivery"); }
    int asked() const { return calls->count("householdID"); }
};

AdmissionState HeldDesk::admissionState() { return box.state(); }

const DeliveryInbox& HeldDesk::deliveryInbox() const { return box.inbox; }

void HeldDesk::pruneInbox(core::Date now) { box.inbox.prune(now); }

bool HeldDesk::fileInbox(DeliveryInbox written) {
    // Returns before touching either field, so a failed write leaves the inbox as it was and the
    // caller can tell from the result.
    if (!box.writes) return false;
    // The copy has to be saved before the move below empties `written`.
    box.saved.push_back(written);
    box.inbox = std::move(written);
    return true;
}

void HeldDesk::showNextDelivery(core::Date at) { box.shown.push_back(at); }

// Every delivery is sealed to the same prekey, which is why the consumed lists below repeat a
// single id.
EncryptedDelivery sealed(const DeliveryEnvelope& inner, core::Date now = kNow) {
    auto made = EncryptedDelivery::seal(inner, dt::recipientPrekey().prekey, dt::recipient().publicKey(), now,
                                        dt::sender().signer());
    EXPECT_TRUE(made);
    return *made;
}

// Takes the listed sender from the sealed delivery, so the two agree; a test that needs them to
// differ fills in the struct itself.
friends::WaitingDelivery waiting(const EncryptedDelivery& delivery, std::string id = "d-1") {
    return {.id = std::move(id), .from = delivery.from, .envelope = delivery.text()};
}

const std::string kPrekey = dt::recipientPrekey().prekey.id;

std::string nonce(int n) { return dt::nonceNumber(n); }

TEST(DeliveryMailbox, FilesOpensConsumesAndAcknowledges) {
    Mailbox box;
    const EncryptedDelivery delivery = sealed(envelope(nonce(1)));
    box.receive({waiting(delivery)});

    ASSERT_EQ(box.inbox.items.size(), 1u);
    // The inbox keeps the opened inner envelope, not the sealed text that was listed.
    EXPECT_EQ(box.inbox.items[0].envelope, envelope(nonce(1)).text());
    EXPECT_TRUE(box.inbox.hasSeen(dt::sender().id, nonce(1)));
    // Records which prekey the delivery used under its sender and nonce. Being part of the one
    // write, the record lets a later batch consume that prekey without opening the delivery again.
    EXPECT_EQ(box.inbox.consumedPrekeys,
              (std::map<std::string, std::string>{{DeliveryInbox::seenKey(dt::sender().id, nonce(1)), kPrekey}}));
    ASSERT_EQ(box.saved.size(), 1u);
    EXPECT_EQ(box.saved[0], box.inbox);
    EXPECT_EQ(box.consumed(), std::vector<std::string>{kPrekey});
    EXPECT_EQ(box.acknowledged(), std::vector<std::string>{"d-1"});
    EXPECT_EQ(box.shown, std::vector<core::Date>{kNow});
}

TEST(DeliveryMailbox, AcknowledgesUnreadWhatFailsTheScreening) {
    const EncryptedDelivery good = sealed(envelope(nonce(1)));
    EncryptedDelivery badlySigned = good;
    // One flipped bit is enough to break the outer signature while sender and content stay as they
    // were.
    badlySigned.signature[0] ^= 1;
    const struct {
        const char* name;
        std::function<void(Mailbox&)> set;
        friends::WaitingDelivery delivery;
    } cases[] = {
        {"too young", [](Mailbox& b) { b.oldEnough = false; }, waiting(good)},
        {"receiving off", [](Mailbox& b) { b.mode = DeliveryReceiveMode::off; }, waiting(good)},
        {"a plain envelope", {}, {.id = "d-1", .from = dt::sender().id, .envelope = envelope(nonce(1)).text()}},
        {"listed from someone else", {}, {.id = "d-1", .from = "h-Other3", .envelope = good.text()}},
        {"to another household", [](Mailbox& b) { b.calls->household = "h-Other3"; }, waiting(good)},
        {"a blocked sender", [](Mailbox& b) { b.friends = {test::deliverySender(friends::Friend::Status::blocked)}; },
         waiting(good)},
        {"a sender without a key", [](Mailbox& b) { b.friends.front().publicKey.reset(); }, waiting(good)},
        {"the outer signature broken", {}, waiting(badlySigned)},
    };
    for (const auto& c : cases) {
        Mailbox box;
        if (c.set) c.set(box);
        box.receive({c.delivery});
        // These are refused for good, so they are acknowledged and not listed for another try.
        // Since nothing was opened, there is no nonce to mark as seen and no prekey to consume,
        // and the inbox stays empty.
        EXPECT_EQ(box.acknowledged(), std::vector<std::string>{"d-1"}) << c.name;
        EXPECT_EQ(box.opened(), 0) << c.name;
        EXPECT_TRUE(box.consumed().empty()) << c.name;
        EXPECT_EQ(box.inbox, DeliveryInbox{}) << c.name;
    }
}

TEST(DeliveryMailbox, LeavesWaitingWhatThisSideCannotDoNow) {
    const struct {
        const char* name;
        std::function<void(Mailbox&)> set;
        // Whether the inbox write succeeds. Where it does, both listed copies ask for the prekey
        // but a single item is kept.
        bool filed;
    } cases[] = {
        {"the key store unreadable", [](Mailbox& b) { b.keyStore = friends::DeliveryKeyStoreError::unavailable; },
         false},
        {"the key store corrupt", [](Mailbox& b) { b.keyStore = friends::DeliveryKeyStoreError::corrupt; }, false},
        {"the inbox file not written", [](Mailbox& b) { b.writes = false; }, false},
        {"the prekey not consumed", [](Mailbox& b) { b.calls->consumeAnswers.clear(); }, true},
    };
    const EncryptedDelivery delivery = sealed(envelope(nonce(1)));
    for (const auto& c : cases) {
        Mailbox box;
        // Called without a check, unlike in the screening test, so each row here needs a function.
        c.set(box);
        box.receive({waiting(delivery), waiting(delivery, "d-2")});
        EXPECT_TRUE(box.acknowledged().empty()) << c.name;
        // Consumption is asked for after a successful write and not otherwise: with the inbox file
        // not written, the count is 0 although the delivery could be opened.
        EXPECT_EQ(box.consumed().size(), c.filed ? 2u : 0u) << c.name;
        EXPECT_EQ(box.inbox.items.size(), c.filed ? 1u : 0u) << c.name;
        // The desk is asked once per batch to show the next delivery, even when nothing new was
        // filed.
        EXPECT_EQ(box.shown.size(), 1u) << c.name;
    }
}

TEST(DeliveryMailbox, AFiledDeliveryListedAgainOnlyConsumesItsPrekeyAgain) {
    Mailbox box;
    // Makes the first round stop between filing and acknowledging, which leaves the delivery to be
    // listed again.
    box.calls->consumeAnswers.clear();
    const EncryptedDelivery delivery = sealed(envelope(nonce(1)));
    box.receive({waiting(delivery)});
    ASSERT_TRUE(box.acknowledged().empty());

    box.calls->consumeAnswers = {{kPrekey, {}}};
    box.receive({waiting(delivery)});
    // The count covers both rounds. In the second, the seen mark and the stored prekey id are
    // enough to finish the work.
    EXPECT_EQ(box.opened(), 1) << "not opened twice";
    EXPECT_EQ(box.inbox.items.size(), 1u);
    EXPECT_EQ(box.consumed(), (std::vector<std::string>{kPrekey, kPrekey}));
    EXPECT_EQ(box.acknowledged(), std::vector<std::string>{"d-1"});

    // Seen in an older inbox with no prekey records: acknowledged, nothing consumed.
    Mailbox older;
    older.inbox.seen[DeliveryInbox::seenKey(dt::sender().id, nonce(1))] = kNow;
    older.receive({waiting(delivery)});
    EXPECT_TRUE(older.consumed().empty());
    EXPECT_EQ(older.acknowledged(), std::vector<std::string>{"d-1"});
}

TEST(DeliveryMailbox, ADroppedDeliveryIsMarkedSeenAndItsPrekeyConsumed) {
    Mailbox box;
    // Muting is judged after opening, unlike the screening refusals, so this drop has a nonce to
    // mark and a prekey to consume.
    box.muted = {dt::sender().id};
    const EncryptedDelivery delivery = sealed(envelope(nonce(1)));
    box.receive({waiting(delivery), waiting(delivery, "d-2")});

    EXPECT_TRUE(box.inbox.items.empty());
    EXPECT_EQ(box.inbox.seen, (std::map<std::string, core::Date>{{DeliveryInbox::seenKey(dt::sender().id, nonce(1)), kNow}}));
    EXPECT_EQ(box.inbox.consumedPrekeys->size(), 1u);
    // The drop is written to the inbox too, once for both copies, so the mark is there if the
    // delivery is listed again.
    EXPECT_EQ(box.saved.size(), 1u);
    EXPECT_EQ(box.consumed(), (std::vector<std::string>{kPrekey, kPrekey})) << "the second copy is a duplicate";
    EXPECT_EQ(box.acknowledged(), (std::vector<std::string>{"d-1", "d-2"}));
}

TEST(DeliveryMailbox, AnExpiredDeliveryIsAcknowledgedWithoutATrace) {
    Mailbox box;
    // Sealed at `kNow` and received exactly `maxLifetime` later: the limit itself already counts
    // as expired.
    box.doors.f.clock->set(kNow.adding(EncryptedDelivery::maxLifetime));
    const EncryptedDelivery delivery = sealed(envelope(nonce(1)));
    box.receive({waiting(delivery)});
    EXPECT_EQ(box.acknowledged(), std::vector<std::string>{"d-1"});
    EXPECT_EQ(box.inbox, DeliveryInbox{});
    EXPECT_TRUE(box.consumed().empty());
}

TEST(DeliveryMailbox, OfflineStillFilesButAcknowledgesNothing) {
    Mailbox offline;
    // Being offline holds back the acknowledgement alone; opening, filing, consuming and showing
    // go on as usual.
    offline.doors.online = false;
    offline.receive({waiting(sealed(envelope(nonce(1))))});
    EXPECT_EQ(offline.inbox.items.size(), 1u);
    EXPECT_EQ(offline.consumed().size(), 1u);
    EXPECT_EQ(offline.shown.size(), 1u);
    EXPECT_TRUE(offline.acknowledged().empty());
}

TEST(DeliveryMailbox, DoesNothingForNoDeliveriesOrNoHousehold) {
    Mailbox empty;
    // An item 30 days old serves as a probe: if pruning ran, it would be gone. An empty batch ends
    // before that and before the household is asked for.
    empty.inbox.items.push_back({.received = kNow.adding(-30 * 86'400)});
    empty.receive({});
    EXPECT_EQ(empty.asked(), 0);
    EXPECT_EQ(empty.inbox.items.size(), 1u) << "not pruned";

    Mailbox unregistered;
    // Without a household id the batch ends early, and the delivery is left unacknowledged so that
    // it can still be received later.
    unregistered.calls->household.reset();
    unregistered.inbox.items.push_back({.received = kNow.adding(-30 * 86'400)});
    unregistered.receive({waiting(sealed(envelope(nonce(1))))});
    EXPECT_EQ(unregistered.inbox.items.size(), 1u);
    EXPECT_TRUE(unregistered.shown.empty());
    EXPECT_TRUE(unregistered.acknowledged().empty());
}

TEST(DeliveryMailbox, ABurstKeepsTheNewestFiveWaiting) {
    Mailbox box;
    std::vector<friends::WaitingDelivery> burst;
    // All six share one sending and receiving time, so their place in the list decides which
    // counts as newest.
    for (int i = 1; i <= 6; ++i) burst.push_back(waiting(sealed(envelope(nonce(i))), "d-" + std::to_string(i)));
    box.receive(burst);
    ASSERT_EQ(box.inbox.items.size(), 5u);
    // The sixth delivery pushes out the first, leaving nonces 2 to 6 in order. The one pushed out
    // is acknowledged as well, so it does not come back.
    EXPECT_EQ(box.inbox.items.front().envelope, envelope(nonce(2)).text());
    EXPECT_EQ(box.saved.size(), 1u) << "one write for all six";
    EXPECT_EQ(box.acknowledged().size(), 6u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
