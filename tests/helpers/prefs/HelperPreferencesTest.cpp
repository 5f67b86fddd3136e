/*
 * Tests which helpers HelperPreferences counts as on, waiting or changed, and how the preferences
 * are edited, reset and stored as JSON. The definitions built first are shared constants that the
 * tests hold against preferences in different states. A setting is tied to a definition by id
 * alone, so starter and quiet, which both use "batt", would read the same stored setting. The
 * storage tests go through encode and decode and compare whole objects where they can, single
 * fields where values fall back.
 */
#include "helpers/prefs/HelperPreferences.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;

// The two options have defaults of different types, a number and an array, so that tests can
// compare both with the text a setting stores. Leaving out soon keeps comingSoon unset, which is
// not the same as false.
content::HelperDefinition helper(std::string id, std::string group, bool defaultOn,
                                 std::optional<bool> soon = {}) {
    content::HelperDefinition made;
    made.id = std::move(id);
    made.group = std::move(group);
    made.defaultOn = defaultOn;
    made.comingSoon = soon;
    content::HelperOptionDefinition every;
    every.id = "every";
    every.defaultValue = 45;
    content::HelperOptionDefinition list;
    list.id = "list";
    list.defaultValue = content::JSONValue::Array{"a", "b"};
    made.options = {every, list};
    return made;
}

// Works on its own copy, so it can wrap a temporary and return the changed definition.
content::HelperDefinition inStarterSet(content::HelperDefinition helper) {
    helper.starter = true;
    return helper;
}

const auto starter = inStarterSet(helper("batt", "everyone", true));
const auto extra = helper("weather", "everyone", true); // outside the starter set
const auto work = inStarterSet(helper("build", "work", true)); // in a group
const auto quiet = helper("batt", "everyone", false);   // not on by default
const auto soon = helper("stretch", "everyone", true, true);

TEST(HelperPreferences, WhichHelpersAreOn) {
    // Fresh preferences are in starter mode with no group chosen, so of these four definitions
    // just the first is on.
    HelperPreferences prefs;
    EXPECT_TRUE(prefs.isOn(starter));
    EXPECT_FALSE(prefs.isOn(extra)) << "starter mode keeps it off";
    EXPECT_FALSE(prefs.isOn(work)) << "its group is not chosen";
    EXPECT_FALSE(prefs.isOn(quiet));
    // Leaving starter mode brings in extra, but an unchosen group and a default of off each still
    // keep a helper off.
    prefs.starterMode = false;
    EXPECT_TRUE(prefs.isOn(extra));
    EXPECT_FALSE(prefs.isOn(work));
    EXPECT_FALSE(prefs.isOn(quiet));
    prefs.groups = {"work"};
    EXPECT_TRUE(prefs.isOn(work));

    // An explicit on or off outweighs the defaults: build is on although starter mode and the
    // missing group are unchanged, and batt is off although it is a starter that is on by default.
    HelperPreferences chosen;
    chosen.update("build", [](HelperSetting& s) { s.on = true; });
    chosen.update("batt", [](HelperSetting& s) { s.on = false; });
    EXPECT_TRUE(chosen.isOn(work)) << "an explicit on beats an unchosen group";
    EXPECT_FALSE(chosen.isOn(starter));
}

TEST(HelperPreferences, ComingSoonHelpersWaitUntilReleased) {
    HelperPreferences prefs;
    prefs.starterMode = false;
    // Even an explicit on doesn't get past comingSoon. The helper counts as waiting until its id
    // is in liftedComingSoon.
    prefs.update("stretch", [](HelperSetting& s) { s.on = true; });
    EXPECT_FALSE(prefs.isOn(soon));
    EXPECT_TRUE(prefs.isWaiting(soon));
    prefs.liftedComingSoon = {"stretch"};
    EXPECT_TRUE(prefs.isOn(soon));
    EXPECT_FALSE(prefs.isWaiting(soon));
    EXPECT_FALSE(prefs.isWaiting(helper("x", "everyone", true, false)));
}

TEST(HelperPreferences, ChangedMeansDifferentFromTheDefaults) {
    // Settings hold options as text, so a default has to be compared in its text form: 45 matches
    // "45", and the array of a and b matches "[a, b]". The option gone has no default to differ
    // from, so a leftover value doesn't count as a change.
    const struct {
        const char* what;
        HelperSetting setting;
        bool changed;
    } cases[] = {
        {"nothing", {}, false},
        {"on as by default", {.on = true}, false},
        {"off", {.on = false}, true},
        {"a default number", {.options = {{"every", "45"}}}, false},
        {"a default array", {.options = {{"list", "[a, b]"}}}, false},
        {"another value", {.options = {{"every", "30"}}}, true},
        {"an option it no longer has", {.options = {{"gone", "1"}}}, false},
        {"a pet", {.pet = "A1"}, true},
        {"a style", {.delivery = DeliveryStyle::peek}, true},
        {"a sound", {.sound = false}, true},
    };
    for (const auto& c : cases) {
        HelperPreferences prefs;
        // Written straight into the map, because update would remove the empty setting of the
        // first case.
        prefs.helpers["batt"] = c.setting;
        EXPECT_EQ(prefs.isChanged(starter), c.changed) << c.what;
    }
    content::HelperCatalog catalog;
    catalog.helpers = {starter, extra, soon};
    HelperPreferences prefs;
    // Both are on by default but outside the starter set, so in starter mode an explicit on
    // differs from what they would be otherwise. That makes two changes; batt has no setting and
    // is on without being changed.
    prefs.update("weather", [](HelperSetting& s) { s.on = true; });
    prefs.update("stretch", [](HelperSetting& s) { s.on = true; });
    EXPECT_EQ(prefs.changedCount(catalog), 2);
    EXPECT_EQ(prefs.onCount(catalog), 2) << "batt and weather; stretch still waits";
}

