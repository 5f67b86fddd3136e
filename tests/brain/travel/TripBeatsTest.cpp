/*
 * Steps the trips of absent pets from beat to beat and checks whether a beat brings a call, a
 * postcard, silence or a delay. A test first starts a trip; beat() then sets the clock to the time
 * that trip is due and runs travel::tripTick. The events show what happened, and the counters on
 * the trip show whether the beat was used up. The last tests cover postcard texts, the limit on
 * notes and the nightly tidying.
 */
#include "brain/phones/PhonesEvents.hpp"
#include "brain/travel/TravelWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct BeatWorld : testing::TravelWorld {
    core::Uuid traveller = add("Momo");
    core::Uuid pal = add("Pal");

    // Refers to the first trip in the list and needs one to exist. Trips started later are reached
    // by index.
    AwayTrip& trip() { return brain.household.trips->front(); }
    // Brings the first trip's beat due and runs one social step of trips.
    BrainEvents beat() {
        clock->set(trip().nextBeatAt);
        return travel::tripTick(brain);
    }
    // Creates the phone state if it is absent, and dates the posts with the current household day
    // so that they count towards today's limits.
    void fillFeed(int posts, const core::Uuid& author) {
        auto& phones = brain.household.phones;
        if (!phones) phones.emplace();
        for (int i = 0; i < posts; ++i)
            phones->feed.push_back(Post{.id = brain.newID(), .author = author, .kind = PostKind::brag,
                                        .day = brain.household.day});
    }
    static bool posted(const BrainEvents& events) {
        return std::ranges::any_of(events, [](const BrainEvent& e) { return e.is<event::Posted>(); });
    }
    // The result points into events, so the caller must keep them in a variable while using it. It
    // is null when no call was made.
    static const ChatNote* called(const BrainEvents& events) {
        for (const BrainEvent& e : events)
            if (const auto* note = e.as<event::ChatNote>()) return &note->note;
        return nullptr;
    }
};

TEST(TripBeats, ALongTripCallsPostsInTurnThenFallsSilent) {
    BeatWorld w;
    w.visit(w.traveller, "f", 12);
    std::string beats;
    for (int i = 0; i < 7; ++i) {
        const BrainEvents events = w.beat();
        // A post is looked for first, so a beat that brought both would show as P.
        beats += BeatWorld::posted(events) ? 'P' : BeatWorld::called(events) ? 'C' : '-';
    }
    // Three calls and two posts alternate, then two beats pass in silence. The silent ones raise
    // phoned to 3 + 2 = 5, while posted stays at 2.
    EXPECT_EQ(beats, "CPCPC--");
    EXPECT_EQ(w.trip().posted, 2);
    EXPECT_EQ(w.trip().phoned, 5) << "silent beats still count as calls";
}

TEST(TripBeats, ABusyDesktopOrFullFeedPutsTheBeatOffWithoutCounting) {
    struct Case {
        std::string what;
        std::function<void(BeatWorld&)> set;
        double retry;
    };
    // The retry is in seconds. A busy or hidden desktop is tried again after 300, a full feed
    // after 1200. The feed is full at eight posts a day in all, or at two by the travelling pet.
    const std::vector<Case> cases{
        {"focus", [](BeatWorld& w) { w.brain.context.focusActive = true; }, 300},
        {"pets hidden", [](BeatWorld& w) { w.brain.context.zidaHidden = true; }, 300},
        {"eight posts today", [](BeatWorld& w) { w.fillFeed(8, w.pal); }, 1200},
        {"the pet posted twice", [](BeatWorld& w) { w.fillFeed(2, w.traveller); }, 1200},
    };
    for (const Case& c : cases) {
        BeatWorld w;
        w.visit(w.traveller, "f", 12);
        w.beat(); // the first call: a postcard is due next
        c.set(w);
        // beat() sets the clock to this time, so the delay can be measured from it exactly.
        const core::Date due = w.trip().nextBeatAt;
        EXPECT_TRUE(w.beat().empty()) << c.what;
        EXPECT_EQ(w.trip().nextBeatAt, due.adding(c.retry)) << c.what;
        // The sum stays at the one call made before, which shows that a beat put off is not used
        // up.
        EXPECT_EQ(w.trip().posted + w.trip().phoned, 1) << c.what;
    }
    BeatWorld w;
    w.visit(w.traveller, "f", 12);
    w.beat();
    w.fillFeed(7, w.pal);
    EXPECT_TRUE(BeatWorld::posted(w.beat())) << "seven posts leave room for one";
}

