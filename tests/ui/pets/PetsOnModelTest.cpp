/*
 * Runs adoption, farewell and call-back against a real app model and its engine instead of a
 * prepared world. A fixture makes the model, ModelPets carries the adopt and profile models'
 * requests to it, and callBackAway is called on the model directly. Adoptions and a replayed
 * farewell are settled before their result is read back, from the engine's household or from the
 * stage's record, while a call-back reports through the function it is given.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/services/household/Vacations.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/fixtures/Canvas.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/fixtures/LeavingModel.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/pets/AdoptModel.hpp"
#include "ui/pets/PetsViews.hpp"
#include "ui/profile/ProfileModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Gives the first pet of that name, or null when there is none. The engine must be running, since
// it is used unchecked. The pointer leads into the household's own list, so look the pet up again
// after a step that may add or remove pets.
const brain::Pet* named(const app::AppModel& model, std::string_view name) {
    const auto& zida = model.engine()->brain.household.zida;
    const auto found = std::ranges::find(zida, name, &brain::Pet::name);
    return found == zida.end() ? nullptr : &*found;
}

// The adopt window on a real model: both adoptions join the household, and a full household
// takes no one in.
TEST(PetsOnModel, AdoptionsJoinTheHouseholdUntilItIsFull) {
    render::test::ensureGuiApplication();
    app::test::ModelFixture f;
    // Eight pets leave room for exactly two: Bo makes nine, Pip makes ten, and Eleven is turned
    // away.
    app::AppModel& model = f.started(8);
    ASSERT_TRUE(model.engine());
    app::Vacations vacations;
    const app::Services& services = model.services();
    ModelPets pets(model, services, vacations);
    AdoptModel adoption(pets);

    EXPECT_EQ(adoption.adopt("dog", "", "  Bo  "), "Bo");
    // The adoption answers with the name at once; the pet is looked for in the household only
    // after the model has settled. Finding it as "Bo" shows that the trimmed name was stored, not
    // the typed one.
    f.settle();
    const brain::Pet* bo = named(model, "Bo");
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(bo->kind, core::Kind::dog);
    EXPECT_TRUE(bo->status.is<brain::PetStatus::Out>()) << "a new pet comes straight out";

    // This definition is written out here and handed straight to ModelPets, so the test does not
    // depend on which starting pets the household already holds.
    const content::DefaultPetDefinition starter{.id = "zida.pip", .name = "Pip", .kind = "cat", .coat = "", .traits = {}, .line = ""};
    pets.adoptTemplate(starter);
    f.settle();
    const brain::Pet* joined = named(model, "Pip");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->templateID, starter.id);
    EXPECT_EQ(model.engine()->brain.household.zida.size(), 10u);

    (void)adoption.adopt("cat", "", "Eleven");
    f.settle();
    // The refusal is read from the household, not from the adoption's answer: no pet of that name,
    // and the size still ten.
    EXPECT_EQ(named(model, "Eleven"), nullptr) << "ten is the household's limit";
    EXPECT_EQ(model.engine()->brain.household.zida.size(), 10u);
}

// The profile's farewell row on a real model with the household's life glue: the row follows the
// stage's scene, the goodbye plays again on the stage, and letting the pet stay calls the scene off.
TEST(PetsOnModel, TheProfileSaysGoodbyeAgainAndLetsStayThroughTheLifeAndTheStage) {
    render::test::ensureGuiApplication();
    test::LeavingModel l;
    ASSERT_TRUE(l.f.model->engine());
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    app::Vacations vacations;
    const app::Services& services = l.f.model->services();
    ModelPets pets(*l.f.model, services, vacations);
    ModelWindowHousehold household(*l.f.model);
    ProfileModel profiles(household, pets, services.life, router);
    const QString leaver = QString::fromStdString(l.leaver.text());
    // Refreshes the profiles before each reading, so that a row reflects the latest state of the
    // household and the stage and not an earlier reading.
    const auto row = [&](const core::Uuid& pet) {
        profiles.refresh();
        return profiles.profile(QString::fromStdString(pet.text()), true);
    };
    EXPECT_TRUE(row(l.leaver)["leaving"].toBool());
    EXPECT_EQ(row(l.leaver)["farewellBlock"].toString(), "") << "its own farewell may go on";
    // The block depends on whose row it is: while one pet is leaving, its own goodbye stays
    // possible and the other pet's is held back with a reason.
    EXPECT_EQ(row(l.other)["farewellBlock"].toString(), "Another goodbye is already going.");
    EXPECT_FALSE(row(l.leaver)["playingFarewell"].toBool());

    profiles.sayGoodbyeAgain(leaver);
    l.f.settle();
    EXPECT_EQ(l.f.stage->farewellsPlayed, std::vector{l.leaver});
    EXPECT_TRUE(row(l.leaver)["playingFarewell"].toBool()) << "the again button hides while the scene plays";
    profiles.sayGoodbyeAgain(QString::fromStdString(l.other.text()));
    EXPECT_EQ(l.f.stage->farewellsPlayed.size(), 1u) << "the other pet is not leaving";

    profiles.letThemStay(leaver);
    // Nothing is settled between the request and this check: the scene is called off within the
    // call itself.
    EXPECT_EQ(l.f.stage->farewellsCalledOff, 1);
    EXPECT_FALSE(row(l.leaver)["playingFarewell"].toBool());
}

// Calling a pet home on a real model: from a vacation it comes home, and when the friends service
// cannot end a visit the failure says so and may be tried again.
TEST(PetsOnModel, ACallBackSaysThePetIsComingHomeOrOffersToTryAgain) {
    render::test::ensureGuiApplication();
    // Stands in for the vacation service and agrees to every call-back, an empty expected being
    // success. Tofu's recall thus cannot fail for reasons outside this test.
    struct Recalls final : app::Vacations {
        std::expected<void, std::string> callBack(const core::Uuid&) override { return {}; }
    };
    app::test::ModelFixture f;
    core::Uuid visiting;
    core::Uuid resting;
    // The household is prepared before the model is made from it. Each pet needs both a status and
    // a trip that agree: Miso's name the friend Sam, Tofu's trip names the place Lisbon, and both
    // are due back 3600 seconds after the start.
    f.store([&](brain::testing::BrainFixture& fixture) {
        visiting = fixture.add("Miso");
        resting = fixture.add("Tofu");
        const core::Date back = brain::testing::BrainFixture::start.adding(3600);
        fixture.pet(visiting).status = brain::PetStatus::Visiting{"friend-sam", back};
        fixture.pet(resting).status = brain::PetStatus::Visiting{"", back};
        fixture.brain.household.trips = std::vector<brain::AwayTrip>{
            {.pet = visiting, .visit = "v1", .friendID = "friend-sam", .friendName = "Sam", .since = brain::testing::BrainFixture::start, .until = back},
            {.pet = resting, .visit = "atlas.1", .friendID = "", .friendName = "Lisbon", .since = brain::testing::BrainFixture::start, .until = back,
             .place = "lisbon"}};
    });
    app::AppModel& model = f.make();
    f.settle();
    Recalls vacations;
    std::vector<ActionOutcome> said;
    const auto callBack = [&](const core::Uuid& pet) { callBackAway(model, *model.services().friends, vacations, pet, [&](ActionOutcome outcome) { said.push_back(outcome); }); };

    // Both outcomes must have arrived by the time the calls return, as nothing is settled
    // afterwards. They are stored in the order of the calls, so said[0] is Tofu's and said[1]
    // Miso's.
    callBack(resting);
    callBack(visiting); // the program's friends client here reaches no service
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], ActionOutcome::success("Tofu is coming home"));
    EXPECT_EQ(said[1], ActionOutcome::failure("Not called back", "Couldn't call Miso back just now. Try again in a moment.", true));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
