/*
 * Follows a delivery through the inbox: read back from its envelope, brought by a courier, played,
 * reported, muted, deleted or erased. InboxRig starts with one unplayed item, and the tests act
 * through rig.deliveries and compare the inbox in memory with the copies in written. Reminders and
 * departures happen when rig.advance() moves the clock, and the service's answers when
 * calls->deliver() is run. Playing and reporting share one convention: an empty optional means it
 * worked, and a string is the text for the user.
 */
#include "app/deliveries/DeliveryLooks.hpp"
#include "app/deliveries/InboxReaders.hpp"
#include "app/fixtures/DeliveryRig.hpp"
#include "app/fixtures/FriendsRig.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Graphemes.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "stage/types/StagePet.hpp"

#include <expected>
#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using deliveries::DeliveryEnvelope;
using deliveries::DeliveryInbox;
using Item = DeliveryInbox::Item;

constexpr std::string_view friendID = "h-Friend1";

// The same n gives the same id, so calling this twice is how a test makes two copies of one
// delivery.
core::Uuid itemID(std::uint8_t n) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[0] = 0xd0;
    bytes[15] = n;
    return core::Uuid(bytes);
}

// Tests compare a script read from an envelope with a fresh call of this, so it has to give the
// same script each time. The outfit stays home.
deliveries::DeliveryScript helloWave(const test::DeliveryRig& rig) {
    brain::Pet pet;
    pet.name = "Pip";
    pet.coat = "cat.orange";
    const auto& catalog = rig.content->deliveries;
    return deliveries::DeliveryDraft::fromTemplate(*catalog.templateByID("hello-wave"))
        .script(deliveryLook(pet, false, catalog));
}

// The envelope as the inbox keeps it; its signature is not read again once taken.
std::string envelopeOf(const deliveries::DeliveryScript& script) {
    const std::string bytes = deliveries::DeliveryValidator::canonicalBytes(script);
    const auto span = core::bytesOf(bytes);
    // The pass signature is filler of the required length, and the signer below returns 64 equal
    // bytes, so no key is needed to build an envelope.
    const std::string pass = "e30." + std::string(deliveries::SenderPass::signatureCharacters, 'A');
    const auto envelope = DeliveryEnvelope::make(
        std::string(friendID), "h-Me2", core::Bytes(span.begin(), span.end()), pass, 1'799'990'000,
        "00112233445566778899aabbccddeeff",
        [](std::span<const std::uint8_t>) -> std::expected<core::Bytes, int> { return core::Bytes(64, 7); });
    return envelope->text();
}

// An empty envelope argument stands for the ordinary one, so a test that wants an unreadable item
// has to pass some text, such as a bare pair of braces. The item came a minute ago and can be
// played for another hour.
Item itemOf(const test::DeliveryRig& rig, std::uint8_t n, std::string envelope = {}) {
    return Item{.id = itemID(n),
                .from = std::string(friendID),
                .fromName = "Sam",
                .envelope = envelope.empty() ? envelopeOf(helloWave(rig)) : std::move(envelope),
                .received = rig.now.adding(-60),
                .playableUntil = rig.now.adding(3600)};
}

// A rig with a pet to perform and one unplayed delivery in the inbox.
struct InboxRig : test::DeliveryRig {
    // The base rig is complete by now, so its clock and content can be used to build the first
    // item.
    InboxRig() {
        addPet("Biscuit");
        inbox().items.push_back(itemOf(*this, 1));
    }
    DeliveryInbox& inbox() { return deliveries->deliveryInbox(); }
    // This is a copy: it stays as it was when the model changes or removes the item, and a test
    // has to call it again to see the new state.
    Item first() { return inbox().items.front(); }
};

