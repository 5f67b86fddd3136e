/*
 * Checks how the choice of a home screen turns settings and connected screens into a pet's room
 * and a pet menu item. Choices are written through the model's settings or setHomeChoice, and the
 * recording stage shows what was passed on in its given field. The tests set connected and
 * standingOn on that stage by hand to act as the screens and the pet's position. One test builds
 * HomeDisplays directly over fake doors, so the lookup is also checked without a model.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

const std::string left = "6A1E3F0C-0000-4000-8000-000000000001";
const std::string right = "6A1E3F0C-0000-4000-8000-000000000002";

// Two screens of equal size side by side: Left covers x from 0 to 1920 and Right begins at 1920,
// so their frames do not overlap.
std::vector<DisplayChoice::Screen> twoScreens() {
    return {{.uuid = left, .name = "Left", .frame = QRectF(0, 0, 1920, 1080)},
            {.uuid = right, .name = "Right", .frame = QRectF(1920, 0, 1920, 1080)}};
}

TEST(HomeDisplays, ScreensSharingANameAreNumberedInOrder) {
    const auto choices = DisplayChoice::list({{.uuid = "A", .name = "Dell U2720", .frame = QRectF(0, 0, 10, 10)},
                                              {.uuid = "", .name = "Dell U2720", .frame = QRectF(10, 0, 10, 10)},
                                              {.uuid = "C", .name = "Built-in", .frame = QRectF(20, 0, 10, 10)}});
    // Only a shared name gets a number, so "Built-in" stays bare. A screen with an empty uuid is
    // still listed and numbered, and the first screen given is the main one.
    const std::vector<DisplayChoice> expected{
        {.id = "A", .name = "Dell U2720 (1)", .isMain = true, .frame = QRectF(0, 0, 10, 10)},
        {.id = "", .name = "Dell U2720 (2)", .isMain = false, .frame = QRectF(10, 0, 10, 10)},
        {.id = "C", .name = "Built-in", .isMain = false, .frame = QRectF(20, 0, 10, 10)},
    };
    EXPECT_EQ(choices, expected);
    EXPECT_TRUE(DisplayChoice::list({}).empty());
}

TEST(HomeDisplays, TheStageGetsThePetChoicesWhoseKeysAreUuids) {
    ModelFixture f;
    auto& model = f.make();
    // The parsed id stands for both spellings of the key below, since Uuid values and not texts
    // are compared on the stage's side.
    const core::Uuid pet = *core::Uuid::parse("0B7D0E2A-1111-4222-8333-444455556666");
    AppSettings next = model.settings();
    next.homeDisplay = left;
    // The settings map is keyed by text, so both spellings are separate entries. Capital B sorts
    // before small b, so the small-letter key is read later and its value, the right screen, is
    // the one that stays.
    next.petHomeDisplays = {{"not a pet", right},
                            {"0B7D0E2A-1111-4222-8333-444455556666", left},
                            {"0b7d0e2a-1111-4222-8333-444455556666", right}};
    model.setSettings(next);
    EXPECT_EQ(f.stage->given.homeDisplay, left);
    // The same pet in two letter cases: the later key wins; the stray key stays stored.
    EXPECT_EQ(f.stage->given.petHomes, (std::map<core::Uuid, std::string>{{pet, right}}));
    // Keys that are no uuid or that repeat a pet are dropped only on the way to the stage; the
    // stored settings keep all three entries.
    EXPECT_EQ(model.settings().petHomeDisplays.size(), 3u);
}

TEST(HomeDisplays, ARoomIsNamedByThePetsOwnChoiceElseTheHouseholds) {
    struct Case {
        const char* name;
        std::optional<std::string> household;
        std::optional<std::string> own;
        std::optional<std::string> room;
    };
    // Each row gives the household's choice, the pet's own choice and the room name expected from
    // them. With left for the household and right for the pet the room is "Right"; "*" and an id
    // that no connected screen has both give no room.
    const Case cases[] = {
        {"no choice", std::nullopt, std::nullopt, std::nullopt},
        {"the household's", left, std::nullopt, "Left"},
        {"its own first", left, right, "Right"},
        {"everywhere", std::string("*"), std::nullopt, std::nullopt},
        {"not connected", std::string("GONE"), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ModelFixture f;
        f.stage->connected = twoScreens();
        auto& model = f.make();
        const core::Uuid pet = core::Uuid::random();
        AppSettings next = model.settings();
        next.homeDisplay = c.household;
        model.setSettings(next);
        // The pet's own choice is set after setSettings, because setSettings stores a whole
        // settings value and next was copied before this choice existed.
        model.displays().setHomeChoice(c.own, pet);
        EXPECT_EQ(model.displays().homeChoice(pet), c.own) << c.name;
        EXPECT_EQ(model.displays().roomName(pet), c.room) << c.name;
        // A choice of nullopt leaves no entry for the pet, so the stage's map stays empty instead
        // of holding an empty value.
        EXPECT_EQ(f.stage->given.petHomes.size(), c.own ? 1u : 0u) << c.name;
    }
}

// The choices are the settings the doors hold, over the screens the stage glue reports.
TEST(HomeDisplays, TheChoicesAreTheDoorsSettingsOverTheStagesScreens) {
    test::FakeDoors doors;
    const auto stage = std::make_shared<test::RecordingStage>();
    stage->connected = twoScreens();
    // The glue is made from the same shared stage, so later changes to stage->connected are seen
    // by displays.
    const Service<StageGlue> glue = stage;
    HomeDisplays displays(doors.doors(), glue);
    const core::Uuid pet = core::Uuid::random();
    // Written straight into the fake's settings, so it does not count as a store; that is why
    // settingsStored is exactly 1 after the first setHomeChoice below.
    doors.settings.homeDisplay = left;
    EXPECT_EQ(displays.roomName(pet), "Left");

    displays.setHomeChoice(right, pet);
    EXPECT_EQ(doors.settingsStored, 1);
    // The entry is keyed by the pet id's text form, the same form the settings file of choices
    // uses for its keys.
    EXPECT_EQ(doors.settings.petHomeDisplays, (std::map<std::string, std::string>{{pet.text(), right}}));
    EXPECT_EQ(displays.roomName(pet), "Right");
    // Clearing the choice erases the pet's entry, which lets the household's choice apply again.
    displays.setHomeChoice(std::nullopt, pet);
    EXPECT_TRUE(doors.settings.petHomeDisplays.empty());
    EXPECT_EQ(displays.roomName(pet), "Left") << "it follows the household's choice again";
    stage->connected.clear();
    EXPECT_EQ(displays.roomName(pet), std::nullopt) << "that screen is gone";
}

// A model with one pet over two screens.
struct TwoScreens {
    // The fixture must stay declared before the model: members are initialised in this order, and
    // the model reference is made from f.
    ModelFixture f;
    AppModel& model;
    // A copy, not a reference into the engine, so the pet can still be read after the model has
    // been destroyed.
    const brain::Pet pet;

    TwoScreens() : model(make(f)), pet(model.engine()->brain.household.zida.front()) {}
    static AppModel& make(ModelFixture& f) {
        // One pet is stored before the model is made, since the constructor takes the front of the
        // household's list and needs it not to be empty.
        f.store(1);
        f.stage->connected = twoScreens();
        return f.make();
    }
};

TEST(HomeDisplays, ThePetMenuOffersTheScreenThePetStandsOnAsItsRoom) {
    TwoScreens two;
    auto& [f, model, pet] = two;

    EXPECT_TRUE(model.displays().roomMenuItems(pet).empty()); // the stage does not know where it is
    // With no room chosen yet, knowing which screen the pet stands on is enough for the item to
    // appear.
    f.stage->standingOn[pet.id] = left;
    auto items = model.displays().roomMenuItems(pet);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id(), "room");
    EXPECT_EQ(items[0].title, "Make this screen " + pet.name + "'s room");
    // Running the item stores the screen the pet stood on as its own choice and hands it to the
    // stage in the same call, with no settle needed.
    items[0].run();
    EXPECT_EQ(model.displays().homeChoice(pet.id), left);
    EXPECT_EQ(f.stage->given.petHomes.at(pet.id), left);
    EXPECT_TRUE(model.displays().roomMenuItems(pet).empty()); // it is home
    // The pet is now away from its room on the left screen, so the offer returns for the right
    // one.
    f.stage->standingOn[pet.id] = right;
    EXPECT_EQ(model.displays().roomMenuItems(pet).size(), 1u);

    model.displays().setHomeChoice("*", pet.id);
    EXPECT_EQ(model.displays().roomMenuItems(pet).size(), 1u); // "everywhere" is no room

    AppSettings only = model.settings();
    only.onlyMainDisplay = true;
    model.setSettings(only);
    EXPECT_TRUE(model.displays().roomMenuItems(pet).empty());
    // The flag is switched back first, so that the last check is decided by the number of screens
    // and not by this setting.
    only.onlyMainDisplay = false;
    model.setSettings(only);
    f.stage->connected.pop_back();
    EXPECT_TRUE(model.displays().roomMenuItems(pet).empty()); // one screen
}

TEST(HomeDisplays, TheRoomItemDoesNothingOnceTheModelIsGone) {
    TwoScreens two;
    auto& [f, model, pet] = two;
    f.stage->standingOn[pet.id] = left;
    auto items = model.displays().roomMenuItems(pet);
    ASSERT_EQ(items.size(), 1u);
    // From here the model reference dangles, so the rest may use only the fixture, the copied pet
    // and the items. The menu item outlives the model, and its action has to notice that by
    // itself.
    f.model.reset();
    items[0].run();
    EXPECT_TRUE(f.stage->given.petHomes.empty());
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
