/*
 * Checks which pet of a small household brings a helper's alert, and which wording key the comfort
 * pet gets for a soft nudge. The picking tests change a fresh Household (pet status, preferences,
 * busy set, comfort flag) and then call pick, which wraps that state and a new alert for
 * deliveringPet. A test may change the state between two picks, since pick reads the fields anew
 * on each call. The last test calls comfortNudgeKey directly on the same kind of household.
 */
#include "app/helpers/cards/ComfortNudge.hpp"
#include "app/helpers/cards/DeliveringPet.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using brain::PetStatus;

// Four pets in stored order: Ada (cat), Bo (dog, template "tabs"), Cy (hamster) and Di (hamster).
struct Household {
    // Members are built in declaration order, so f has to stay above the four pets, and the order
    // of the adds is the stored order that decides ties.
    brain::testing::BrainFixture f;
    core::Uuid ada = f.add("Ada", {}, core::Kind::cat);
    core::Uuid bo = f.add("Bo", {}, core::Kind::dog);
    core::Uuid cy = f.add("Cy", {}, core::Kind::hamster);
    core::Uuid di = f.add("Di", {}, core::Kind::hamster);
    helpers::HelperPreferences preferences;
    content::HelperCatalog catalog;
    std::set<core::Uuid> busy;
    bool comfort = false;

    Household() {
        // No pet is named "tabs", so a match on that word can come only through the template.
        f.pet(bo).templateID = "tabs";
        content::HelperDefinition batt;
        batt.id = "batt";
        batt.petSpecies = "hamster";
        content::HelperDefinition water;
        water.id = "water";
        water.pet = "bo";
        catalog.helpers = {batt, water};
    }
    void set(const core::Uuid& pet, PetStatus status) { f.pet(pet).status = std::move(status); }
    std::optional<core::Uuid> pick(const std::string& helper, std::optional<std::string> hint = {},
                                   std::map<std::string, std::string> params = {}) {
        const auto alert = helpers::HelperAlert::make(helper, "k", helpers::Urgency::normal, {}, {}, {},
                                                      std::nullopt, std::move(params), std::move(hint));
        const auto pet = deliveringPet(alert, {.household = f.brain.household,
                                               .preferences = preferences,
                                               .catalog = catalog,
                                               .busy = [this](const core::Uuid& id) { return busy.contains(id); },
                                               .comfortSoftNudges = comfort});
        // Reduced to the id, with nobody as an empty optional, so that a test can compare the
        // answer with a pet or with std::nullopt.
        return pet ? std::optional(pet->id) : std::nullopt;
    }
};

// A pet at home can still be chosen when no better one is out; a boxed one is passed over even
// when a hint names it.
const PetStatus home{brain::petstatus::Home{}};
const PetStatus boxed{brain::petstatus::InBox{}};

TEST(DeliveringPet, TheHelpersSpeciesAndItsOwnPetOutFirst) {
    Household h;
    h.set(h.cy, home);
    EXPECT_EQ(h.pick("batt"), h.di); // the hamster that is out before the one at home
    h.set(h.di, home);
    EXPECT_EQ(h.pick("batt"), h.cy); // neither out: the first in stored order
    EXPECT_EQ(h.pick("water"), h.bo); // named by the catalogue, any case
    // A helper without a catalogue entry asks for no species and no pet of its own, which leaves
    // the first pet out in stored order.
    EXPECT_EQ(h.pick("unknown"), h.ada);
}

TEST(DeliveringPet, HintsAndTheUsersChoiceComeBeforeTheCatalogue) {
    Household h;
    // Bo is a dog while batt asks for a hamster, so the hint, here an id, outranks the species.
    EXPECT_EQ(h.pick("batt", h.bo.text()), h.bo);
    EXPECT_EQ(h.pick("batt", "ADA"), h.ada);
    h.set(h.ada, boxed);
    EXPECT_EQ(h.pick("batt", "Ada"), h.cy); // a hint at a boxed pet is passed over
    h.preferences.update("batt", [](helpers::HelperSetting& s) { s.pet = "tabs"; });
    EXPECT_EQ(h.pick("batt"), h.bo); // a template names the first pet made from it
}