TEST(DeliveryInbox, ReadsTheKeptDeliveryBackUnderTheReceiveRules) {
    test::DeliveryRig rig;
    const Item item = itemOf(rig, 1);
    const auto script = inboxScript(item, rig.content->deliveries);
    ASSERT_TRUE(script);
    EXPECT_EQ(*script, helloWave(rig));
    EXPECT_EQ(inboxLines(script),
              (std::vector<std::string>{"hi Sam! I came all this way.", "okay, that's all. bye!"}));

    // A script without words is still a readable delivery. No lines therefore does not mean that
    // the item is broken; only the missing script says so.
    auto silent = helloWave(rig);
    for (auto& beat : silent.beats)
        beat.say.reset();
    EXPECT_TRUE(inboxLines(inboxScript(itemOf(rig, 2, envelopeOf(silent)), rig.content->deliveries)).empty());
    // One is valid JSON without the fields of an envelope, the other a real envelope that lost its
    // last two characters. Both give no script, and inboxLines takes that without complaint.
    for (const std::string& broken : {std::string("{}"), item.envelope.substr(0, item.envelope.size() - 2)}) {
        const Item unreadable = itemOf(rig, 3, broken);
        EXPECT_FALSE(inboxScript(unreadable, rig.content->deliveries)) << broken;
        EXPECT_TRUE(inboxLines(inboxScript(unreadable, rig.content->deliveries)).empty());
    }
}

// The name comes from the friend with the item's sender id, so a rename shows on old deliveries
// too. Once that friend is gone, the name stored with the item is used.
TEST(DeliveryInbox, NamesTheSenderAsTheFriendsListDoesNow) {
    test::DeliveryRig rig;
    const Item item = itemOf(rig, 1);
    friends::Friend renamed{.id = std::string(friendID), .displayName = "Samantha"};
    friends::Friend other{.id = "h-Other3", .displayName = "Kim"};
    EXPECT_EQ(senderName(item, {other, renamed}), "Samantha");
    EXPECT_EQ(senderName(item, {other}), "Sam");
}

TEST(DeliveryInbox, APlayMarksItPlayedAndOnlyAnAutomaticOneCountsAgainstTheAllowance) {
    for (const bool automatic : {true, false}) {
        InboxRig rig;
        EXPECT_EQ(rig.deliveries->playInboxDelivery(rig.first(), automatic), std::nullopt);
        ASSERT_EQ(rig.stage.played.size(), 1u);
        EXPECT_TRUE(rig.first().played);
        // Playing makes the sender known, whoever started the play.
        EXPECT_EQ(rig.inbox().met, (std::set<std::string>{std::string(friendID)}));
        // The allowance keeps one entry for each automatic play, with the sender and the time; a
        // play the user asked for leaves the list empty.
        const auto plays = automatic ? std::vector<DeliveryInbox::Play>{{std::string(friendID), rig.now}}
                                     : std::vector<DeliveryInbox::Play>{};
        EXPECT_EQ(rig.inbox().plays, plays);
        ASSERT_EQ(rig.written.size(), 1u);
        EXPECT_EQ(rig.written.back(), rig.inbox());
        ASSERT_EQ(rig.announced.size(), 1u);
        EXPECT_EQ(rig.announced[0],
                  "A special delivery from Sam's Pip. hi Sam! I came all this way.. okay, "
                  "that's all. bye!");
        EXPECT_EQ(rig.priorities[0], 50);
    }
}

// With the stage unable to play and motion reduced, the delivery is shown as a card. The user has
// seen it all the same, so it is marked as played.
TEST(DeliveryInbox, ACardCountsAsPlayedButIsNotAnnounced) {
    InboxRig rig;
    rig.stage.canPlay = false;
    rig.reduceMotion = true;
    EXPECT_EQ(rig.deliveries->playInboxDelivery(rig.first(), false), std::nullopt);
    EXPECT_EQ(rig.stage.cards.size(), 1u);
    EXPECT_TRUE(rig.first().played);
    EXPECT_TRUE(rig.announced.empty());
}

// The change is a plain function pointer, so the lambdas in the cases can't capture anything and
// have to work on the rig they are given.
struct Refusal {
    const char* name;
    void (*set)(InboxRig&);
    std::string text;
};

