/*
 * Sends households, visits and labels through the routes with values at and just past their
 * limits, and checks both the answer and what the other household is then handed. The fixture
 * joins two befriended households and builds a valid body for each route; a test overwrites one
 * value in such a body, so that a 400 can be put down to that value. Bodies go out through one
 * helper, which first starts a visit when the route under test ends one. The households, the store
 * and the clock `now` are shared by the steps of a test, so later steps see what earlier ones
 * left.
 */
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/RouterRig.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using nlohmann::json;

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Three people joined into one emoji: one character as sent, three once the joiners are cleaned.
const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
// Three characters of four bytes each, so eight copies are 24 characters, the longest name taken,
// and nine are 27.
const std::string cleanedFamily = "\U0001F468\U0001F469\U0001F467";
// 256 bytes in 128 characters: texts are bounded in bytes.
const std::string bytes256 = repeated("\u00E9", 128);

json copies(const json& item, int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(item);
    return list;
}

// The braces around "hat" make a list of one, so that a pointer such as /summary/zida/0/outfit/0
// has an element to replace.
const json smallPet = {
    {"name", "Pip"}, {"kind", "cat"}, {"coat", "tabby"}, {"mood", "happy"}, {"outfit", {"hat"}}};
const json label = {{"pet", "Rex"}, {"otherPet", "Pip"}, {"otherHousehold", "Oak"}, {"label", "pals"}};

// Picks the body in baseBody() and the call in send(). A new value needs a branch in both, or they
// fall through to an empty body and an empty reply.
enum class Route { registration, profile, visit, visitEnd };

struct ValueBounds : RoutesOnEachStore {
    TestSigner oak = join("Oak");
    TestSigner elm = join("Elm");
    // Registers as each registration case, unregistered until then.
    TestSigner newcomer;
    // Numbers the pets of successive visits, Pip1, Pip2 and so on, because a pet that is still out
    // is refused with 409 if it is sent again.
    int pets = 0;

    // Visits are taken only between friends, and the tests read each household's friend at index
    // 0.
    void SetUp() override { befriend(oak, elm); }

    // Gives a body its route accepts unchanged. Asking for a visit's body also counts `pets` up,
    // so two calls never give the same one.
    json baseBody(Route route) {
        switch (route) {
        case Route::registration:
            // Made out for newcomer, who must also be the one to sign the call in send().
            return json::parse(registrationBody(newcomer, "Ash"));
        case Route::profile:
            return {{"displayName", "Oak"},
                    {"summary", {{"zida", {smallPet}}, {"mood", "calm"}, {"beefs", 0}}}};
        case Route::visit:
            return {{"to", elm.household},
                    {"pet",
                     {{"name", "Pip" + std::to_string(++pets)},
                      {"kind", "cat"},
                      {"coat", "tabby"},
                      {"traits", {"shy"}},
                      {"outfit", json::array()}}}};
        case Route::visitEnd:
            return {{"labels", {label}}};
        }
        return {};
    }

    // Sends the body to its route; a visit's end ends a visit sent for it.
    kobble::service::http::HttpResponse send(Route route, const json& body) {
        switch (route) {
        case Route::registration:
            return call(newcomer, "POST", "/v1/households", body.dump());
        case Route::profile:
            return call(oak, "PUT", "/v1/households/me", body.dump());
        case Route::visit:
            return call(oak, "POST", "/v1/visits", body.dump());
        // An end needs a visit that is on, so each call sends a fresh pet from Oak to Elm, and
        // Elm, as host, ends it. Whatever the end is answered, the next call starts with another
        // pet and does not collide with this one.
        case Route::visitEnd: {
            const auto visit = call(oak, "POST", "/v1/visits", baseBody(Route::visit).dump());
            EXPECT_EQ(visit.status, 200) << visit.body;
            const std::string id = json::parse(visit.body).at("id");
            return call(elm, "POST", "/v1/visits/" + id + "/end", body.dump());
        }
        }
        return {};
    }
};

