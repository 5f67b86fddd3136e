/*
 * Exercises direct messages, left-on-read replies, wrong chats and calls, then the views that read
 * them back. The early tests set affinities or crushes by hand, run a phones:: action on the
 * brain, and check the returned events, the stored notes or the latest memory. The later ones go
 * through view functions that take a viewing pet and build call logs, threads, contacts, timelines
 * and tax history from the same household records. Order matters in those views, so the clock is
 * advanced, or a record dated ahead, where a test depends on which entry is newer.
 */
#include "brain/phones/PhonesEvents.hpp"
#include "brain/phones/PhoneViews.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "PhoneWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

// Adds a third pet, because a wrong chat needs a sender, a receiver and a subject who all differ.
// The fixed locale and UTC calendar keep the thread views independent of the machine's own
// settings.
struct Chats : testing::TwoPhones {
    core::Uuid bo = world.add("Bo");
    const DisplayLocale locale{"en_US", core::Calendar::inTimeZone("UTC").value()};

    // Sets the crush in one direction only. It changes relationships that already exist and adds
    // none, so a pair without a record stays as it was.
    void setCrush(const core::Uuid& from, const core::Uuid& to, bool crush) {
        for (Relationship& r : brain.household.relationships)
            if (r.from == from && r.to == to) r.crush = crush;
    }
};

TEST_F(Chats, ACooledDirectMessageIsExactlyALeftOnRead) {
    // The copy is taken before either call, so both start from the same state. Comparing whole
    // households afterwards also covers ids, memories and random streams, not just the note.
    Brain other = brain;
    EXPECT_EQ(phones::directMessage(brain, miso, pip, false), phones::leftOnRead(other, miso, pip));
    EXPECT_EQ(brain.household, other.household);
    ASSERT_EQ(phones::phones(brain).notes.size(), 1u);
    EXPECT_EQ(phones::phones(brain).notes[0].kind, ChatNoteKind::leftOnRead);
}

TEST_F(Chats, OnlyAPetWithACrushMessagesAndACrushBackNeedsThirtyPoints) {
    setCrush(pip, miso, true);
    EXPECT_FALSE(phones::canDirectMessage(brain, miso, pip)) << "the crush runs the other way";
    EXPECT_TRUE(phones::canDirectMessage(brain, pip, miso));

    const auto key = Seed::streamKey("dm.crush", brain.household.day);
    world.setAffinity(miso, pip, 25.9); // a warm message adds 4: 29.9 draws nothing
    phones::directMessage(brain, pip, miso, true);
    // A stream that has been drawn from has an entry in rngStates, so a missing key proves that
    // the crush roll was skipped and not merely lost.
    EXPECT_FALSE(brain.household.rngStates.contains(key));
    // Set afresh because the first message has already moved this affinity. Arming the stream then
    // makes the roll succeed, with the draw held below 0.3.
    world.setAffinity(miso, pip, 30);
    world.drawNextIn("dm.crush", 0, 0.3);
    const BrainEvents events = phones::directMessage(brain, pip, miso, true);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(*events.back().as<event::CrushStarted>(), (event::CrushStarted{miso, pip}));
    EXPECT_TRUE(brain.household.relationship(miso, pip)->crush);
}

TEST_F(Chats, AReaderLeavesOnReadFifteenPointsColderOrIndependentBelowTwenty) {
    // The first pair tests the gap: 20 - 5 = 15 is enough, 20 - 5.1 = 14.9 is not. The second pair
    // has gaps of 10.1 and 10, too small for that rule, so only the trait can allow it, and it
    // does so at 19.9 but not at exactly 20.
    const struct {
        double senderLikes, readerLikes;
        std::vector<std::string> traits;
        bool may;
    } cases[] = {
        {20, 5, {}, true}, {20, 5.1, {}, false}, {30, 19.9, {"independent"}, true}, {30, 20, {"independent"}, false},
    };
    for (const auto& [senderLikes, readerLikes, traits, may] : cases) {
        SCOPED_TRACE(readerLikes);
        // The two directions are separate values: the sender is the first pet in each call here,
        // and the reader, whose coolness decides, is the second.
        world.setAffinity(miso, pip, senderLikes);
        world.setAffinity(pip, miso, readerLikes);
        world.pet(pip).traits = traits;
        EXPECT_EQ(phones::canLeaveOnRead(brain, miso, pip), may);
    }
}

