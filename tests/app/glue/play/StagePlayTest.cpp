/*
 * Plays the stage's part towards the play glue: each test builds a GlueFixture with a given number
 * of household pets, calls the stage callbacks on f.play and reads what the fixture noted, such as
 * inputs handled, starter tasks, voices and spoken keys. Tests that count inputs take the count
 * before they act and call settle() before they compare, so the count is taken once queued work is
 * through. Guests are not part of the household; their ids come from StageCast::guestID. The
 * tables near the end check the wording of a pet's status and which line a sitting pet says.
 */
#include "app/fixtures/GlueFixture.hpp"
#include "render/theme/Icons.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Keeps the order of the rows, so one comparison checks both which rows a menu has and where they
// stand, leaving titles and icons out of it.
std::vector<std::string> rowIDs(const std::vector<scene::PetMenuItem>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.id());
    return ids;
}

// A throw reaches the glue as two calls, the release and the landing, yet may count only once. The
// count goes from before to before + 1 with the pick-up, stays there on the release and ends at
// before + 2 on the landing. The pick-up also makes the pet the household's resident.
TEST(StagePlay, PickUpsAndThrowsOfHouseholdPetsBecomeOneBrainInputEach) {
    GlueFixture f(2);
    const core::Uuid pet = f.id(1);
    const auto before = f.stage->handled.size();
    f.play->stagePetPickedUp(pet);
    f.settle();
    EXPECT_EQ(f.stage->handled.size(), before + 1);
    EXPECT_EQ(f.household().residentPetID, pet);
    EXPECT_FALSE(f.play->lastInteraction()); // a pick-up is no touch

    f.play->stagePetThrown(pet);
    f.settle();
    EXPECT_EQ(f.stage->handled.size(), before + 1) << "no word of the throw while in the air";
    f.play->stageThrownPetLanded(pet);
    f.settle();
    EXPECT_EQ(f.stage->handled.size(), before + 2);
    ASSERT_TRUE(f.play->lastInteraction());
    EXPECT_EQ(f.play->lastInteraction()->pet, pet);
    EXPECT_EQ(f.life->starters, (std::vector<StarterTask>{StarterTask::toss}));
    // ASSERT rather than EXPECT, because the next lines read voices[0], which must not happen on
    // an empty list.
    ASSERT_EQ(f.voices.size(), 1u);
    EXPECT_EQ(f.voices[0].second.call, audio::VoiceCall::startled);
    EXPECT_EQ(f.voices[0].second.mood, core::Mood::sad);
}

TEST(StagePlay, GuestsAreDraggedAndThrownWithoutAnyReport) {
    GlueFixture f(1);
    const core::Date now = f.clock->now();
    f.friends->incoming = {
        friends::Visit{.id = "v", .pet = {.name = "Biscuit", .kind = "dog"}, .end = now.adding(600)}};
    // A guest's id is made from "visit." and the visit's own id, here "v", so this must match the
    // visit set up above. That visit ends 600 seconds from now and is still on while the guest is
    // handled.
    const core::Uuid guest = StageCast::guestID("visit.v");
    const auto before = f.stage->handled.size();
    f.play->stagePetPickedUp(guest);
    f.play->stagePetThrown(guest);
    f.play->stageThrownPetLanded(guest);
    // One settle after all three calls is enough: an input queued by any of them would show in the
    // count.
    f.settle();
    EXPECT_EQ(f.stage->handled.size(), before);
    EXPECT_FALSE(f.play->lastInteraction());
    EXPECT_TRUE(f.voices.empty());
}

