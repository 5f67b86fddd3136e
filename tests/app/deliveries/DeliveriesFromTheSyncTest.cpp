#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/fixtures/DeliveryRig.hpp"
#include "app/fixtures/FriendsRig.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace dt = deliveries::test;
using deliveries::DeliveryEnvelope;
using deliveries::EncryptedDelivery;

// The model's clock at the start, read when first asked: it is another file's constant.
core::Date startedAt() {
    return test::ModelFixture::start;
}
// One prekey of this household, good for a week from now.
const dt::TestPrekey& prekey() {
    static const dt::TestPrekey made =
        dt::recipientPrekey(static_cast<std::int64_t>(startedAt().secondsSince1970) + 7 * 86'400);
    return made;
}

// A delivery from the sender, sealed to this household's prekey at `sealedAt`, as the service lists it.
friends::WaitingDelivery waiting(std::string id, std::string_view nonce, core::Date sealedAt = startedAt()) {
    const auto sent = static_cast<std::int64_t>(sealedAt.secondsSince1970);
    const DeliveryEnvelope inner = dt::signedEnvelope(sent, dt::receivableScript, nonce, dt::recipient().id);
    auto sealed = EncryptedDelivery::seal(inner, prekey().prekey, dt::recipient().publicKey(), sealedAt,
                                          dt::sender().signer());
    if (!sealed) ADD_FAILURE() << "not sealed: " << static_cast<int>(sealed.error());
    return {.id = std::move(id), .from = dt::sender().id, .envelope = sealed ? sealed->text() : ""};
}

// The program's wiring on a model whose friends client answers when the test says: this
// household is the recipient, and its key store opens what was sealed to its prekey.
struct FromTheSync : ::testing::Test {
    QTemporaryDir home;
    std::optional<std::string> savedHome = std::getenv("XDG_DATA_HOME")
                                               ? std::optional<std::string>(std::getenv("XDG_DATA_HOME"))
                                               : std::nullopt;
    std::unique_ptr<test::FriendsRig> rig;

    FromTheSync() {
        ::setenv("XDG_DATA_HOME", home.path().toUtf8().constData(), 1);
        wire(false);
    }
    // The wiring anew; a headless run has no desktop.
    void wire(bool headless) {
        rig.reset();
        rig = std::make_unique<test::FriendsRig>(test::FriendsSetup{
            .headless = headless, .deliveries = true, .deliveryPassKey = dt::passKey().publicKey});
        rig->calls->household = dt::recipient().id;
        rig->calls->open = [this](const EncryptedDelivery& sealed, const core::Bytes&,
                                  core::Date) -> FriendsCalls::KeysResult<DeliveryEnvelope> {
            auto inner = sealed.open(prekey().pair.privateKey, dt::sender().publicKey(), rig->clock->now());
            if (!inner) return std::unexpected(friends::DeliveryKeysError(inner.error()));
            return *inner;
        };
    }
    ~FromTheSync() override {
        rig.reset();
        if (savedHome)
            ::setenv("XDG_DATA_HOME", savedHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    void sync(std::vector<friends::WaitingDelivery> deliveries,
              std::vector<friends::Friend> friends = {test::deliverySender()}) {
        rig->calls->asked.clear();
        rig->syncWith({.friends = std::move(friends), .deliveries = std::move(deliveries)});
    }
    const deliveries::DeliveryInbox& inbox() const { return rig->deliveries->deliveryInbox(); }
    std::vector<std::string> asked(std::string_view call) const {
        std::vector<std::string> notes;
        std::ranges::copy_if(rig->calls->asked, std::back_inserter(notes),
                             [call](const std::string& note) { return note.starts_with(call); });
        return notes;
    }
    // The model's loop up to tick `count`, on a clock that stands.
    void tickTo(std::int64_t count) {
        while (rig->model->loop().ticks() < count)
            rig->model->secondTick();
        rig->deliver();
    }
    deliveries::DeliveryInbox onDisk() const {
        return DeliveryInboxFile::load(*DeliveryInboxFile::path(), rig->clock->now());
    }
};

TEST_F(FromTheSync, AFriendsDeliveryIsOpenedFiledConsumedAcknowledgedAndBrought) {
    sync({waiting("d-1", dt::nonce)});
    ASSERT_EQ(inbox().items.size(), 1u);
    EXPECT_EQ(inbox().items.front().from, dt::sender().id);
    // On disk as filed, before the courier took it out.
    const auto kept = onDisk();
    ASSERT_EQ(kept.items.size(), 1u);
    EXPECT_EQ(kept.items.front().id, inbox().items.front().id);
    EXPECT_FALSE(kept.items.front().offered);
    EXPECT_EQ(asked("consumeDeliveryKey"),
              std::vector<std::string>{"consumeDeliveryKey " + prekey().prekey.id});
    EXPECT_EQ(asked("ackDelivery"), std::vector<std::string>{"ackDelivery d-1"});
    // The first delivery from a sender comes as an envelope a pet carries.
    const auto& guest = rig->deliveries->guest();
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->waiting, inbox().items.front().id);
}

TEST_F(FromTheSync, AHeadlessRunFilesAndAcknowledgesWithoutWritingTheFile) {
    wire(true);
    sync({waiting("d-1", dt::nonceNumber(1))});
    EXPECT_EQ(inbox().items.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(*DeliveryInboxFile::path()));
    EXPECT_EQ(asked("ackDelivery"), std::vector<std::string>{"ackDelivery d-1"});
}

TEST_F(FromTheSync, TheViewsOfTheInboxHearWhatIsFiledWhileACourierWaits) {
    int told = 0;
    const auto watcher = std::make_shared<const std::function<void()>>([&told] { ++told; });
    rig->deliveries->watchInbox(watcher);
    sync({waiting("d-1", dt::nonceNumber(1))});
    ASSERT_TRUE(rig->deliveries->guest());
    // The courier is out already, so the second delivery is only filed.
    told = 0;
    sync({waiting("d-2", dt::nonceNumber(2))});
    ASSERT_EQ(inbox().items.size(), 2u);
    EXPECT_GE(told, 1);
    // A sync that files nothing leaves the views alone.
    told = 0;
    sync({});
    EXPECT_EQ(told, 0);
}

TEST_F(FromTheSync, WhatNoLaterAttemptCuresIsAcknowledgedAndLeavesNoItem) {
    struct Case {
        const char* name;
        friends::WaitingDelivery delivery;
        friends::Friend from = test::deliverySender();
    };
    const Case cases[] = {
        {"expired on the way", waiting("d-old", dt::nonceNumber(1), startedAt().adding(-4 * 86'400))},
        {"from a friend request still pending", waiting("d-pending", dt::nonceNumber(2)),
         test::deliverySender(friends::Friend::Status::pending)},
        {"from a blocked household", waiting("d-blocked", dt::nonceNumber(3)),
         test::deliverySender(friends::Friend::Status::blocked)},
        {"listed under another sender",
         [] {
             auto other = waiting("d-other", dt::nonceNumber(4));
             other.from = "h-Other3"; // the service's sender is not the sealed one
             return other;
         }()},
    };
    for (const auto& c : cases) {
        sync({c.delivery}, {c.from});
        EXPECT_TRUE(inbox().items.empty()) << c.name;
        EXPECT_TRUE(asked("consumeDeliveryKey").empty()) << c.name;
        EXPECT_EQ(asked("ackDelivery"), std::vector<std::string>{"ackDelivery " + c.delivery.id}) << c.name;
        EXPECT_FALSE(rig->deliveries->guest()) << c.name;
    }
}

TEST_F(FromTheSync, ADeliveryListedAgainIsTakenOnceAndItsPrekeyConsumedAgain) {
    sync({waiting("d-1", dt::nonce)});
    const auto filed = inbox();
    ASSERT_EQ(filed.items.size(), 1u);
    // The acknowledgement went astray: the service lists the delivery again.
    sync({waiting("d-1", dt::nonce)});
    EXPECT_EQ(inbox().items, filed.items);
    EXPECT_TRUE(asked("decryptDelivery").empty());
    EXPECT_EQ(asked("consumeDeliveryKey"),
              std::vector<std::string>{"consumeDeliveryKey " + prekey().prekey.id});
    EXPECT_EQ(asked("ackDelivery"), std::vector<std::string>{"ackDelivery d-1"});
}

TEST_F(FromTheSync, AKeyStoreThatCannotBeReadLeavesTheDeliveryWaitingAtTheService) {
    const auto open = rig->calls->open;
    rig->calls->open = [](const EncryptedDelivery&, const core::Bytes&,
                          core::Date) -> FriendsCalls::KeysResult<DeliveryEnvelope> {
        return std::unexpected(friends::DeliveryKeysError(friends::DeliveryKeyStoreError::unavailable));
    };
    sync({waiting("d-1", dt::nonce)});
    EXPECT_TRUE(inbox().items.empty());
    EXPECT_TRUE(asked("ackDelivery").empty());
    // Readable again by the next sync, which takes it.
    rig->calls->open = open;
    sync({waiting("d-1", dt::nonce)});
    EXPECT_EQ(inbox().items.size(), 1u);
    EXPECT_EQ(asked("ackDelivery"), std::vector<std::string>{"ackDelivery d-1"});
}

TEST_F(FromTheSync, APrekeyNotForgottenKeepsTheFiledDeliveryWaitingUntilItIs) {
    rig->calls->consumeAnswer =
        std::unexpected(friends::DeliveryKeysError(friends::DeliveryKeyStoreError::corrupt));
    sync({waiting("d-1", dt::nonce)});
    EXPECT_EQ(inbox().items.size(), 1u);
    EXPECT_TRUE(asked("ackDelivery").empty());
    rig->calls->consumeAnswer = {};
    sync({waiting("d-1", dt::nonce)});
    EXPECT_EQ(inbox().items.size(), 1u);
    EXPECT_EQ(asked("ackDelivery"), std::vector<std::string>{"ackDelivery d-1"});
}

TEST_F(FromTheSync, TheMailboxIsAskedOnlyWhileTheRegularSyncIsNotNear) {
    // A request still open keeps the regular sync at its plain pace.
    sync({}, {test::deliverySender(), test::friendNamed("h-Pal4", "Pal", friends::Friend::Status::pending)});
    rig->calls->asked.clear();
    ASSERT_EQ(rig->friends->pollInterval(), 300);
    rig->model->loop().friendsRefreshed(rig->clock->now().adding(-296));
    tickTo(30);
    EXPECT_TRUE(asked("mailbox").empty());

    rig->model->loop().friendsRefreshed(rig->clock->now().adding(-294));
    rig->calls->mailboxAnswer = friends::Mailbox{.waiting = 1, .pulse = std::nullopt};
    tickTo(89);
    EXPECT_TRUE(asked("mailbox").empty());
    tickTo(90);
    EXPECT_EQ(asked("mailbox").size(), 1u);
    // Something waits: the sync runs at once rather than at its turn.
    EXPECT_EQ(rig->calls->count("sync"), 1);
}

TEST_F(FromTheSync, AHealthyLiveLinkLeavesTheMailboxToEveryFifthMinute) {
    sync({});
    rig->calls->liveAnswer = friends::LiveRequest{.url = "wss://friends.test/v1/live", .headers = {}};
    tickTo(5);
    ASSERT_EQ(rig->sockets->opened.size(), 1U);
    rig->sockets->opened[0]->events(friends::LiveText{R"({"type":"hello"})"});
    rig->deliver();
    // The greeting fetches what changed while no link was open.
    rig->calls->answerSync(friends::FriendsSnapshot{.friends = {test::deliverySender()}});
    rig->deliver();
    ASSERT_EQ(rig->friends->liveLinkState(), Friends::LinkState::open);

    rig->model->loop().friendsRefreshed(rig->clock->now().adding(-100));
    rig->calls->mailboxAnswer = friends::Mailbox{.waiting = 0, .pulse = std::nullopt};
    rig->calls->asked.clear();
    std::vector<std::int64_t> askedAt;
    while (rig->model->loop().ticks() < 700) {
        tickTo(rig->model->loop().ticks() + 1);
        if (!asked("mailbox").empty()) askedAt.push_back(rig->model->loop().ticks());
        rig->calls->asked.clear();
    }
    EXPECT_EQ(askedAt, (std::vector<std::int64_t>{30, 330, 630}));
    ASSERT_EQ(rig->friends->liveLinkState(), Friends::LinkState::open);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
