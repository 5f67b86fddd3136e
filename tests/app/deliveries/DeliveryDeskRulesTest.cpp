/*
 * Pins down the rules for composing a delivery: which route a message starts on and how that is
 * worded, how a rejection is explained, how a pet's look is packed and drawn again, and how drafts
 * become saved templates. The starting route, wording and look checks call functions on plain
 * values. Remembered routes, availability and templates go through rig.deliveries, which works on
 * the rig's settings, friends and content. There settingsStored counts the times the settings were
 * stored, and so tells a real change from a refused or needless one.
 */
#include "app/deliveries/DeliveryLooks.hpp"
#include "app/deliveries/DeliveryMessages.hpp"
#include "app/deliveries/DeliveryTemplates.hpp"
#include "app/deliveries/MessageRoute.hpp"
#include "app/fixtures/DeliveryRig.hpp"
#include "content/catalogs/JSONValue.hpp"
#include "deliveries/script/DeliveryValidator.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using deliveries::DeliveryDraft;
using deliveries::DeliveryRejection;
using Problem = deliveries::DeliveryText::Problem;

// A remembered route is kept while it can go, and otherwise the open one is taken: online
// remembered in offline mode starts on lan. With nothing remembered, lan comes first if it is
// open. With both closed, the start is online.
TEST(MessageRoutes, StartOnTheRouteThatCanGo) {
    // Each member holds the problem that closes its route, so an empty value means open and a
    // default RouteAvailability has both routes open.
    const RouteAvailability both{};
    const RouteAvailability onlineOnly{.lan = RouteProblem::notOnNetwork, .online = std::nullopt};
    const RouteAvailability lanOnly{.lan = std::nullopt, .online = RouteProblem::offlineMode};
    const RouteAvailability neither{.lan = RouteProblem::lanModeOff, .online = RouteProblem::offlineMode};
    const std::tuple<std::optional<MessageRoute>, RouteAvailability, MessageRoute> cases[] = {
        {std::nullopt, both, MessageRoute::lan},
        {MessageRoute::online, both, MessageRoute::online},
        {MessageRoute::online, lanOnly, MessageRoute::lan},
        {MessageRoute::lan, onlineOnly, MessageRoute::online},
        {MessageRoute::online, onlineOnly, MessageRoute::online},
        {std::nullopt, neither, MessageRoute::online},
    };
    for (const auto& [remembered, availability, start] : cases)
        EXPECT_EQ(MessageRouting::startingRoute(remembered, availability), start);
}

// The hint describes the route while it is open and gives the reason and a way out when it is
// closed, so the same function serves both states.
TEST(MessageRoutes, SayWhereTheyGoOrWhyNot) {
    const RouteAvailability both{};
    const RouteAvailability neither{.lan = RouteProblem::lanModeOff, .online = RouteProblem::offlineMode};
    EXPECT_EQ(routeHint(MessageRoute::online, both, "Sam"),
              "It goes through Friends and plays soon after their computer picks it up.");
    EXPECT_EQ(routeHint(MessageRoute::lan, both, "Sam"),
              "Sam is on this network. It goes straight to their computer and stays on the network.");
    EXPECT_EQ(routeHint(MessageRoute::online, neither, "Sam"),
              "Offline mode is on (Settings › Privacy). Choose On this network if they're here.");
    EXPECT_EQ(routeHint(MessageRoute::lan, neither, "Sam"),
              "LAN Mode is off. Turn it on in Nearby, or choose Online.");
    // Offline mode is no obstacle to the lan route, so this pair has no advice of its own and
    // falls back to the bare outcome.
    EXPECT_EQ(routeProblemText(RouteProblem::offlineMode, MessageRoute::lan, "Sam"), "Nothing was sent.");
    // The name goes in unchanged, angle brackets included: these texts are plain text, not markup.
    EXPECT_EQ(routeProblemText(RouteProblem::notOnNetwork, MessageRoute::lan, "<b>Sam</b>"),
              "<b>Sam</b> isn't on this network right now. Choose Online, or try again when they are.");
    EXPECT_EQ(routeTitle(MessageRoute::lan), "On this network");
}