TEST(StagePlay, ClickingAFriendsPetShowsHeartsGreetsAndReportsThePetting) {
    GlueFixture f(1);
    const core::Date now = f.clock->now();
    f.friends->incoming = {
        friends::Visit{.id = "v", .pet = {.name = "Biscuit", .kind = "dog"}, .end = now.adding(600)}};
    const core::Uuid guest = StageCast::guestID("visit.v");
    // The same click is made twice, first hidden and then visible. The greeting, the hearts and
    // the report to the friend do not depend on the stage being visible, so the greeting and the
    // petting are each noted twice below, while the voice comes from the second click alone.
    f.controller->setHidden(true, stage::HideReason::hotkey);
    f.play->stagePetClicked(guest);
    EXPECT_EQ(f.hooks.effects.size(), 1u); // hearts also on a hidden stage
    EXPECT_TRUE(f.voices.empty());         // but no voice
    f.controller->setHidden(false, stage::HideReason::hotkey);
    f.play->stagePetClicked(guest);
    EXPECT_EQ(f.voices.size(), 1u);
    EXPECT_EQ(f.voices[0].second.kind, core::Kind::dog);
    EXPECT_EQ(f.spokenKeys(), (std::vector<std::string>{"visitor.hi", "visitor.hi"}));
    EXPECT_EQ(f.friends->petted, (std::vector<std::string>{"v", "v"}));
}

TEST(StagePlay, ClickingAHouseholdPetSavesTheHintCountAndPetsIt) {
    GlueFixture f(1);
    // The count lives in the stage hook until a click on a household pet writes it to the
    // settings, which is why 2 is expected there afterwards. Unlike a guest, a household pet is
    // petted through one brain input and one starter task, and without a voice.
    f.hooks.hints = 2;
    const auto before = f.stage->handled.size();
    f.play->stagePetClicked(f.id(0));
    f.settle();
    EXPECT_EQ(f.model->settings().hintsShown, 2);
    EXPECT_EQ(f.stage->handled.size(), before + 1);
    EXPECT_EQ(f.life->starters, (std::vector<StarterTask>{StarterTask::pet}));
    EXPECT_TRUE(f.voices.empty());
}

TEST(StagePlay, AClickThatBelongsToADeliveryChangesNothingHere) {
    GlueFixture f(1);
    // This entry alone sets the case apart from the one above: the pet carries a delivery, so the
    // click must yield neither an input nor a starter task, and must not count as an interaction.
    f.deliveries->carrying.insert(f.id(0));
    const auto before = f.stage->handled.size();
    f.play->stagePetClicked(f.id(0));
    f.settle();
    EXPECT_FALSE(f.play->lastInteraction());
    EXPECT_TRUE(f.life->starters.empty());
    EXPECT_EQ(f.stage->handled.size(), before);
}

TEST(StagePlay, MenuRowsFollowTheSettingsProjectsAndTimeOuts) {
    GlueFixture f(1);
    // A copy, so the id and name stay usable while the household is changed further down.
    const brain::Pet pet = f.pets().front();
    auto menu = f.play->stagePetMenu(pet.id);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->petName, pet.name);
    // The order is checked along with the ids, and the lines below rely on it: row 0 is "pet" and
    // row 4 is "phone".
    EXPECT_EQ(rowIDs(menu->items()), (std::vector<std::string>{"pet", "treat", "outfit", "profile", "phone", "home"}));
    EXPECT_EQ(menu->items()[0].title, "Pet " + pet.name);
    EXPECT_EQ(menu->items()[4].title, "See " + pet.name + "'s phone");
    menu->items()[4].run();
    EXPECT_EQ(f.phonesOpened, std::vector<std::optional<core::Uuid>>{pet.id}) << "the phone window opens on the pet";

    // Three changes act on the six rows at once. Phones switched off take "phone" away, the
    // time-out puts "letout" in front and the open project puts "packaway" at the end, which makes
    // 6 - 1 + 2 = 7 rows.
    f.setSettings([](AppSettings& s) { s.petPhones = false; });
    f.hooks.projects = 1;
    const core::Date now = f.clock->now();
    f.change([&](episodes::HouseholdEngine& engine) {
        engine.brain.timeOuts.push_back(brain::TimeOut{.pet = pet.id, .since = now, .until = now.adding(300)});
    });
    // The menu is asked for again because the one in hand was made before the changes.
    menu = f.play->stagePetMenu(pet.id);
    ASSERT_TRUE(menu);
    EXPECT_EQ(rowIDs(menu->items()),
              (std::vector<std::string>{"letout", "pet", "treat", "outfit", "profile", "home", "packaway"}));
    EXPECT_EQ(menu->items()[0].title, "Let " + pet.name + " out of time-out");
    // Every row shows its icon.
    for (const auto& row : menu->items()) EXPECT_TRUE(render::Icons::has(row.symbol)) << row.id() << ": " << row.symbol;
    // The last row is "packaway" here, and running it must clear the projects exactly once.
    menu->items().back().run();
    EXPECT_EQ(f.hooks.clears, 1);
}