// Whatever the user could not see leaves the delivery waiting, unannounced and unwritten, however
// the refusal is worded.
TEST(DeliveryInbox, WhatWasNotShownStaysUnplayed) {
    // The second case sets the end to the present moment and expects a refusal: the time a
    // delivery can be played ends before playableUntil, not with it.
    const Refusal cases[] = {
        {"too young", [](InboxRig& r) { r.oldEnough = false; },
         "Friends and LAN Mode are for people aged 13 and over, so they aren't available right now."},
        {"time up at this very second", [](InboxRig& r) { r.inbox().items[0].playableUntil = r.now; },
         "Its time is up. It stays here as text."},
        {"headless", [](InboxRig& r) { r.headless = true; }, "That delivery can't be played."},
        {"studio", [](InboxRig& r) { r.stage.studio = true; }, "Leave Studio mode to see it."},
        {"pets put away", [](InboxRig& r) { r.hidden = true; }, "Bring the pets back to see it."},
    };
    for (const auto& c : cases) {
        InboxRig rig;
        c.set(rig);
        // The play is asked for as an automatic one, so an entry wrongly added to the allowance
        // would show up below.
        EXPECT_EQ(rig.deliveries->playInboxDelivery(rig.first(), true), c.text) << c.name;
        EXPECT_FALSE(rig.first().played) << c.name;
        EXPECT_TRUE(rig.inbox().met.empty() && rig.inbox().plays.empty()) << c.name;
        EXPECT_TRUE(rig.written.empty()) << c.name;
        EXPECT_TRUE(rig.announced.empty()) << c.name;
    }
}

TEST(DeliveryInbox, AnUnplayableDeliveryLeavesWithEveryCopyAndAPlayedOneMarksOnlyTheFirst) {
    InboxRig rig;
    // The ids are 1, 2, 1. Playing the unreadable 1 removes both of its copies in one write and
    // leaves 2.
    rig.inbox().items = {itemOf(rig, 1, "{}"), itemOf(rig, 2), itemOf(rig, 1, "{}")};
    EXPECT_EQ(rig.deliveries->playInboxDelivery(rig.inbox().items[0], false),
              "That delivery can't be played.");
    ASSERT_EQ(rig.inbox().items.size(), 1u);
    EXPECT_EQ(rig.inbox().items[0].id, itemID(2));
    EXPECT_EQ(rig.written.size(), 1u);

    // Now there are two readable copies of 2. A play marks the first and leaves the other as it
    // was.
    rig.inbox().items.push_back(itemOf(rig, 2));
    ASSERT_EQ(rig.deliveries->playInboxDelivery(rig.first(), false), std::nullopt);
    EXPECT_TRUE(rig.inbox().items[0].played);
    EXPECT_FALSE(rig.inbox().items[1].played);
}