TEST(MessageRoutes, AreRememberedPerFriend) {
    test::DeliveryRig rig;
    rig.friends = {friends::Friend{.id = "f1", .displayName = "Sam", .summary = std::nullopt}};
    // Only f1 is in the friends list. The other two entries are leftovers, one of them with a
    // route that does not exist.
    rig.settings.messageRoutes = {{"f1", "lan"}, {"gone", "online"}, {"f2", "carrier pigeon"}};
    EXPECT_EQ(rig.deliveries->rememberedRoute("f1"), MessageRoute::lan);
    // A stored route that can't be read counts as nothing remembered, the same as a friend with no
    // entry.
    EXPECT_EQ(rig.deliveries->rememberedRoute("f2"), std::nullopt);
    EXPECT_EQ(rig.deliveries->rememberedRoute("f3"), std::nullopt);

    // Choosing the route already remembered stores nothing, and the leftovers stay for now.
    rig.deliveries->rememberRoute(MessageRoute::lan, "f1");
    EXPECT_EQ(rig.settingsStored, 0);
    rig.deliveries->rememberRoute(MessageRoute::online, "f1");
    EXPECT_EQ(rig.settingsStored, 1);
    // A real change also sweeps out the entries of people who are no longer friends, so gone and
    // f2 leave together with the old value of f1.
    EXPECT_EQ(rig.settings.messageRoutes, (std::map<std::string, std::string>{{"f1", "online"}}));
}

// Each route reports one problem at a time. For lan the mode is looked at first, then whether the
// friend is among the peers.
TEST(MessageRoutes, AreUsableWhenTheirServiceIs) {
    test::DeliveryRig rig;
    EXPECT_EQ(rig.deliveries->routeAvailability("f1"),
              (RouteAvailability{.lan = RouteProblem::lanModeOff, .online = RouteProblem::notJoined}));
    // The rig has still not joined, yet offline mode is the problem reported: it takes precedence
    // over notJoined.
    rig.online = false;
    EXPECT_EQ(rig.deliveries->routeAvailability("f1").online, RouteProblem::offlineMode);
    // The network goes by LAN Mode's peers, whatever the online route says.
    rig.nearbyOn = true;
    EXPECT_EQ(rig.deliveries->routeAvailability("f1").lan, RouteProblem::notOnNetwork);
    rig.nearbyFriends = {"f1"};
    EXPECT_EQ(rig.deliveries->routeAvailability("f1").lan, std::nullopt);
    EXPECT_EQ(rig.deliveries->routeAvailability("f2").lan, RouteProblem::notOnNetwork);
    // f1 is still listed as nearby here, which shows that the mode outranks the peers.
    rig.nearbyOn = false;
    EXPECT_EQ(rig.deliveries->routeAvailability("f1").lan, RouteProblem::lanModeOff);
}

TEST(DeliveryMessages, WordEachRejectionWithTheCatalogsLimits) {
    content::DeliveryCatalog::Limits limits;
    limits.maxBeats = 12;
    // The fraction shows that the text cuts instead of rounding: 45.9 is worded as 45.
    limits.maxSeconds = 45.9;
    const std::pair<DeliveryRejection, const char*> cases[] = {
        {DeliveryRejection::beats(0), "Add a step first."},
        {DeliveryRejection::beats(13), "A delivery has 1 to 12 steps."},
        {DeliveryRejection::words(300), "That is more than 240 characters of words in all."},
        {DeliveryRejection::tooLong(50), "That would run longer than 45 seconds."},
        {DeliveryRejection::text(0, Problem::tooLong), "Line 1 is longer than 60 characters."},
        {DeliveryRejection::text(1, Problem::notClean), "Line 2 has hidden characters."},
        {DeliveryRejection::text(2, Problem::tooManyEmoji), "Line 3 has too many emoji (3 at most)."},
        {DeliveryRejection::text(0, Problem::repeated), "Line 1 repeats a letter or a mark too many times."},
        {DeliveryRejection::text(0, Problem::tooManyDigits), "Line 1 has too many digits (6 at most)."},
        {DeliveryRejection::text(0, Problem::contact), "Line 1 looks like a link, an email, a phone number "
                                                       "or a way to chat somewhere else. Try other words."},
        {DeliveryRejection::text(0, Problem::blocked),
         "Line 1 has words Kobble doesn't carry between people. Try other words."},
        {DeliveryRejection::text(4, Problem::empty), "Line 5 needs some words."},
        {DeliveryRejection::text(4, Problem::noLetters), "Line 5 needs some words."},
        {DeliveryRejection::plain(DeliveryRejection::Case::petName),
         "This pet's name can't go in a delivery."},
        {DeliveryRejection::unknown("mood x1"), "Something in that delivery isn't available."},
        {DeliveryRejection::plain(DeliveryRejection::Case::notCanonical),
         "Something in that delivery isn't available."},
    };
    // The code in the failure message tells apart rejections that share a text, such as unknown
    // and notCanonical.
    for (const auto& [rejection, text] : cases)
        EXPECT_EQ(deliveryMessage(rejection, limits), text) << rejection.code();
}

