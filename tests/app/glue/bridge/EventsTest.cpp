/*
 * Sends engine events, brain events and stage reports through the bridge and checks what comes out
 * of it: stage refreshes, spoken lines, effects, sounds, notices and moment titles. The fixture's
 * hooks, shell and sounds record these outputs, and the records pile up within a test, so many
 * checks compare with an earlier count. Delayed work waits until the test moves the clock with
 * `advance`, which makes the order of steps matter.
 */
#include "app/fixtures/BridgeFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

namespace ev = episodes::event;

// Wraps a brain event as an engine event, so that it enters through `handle` with its list instead
// of going straight to `handleBrain`.
episodes::EngineEvent brainEvent(brain::BrainEvent event) { return episodes::EngineEvent{ev::Brain{std::move(event)}}; }

content::StrayDefinition stray() {
    content::StrayDefinition definition;
    // The guest on stage is known by "stray." and this id, hence "stray.tabby" in the checks
    // below.
    definition.id = "tabby";
    return definition;
}

// Gives the lines in the order they were said, without their speakers. A line handed to the
// fixture by its key is said as that key and an exclamation mark.
std::vector<std::string> saidTexts(const BridgeFixture& f) {
    std::vector<std::string> texts;
    for (const auto& [pet, text] : f.hooks.said)
        texts.push_back(text);
    return texts;
}

TEST(EngineEvents, OneStageRefreshAfterTheWholeList) {
    BridgeFixture f(2);
    const int before = f.hooks.worldRequests;
    f.bridge->handle({});
    EXPECT_EQ(f.hooks.worldRequests, before) << "an empty list refreshes nothing";

    // A change of trust alone asks for no refresh.
    f.bridge->handle({brainEvent(brain::event::TrustChanged{f.id(0), 1, 2})});
    EXPECT_EQ(f.hooks.worldRequests, before);

    // Two changes in one list still add one refresh, not two.
    f.bridge->handle({brainEvent(brain::event::PetStatusChanged{f.id(0)}),
                      brainEvent(brain::event::PetDeparted{f.id(1)})});
    EXPECT_EQ(f.hooks.worldRequests, before + 1);
}

TEST(EngineEvents, StrayLinesAndTheirDelays) {
    BridgeFixture f(1, {"stray.joined", "stray.leave", "stray.fed"});
    const int before = f.hooks.worldRequests;
    f.bridge->handle({episodes::EngineEvent{ev::StrayJoined{stray(), f.id(0)}}});
    EXPECT_EQ(f.hooks.worldRequests, before + 1) << "the new pet comes on stage before its line";
    EXPECT_TRUE(f.hooks.said.empty());
    // The line comes within a second and a half of joining, not together with the refresh.
    f.advance(1.5);
    EXPECT_EQ(saidTexts(f), std::vector<std::string>{"stray.joined!"});

    // No room and leaving say the same goodbye, and the stage follows three seconds later.
    f.bridge->handle({episodes::EngineEvent{ev::StrayNoRoom{stray()}}, episodes::EngineEvent{ev::StrayLeft{stray()}}});
    EXPECT_EQ(saidTexts(f), (std::vector<std::string>{"stray.joined!", "stray.leave!", "stray.leave!"}));
    EXPECT_EQ(f.hooks.said[1].first, StageCast::guestID("stray.tabby"));
    // Still only the refresh from the joining. The two goodbyes add theirs after three seconds,
    // which makes before + 3.
    EXPECT_EQ(f.hooks.worldRequests, before + 1);
    f.advance(3);
    EXPECT_EQ(f.hooks.worldRequests, before + 3) << "each goodbye schedules its own refresh";

    f.bridge->handle({episodes::EngineEvent{ev::StrayFed{stray(), 2}}});
    ASSERT_FALSE(f.hooks.effects.empty());
    EXPECT_EQ(f.hooks.effects.back(), std::make_pair(StageCast::guestID("stray.tabby"), brain::StageEffect::heart));
}

TEST(EngineEvents, TripLinesWaitForThePetByPrefix) {
    BridgeFixture f(1, {"trip.back.called", "atlas.back.called", "trip.hesitate.more", "atlas.leave"});
    for (const auto* key : {"trip.back.called", "atlas.back.called", "trip.hesitate.more", "atlas.leave"})
        f.bridge->handle({brainEvent(brain::event::Speak{f.id(0), {key, {}}})});
    // Lines whose key begins with "trip.back." or "atlas.back." are held back, the other two are
    // said at once. After 1.6 seconds only the number is checked, so the order of the late pair is
    // left open.
    EXPECT_EQ(saidTexts(f), (std::vector<std::string>{"trip.hesitate.more!", "atlas.leave!"}));
    f.advance(1.6);
    EXPECT_EQ(f.hooks.said.size(), 4u);
}