TEST(DeliveringPet, AHintNamesAPetWhateverTheCaseOfItsLetters) {
    Household h;
    h.f.pet(h.cy).name = "Strau\u00DF";
    h.f.pet(h.di).name = "Zo\u00EB";
    // Asked through water, a hint that names nobody falls to Bo. With batt it would fall to Cy,
    // the pet the STRAUSS row expects, and a failed match would go unseen. "STRAUSS" matches
    // because the sharp s folds to two letters, which a letter-for-letter comparison would miss.
    const std::pair<std::string, core::Uuid> cases[] = {
        {"ZO\u00CB", h.di},
        {"zo\u00EB", h.di},
        {"STRAUSS", h.cy},
        {"ZOE", h.bo}, // accents count: the catalogue's pet
    };
    for (const auto& [hint, pet] : cases)
        EXPECT_EQ(h.pick("water", hint), pet) << hint;
    EXPECT_TRUE(namesAPet(h.f.brain.household, "ZO\u00CB"));
}

TEST(DeliveringPet, BusyPetsStepAsideUnlessAllAreBusy) {
    Household h;
    h.busy = {h.cy};
    EXPECT_EQ(h.pick("batt"), h.di);
    EXPECT_EQ(h.pick("batt", h.cy.text(), {{"held", "1"}}), h.cy); // it brings back what it holds
    // With everyone busy the set no longer tells the pets apart, so the usual rule gives the first
    // hamster that is out.
    h.busy = {h.ada, h.bo, h.cy, h.di};
    EXPECT_EQ(h.pick("batt"), h.cy);
}

TEST(DeliveringPet, TheComfortPetBringsSoftNudgesWhileItIsOut) {
    Household h;
    h.comfort = true;
    // Water's own pet is Bo, so Di as the answer can come only from the comfort rule; once Di is
    // at home, the catalogue's choice returns.
    h.f.brain.household.comfortPetID = h.di;
    EXPECT_EQ(h.pick("water"), h.di);
    h.set(h.di, home);
    EXPECT_EQ(h.pick("water"), h.bo);
    EXPECT_EQ(h.pick("batt"), h.cy); // not a soft nudge
}

TEST(DeliveringPet, NobodyWhenEveryPetIsAway) {
    Household h;
    for (const auto& pet : {h.ada, h.bo, h.cy, h.di}) h.set(pet, boxed);
    EXPECT_EQ(h.pick("batt"), std::nullopt);
}

TEST(ComfortNudge, TheComfortPetSaysSoftNudgesInItsOwnStyle) {
    Household h;
    h.f.brain.household.comfortPetID = h.di;
    h.f.pet(h.di).traits = {"sleepy"};
    struct Case {
        std::string helper;
        std::string care; // the alert's "care" parameter; empty: none
        bool comfortPet, nudgesOn;
        std::optional<std::string> key;
    };
    // Against the first row, the last three each change one condition: the care parameter, the pet
    // that brings the alert, the setting. The bed row shows that a care of "false" does not rule
    // the nudge out. The trait "sleepy" gives the key its ending "easygoing".
    for (const auto& c : std::vector<Case>{
             {"water", "", true, true, "comfort.nudge.water.easygoing"},
             {"brk", "", true, true, "comfort.nudge.brk.easygoing"},
             {"bed", "false", true, true, "comfort.nudge.bed.easygoing"},
             {"eyes", "", true, true, std::nullopt}, // a soft nudge, but not one it words
             {"water", "true", true, true, std::nullopt},
             {"water", "", false, true, std::nullopt},
             {"water", "", true, false, std::nullopt}}) {
        std::map<std::string, std::string> params;
        // An empty care leaves the parameter out of the map, which is a different case from
        // "false".
        if (!c.care.empty()) params["care"] = c.care;
        const auto alert = helpers::HelperAlert::make(c.helper, "k", helpers::Urgency::normal, {}, {}, {},
                                                      std::nullopt, std::move(params));
        const auto pet = h.f.brain.household.pet(c.comfortPet ? h.di : h.cy);
        EXPECT_EQ(comfortNudgeKey(alert, *pet, h.f.brain.household, c.nudgesOn), c.key) << c.helper << c.care;
    }
    EXPECT_EQ(comfortNudgeKey(helpers::HelperAlert::make("water", "k", helpers::Urgency::normal, {}, {}, {}), std::nullopt,
                              h.f.brain.household, true),
              std::nullopt)
        << "nobody brings it";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