TEST(HelperPreferences, UpdateRemovesEmptySettingsAndResetKeepsTheRest) {
    HelperPreferences prefs;
    prefs.groups = {"work"};
    prefs.update("batt", [](HelperSetting& s) { s.on = false; });
    ASSERT_TRUE(prefs.helpers.contains("batt"));
    // Resetting on takes the last value out of the setting, and update then drops the whole entry.
    prefs.update("batt", [](HelperSetting& s) { s.on.reset(); });
    EXPECT_FALSE(prefs.helpers.contains("batt"));
    // Asking for an id without an entry still gives a setting, an empty one.
    EXPECT_TRUE(prefs.setting("batt").isEmpty());
    prefs.update("hot", [](HelperSetting& s) { s.pet = "A1"; });
    prefs.quietTo = "07:00";
    prefs.resetChanges();
    EXPECT_TRUE(prefs.helpers.empty());
    EXPECT_EQ(prefs.groups, std::set<std::string>{"work"});
    // Ranges count minutes after midnight: 07:00 is 7 * 60 = 420, and the untouched start stays at
    // 1320, which is 22:00. The start is larger than the end because the range crosses midnight.
    EXPECT_EQ(prefs.quietRange(), (HelperPreferences::QuietRange{1320, 420}));
    EXPECT_EQ(HelperPreferences().quietRange(), (HelperPreferences::QuietRange{1320, 480}));
}

TEST(HelperPreferences, StoredFormRoundTripsWithoutReleasedHelpers) {
    HelperPreferences prefs;
    prefs.groups = {"work", "school"};
    prefs.delivery = DeliveryStyle::banner;
    prefs.alertSpot = AlertSpot::nearPet;
    prefs.update("batt", [](HelperSetting& s) {
        s.options["every"] = "30";
        s.delivery = DeliveryStyle::call;
    });
    prefs.liftedComingSoon = {"stretch"};
    const auto text = prefs.encode();
    ASSERT_TRUE(text);
    const auto json = core::Json::parse(*text);
    EXPECT_EQ(json.size(), 13u);
    // Fields that were never set, such as on and pet, are left out of the stored setting.
    EXPECT_EQ(json["helpers"]["batt"].dump(), R"({"delivery":"call","options":{"every":"30"}})");
    // The lifted ids aren't part of the stored text, so the decoded object equals prefs only once
    // they are cleared here.
    prefs.liftedComingSoon.clear();
    EXPECT_EQ(HelperPreferences::decode(*text), prefs);
}

TEST(HelperPreferences, ReadingIsLenientWhereOldRecordsNeedIt) {
    const auto read = [](const std::string& json) { return HelperPreferences::decode(json); };
    HelperPreferences defaults;
    // A missing key reads as false, while a new object has starter mode on, so the expected value
    // is adjusted first.
    defaults.starterMode = false;
    EXPECT_EQ(read("{}"), defaults) << "a record from before starter mode";

    // An unknown delivery and wrongly typed values for mixedDelivery and alertSpot don't fail the
    // read, and the valid quietFrom beside them is still taken.
    const auto fallsBack = read(R"({"delivery":"Banner flyover","mixedDelivery":"yes","alertSpot":3,
        "quietFrom":"21:00","helpers":{"batt":{"on":false,"options":{}},"hot":{"on":true}}})");
    ASSERT_TRUE(fallsBack);
    EXPECT_EQ(fallsBack->delivery, DeliveryStyle::walkIn);
    EXPECT_TRUE(fallsBack->mixedDelivery);
    EXPECT_EQ(fallsBack->alertSpot, AlertSpot::topRight);
    EXPECT_EQ(fallsBack->quietFrom, "21:00");
    EXPECT_TRUE(fallsBack->helpers.empty()) << "one setting without options drops them all";

    // Null is accepted here for groups, quietTo and on. The batt entry survives because its
    // options object is present.
    const auto nulls = read(R"({"groups":null,"quietTo":null,"helpers":{"batt":{"on":null,"options":{}}}})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->quietTo, "08:00");
    EXPECT_TRUE(nulls->helpers.contains("batt"));

    // These fields are strict: a wrong type fails the whole read instead of falling back. So do a
    // top level that isn't an object, cut-off JSON and empty text.
    for (const auto* broken : {R"({"quietHours":"yes"})", R"({"groups":"work"})", R"({"starterMode":1})",
                               R"({"quietFrom":2200})", R"({"alsoNotify":[]})", "[]", "{", ""})
        EXPECT_FALSE(read(broken)) << broken;
    const auto named = read(R"({"quietCalls":"no"})");
    ASSERT_FALSE(named);
    EXPECT_NE(named.error().describe().find("quietCalls"), std::string::npos) << named.error().describe();
}

} // namespace KOBBLE_TEST_UNIT