// Counted from the arrival, the courier speaks at 2 seconds, reminds at 22 and again at 44, and
// leaves at 66; the next delivery comes at 69. The steps below add up to these times, so changing
// one advance shifts the ones after it.
TEST(DeliveryInbox, ACourierArrivesRemindsTwiceAndLeavesUnopened) {
    InboxRig rig;
    rig.deliveries->arriveWithEnvelope(rig.first(), helloWave(rig));
    const auto guest = rig.deliveries->guest();
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->waiting, itemID(1));
    EXPECT_EQ(guest->name, "Pip from Sam's");
    EXPECT_EQ(guest->mood, core::Mood::happy);
    EXPECT_FALSE(guest->preview);
    EXPECT_TRUE(rig.first().offered);
    // Being offered is noted in memory only; the arrival alone does not write the file.
    EXPECT_TRUE(rig.written.empty());
    EXPECT_EQ(rig.castRefreshes, 1);

    rig.advance(2);
    using Said = std::vector<std::pair<core::Uuid, std::string>>;
    EXPECT_EQ(rig.spoken, (Said{{guest->id, "delivery.arrive"}}));
    EXPECT_EQ(rig.stage.notesShown, std::vector<core::Uuid>{guest->id});
    EXPECT_EQ(rig.dings, 1);
    ASSERT_EQ(rig.announced.size(), 1u);
    EXPECT_EQ(rig.announced[0], "Pip brought a special delivery from Sam. Click the pet to see it.");
    // An arrival has a higher priority than the 50 of a played delivery.
    EXPECT_EQ(rig.priorities[0], 90);

    rig.advance(20);
    EXPECT_EQ(rig.spoken.size(), 2u);
    EXPECT_EQ(rig.spoken.back().second, "delivery.prompt");
    rig.hidden = true; // the second reminder is skipped, the departure is not
    rig.advance(22);
    EXPECT_EQ(rig.spoken.size(), 2u);
    EXPECT_EQ(rig.stage.notesShown.size(), 2u);
    EXPECT_TRUE(rig.deliveries->guest());

    // The moment of leaving is worked out first, because advance() moves the clock.
    const core::Date leaving = rig.now.adding(22);
    rig.advance(22);
    EXPECT_FALSE(rig.deliveries->guest());
    EXPECT_EQ(rig.stage.notesCleared, std::vector<core::Uuid>{guest->id});
    EXPECT_FALSE(rig.first().played);
    // A moment later the next waiting delivery comes; the one carried away is not brought again.
    rig.inbox().items.push_back(itemOf(rig, 2));
    // The pets have to be back before the pause is over, since nothing arrives while they are
    // hidden.
    rig.hidden = false;
    // 2.9 seconds are too few and the last tenth is enough, which fixes the pause at 3 seconds.
    rig.advance(2.9);
    EXPECT_FALSE(rig.deliveries->guest());
    rig.advance(0.1);
    ASSERT_TRUE(rig.deliveries->guest());
    EXPECT_EQ(rig.deliveries->guest()->waiting, itemID(2));
    EXPECT_EQ(rig.now, leaving.adding(3));
}

TEST(DeliveryInbox, ACourierOpenedEarlyNeitherRemindsNorLeaves) {
    InboxRig rig;
    rig.deliveries->arriveWithEnvelope(rig.first(), helloWave(rig));
    const core::Uuid courier = rig.deliveries->guest()->id;
    rig.advance(10);
    EXPECT_TRUE(rig.deliveries->deliveryClicked(courier));
    EXPECT_TRUE(rig.first().played);
    ASSERT_EQ(rig.stage.played.size(), 1u);
    ASSERT_TRUE(rig.deliveries->guest());
    EXPECT_FALSE(rig.deliveries->guest()->waiting);
    // The id is read after the click, so the checks below follow the pet that performs.
    const auto performer = rig.deliveries->guest()->id;

    // This is 70 seconds after the arrival, past the 66 at which an unopened courier would be
    // gone. The steps planned at the arrival must have lost their effect, or they would remind
    // about an opened envelope or send the performer away.
    rig.advance(60);
    EXPECT_EQ(rig.spoken.size(), 1u);
    ASSERT_TRUE(rig.deliveries->guest());
    EXPECT_EQ(rig.deliveries->guest()->id, performer);
    EXPECT_EQ(rig.stage.notesShown.size(), 1u);
}

TEST(DeliveryInbox, AClickWhileStudioRunsSendsTheCourierOffAndKeepsTheDelivery) {
    InboxRig rig;
    rig.deliveries->arriveWithEnvelope(rig.first(), helloWave(rig));
    const core::Uuid courier = rig.deliveries->guest()->id;
    rig.stage.studio = true;
    // The click counts as handled although the delivery can't be shown: the refusal is announced,
    // and the item stays in the inbox to be opened later.
    EXPECT_TRUE(rig.deliveries->deliveryClicked(courier));
    EXPECT_FALSE(rig.deliveries->guest());
    EXPECT_FALSE(rig.first().played);
    EXPECT_EQ(rig.announced.back(), "Leave Studio mode to see it.");
}