TEST(EngineEvents, CheckInPopIsRecordedAlwaysAndPlayedWhenAllowed) {
    BridgeFixture f(1);
    const episodes::EngineEvents treats{episodes::EngineEvent{ev::CheckIn{episodes::ClaimResult{episodes::claim::Treats{}}}}};
    f.setSettings([](AppSettings& s) { s.soundsOn = false; });
    // With sounds off the pop is recorded but not played; with sounds on it is both. That gives
    // two recorded and one played.
    f.bridge->handle(treats);
    f.setSettings([](AppSettings& s) { s.soundsOn = true; });
    f.bridge->handle(treats);
    EXPECT_EQ(f.hooks.recordedSounds, (std::vector<audio::SoundEffect>{audio::SoundEffect::pop, audio::SoundEffect::pop}));
    EXPECT_EQ(f.sounds.effects, std::vector<audio::SoundEffect>{audio::SoundEffect::pop});
}

TEST(EngineEvents, FinalePickedOnlyRedrawsTheStatusIcon) {
    BridgeFixture f(1);
    f.bridge->handle({episodes::EngineEvent{ev::FinalePicked{"spring", f.id(0)}}});
    EXPECT_EQ(f.shell->icons, 1);
    EXPECT_TRUE(f.hooks.said.empty());
    EXPECT_TRUE(f.shell->posted.empty());
}

TEST(BrainEvents, MovedOutShowsTheBoxAndSpeaksFromItLater) {
    BridgeFixture f(2, {"box.inside"});
    const int before = f.hooks.worldRequests;
    f.bridge->handle({brainEvent(brain::event::MovedOut{f.id(1), f.clock->now()})});
    EXPECT_EQ(f.hooks.boxed.back(), f.id(1));
    EXPECT_EQ(f.sounds.effects, std::vector<audio::SoundEffect>{audio::SoundEffect::thump});
    EXPECT_TRUE(f.hooks.recordedSounds.empty()) << "the thump is not kept in the replay";
    ASSERT_EQ(f.shell->posted.size(), 1u);
    EXPECT_EQ(f.shell->posted[0].first, f.household().zida[1].name + " moved out.");
    // The time is that of the event, which here is the fixture's clock at noon.
    EXPECT_EQ(f.shell->posted[0].second, "Living in the box since 12:00.");
    EXPECT_GT(f.hooks.worldRequests, before);
    f.advance(4);
    EXPECT_EQ(saidTexts(f), std::vector<std::string>{"box.inside!"});

    // A pet that left the household: still a refresh, nothing else.
    const auto boxes = f.hooks.boxed.size();
    // The true result is that request for a refresh.
    EXPECT_TRUE(f.bridge->handleBrain(brain::event::MovedOut{core::Uuid::random(), f.clock->now()}));
    EXPECT_EQ(f.hooks.boxed.size(), boxes);
    EXPECT_EQ(f.shell->posted.size(), 1u);
}

// The click is at 0 s. Hearts at 1 s are played and recorded; at 1.2 s they come too soon after
// that voice and are neither; at 3.2 s they are recorded but not played, since the touch no longer
// covers them.
TEST(BrainEvents, LoveVoiceFollowsTheTouchOrTheAmbientRation) {
    BridgeFixture f(1);
    const auto hearts = brain::event::Effect{f.id(0), brain::StageEffect::hearts};
    f.send(stage::report::PetClicked{f.id(0)});
    f.advance(1);
    f.bridge->handleBrain(hearts);
    ASSERT_EQ(f.sounds.voices.size(), 1u) << "within the touch, even with ambient sounds off";
    EXPECT_EQ(f.sounds.voices[0].first.mood, core::Mood::love);
    EXPECT_EQ(f.sounds.voices[0].first.call, audio::VoiceCall::happy);

    f.advance(0.2);
    f.bridge->handleBrain(hearts);
    EXPECT_EQ(f.hooks.recordedVoices.size(), 1u) << "a second voice within 0.4 s is dropped whole";

    f.advance(2);
    f.bridge->handleBrain(hearts);
    EXPECT_EQ(f.sounds.voices.size(), 1u) << "after the touch, ambient sounds are off";
    EXPECT_EQ(f.hooks.recordedVoices.size(), 2u);
}

TEST(BrainEvents, LoansAndSidesShowOnlyWhatTheyMean) {
    BridgeFixture f(2);
    // A loan that ends as capped shows nothing. A gift puts hearts on the event's second pet,
    // while taking a side puts one heart on its first.
    f.bridge->handleBrain(brain::event::LoanEnded{brain::LoanEnd::capped, f.id(0), f.id(1), "scarf"});
    EXPECT_TRUE(f.hooks.effects.empty());
    f.bridge->handleBrain(brain::event::LoanEnded{brain::LoanEnd::gift, f.id(0), f.id(1), "scarf"});
    f.bridge->handleBrain(brain::event::SideTaken{f.id(0), f.id(1)});
    EXPECT_EQ(f.hooks.effects, (std::vector<std::pair<core::Uuid, brain::StageEffect>>{
                                   {f.id(1), brain::StageEffect::hearts}, {f.id(0), brain::StageEffect::heart}}));
}

