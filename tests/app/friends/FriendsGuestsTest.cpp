/*
 * Checks a visiting guest's way out, the menus of guests and strays, and what reaches the brain
 * and the friends service. A test seeds a household with two host pets and perhaps a stay, then
 * calls the friends glue with a matching visit. The goodbye shows on the stage at once; deliver
 * carries the work for the brain and the service, and runDelayed later settles the guest. Stay and
 * visit belong together through the id "v1".
 */
#include "app/fixtures/FriendsRig.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "brain/fixtures/BrainFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::FriendsRig;
using test::FriendsSetup;

// The fixture makes its own pet ids, so the first two are placeholders that householdWith swaps
// for the real ones. The third is never swapped and stands for a pet that has left the household.
const core::Uuid hostA = core::Uuid::parse("00000000-0000-4000-8000-0000000000A1").value();
const core::Uuid hostB = core::Uuid::parse("00000000-0000-4000-8000-0000000000B2").value();
const core::Uuid gone = core::Uuid::parse("00000000-0000-4000-8000-0000000000C3").value();

// The visit lasts 7,200 s, two hours. Its sender and pet name match the key "h2|Rex" of the stay.
friends::Visit visitOf(std::string id, bool extended = false) {
    return {.id = std::move(id),
            .from = "h2",
            .fromName = "Ana",
            .pet = {.name = "Rex", .kind = "dog"},
            .start = FriendsRig::start,
            .end = FriendsRig::start.adding(7200),
            .extended = extended};
}

// Two host pets ("Mo", "Lu") and, when given, the brain's stay of visit "v1".
FriendsSetup householdWith(std::optional<brain::GuestStay> stay, bool online = true) {
    // The lambda is mutable because it rewrites the bonds in its own copy of the stay.
    return {.household =
                [stay](brain::testing::BrainFixture& f) mutable {
                    const std::map<core::Uuid, core::Uuid> hosts{{hostA, f.add("Mo")}, {hostB, f.add("Lu")}};
                    if (!stay) return;
                    // The bonds name the pets the household gave them.
                    for (auto& bond : stay->bonds)
                        if (hosts.contains(bond.hostPet)) bond.hostPet = hosts.at(bond.hostPet);
                    f.brain.household.guests = std::vector<brain::GuestStay>{*stay};
                },
            .online = online};
}

brain::GuestStay stayOf(double warmth, std::vector<brain::GuestBond> bonds = {}, bool wantsHome = false) {
    return {.visit = "v1", .key = "h2|Rex", .guestID = core::Uuid::random(), .name = "Rex", .kind = "dog",
            .home = "Ana", .arrived = FriendsRig::start, .warmth = warmth, .bonds = std::move(bonds),
            .wantsHome = wantsHome};
}

// The effects the stage was asked to show over pets.
struct NotedEffects final : stage::StageBubbles {
    std::vector<std::pair<core::Uuid, brain::StageEffect>> effects;
    void effect(const core::Uuid& pet, brain::StageEffect effect) override { effects.emplace_back(pet, effect); }
};

// Notes the effects the glue shows on the stage; the trips and guests follow the syncs.
struct GuestsRig : FriendsRig {
    NotedEffects bubbles;
    // An alias into bubbles, so it must be declared after it.
    std::vector<std::pair<core::Uuid, brain::StageEffect>>& effects = bubbles.effects;
    explicit GuestsRig(FriendsSetup setup) : FriendsRig(std::move(setup)) {
        followTrips();
        modelHooks->install(bubbles);
        // Lines spoken during the setup are dropped, so the tests count only what they cause
        // themselves.
        stage->lines.clear();
    }
    // The hooks are removed while bubbles still exists. Members of this rig are destroyed before
    // the base that holds the hooks, which would otherwise be left with a dangling reference.
    ~GuestsRig() { modelHooks->remove(bubbles); }
    // Looks the stay up anew on each call, so it turns empty once the brain has ended the stay.
    std::optional<brain::GuestStay> stay() const { return brain::travel::guest(model->engine()->brain, "v1"); }
};