TEST(DeliveryInbox, OnlyAWaitingCourierLeavesWithItsEnvelope) {
    InboxRig rig;
    // A preview is a guest with nothing waiting, so leaveWithEnvelope() has to leave it alone.
    ASSERT_EQ(rig.deliveries->previewDelivery(deliveries::DeliveryDraft::fromTemplate(
                                                  *rig.content->deliveries.templateByID("hello-wave")),
                                              std::nullopt, true),
              std::nullopt);
    rig.deliveries->leaveWithEnvelope();
    EXPECT_TRUE(rig.deliveries->guest());
    // Nothing was scheduled either; a real departure plans the look for the next delivery.
    EXPECT_TRUE(rig.delayed.empty());
}

TEST(DeliveryInbox, DeletingAndMutingTakeItemsOutAndWriteTheFile) {
    InboxRig rig;
    // No item has this id, so the list stays as it is, yet the file is written all the same.
    rig.deliveries->deleteInboxDelivery(itemOf(rig, 9));
    EXPECT_EQ(rig.inbox().items.size(), 1u);
    EXPECT_EQ(rig.written.size(), 1u);

    rig.inbox().items.clear();
    for (std::uint8_t n = 1; n <= 5; ++n) {
        Item item = itemOf(rig, n);
        // Items 4 and 5 are played. Muting takes the unplayed 1 to 3 of this friend, keeps the
        // played ones, and does not touch 6, which is from someone else.
        item.played = n > 3;
        rig.inbox().items.push_back(item);
    }
    rig.inbox().items.push_back(itemOf(rig, 6));
    rig.inbox().items.back().from = "h-Other3";
    // The id passed here lives in an item that this very call removes, so the method must not
    // depend on it after the removal.
    rig.deliveries->setDeliveriesMuted(true, rig.inbox().items.front().from); // the list's own id
    std::vector<core::Uuid> kept;
    for (const auto& item : rig.inbox().items)
        kept.push_back(item.id);
    EXPECT_EQ(kept, (std::vector<core::Uuid>{itemID(4), itemID(5), itemID(6)}));
    EXPECT_EQ(rig.settings.mutedDeliveryFriends, (std::set<std::string>{std::string(friendID)}));
    EXPECT_EQ(rig.written.back(), rig.inbox());

    rig.deliveries->setDeliveriesMuted(true, std::string(friendID));
    rig.deliveries->setDeliveriesMuted(false, std::string(friendID));
    rig.deliveries->setDeliveriesMuted(false, std::string(friendID));
    EXPECT_TRUE(rig.settings.mutedDeliveryFriends.empty());
    // Two mutings and two unmutings store the settings four times, even when nothing changes.
    EXPECT_EQ(rig.settingsStored, 4);
    EXPECT_EQ(rig.inbox().items.size(), 3u);
    // One deletion and two mutings make three writes; unmuting leaves the inbox and its file
    // alone.
    EXPECT_EQ(rig.written.size(), 3u);

    // Again the argument is an item of the list itself. With 5 gone, 6 moves up to index 1.
    rig.deliveries->deleteInboxDelivery(rig.inbox().items[1]);
    EXPECT_EQ(rig.inbox().items.size(), 2u);
    EXPECT_EQ(rig.inbox().items[1].id, itemID(6));
}