TEST_F(Chats, AWrongChatNeedsThreePetsAndASenderWhoDislikesTheSubject) {
    world.setAffinity(miso, bo, 20);
    // Three different pets are present, so this refusal comes from the affinity of 20. The next
    // check uses the sender as its own receiver.
    EXPECT_FALSE(phones::canSendWrongChat(brain, miso, pip, bo));
    EXPECT_FALSE(phones::canSendWrongChat(brain, miso, miso, bo));
    // The action runs although canSendWrongChat has just refused the same three pets. Callers that
    // want the rule must ask for it first.
    const BrainEvents events = phones::wrongChat(brain, miso, pip, bo);
    ASSERT_FALSE(events.empty());
    const ChatNote note = phones::phones(brain).notes.back();
    EXPECT_EQ(note.kind, ChatNoteKind::wrongChat);
    EXPECT_EQ(note.subject, bo);
    EXPECT_TRUE(brain.household.memories.back().templateText.contains("instead of me"));
}

TEST_F(Chats, TheNotesKeepTheirNewestThirty) {
    for (int n = 0; n < 31; ++n) {
        // Each note gets its own second, so the time of the last one shows that the 31st was kept
        // and the overflow came off the old end.
        world.advance(1);
        phones::leftOnRead(brain, miso, pip);
    }
    const auto& notes = phones::phones(brain).notes;
    ASSERT_EQ(notes.size(), 30u);
    EXPECT_EQ(notes.back().at, world.clock->now());
}

TEST_F(Chats, CallsFillTheCallLogAndChatsTheThreadsNeverTheOther) {
    phones::phoneCall(brain, miso, pip, false);
    world.advance(60);
    phones::phoneCall(brain, pip, miso, true);
    world.advance(60);
    phones::leftOnRead(brain, pip, miso);

    // The log lists the newest call first and is seen from Miso's side: Pip's answered call is
    // incoming at index 0, and Miso's unanswered one is outgoing at index 1.
    const auto calls = phones::callLog(brain, miso);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].answered);
    EXPECT_FALSE(calls[0].outgoing);
    EXPECT_TRUE(calls[1].missed());
    EXPECT_TRUE(calls[1].outgoing);

    const auto threads = phones::chatThreads(brain, miso, locale);
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0].id, "direct-" + pip.text());
    // Both calls came before this and add no line here. One left-on-read gives two lines, since
    // the thread joins the shared note with the memory of the viewer who did the reading.
    ASSERT_EQ(threads[0].lines.size(), 2u) << "the note and the reader's memory";
    EXPECT_EQ(threads[0].lines[0].text, "Miso left Pip on read.");
    EXPECT_EQ(threads[0].lines[1].text, "Left Pip on read. Not ready to talk.");
}

TEST_F(Chats, AWrongChatNamingTheViewerAsSubjectLandsWithItsSender) {
    // Pip sends, Bo receives and Miso is the subject. Seen by Miso, the note belongs in the thread
    // with Pip, not in one with Bo.
    phones::wrongChat(brain, pip, bo, miso);
    const auto threads = phones::chatThreads(brain, miso, locale);
    ASSERT_FALSE(threads.empty());
    EXPECT_EQ(threads[0].kind, (phones::ChatThread::Kind{phones::ChatThread::Direct{pip}}));
}

TEST_F(Chats, ACrewChatListsItsNotesAndComesLastWhenEmpty) {
    brain.household.crews = std::vector<Crew>{Crew{brain.newID(), "The Crew", {miso, pip}, 1}};
    phones::leftOnRead(brain, pip, miso);
    auto threads = phones::chatThreads(brain, miso, locale);
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_TRUE(threads.back().isGroup());
    EXPECT_TRUE(threads.back().lines.empty());
    auto& notes = brain.household.phones->notes;
    // Dated five seconds after the left-on-read note, so the crew thread now holds the newer line
    // and moves from last place to first.
    notes.push_back(ChatNote{.id = brain.newID(), .kind = ChatNoteKind::joined, .at = world.clock->now().adding(5),
                             .pet = pip, .crew = "The Crew"});
    notes.push_back(ChatNote{.id = brain.newID(), .kind = ChatNoteKind::joined, .pet = miso, .crew = "Rivals"});
    threads = phones::chatThreads(brain, miso, locale);
    ASSERT_EQ(threads.size(), 2u) << "another crew's note shows nowhere";
    EXPECT_TRUE(threads.front().isGroup());
    EXPECT_EQ(threads.front().lines.at(0).text, "Pip joined The Crew.");
}