TEST(LiveFriendsGuests, TheGoodbyeFollowsHowTheStayWent) {
    struct Row {
        const char* why;
        std::optional<brain::GuestStay> stay;
        std::string line;
        brain::StageEffect effect;
    };
    // The last row has the highest warmth, 30, but a guest that wanted home still gets the early
    // goodbye and dust.
    const std::vector<Row> rows{
        {"no stay in the brain", std::nullopt, "visitor.bye", brain::StageEffect::dust},
        {"warm", stayOf(18), "guest.bye.warm", brain::StageEffect::hearts},
        {"plain", stayOf(5), "visitor.bye", brain::StageEffect::dust},
        {"curt", stayOf(-18), "guest.bye.curt", brain::StageEffect::dust},
        {"wanted home", stayOf(30, {}, true), "guest.bye.early", brain::StageEffect::dust},
    };
    for (const auto& row : rows) {
        GuestsRig f(householdWith(row.stay));
        f.friends->beginGuestExit(visitOf("v1"), false);
        // The guest's id on the stage is made from the visit id, not from the guestID of the stay.
        const core::Uuid onStage = StageCast::guestID("visit.v1");
        ASSERT_EQ(f.stage->lines.size(), 1u) << row.why;
        EXPECT_EQ(f.stage->lines[0], (brain::LineRequest{row.line, {{"home", "Ana"}}})) << row.why;
        EXPECT_EQ(f.stage->spoken.back().first, onStage) << row.why;
        EXPECT_EQ(f.effects, (std::vector{std::pair{onStage, row.effect}})) << row.why;
    }
}

TEST(LiveFriendsGuests, AGuestLeavesOnceAndIsSettledAfterItsGoodbye) {
    GuestsRig f(householdWith(stayOf(5)));
    const auto visit = visitOf("v1");
    f.friends->beginGuestExit(visit, true);
    f.friends->beginGuestExit(visit, true); // the visits tick and "Send home" together
    // The entry holds the time the guest is gone from the stage, 4.5 s after the start. While it
    // is there, a second exit for the same visit does nothing.
    EXPECT_EQ(f.friends->guestExit(), (std::map<std::string, core::Date>{{"v1", FriendsRig::start.adding(4.5)}}));
    f.deliver();
    EXPECT_EQ(f.stage->lines.size(), 1u) << "one goodbye";
    EXPECT_EQ(f.calls->count("endVisit"), 1);
    EXPECT_FALSE(f.stay()) << "the brain's stay ended";
    // The service has been told by now, but the guest is still on its way out and not yet settled.
    EXPECT_TRUE(f.friends->settledGuests().empty());

    // The one delayed job comes a tenth of a second after the exit time; it clears the exit and
    // settles the guest.
    EXPECT_EQ(f.runDelayed(), std::vector<double>{4.6});
    EXPECT_TRUE(f.friends->guestExit().empty());
    EXPECT_EQ(f.friends->settledGuests(), std::set<std::string>{"v1"});
    // With the exit entry cleared, the same visit can go through the exit again.
    f.friends->beginGuestExit(visit, true);
    f.deliver();
    EXPECT_EQ(f.calls->count("endVisit"), 2) << "a settled guest may be sent off again by the sync";
}

TEST(LiveFriendsGuests, TheServiceHearsOfTheEndOnlyWhenThisHouseholdEndsItOrThereAreLabels) {
    // The flagged bond becomes a crush at a warmth of only 10, and the bond at -30 becomes a beef.
    // The warmest bond, 40, gives no label because its pet is gone.
    const std::vector<brain::GuestBond> bonds{{hostA, 10, true}, {gone, 40, false}, {hostB, -30, false}};
    const std::vector<friends::CrossLabel> expected{{"Mo", "Rex", "Ana", "crush"}, {"Lu", "Rex", "Ana", "beef"}};
    struct Row {
        const char* why;
        std::optional<brain::GuestStay> stay;
        bool endIt;
        bool online;
        // One inner list for each call to the service: {{}} is a single call without labels, while
        // {} means no call at all.
        std::vector<std::vector<friends::CrossLabel>> told;
    };
    const std::vector<Row> rows{
        {"ended here, no stay", std::nullopt, true, true, {{}}},
        {"ended at the service, no stay", std::nullopt, false, true, {}},
        {"ended at the service with labels; a pet gone is left out", stayOf(5, bonds), false, true, {expected}},
        {"offline", stayOf(5, bonds), true, false, {}},
    };
    for (const auto& row : rows) {
        GuestsRig f(householdWith(row.stay, row.online));
        f.friends->beginGuestExit(visitOf("v1"), row.endIt);
        f.deliver();
        EXPECT_EQ(f.calls->endedLabels, row.told) << row.why;
        // The friends are read again only after the service was told something.
        EXPECT_EQ(f.calls->count("sync"), row.told.empty() ? 0 : 1) << row.why << ": the friends are read again";
        f.runDelayed();
        // Offline or not, the guest leaves the stage and is settled, so a service that can't be
        // reached never keeps it there.
        EXPECT_EQ(f.friends->settledGuests(), std::set<std::string>{"v1"}) << row.why << ": it leaves all the same";
    }
}

TEST(LiveFriendsGuests, AFailedEndStillRefreshesTheFriends) {
    GuestsRig f(householdWith(std::nullopt));
    // The service answers with an error, and the sync that follows the call must still come.
    f.calls->endVisitAnswer = std::unexpected(friends::badPath());
    f.friends->beginGuestExit(visitOf("v1"), true);
    f.deliver();
    EXPECT_EQ(f.calls->count("sync"), 1);
}