TEST(DeliveryInbox, AReportGoesOnlineWithItsNoteCutAndDeletesOnSuccess) {
    InboxRig rig;
    std::vector<std::optional<std::string>> answers;
    const auto hear = [&](std::optional<std::string> problem) { answers.push_back(std::move(problem)); };
    const auto& reported = rig.calls->reportedDeliveries;

    rig.online = false;
    // Offline the answer comes at once, without deliver(), and nothing reaches the service.
    rig.deliveries->reportInboxDelivery(rig.first(), "mean", "", hear);
    EXPECT_EQ(answers.back(), "Reporting needs Online mode (Settings \u203A Privacy).");
    EXPECT_TRUE(reported.empty());

    rig.online = true;
    // 210 characters of two code points each, to show what the limit counts. The 200 characters
    // kept are 400 code points; a cut at 200 code points would leave only 100 characters.
    std::string note;
    for (int i = 0; i < 210; ++i)
        note += "e\u0301"; // two code points, one character
    const friends::EndpointError refused(friends::FriendsError::notRegistered());
    rig.calls->deliveryReportAnswer = std::unexpected(refused);
    rig.deliveries->reportInboxDelivery(rig.first(), "spam", note, hear);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].envelope, rig.first().envelope);
    EXPECT_EQ(reported[0].reason, "spam");
    EXPECT_EQ(core::graphemeCount(reported[0].note), 200);
    EXPECT_EQ(reported[0].note, core::firstGraphemes(note, 200));
    rig.calls->deliver();
    EXPECT_EQ(answers.back(), friendsOutcome::describe(refused));
    // A refused report keeps the item, so the user can try again.
    EXPECT_EQ(rig.inbox().items.size(), 1u);

    rig.calls->deliveryReportAnswer = {};
    rig.deliveries->reportInboxDelivery(rig.first(), "mean", "", hear);
    // The newcomer pushes the reported item from index 0 to 1 before the answer comes. The
    // deletion has to go by id; by position it would take the wrong one.
    rig.inbox().items.insert(rig.inbox().items.begin(), itemOf(rig, 2)); // arrives meanwhile
    rig.calls->deliver();
    EXPECT_EQ(answers.back(), std::nullopt);
    ASSERT_EQ(rig.inbox().items.size(), 1u);
    EXPECT_EQ(rig.inbox().items[0].id, itemID(2));
    EXPECT_EQ(rig.written.back(), rig.inbox());
}

// The report goes to the service as it stands; a refusal comes back in the client's own words.
TEST(DeliveryInbox, AReportGoesToTheServicesReviewAndARefusalIsShown) {
    InboxRig rig;
    rig.online = true;
    rig.joined = true;
    rig.settings.friendsDisplayName = "Me";
    std::vector<std::optional<std::string>> answers;
    const auto hear = [&](std::optional<std::string> problem) { answers.push_back(problem); };
    // A second model on the same doors, with nothing as its last argument. It answers on the spot
    // that Friends isn't set up, although the rig is online and joined.
    LiveDeliveries alone(rig.doors(), std::make_unique<test::FakeDeliverySurroundings>(rig, rig.household),
                         std::nullopt);
    alone.reportInboxDelivery(rig.first(), "spam", "", hear);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Friends isn't set up yet."}));

    rig.deliveries->reportInboxDelivery(rig.first(), "spam", "", hear);
    const friends::EndpointError refused(friends::FriendsError::notRegistered());
    // Each report takes the answer that is set when it is made: the first was sent before this
    // line and succeeds, the second is refused, although both are delivered together later.
    rig.calls->deliveryReportAnswer = std::unexpected(refused);
    rig.deliveries->reportInboxDelivery(rig.first(), "mean", "", hear);
    rig.deliveries->setDeliveryMode(DeliveryReceiveMode::off);
    EXPECT_EQ(answers.size(), 1u) << "the service's answers come later";
    rig.calls->deliver();
    // The calls reach the service in the order they were made, and the change of mode waits in the
    // same line.
    EXPECT_EQ(rig.calls->asked, (std::vector<std::string>{"reportDelivery spam", "reportDelivery mean",
                                                          "setAcceptsDeliveries false"}));
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Friends isn't set up yet.", std::nullopt,
                                                                friendsOutcome::describe(refused)}));
}

// The last field lists the values told to the service, in order; an empty list means that it must
// not be told anything.
struct ModeCase {
    DeliveryReceiveMode from;
    DeliveryReceiveMode to;
    bool online;
    bool joined;
    std::vector<bool> sent;
};