TEST(StagePlay, PetsAwayInTheBoxOrAtAFriendsGetNoMenu) {
    GlueFixture f(3);
    const core::Date now = f.clock->now();
    f.change([&](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida[0].status = brain::petstatus::InBox{now, now.adding(60)};
        engine.brain.household.zida[1].status = brain::petstatus::Visiting{"friend", now.adding(60)};
        engine.brain.household.zida[2].status = brain::petstatus::Vacation{};
    });
    EXPECT_FALSE(f.play->stagePetMenu(f.id(0)));
    EXPECT_FALSE(f.play->stagePetMenu(f.id(1)));
    // Vacation does not take the pet off the desktop the way the box or a visit does, so its menu
    // stays.
    EXPECT_TRUE(f.play->stagePetMenu(f.id(2)));
    EXPECT_FALSE(f.play->stagePetMenu(StageCast::guestID("nobody")));
}

TEST(StagePlay, SendHomeRowAnnouncesAndSendsThePetHome) {
    GlueFixture f(1);
    const auto menu = f.play->stagePetMenu(f.id(0));
    ASSERT_TRUE(menu);
    // The rows are held in one local so that the iterator from find and rows.end() belong to the
    // same vector.
    const auto rows = menu->items();
    const auto home = std::ranges::find(rows, std::string("home"), &scene::PetMenuItem::id);
    ASSERT_NE(home, rows.end());
    // Running the row has two results: the pet says its line, and its status ends as Home. Both
    // are read only after the stage clock has moved on and the inputs have settled.
    home->run();
    f.stageClock.advance(1.5);
    f.settle();
    EXPECT_EQ(f.spokenKeys(), (std::vector<std::string>{"send.home"}));
    EXPECT_TRUE(f.pets().front().status.is<brain::PetStatus::Home>());
}

TEST(StagePlay, GuestsWanderWithoutTouchingTheGenerator) {
    GlueFixture f(3);
    // A second planner on the same doors, with its own generator. The comparison below means
    // something only if its seed equals the one f.play was built with, so a change of seed in the
    // fixture has to be repeated here.
    StagePlay twin(f.model->doors(), f.model->services(), RoomRows(*f.model), *f.controller, f.stageHooks, *f.cast, StagePlay::Options{.behaviorSeed = 42});
    // Only f.play gets the guest's question. Had it drawn a number for the answer, it would now be
    // ahead of the twin.
    EXPECT_TRUE(f.play->stageBehavior(StageCast::guestID("stray.x"), {}).is<brain::action::Wander>());
    // The guest's question drew nothing: both planners keep answering alike.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(f.play->stageBehavior(f.id(0), {}) == twin.stageBehavior(f.id(0), {}));
}

TEST(StagePlay, StatusTextNamesTheActionAndItsTarget) {
    const core::Uuid ollie = StageCast::guestID("ollie");
    // Only Ollie has a name here. An id missing from the map gets a general word that depends on
    // the action: "a friend" for a visit, "someone" for a chase.
    const std::map<core::Uuid, std::string> names{{ollie, "Ollie"}};
    const struct {
        brain::BehaviorAction action;
        std::string text;
    } cases[] = {
        {brain::action::Visit{ollie}, "Miso is hanging out with Ollie"},
        {brain::action::Visit{StageCast::guestID("x")}, "Miso is hanging out with a friend"},
        {brain::action::InstinctChase{StageCast::guestID("x")}, "Miso is chasing someone"},
        {brain::action::Nap{}, "Miso is napping"},
        {brain::action::GoHome{}, "Miso went home for a bit"},
        {brain::action::ClaimWindow{}, "Miso is claiming a window"},
    };
    for (const auto& c : cases) EXPECT_EQ(StagePlay::status("Miso", c.action, names), c.text);
}