// Takes the ids across all sections in order, so the position of an item can be checked without
// regard to its section.
std::vector<std::string> idsOf(const scene::PetMenu& menu) {
    std::vector<std::string> ids;
    for (const auto& item : menu.items()) ids.push_back(item.id());
    return ids;
}

TEST(LiveFriendsGuests, TheGuestMenuOffersALongerStayOnlyOnce) {
    // There is no stay in the brain here, which shows that the menu needs nothing but the visit.
    GuestsRig f(householdWith(std::nullopt));
    const auto menu = f.friends->guestMenu(core::Uuid::random(), visitOf("v1"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->petName, "Rex from Ana's");
    EXPECT_EQ(idsOf(*menu), (std::vector<std::string>{"guest.treat", "guest.longer", "guest.home"}));
    EXPECT_EQ(menu->sections().size(), 2u);
    EXPECT_EQ(menu->items().back().title, "Send Rex home");
    EXPECT_EQ(menu->items().back().tone, scene::PetMenuItem::Tone::quiet);
    const auto extended = f.friends->guestMenu(core::Uuid::random(), visitOf("v1", true));
    EXPECT_EQ(idsOf(*extended), (std::vector<std::string>{"guest.treat", "guest.home"}));
}

TEST(LiveFriendsGuests, SendingHomeRecordsItAndSaysGoodbyeOnce) {
    GuestsRig f(householdWith(stayOf(2)));
    std::vector<FriendsOutcome> outcomes;
    // This starts the goodbye, so sending the guest home afterwards must add no second line and
    // still report success.
    f.friends->beginGuestExit(visitOf("v1"), false); // already leaving
    f.friends->sendGuestHome(visitOf("v1"), [&](FriendsOutcome o) { outcomes.push_back(std::move(o)); });
    EXPECT_EQ(outcomes, (std::vector<FriendsOutcome>{{.kind = FriendsOutcome::Kind::success,
                                                      .title = "Sending Rex home",
                                                      .detail = "They'll say goodbye first."}}));
    EXPECT_EQ(f.stage->lines.size(), 1u);
    f.deliver();
    EXPECT_FALSE(f.stay());
}

TEST(LiveFriendsGuests, APatReachesTheStay) {
    GuestsRig f(householdWith(stayOf(2)));
    f.friends->guestPetted(visitOf("v1"));
    // The pat reaches the stay only once the engine's work has come back, so the fixture settles
    // before the stay is read.
    f.settle();
    ASSERT_TRUE(f.stay());
    EXPECT_EQ(f.stay()->petted, 1);
}

TEST(LiveFriendsGuests, TheStrayMenuLetsItStayOnlyOnceItAsked) {
    for (const bool asked : {false, true}) {
        FriendsRig f({.household = [asked](brain::testing::BrainFixture& b) {
            b.add("Mo");
            // The stray arrives on the household's current day, and only the request to move in
            // differs between the two rounds.
            b.brain.household.stray =
                brain::StrayVisit{.strayID = "pretzel", .day = b.brain.household.day, .arrived = true, .askedToMoveIn = asked};
        }});
        content::StrayDefinition stray;
        // The id has to match the strayID seeded above, since it links the menu to the visit in
        // the brain.
        stray.id = "pretzel";
        stray.name = "Tabby";
        const auto menu = f.friends->strayMenu(core::Uuid::random(), stray);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->petName, "Tabby, a stray");
        const std::vector<std::string> first =
            asked ? std::vector<std::string>{"stray.feed", "stray.stay"} : std::vector<std::string>{"stray.feed"};
        std::vector<std::string> shown;
        // Only the first section is compared here; sending the stray away is looked up as the last
        // item of the whole menu.
        for (const auto& item : menu->sections().at(0)) shown.push_back(item.id());
        EXPECT_EQ(shown, first) << asked;
        EXPECT_EQ(idsOf(*menu).back(), "stray.away");
        EXPECT_EQ(menu->items().back().tone, scene::PetMenuItem::Tone::quiet);
    }
}

TEST(LiveFriendsGuests, AMenuOfAGlueThatIsGoneDoesNothing) {
    GuestsRig f(householdWith(std::nullopt));
    auto menu = f.friends->guestMenu(core::Uuid::random(), visitOf("v1"));
    // The model's hold on the glue is released as well as the rig's own, so the menu outlives it.
    f.model->setFriends(nullptr);
    f.friends.reset();
    // Runs "Send home" after the glue is gone: the action must notice that and say no goodbye.
    menu->items().back().run();
    EXPECT_TRUE(f.stage->lines.empty());
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