// Each value that other households are handed: at its bound it is taken, one past it is refused
// with a problem that names it, as the friends client would refuse the reply carrying it.
TEST_P(ValueBounds, EachValueIsTakenAtItsBoundAndRefusedOnePast) {
    // `pointer` says where in the route's base body the value goes, and `named` is a text that the
    // refusal's error must contain.
    struct Case {
        std::string what;
        Route route;
        std::string pointer;
        json atBound;
        json past;
        std::string named;
    };
    // The colon closing a path in `named` keeps a list apart from its items:
    // "summary.zida[0].outfit:" is not found in an error about "summary.zida[0].outfit[0]:". Pet
    // names are counted after cleaning: 24 family emoji would be 24 characters as sent but are 72
    // once the joiners go, hence refused, while a zero-width space after 24 letters costs nothing.
    // For beefs the bound is the lower one, 0 taken and -1 refused.
    const std::vector<Case> cases = {
        {"display name", Route::profile, "/displayName", repeated("a", 24), repeated("a", 25), "name"},
        // A household sends its name cleaned: the family's joiners are gone, and it is three people.
        {"emoji in a display name", Route::profile, "/displayName", repeated(cleanedFamily, 8),
         repeated(cleanedFamily, 24), "name"},
        {"emoji in a registered name", Route::registration, "/displayName", repeated(cleanedFamily, 8),
         repeated(cleanedFamily, 9), "name"},
        {"format characters in a pet's name count nothing", Route::visit, "/pet/name",
         repeated("a", 24) + "\u200B", repeated("a", 25) + "\u200B", "name"},
        {"summary's pets", Route::profile, "/summary/zida", copies(smallPet, 64), copies(smallPet, 65),
         "summary.zida:"},
        {"summary pet's name", Route::profile, "/summary/zida/0/name", repeated(family, 8),
         repeated(family, 24), "summary.zida[0].name:"},
        {"summary pet's kind", Route::profile, "/summary/zida/0/kind", bytes256, bytes256 + "a",
         "summary.zida[0].kind:"},
        {"summary pet's coat", Route::profile, "/summary/zida/0/coat", bytes256, bytes256 + "a",
         "summary.zida[0].coat:"},
        {"summary pet's mood", Route::profile, "/summary/zida/0/mood", bytes256, bytes256 + "a",
         "summary.zida[0].mood:"},
        {"summary pet's outfit", Route::profile, "/summary/zida/0/outfit", copies("hat", 16),
         copies("hat", 17), "summary.zida[0].outfit:"},
        {"summary pet's outfit id", Route::profile, "/summary/zida/0/outfit/0", bytes256, bytes256 + "a",
         "summary.zida[0].outfit[0]:"},
        {"summary mood", Route::profile, "/summary/mood", bytes256, bytes256 + "a", "summary.mood:"},
        {"summary beefs", Route::profile, "/summary/beefs", 0, -1, "summary.beefs:"},
        {"registered summary", Route::registration, "/summary/zida/0/kind", bytes256, bytes256 + "a",
         "summary.zida[0].kind:"},
        {"visiting pet's name", Route::visit, "/pet/name", repeated(family, 8), repeated(family, 24), "name"},
        {"visiting pet's kind", Route::visit, "/pet/kind", bytes256, bytes256 + "a", "pet.kind:"},
        {"visiting pet's coat", Route::visit, "/pet/coat", bytes256, bytes256 + "a", "pet.coat:"},
        {"visiting pet's traits", Route::visit, "/pet/traits", copies("shy", 16), copies("shy", 17),
         "pet.traits:"},
        {"visiting pet's trait", Route::visit, "/pet/traits/0", bytes256, bytes256 + "a", "pet.traits[0]:"},
        {"visiting pet's outfit", Route::visit, "/pet/outfit", copies("hat", 16), copies("hat", 17),
         "pet.outfit:"},
        {"visiting pet's outfit id", Route::visit, "/pet/outfit", copies(bytes256, 1),
         copies(bytes256 + "a", 1), "pet.outfit[0]:"},
        {"labels a visit left", Route::visitEnd, "/labels", copies(label, 64), copies(label, 65), "labels:"},
        {"label's pet", Route::visitEnd, "/labels/0/pet", repeated(family, 8), repeated(family, 9),
         "labels[0].pet:"},
        {"label's other pet", Route::visitEnd, "/labels/0/otherPet", repeated("b", 24), repeated("b", 25),
         "labels[0].otherPet:"},
        {"label's other household", Route::visitEnd, "/labels/0/otherHousehold", repeated(family, 8),
         repeated(family, 24), "labels[0].otherHousehold:"},
        {"label's text", Route::visitEnd, "/labels/0/label", bytes256, bytes256 + "a", "labels[0].label:"},
    };
    // Two cases register, both as newcomer. The second therefore registers a household that the
    // first one's accepted body already made, and is still expected to be taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const json::json_pointer at(c.pointer);
        // The refused body goes first, so that in the first registration case it comes from a
        // signer who has no household yet.
        json past = baseBody(c.route);
        // On a json that is not const, indexing by pointer creates the steps that are absent, so a
        // mistyped pointer adds a stray field instead of failing here.
        past[at] = c.past;
        const auto refused = send(c.route, past);
        EXPECT_EQ(refused.status, 400) << refused.body;
        // An accepted body may be answered without an "error" field, and at() would then throw and
        // cut off the remaining cases.
        if (refused.status == 400) {
            const std::string error = json::parse(refused.body).at("error");
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
        }
        // Built afresh, because `past` still holds the refused value and a second visit needs a
        // new pet name.
        json atBound = baseBody(c.route);
        atBound[at] = c.atBound;
        const auto taken = send(c.route, atBound);
        // Routes succeed with different codes, 200 for a visit and 204 for its end, so a status
        // below 300 counts as taken.
        EXPECT_LT(taken.status, 300) << taken.body;
    }
}