TEST(TripBeats, WithPhonesOffOrPastItsEndATripStaysSilent) {
    BeatWorld w;
    w.visit(w.traveller, "f", 1);
    w.brain.household.petPhones = false;
    const core::Date due = w.trip().nextBeatAt;
    EXPECT_TRUE(w.beat().empty());
    EXPECT_EQ(w.trip().nextBeatAt, due) << "still due when the phones come back";
    // With the setting absent the phones count as on, so the silence at the end comes from the
    // time alone. A trip is already over at the very moment of until.
    w.brain.household.petPhones.reset();
    w.clock->set(w.trip().until);
    EXPECT_TRUE(travel::tripTick(w.brain).empty());
}

TEST(TripBeats, OnlyTheEarlierOfTwoDueTripsBeats) {
    BeatWorld w;
    w.visit(w.traveller, "f", 12);
    w.vacation(w.add("Second"));
    // Both trips get the same due time, so the one that stands first in the list beats. The second
    // keeps phoned at 0 and waits for a later step.
    for (AwayTrip& t : *w.brain.household.trips) t.nextBeatAt = w.clock->now();
    const BrainEvents events = travel::tripTick(w.brain);
    ASSERT_NE(BeatWorld::called(events), nullptr);
    EXPECT_EQ(BeatWorld::called(events)->pet, w.traveller);
    EXPECT_EQ((*w.brain.household.trips)[1].phoned, 0);
}

TEST(TripBeats, TheHousemateWhoLikesTheTravellerMostAnswers) {
    BeatWorld w;
    const core::Uuid fond = w.add("Fond");
    const core::Uuid boxed = w.add("Boxed");
    // The boxed pet likes the traveller more, 90 against 40, but cannot answer from its box, so
    // the call goes to the other.
    w.setAffinity(fond, w.traveller, 40);
    w.setAffinity(boxed, w.traveller, 90);
    w.pet(boxed).status = PetStatus::InBox{};
    w.vacation(w.traveller, "harbor-hop", VacationLength::fourHours);
    BrainEvents events = w.beat();
    const ChatNote* note = BeatWorld::called(events);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->other, fond);
    EXPECT_EQ(note->kind, ChatNoteKind::phoneAway);
    EXPECT_EQ(note->place, "Harbor Hop");
    const auto* line = testing::TravelWorld::said(events, "atlas.call");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pet, fond);
    EXPECT_EQ(line->line.params.at("a"), Memory::petParam(w.traveller));
    // Answering a call raises the answerer's affinity by half a point, from 40 to 40.5.
    EXPECT_EQ(w.brain.household.relationship(fond, w.traveller)->affinity, 40.5);

    w.pet(fond).status = PetStatus::Home{};
    // Calls and postcards take turns, so this beat has to pass before the next call can come.
    w.beat(); // a postcard
    events = w.beat();
    ASSERT_NE(BeatWorld::called(events), nullptr) << "a pet at home still picks up";
    EXPECT_TRUE(testing::TravelWorld::spoken(events).empty()) << "without a line";
}

TEST(TripBeats, APlaceGoneFromTheAtlasCallsAndPostsAsAVisit) {
    BeatWorld w;
    w.vacation(w.traveller);
    // The place is changed after the start because vacation() needs one that the atlas knows. The
    // call then uses the note kind and line of a visit.
    w.trip().place = "atlantis";
    const BrainEvents call = w.beat();
    ASSERT_NE(BeatWorld::called(call), nullptr);
    EXPECT_EQ(BeatWorld::called(call)->kind, ChatNoteKind::phoneHome);
    EXPECT_EQ(BeatWorld::called(call)->place, "Pebble Lake") << "the name kept when it left";
    EXPECT_NE(testing::TravelWorld::said(call, "trip.call"), nullptr);
}