// A brown dog of that name wearing `outfit`.
brain::Pet dogWearing(std::string name, std::vector<std::string> outfit) {
    brain::Pet pet;
    pet.name = std::move(name);
    pet.kind = core::Kind::dog;
    pet.coat = "dog.brown";
    pet.outfit = std::move(outfit);
    return pet;
}

TEST(DeliveryLooks, TravelWithAFitNameAndAtMostSixItems) {
    const auto content = test::shippedBundle();
    // The digits make this name unfit for a delivery, and eight items are two more than may
    // travel.
    brain::Pet pet = dogWearing("Rex 123", {"a", "b", "c", "d", "e", "f", "g", "h"});
    // With false the outfit stays home altogether, and the unfit name is replaced by Pet, so a
    // look can be built for a pet whose own name may not go.
    const auto plain = deliveryLook(pet, false, content->deliveries);
    EXPECT_EQ(plain, (deliveries::DeliveryScript::Look{
                         .name = "Pet", .kind = "dog", .coat = "dog.brown", .outfit = {}}));
    // Spaces around a name are trimmed and do not make it unfit.
    pet.name = "  Rex ";
    const auto dressed = deliveryLook(pet, true, content->deliveries);
    EXPECT_EQ(dressed.name, "Rex");
    // The first six items are kept in their order; g and h stay behind.
    EXPECT_EQ(dressed.outfit, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

// A pet in its team's kit, as match day dresses it, still travels in its outfit: the kit stays
// home and the delivery passes the send rules.
TEST(DeliveryLooks, ATeamsKitStaysHomeAndTheDeliveryCanBeSent) {
    const auto content = test::shippedBundle();
    const auto dressed = deliveryLook(dogWearing("Rex", {"kit:#DC052D:#FFFFFF", "partyhat"}), true, content->deliveries);
    EXPECT_EQ(dressed.outfit, std::vector<std::string>{"partyhat"});
    const DeliveryDraft draft = DeliveryDraft::fromTemplate(*content->deliveries.templateByID("hello-wave"));
    // The look could be as expected and the delivery still be refused, so the complete script goes
    // through the send rules as well.
    EXPECT_EQ(deliveries::DeliveryValidator::problems(draft.script(dressed), content->deliveries,
                                                      deliveries::DeliveryValidator::Mode::send),
              std::vector<deliveries::DeliveryRejection>{});
}

TEST(DeliveryLooks, DrawArrivingPetsWithWhatTheCatalogsKnow) {
    const auto content = test::shippedBundle();
    // Nothing here fits together on purpose: the kind is unknown, the coat belongs to a dog, and
    // one of the items has a name made up for the test.
    const auto drawn = petLook(
        {.name = "Bo", .kind = "dragon", .coat = "dog.brown", .outfit = {"partyhat", "boxsticker", "nope"}},
        content);
    // An unknown kind is drawn as a cat. A dog's coat does not suit it, so the fur is that of
    // cat.orange, checked through a second look and not through colour values.
    EXPECT_EQ(drawn.kind, core::Kind::cat);
    const auto firstCat = petLook({.name = "Bo", .kind = "cat", .coat = "cat.orange", .outfit = {}}, content);
    EXPECT_EQ(drawn.fur, firstCat.fur);
    // One of the three items is left, the one worn on the head; the others are left out without
    // spoiling the rest of the look.
    ASSERT_EQ(drawn.outfit.size(), 1u);
    EXPECT_EQ(drawn.outfit[0].slot, "head");
    // This keeps the fur comparison above meaningful: if two cat coats gave the same fur, it would
    // pass for any coat.
    const auto black = petLook({.name = "Bo", .kind = "cat", .coat = "cat.black", .outfit = {}}, content);
    EXPECT_NE(black.fur, firstCat.fur);
}

// A draft that can be saved as it stands, so a test that expects a refusal has to spoil it first.
// The template is dereferenced unchecked, so the bundle has to contain hello-wave.
DeliveryDraft usableDraft(const test::DeliveryRig& rig) {
    return DeliveryDraft::fromTemplate(*rig.content->deliveries.templateByID("hello-wave"));
}

TEST(DeliveryTemplates, SaveUnderACleanNameOfAtMost40) {
    test::DeliveryRig rig;
    // The name is trimmed before it is measured: 43 characters with the spaces, 40 without them,
    // which just fits.
    EXPECT_TRUE(rig.deliveries->saveDeliveryTemplate("  " + std::string(40, 'n') + " ", usableDraft(rig)));
    EXPECT_FALSE(rig.deliveries->saveDeliveryTemplate(std::string(41, 'n'), usableDraft(rig)));
    // White space alone trims to nothing, and an empty name is refused.
    EXPECT_FALSE(rig.deliveries->saveDeliveryTemplate(" \n ", usableDraft(rig)));
    ASSERT_EQ(rig.settings.deliveryTemplates.size(), 1u);
    EXPECT_EQ(rig.settings.deliveryTemplates[0].name, std::string(40, 'n'));
    // Of the three calls only the accepted one stored the settings.
    EXPECT_EQ(rig.settingsStored, 1);
}

TEST(DeliveryTemplates, KeepTheFilledLinesAndNothingOfTheTemplate) {
    test::DeliveryRig rig;
    DeliveryDraft draft = usableDraft(rig);
    draft.slots["name"] = "Jo";
    // fill() writes the slot values into the lines, so it has to run after the slot is set; saving
    // drops the slots, and the name would be lost with them.
    draft.fill();
    ASSERT_TRUE(rig.deliveries->saveDeliveryTemplate("Hi Jo", draft));
    const auto saved = rig.deliveries->savedDeliveryTemplates();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "Hi Jo");
    // The saved draft stands on its own: no template, no slots and no source on any beat, so the
    // words it was saved with are the words it keeps.
    EXPECT_EQ(saved[0].draft.templateID, std::nullopt);
    EXPECT_TRUE(saved[0].draft.slots.empty());
    EXPECT_EQ(saved[0].draft.beats.at(0).say, "hi Jo! I came all this way.");
    for (const auto& beat : saved[0].draft.beats)
        EXPECT_EQ(beat.source, std::nullopt);
    // Beats keep their ids through saving and reading.
    EXPECT_EQ(saved[0].draft.beats.at(0).id, draft.beats.at(0).id);
}

TEST(DeliveryTemplates, ReplaceByNameAndStopAtTwenty) {
    test::DeliveryRig rig;
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(rig.deliveries->saveDeliveryTemplate("t" + std::to_string(i), usableDraft(rig)));
    // With twenty saved, a new name is refused, while a name already in the list can still be
    // saved, because replacing does not make the list longer.
    EXPECT_FALSE(rig.deliveries->saveDeliveryTemplate("one more", usableDraft(rig)));
    // Templates are kept in the order they were saved, so index 3 is t3. Its id is noted to show
    // that a replacement keeps both the id and the place.
    const core::Uuid kept = rig.settings.deliveryTemplates[3].id;
    DeliveryDraft calm = DeliveryDraft::fromMood("calm", rig.content->deliveries);
    EXPECT_TRUE(rig.deliveries->saveDeliveryTemplate("t3", calm));
    ASSERT_EQ(rig.settings.deliveryTemplates.size(), 20u);
    EXPECT_EQ(rig.settings.deliveryTemplates[3].id, kept);
    EXPECT_EQ(rig.deliveries->savedDeliveryTemplates().at(3).draft.mood, "calm");
    // Names are compared with their case: T3 is not t3, so it counts as a twenty-first template
    // and is refused.
    EXPECT_FALSE(rig.deliveries->saveDeliveryTemplate("T3", calm));
}

TEST(DeliveryTemplates, HideWhatTheCatalogNoLongerTakes) {
    test::DeliveryRig rig;
    DeliveryDraft long_ = DeliveryDraft::fromMood("calm", rig.content->deliveries);
    // Six beats are within the shipped limit and one above the limit of 5 set further down.
    long_.beats.assign(6, DeliveryDraft::Beat::fresh("nod"));
    ASSERT_TRUE(rig.deliveries->saveDeliveryTemplate("six", long_));
    DeliveryDraft broken = usableDraft(rig);
    broken.beats.clear();
    // A draft is checked when it is saved, so one without beats never gets into the settings.
    EXPECT_FALSE(rig.deliveries->saveDeliveryTemplate("none", broken));

    // The bundle is shared, so the limit is changed on a copy and the shipped one can be put back
    // afterwards.
    auto fewer = std::make_shared<content::ContentBundle>(*rig.content);
    fewer->deliveries.limits.maxBeats = 5;
    const auto shipped = rig.content;
    rig.content = fewer;
    EXPECT_TRUE(rig.deliveries->savedDeliveryTemplates().empty());
    // The template is hidden, not deleted: the entry stays in the settings and shows again as soon
    // as the catalog takes it.
    EXPECT_EQ(rig.settings.deliveryTemplates.size(), 1u);
    rig.content = shipped;
    EXPECT_EQ(rig.deliveries->savedDeliveryTemplates().size(), 1u);
}

TEST(DeliveryTemplates, DropStoredDraftsThatDoNotRead) {
    test::DeliveryRig rig;
    ASSERT_TRUE(rig.deliveries->saveDeliveryTemplate("fine", usableDraft(rig)));
    SavedDeliveryTemplate noID = rig.settings.deliveryTemplates[0];
    // A stored draft is a JSON value. The objects and arrays are copied out, changed and put back
    // from the inside out; a copy that is not put back changes nothing.
    auto object = *noID.draft.objectValue();
    auto beats = *object.at("beats").arrayValue();
    auto beat = *beats[0].objectValue();
    beat.erase("id");
    beats[0] = beat;
    object["beats"] = beats;
    noID.draft = object;
    SavedDeliveryTemplate huge = rig.settings.deliveryTemplates[0];
    auto bigObject = *huge.draft.objectValue();
    // The rest of this draft still reads, so the refusal can only come from the 9000 characters
    // added.
    bigObject["padding"] = std::string(9000, 'x');
    huge.draft = bigObject;
    SavedDeliveryTemplate deep = rig.settings.deliveryTemplates[0];
    // One empty array wrapped eight times gives nine arrays inside one another, small in size but
    // deep.
    content::JSONValue nested = content::JSONValue::Array{};
    for (int i = 0; i < 8; ++i)
        nested = content::JSONValue::Array{nested};
    auto deepObject = *deep.draft.objectValue();
    deepObject["nested"] = nested;
    deep.draft = deepObject;
    EXPECT_FALSE(DeliveryTemplates::read(noID));
    EXPECT_FALSE(DeliveryTemplates::read(huge));
    EXPECT_FALSE(DeliveryTemplates::read(deep));
    // The good entry stands among the bad ones, which shows that a draft that can't be read is
    // skipped and does not end the reading.
    rig.settings.deliveryTemplates = {noID, rig.settings.deliveryTemplates[0], huge, deep};
    ASSERT_EQ(rig.deliveries->savedDeliveryTemplates().size(), 1u);
    EXPECT_EQ(rig.deliveries->savedDeliveryTemplates()[0].name, "fine");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