TEST(DeliveryInbox, OnlyCrossingOffTellsTheServiceAndOnlyWhenOnlineAndJoined) {
    using enum DeliveryReceiveMode;
    // The service knows only whether deliveries are accepted. From play to off it hears false,
    // from off to ask true, and from ask to panel nothing, as both accept. Offline or not joined,
    // the change stays local.
    const ModeCase cases[] = {
        {play, off, true, true, {false}}, {off, ask, true, true, {true}}, {ask, panel, true, true, {}},
        {play, off, false, true, {}},     {play, off, true, false, {}},   {off, off, true, true, {}},
    };
    for (const auto& c : cases) {
        InboxRig rig;
        rig.settings.deliveryMode = c.from;
        rig.online = c.online;
        rig.joined = c.joined;
        if (c.joined) rig.settings.friendsDisplayName = "Me";
        rig.deliveries->setDeliveryMode(c.to);
        EXPECT_EQ(rig.settings.deliveryMode, c.to);
        // The settings are stored once in each case, even when the mode stays off.
        EXPECT_EQ(rig.settingsStored, 1);
        std::vector<bool> sent;
        for (const std::string& accepts : rig.calls->argumentsOf("setAcceptsDeliveries"))
            sent.push_back(accepts == "true");
        EXPECT_EQ(sent, c.sent) << core::enumId(c.from) << " -> " << core::enumId(c.to);
    }
}

// Switching off treats the inbox as muting does: the unplayed go and the played stay, but for all
// senders, and a courier at the door goes with them.
TEST(DeliveryInbox, SwitchingOffSendsTheCourierAwayWithTheUnplayed) {
    InboxRig rig;
    Item played = itemOf(rig, 2);
    played.played = true;
    rig.inbox().items.push_back(played);
    rig.deliveries->arriveWithEnvelope(rig.first(), helloWave(rig));
    rig.deliveries->setDeliveryMode(DeliveryReceiveMode::off);
    EXPECT_FALSE(rig.deliveries->guest());
    EXPECT_EQ(rig.inbox().items, std::vector<Item>{played});
    EXPECT_EQ(rig.written.back(), rig.inbox());
    rig.inbox().items.push_back(itemOf(rig, 3));
    // 70 seconds cover every step a courier's visit has, up to its leaving at 66. Even the first
    // words at 2 seconds must not come, and the new item brings nobody while the mode is off.
    rig.advance(70);
    EXPECT_TRUE(rig.spoken.empty());
    EXPECT_FALSE(rig.deliveries->guest());
}

TEST(DeliveryInbox, ErasingEmptiesEverythingButTheSettings) {
    InboxRig rig;
    // The inbox gets more than items, so that comparing it with an empty one shows that the other
    // records are erased too.
    rig.inbox().met.insert(std::string(friendID));
    rig.inbox().consumedPrekeys.emplace();
    rig.settings.mutedDeliveryFriends.insert("h-Other3");
    rig.deliveries->eraseDeliveries();
    EXPECT_EQ(rig.inbox(), DeliveryInbox{});
    // The file is removed, not replaced by an empty inbox, so there is one erasure and no write.
    // The muted friends belong to the settings and stay.
    EXPECT_EQ(rig.filesErased, 1);
    EXPECT_EQ(rig.settingsStored, 0);
    EXPECT_TRUE(rig.written.empty());
}

TEST(DeliveryInbox, DroppingAFriendTakesEverythingTheySent) {
    InboxRig rig;
    // One item is played and one is not. Unlike muting, dropping a friend takes both and leaves
    // only what came from others.
    rig.inbox().items[0].played = true;
    rig.inbox().items.push_back(itemOf(rig, 2));
    rig.inbox().items.push_back(itemOf(rig, 3));
    rig.inbox().items.back().from = "h-Other3";
    // As with muting, the id comes from an item that is about to be removed.
    rig.deliveries->dropDeliveriesFrom(rig.inbox().items.front().from);
    ASSERT_EQ(rig.inbox().items.size(), 1u);
    EXPECT_EQ(rig.inbox().items[0].id, itemID(3));
    EXPECT_EQ(rig.written.back(), rig.inbox());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