// A bidirectional control in a name turns the text shown after it around: "Oak\u202Egnp.exe" shows
// as "Oakexe.png".
TEST_P(ValueBounds, DisplayNamesRefuseTheBidirectionalControls) {
    const char* controls[] = {"\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C",
                              "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};
    for (const Route route : {Route::registration, Route::profile}) {
        for (const char* control : controls) {
            json body = baseBody(route);
            // Three letters, the control and seven more characters make 11, well within 24, so
            // length cannot be the reason for the refusal.
            body["displayName"] = std::string("Oak") + control + "gnp.exe";
            const auto refused = send(route, body);
            // Dumping with the ASCII flag prints the control as an escape, so that a failure
            // message shows which one it was.
            EXPECT_EQ(refused.status, 400)
                << static_cast<int>(route) << " " << json(control).dump(-1, ' ', true);
        }
    }
    // Elm is still handed the name Oak joined with, so none of the refused profiles was stored.
    const json friends = json::parse(call(elm, "GET", "/v1/friends").body);
    EXPECT_EQ(friends.at(0).at("displayName"), "Oak");
}

// A display name with an invisible character in it would pass for the name without: "Oak\u200B"
// beside the real Oak. Households send their names cleaned, so one that is not is refused.
TEST_P(ValueBounds, DisplayNamesRefuseWhatCleaningWouldTakeAway) {
    const char* names[] = {"Oak\u200B", "O\u200Dak", "Oak\u0085", "Oak\u0007", "\u001B[2JOak", "Oak\r\n",
                           "\u00A0Oak", "Oak\u2028"};
    for (const Route route : {Route::registration, Route::profile}) {
        for (const char* name : names) {
            json body = baseBody(route);
            body["displayName"] = name;
            EXPECT_EQ(send(route, body).status, 400) << static_cast<int>(route) << " " << json(name).dump(-1, ' ', true);
        }
    }
    const json friends = json::parse(call(elm, "GET", "/v1/friends").body);
    EXPECT_EQ(friends.at(0).at("displayName"), "Oak");
}

// A pet's name is taken cleaned, however it came: the other household is handed the clean one.
TEST_P(ValueBounds, PetNamesAreKeptCleaned) {
    // Six characters that cleaning removes lie around and between P, i and p, so "Pip" is what
    // must be left.
    const std::string raw = "\u202EP\u0007i\u001Bp\n\u0085\u200D";
    json visit = baseBody(Route::visit);
    visit["pet"]["name"] = raw;
    ASSERT_EQ(send(Route::visit, visit).status, 200);
    json profile = baseBody(Route::profile);
    profile["summary"]["zida"][0]["name"] = raw;
    ASSERT_LT(send(Route::profile, profile).status, 300);
    // The inner extra braces keep "labels" a list holding one object. This call starts a visit of
    // its own before ending it, with a pet named by the counter.
    ASSERT_LT(send(Route::visitEnd, {{"labels", {{{"pet", raw}, {"otherPet", raw}, {"otherHousehold", "Oak"}, {"label", "pals"}}}}}).status, 300);

    // A name made only of characters that cleaning removes ends up empty, and is refused instead
    // of being kept as a blank.
    json unseen = baseBody(Route::visit);
    unseen["pet"]["name"] = "\u200B\u200D\u0007";
    EXPECT_EQ(send(Route::visit, unseen).status, 400) << "nothing is left to show";

    const json synced = json::parse(call(elm, "GET", "/v1/sync").body);
    std::vector<std::string> guests;
    for (const json& visit : synced.at("incoming")) guests.push_back(visit.at("pet").at("name"));
    // The visit started for the label brought Pip2, which is a different name, so the one match is
    // the visit sent with the raw name.
    EXPECT_EQ(std::ranges::count(guests, "Pip"), 1) << json(guests).dump(-1, ' ', true);
    const json& oakAsFriend = synced.at("friends").at(0);
    EXPECT_EQ(oakAsFriend.at("summary").at("zida").at(0).at("name"), "Pip");
    EXPECT_EQ(oakAsFriend.at("labels").at(0).at("pet"), "Pip");
    EXPECT_EQ(oakAsFriend.at("labels").at(0).at("otherPet"), "Pip");
}

// Labels pile up across visits, one for each pair of pets; a friend carries the latest 64 pairs.
TEST_P(ValueBounds, AFriendCarriesTheLatestSixtyFourPairsOfPets) {
    // Numbers the first pet, so that each label is for a pair of its own: Rex0 with Pip, Rex1 with
    // Pip and so on.
    const auto labelsFor = [](const std::string& pet, int count) {
        json labels = json::array();
        for (int i = 0; i < count; ++i)
            labels.push_back({{"pet", pet + std::to_string(i)},
                              {"otherPet", "Pip"},
                              {"otherHousehold", "Oak"},
                              {"label", "pals"}});
        return labels;
    };
    // One visit may leave at most 64 labels, so it takes two visits of 40 to go past what a friend
    // carries.
    const json first = labelsFor("Rex", 40);
    const json second = labelsFor("Max", 40);
    ASSERT_LT(send(Route::visitEnd, {{"labels", first}}).status, 300);
    // Moves the clock between the two ends, so that the second set is later than the first.
    now += 1000;
    ASSERT_LT(send(Route::visitEnd, {{"labels", second}}).status, 300);
    // Of 80 pairs the 16 oldest, Rex0 to Rex15, drop out. The last 24 of the first visit and all
    // 40 of the second remain, 24 + 40 = 64, in the order they were left.
    json latest(first.end() - 24, first.end());
    latest.insert(latest.end(), second.begin(), second.end());
    for (const TestSigner* side : {&oak, &elm}) {
        const json synced = json::parse(call(*side, "GET", "/v1/sync").body);
        EXPECT_EQ(synced.at("friends").at(0).at("labels"), latest);
    }
}

// The visits a sync lists, either way, are those of the last day: at most 200 each.
TEST_P(ValueBounds, ADayHoldsTwoHundredVisitsEachWay) {
    const TestSigner ash = join("Ash");
    befriend(ash, elm);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(send(Route::visit, baseBody(Route::visit)).status, 200) << i;
    // The 201st visit from Oak within the same instant; the clock has not moved since the first.
    const auto sent = send(Route::visit, baseBody(Route::visit));
    EXPECT_EQ(sent.status, 429);
    EXPECT_NE(json::parse(sent.body).at("error").get<std::string>().find("200 visits"), std::string::npos);
    // Elm hosted 200 today: Ash's pet waits too.
    json fromAsh = baseBody(Route::visit);
    // Ash has sent no visit yet, so this refusal can only come from Elm's count as host.
    EXPECT_EQ(call(ash, "POST", "/v1/visits", fromAsh.dump()).status, 429);
    const json synced = json::parse(call(elm, "GET", "/v1/sync").body);
    // The two refused visits left nothing in the list.
    EXPECT_EQ(synced.at("incoming").size(), 200u);

    // A day after those visits ended, the day has room again.
    now += 26 * 3600 * 1000LL + 1;
    // The visits would end two hours after they began, so 26 hours and a millisecond later their
    // end lies just over 24 hours back. The body refused before can be sent again as it is, since
    // its pet never left.
    EXPECT_EQ(call(ash, "POST", "/v1/visits", fromAsh.dump()).status, 200);
    EXPECT_EQ(send(Route::visit, baseBody(Route::visit)).status, 200);
}

// Counts up to the limit: Elm and 498 fillers make 499, Ash is the 500th, and Fir would be the
// 501st.
TEST_P(ValueBounds, AHouseholdKeepsAtMostFiveHundredFriends) {
    // Oak has Elm; 498 more befriend it straight in the store.
    for (int i = 0; i < 498; ++i) {
        const std::string id = "filler" + std::to_string(i);
        ASSERT_TRUE(
            store->registerHousehold({.id = id, .publicKey = id, .displayName = id, .summary = "{}"}));
        ASSERT_TRUE(store->addInvite({"code" + id, id, now + 1000}));
        ASSERT_EQ(store->acceptInvite("code" + id, oak.household, now).value().answer,
                  kobble::service::store::InviteAnswer::accepted);
    }
    const auto inviteOf = [&](const TestSigner& inviter) {
        return json::parse(call(inviter, "POST", "/v1/invites", "{}").body).at("code").get<std::string>();
    };
    const auto accept = [&](const TestSigner& invited, const std::string& code) {
        return call(invited, "POST", "/v1/invites/" + code + "/accept", "{}");
    };
    const TestSigner ash = join("Ash");
    ASSERT_EQ(accept(ash, inviteOf(oak)).status, 200);

    // A 501st friend, either way.
    const TestSigner fir = join("Fir");
    // An invitation can still be made by a household that is full, because the limit applies when
    // it is accepted. The error is worded for the one accepting, so here the full household is
    // "They".
    const auto theirs = accept(fir, inviteOf(oak));
    EXPECT_EQ(theirs.status, 409);
    EXPECT_EQ(json::parse(theirs.body).at("error"), "They have 500 friends already.");
    const auto mine = accept(oak, inviteOf(fir));
    EXPECT_EQ(mine.status, 409);
    EXPECT_EQ(json::parse(mine.body).at("error"), "You have 500 friends already.");
    // A friend taking an invitation again makes no new friendship.
    EXPECT_EQ(accept(elm, inviteOf(oak)).status, 200);
    // Two refusals and a repeated acceptance later, the list still holds exactly 500.
    EXPECT_EQ(json::parse(call(oak, "GET", "/v1/sync").body).at("friends").size(), 500u);
}

INSTANTIATE_TEST_SUITE_P(Stores, ValueBounds, eachStore(), storeKindName);

} // namespace KOBBLE_TEST_UNIT