TEST_F(Chats, ContactsShowCrewsBlocksAndCrushesInHouseholdOrder) {
    const core::Uuid cy = world.add("Cy");
    // A stray stays in the household's pet list but must not turn up as a contact.
    world.pet(cy).isStray = true;
    brain.household.crews = std::vector<Crew>{Crew{brain.newID(), "The Crew", {miso, pip}, 1},
                                              Crew{brain.newID(), "Rivals", {bo}, 1}};
    setCrush(miso, bo, true);
    // The block names Bo first and Miso second, yet it shows on Bo's entry in Miso's contacts. The
    // emplace call is needed because the household may have no phone state yet.
    brain.household.phones.emplace().blocks.push_back(PhoneBlock{brain.newID(), bo, miso, 1, brain.household.day + 1, false});
    const auto contacts = phones::phoneContacts(brain, miso);
    ASSERT_EQ(contacts.size(), 2u) << "no self, no stray";
    EXPECT_EQ(contacts[0].pet, pip);
    EXPECT_EQ(contacts[0].crew, "The Crew");
    EXPECT_FALSE(contacts[0].blocked);
    EXPECT_EQ(contacts[1].crew, std::nullopt) << "a different crew";
    EXPECT_TRUE(contacts[1].crush);
    EXPECT_EQ(contacts[1].blockedUntil, brain.household.day + 1);
}

TEST_F(Chats, TimelinesSelfiesAndTheTaxOfficeReadTheFeedNewestFirst) {
    Post& own = world.storePost(miso, PostKind::selfie, brain.household.day);
    own.removed = true;
    // The id is copied before more posts are stored, since growing the feed may move its elements
    // and leave the reference dangling.
    const core::Uuid removed = own.id;
    const core::Uuid fromBo = world.storePost(bo, PostKind::vent, brain.household.day).id;
    world.storePost(pip, PostKind::brag, brain.household.day);
    world.phones().blocks.push_back(PhoneBlock{brain.newID(), miso, bo, 1, brain.household.day + 1, false});
    EXPECT_TRUE(phones::selfies(brain, miso).empty()) << "a removed selfie";
    // Miso still sees its own removed post in the timeline, while the selfie view leaves it out.
    // Bo's post is hidden by the block, which leaves two.
    const auto shown = phones::timeline(brain, miso);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().id, removed);
    EXPECT_TRUE(std::ranges::none_of(shown, [&](const Post& p) { return p.id == fromBo; }));

    const auto tax = [&](core::Uuid pet, std::optional<core::Uuid> informant, TaxOutcome outcome, int crumbs) {
        world.phones().tax.push_back(TaxRecord{.id = brain.newID(), .pet = pet, .informant = informant,
                                               .outcome = outcome, .crumbs = crumbs});
    };
    tax(miso, std::nullopt, TaxOutcome::owes, 5);
    tax(pip, miso, TaxOutcome::backfired, 7);
    tax(pip, miso, TaxOutcome::owes, 100);
    tax(miso, std::nullopt, TaxOutcome::warning, 50);
    // Miso's history takes in records where it is the pet and those where it is the informant, so
    // all four count, and the last one stored comes first.
    EXPECT_EQ(phones::taxHistory(brain, miso).size(), 4u);
    EXPECT_EQ(phones::taxHistory(brain, miso).front().crumbs, 50);
    // Miso paid 5 as the pet that owed and 7 as the informant whose tip backfired, which makes 12.
    // The 100 was owed by Pip, and a warning costs nothing despite its 50.
    EXPECT_EQ(phones::crumbsPaid(brain, miso), 12);
    // With no phone state at all the views still answer: nothing was paid, and contacts come from
    // the household's pets.
    brain.household.phones.reset();
    EXPECT_EQ(phones::crumbsPaid(brain, miso), 0);
    EXPECT_EQ(phones::phoneContacts(brain, miso).size(), 2u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