TEST(BrainEvents, MemoryMomentsNeedTheStepInSetting) {
    BridgeFixture f(2);
    // The 3 counts for the favourite and the 1 for the jealous pet. The random id matches no pet,
    // so the title has two spaces where the favourite's name would stand.
    const brain::MemoryMoment moment{brain::moment::Jealous{f.id(0), core::Uuid::random(), 1, 3}};
    f.bridge->handleBrain(brain::event::MemoryMoment{moment});
    EXPECT_TRUE(f.hooks.momentTitles.empty());
    f.setSettings([](AppSettings& s) { s.stepInOnDrama = true; });
    f.bridge->handleBrain(brain::event::MemoryMoment{moment});
    // One title, not two: the moment that came while the setting was off is dropped, not saved for
    // later.
    ASSERT_EQ(f.hooks.momentTitles.size(), 1u);
    const auto& name = f.household().zida[0].name;
    EXPECT_EQ(f.hooks.momentTitles[0], "Today:  3 pets · " + name + " 1") << "an unknown favourite has no name";
    // A count of 1 takes the singular "pet", and a zero is still written out.
    f.bridge->handleBrain(brain::event::MemoryMoment{
        brain::MemoryMoment{brain::moment::Jealous{f.id(0), core::Uuid::random(), 0, 1}}});
    ASSERT_EQ(f.hooks.momentTitles.size(), 2u);
    EXPECT_EQ(f.hooks.momentTitles[1], "Today:  1 pet · " + name + " 0");
    EXPECT_EQ(f.hooks.momentChoices[0].at(0).second, "Pet " + name);
}

TEST(BrainEvents, PeacemakerTitlesShowTheHeat) {
    BridgeFixture f(3);
    // `showMoment` is called directly, so the titles appear although the step-in setting is still
    // off. Beef easing to tension reads as "hot → warm"; with friends before and after, the title
    // names the pet that calmed things instead.
    f.bridge->showMoment(brain::MemoryMoment{brain::moment::Peacemaker{
        f.id(0), f.id(1), f.id(2), brain::RelationshipLabel::beef, brain::RelationshipLabel::tension}});
    f.bridge->showMoment(brain::MemoryMoment{brain::moment::Peacemaker{
        f.id(0), f.id(1), f.id(2), brain::RelationshipLabel::friends, brain::RelationshipLabel::friends}});
    const auto& name = f.household().zida[0].name;
    EXPECT_EQ(f.hooks.momentTitles, (std::vector<std::optional<std::string>>{"beef: hot → warm", name + " calmed things down"}));
}

TEST(Reports, ThoseNobodyHearsChangeNothing) {
    BridgeFixture f(2);
    const auto revision = f.model->saveRevision();
    f.send(stage::report::HeldOpen{f.id(1)});
    f.send(stage::report::PetWentHome{f.id(0)});
    // Settling first gives any work put off by the reports the chance to show up in the checks.
    f.settle();
    EXPECT_EQ(f.model->saveRevision(), revision);
    EXPECT_TRUE(f.hooks.said.empty());
    EXPECT_TRUE(f.hooks.recordedSounds.empty());
    EXPECT_TRUE(f.sounds.effects.empty());
}

TEST(Reports, SoundsOffStillKeepTheReplayAndTheVisitor) {
    BridgeFixture f(1);
    f.setSettings([](AppSettings& s) { s.soundsOn = false; });
    f.send(stage::report::Sound{audio::SoundEffect::whoosh});
    f.send(stage::report::OppRevealed{content::OppKind::fox});
    // Muting stops the playing only: the whoosh is still recorded and the fox still counts as
    // being here.
    EXPECT_EQ(f.hooks.recordedSounds, std::vector<audio::SoundEffect>{audio::SoundEffect::whoosh});
    EXPECT_EQ(f.bridge->features().opps.oppHere(), content::OppKind::fox);
    EXPECT_TRUE(f.sounds.effects.empty());

    f.setSettings([](AppSettings& s) { s.soundsOn = true; });
    f.send(stage::report::OppRevealed{content::OppKind::lion});
    EXPECT_EQ(f.sounds.effects, std::vector<audio::SoundEffect>{audio::SoundEffect::roar});
    EXPECT_EQ(f.hooks.recordedSounds.size(), 1u) << "the roar is not kept in the replay";
}

TEST(Reports, ReportsReachTheBrain) {
    BridgeFixture f(1);
    const auto revision = f.model->saveRevision();
    f.send(stage::report::SurpriseChoice{core::Uuid::random(), "spray"});
    f.settle();
    // A moved save revision shows that the choice reached the model, unlike the reports nobody
    // hears. The poof is both recorded and played.
    EXPECT_GT(f.model->saveRevision(), revision);
    EXPECT_EQ(f.hooks.recordedSounds, std::vector<audio::SoundEffect>{audio::SoundEffect::poof});
    EXPECT_EQ(f.sounds.effects, std::vector<audio::SoundEffect>{audio::SoundEffect::poof});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