TEST(TripBeats, PostcardsOfAVisitWithTreatsBragAboutThemOnEvenDraws) {
    std::set<std::string> visitTexts;
    std::set<std::string> placeTexts;
    // Each day gets a new world, and the texts are gathered in sets. The checks thus ask which
    // texts turn up over twelve days, not which day brings which.
    for (int day = 1; day <= 12; ++day) {
        BeatWorld w;
        w.brain.household.day = day;
        w.visit(w.traveller, "f", 12);
        // Only the visit gets treats, so a vacation postcard that mentions one would be wrong.
        w.trip().treats = 2;
        w.vacation(w.pal, "pine-puddle");
        // The template is kept with {topic} unfilled, and the topic follows after a bar, so both
        // can be checked in one string.
        for (const BrainEvent& e : travel::postcard(w.brain, w.trip()))
            if (const auto* post = e.as<event::Posted>()) visitTexts.insert(post->post.templateText + "|" + *post->post.topic);
        for (const BrainEvent& e : travel::postcard(w.brain, (*w.brain.household.trips)[1]))
            if (const auto* post = e.as<event::Posted>()) placeTexts.insert(post->post.templateText + "|" + *post->post.topic);
    }
    EXPECT_TRUE(visitTexts.contains("Got a treat at {topic}'s. Best trip.|Sam")) << visitTexts.size();
    EXPECT_GT(visitTexts.size(), 1u) << "odd draws take the visit texts";
    EXPECT_FALSE(placeTexts.empty());
    for (const std::string& text : placeTexts) {
        EXPECT_EQ(text.find("treat"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("|Pine Puddle")) << text;
    }
}

TEST(TripBeats, ACallKeepsTheNewestFortyNotes) {
    // Thirty notes, as many as a chat keeps, all stay; of forty the oldest goes.
    for (const std::size_t stored : {30, 40}) {
        SCOPED_TRACE(stored);
        BeatWorld w;
        w.brain.household.phones.emplace();
        for (std::size_t i = 0; i < stored; ++i)
            w.brain.household.phones->notes.push_back(ChatNote{.id = w.brain.newID(), .pet = w.pal});
        const auto before = w.brain.household.phones->notes;
        w.visit(w.traveller);
        w.beat();
        const auto& notes = w.brain.household.phones->notes;
        ASSERT_EQ(notes.size(), std::min<std::size_t>(stored + 1, 40));
        // The index is the number of notes dropped. With 30 stored it is 30 + 1 - 31 = 0, with 40
        // stored it is 40 + 1 - 40 = 1, so the second oldest is now in front.
        EXPECT_EQ(notes.front().id, before[stored + 1 - notes.size()].id);
        EXPECT_EQ(notes.back().kind, ChatNoteKind::phoneHome);
    }
}

TEST(TripBeats, FeelingsFadeAtNightAndSquabblesAWeekOldAreForgotten) {
    BeatWorld w;
    const int today = 20;
    w.brain.household.day = today;
    // On day 20 the feeling dated 17 stays and the one dated 16 fades, which the pet remarks on
    // with a line. Of the cold days 13 and 14 only 14 is less than a week old and remains.
    w.brain.household.tripFeelings = {{
        TripFeeling{w.traveller, "kept", 1, today - 3, {today - 7, today - 6}},
        TripFeeling{w.pal, "gone", 1, today - 4, {}},
    }};
    w.brain.household.guestTally = {{GuestTally{"a|Rex", today - 7}, GuestTally{"a|Rex", today - 6}}};
    const BrainEvents events = travel::tidyTrips(w.brain);
    EXPECT_EQ(events, (BrainEvents{BrainEvent::speak(w.pal, "trip.over")}));
    ASSERT_EQ(w.brain.household.tripFeelings->size(), 1u);
    EXPECT_EQ(w.brain.household.tripFeelings->front().coldDays, std::vector<int>{today - 6});
    EXPECT_EQ(w.brain.household.tripFeelings->front().level, 1);
    EXPECT_EQ(w.brain.household.guestTally->size(), 1u);

    w.brain.household.tripFeelings.reset();
    // One day later the entry of day 14 is seven days old as well. It was the last, so the whole
    // tally becomes absent.
    w.brain.household.day = today + 1;
    travel::tidyTrips(w.brain);
    EXPECT_FALSE(w.brain.household.guestTally.has_value()) << "pruned with no feeling left too";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