TEST(StagePlay, SittingLinesFollowTheSimmerAndTheHour) {
    // The first two rows show that a simmer decides the line at noon. The last two mark the end of
    // the night: 3:59 is 14340 seconds and still odd, 4:00 is 14400 and already ordinary.
    const struct {
        std::optional<brain::Simmer::Style> simmer;
        double secondsAfterMidnight;
        std::string line;
    } cases[] = {
        {brain::Simmer::Style::apart, 12 * 3600, "space.idle"},
        {brain::Simmer::Style::cross, 12 * 3600, "idle.cross"},
        {std::nullopt, 3 * 3600 + 59 * 60, "odd.night"},
        {std::nullopt, 4 * 3600, "idle"},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, since the spoken keys add up and the list must hold this
        // case's line alone.
        GlueFixture f(1);
        const core::Date midnight = f.clock->now().adding(-12 * 3600); // the fixture starts at noon UTC
        f.clock->set(midnight.adding(c.secondsAfterMidnight));
        // Read after the clock is set, so that the simmer, running from a minute ago to an hour
        // ahead, is in force when the pet sits down.
        const core::Date now = f.clock->now();
        if (c.simmer)
            f.change([&](episodes::HouseholdEngine& engine) {
                engine.brain.household.zida[0].simmer =
                    brain::Simmer{.style = *c.simmer, .since = now.adding(-60), .until = now.adding(3600)};
            });
        f.play->stageBehaviorStarted(f.id(0), brain::action::Sit{});
        EXPECT_EQ(f.spokenKeys(), (std::vector<std::string>{c.line})) << c.line;
    }
}

TEST(StagePlay, AnApartPetThatMissesItsRollSaysNothingElse) {
    GlueFixture f(1);
    // A roll of 1 misses, so the line for a pet kept apart is not said.
    f.roll = 1;
    const core::Date now = f.clock->now();
    f.change([&](episodes::HouseholdEngine& engine) {
        engine.brain.household.zida[0].simmer =
            brain::Simmer{.style = brain::Simmer::Style::apart, .since = now.adding(-60), .until = now.adding(3600)};
    });
    f.play->stageBehaviorStarted(f.id(0), brain::action::Sit{});
    EXPECT_TRUE(f.spokenKeys().empty());
    // Exactly one bound was asked for, 9, so after the miss no second roll was made for an
    // ordinary idle line.
    EXPECT_EQ(f.rollBounds, (std::vector<int>{9}));
}

TEST(StagePlay, ResidentStatusFollowsTheResidentOnlyAndComfortVisitsStartTheFollowUp) {
    GlueFixture f(2);
    const core::Uuid a = f.id(0), b = f.id(1);
    // With no resident set, the nap of pet b still becomes the status. Once a is the resident, b's
    // visit must leave that text standing.
    f.change([](episodes::HouseholdEngine& engine) { engine.brain.household.residentPetID.reset(); });
    f.play->stageBehaviorStarted(b, brain::action::Nap{});
    EXPECT_EQ(f.play->residentStatus(), f.pets()[1].name + " is napping");
    f.change([&](episodes::HouseholdEngine& engine) {
        engine.brain.household.residentPetID = a;
        engine.brain.household.comfortPetID = a;
    });
    f.play->stageBehaviorStarted(b, brain::action::Visit{a});
    EXPECT_EQ(f.play->residentStatus(), f.pets()[1].name + " is napping");
    // The visitor comes first and the comforted pet second. The visit counts as a comfort visit
    // because a was made the household's comfort pet above.
    EXPECT_EQ(f.life->comfortVisits, (std::vector<std::pair<core::Uuid, core::Uuid>>{{b, a}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
