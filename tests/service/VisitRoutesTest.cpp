/*
 * Follows visits between households from their start through extension and treats to their end,
 * and checks what each side's visit lists, friends list and sync then show. Starting a visit
 * returns its JSON, and the later calls build their paths from the id in it. The tests move the
 * clock `now` by hand, so planned and actual ends can be compared to the millisecond. Every test
 * here starts from two befriended households and is run for each store the suite is given.
 */
#include "service/fixtures/RouterRig.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using nlohmann::json;

struct VisitRoutes : RoutesOnEachStore {
    TestSigner oak = join("Oak");
    TestSigner elm = join("Elm");

    void SetUp() override { befriend(oak, elm); }

    // An empty `pet` makes a body that the route refuses with 400.
    static std::string visitBody(const std::string& to, const std::string& pet = "Pip") {
        return json{{"to", to},
                    {"pet",
                     {{"name", pet},
                      {"kind", "cat"},
                      {"coat", "tabby"},
                      {"traits", {"shy"}},
                      {"outfit", json::array()}}}}
            .dump();
    }

    json send(const std::string& pet = "Pip") { return sendFrom(oak, elm, pet); }

    // For visits that must succeed. A refusal is recorded without stopping the test, and the
    // error's JSON is returned, so reading "id" from it would throw. Tests that expect a refusal
    // call the route themselves with visitBody().
    json sendFrom(const TestSigner& home, const TestSigner& host, const std::string& pet) {
        const auto reply = call(home, "POST", "/v1/visits", visitBody(host.household, pet));
        EXPECT_EQ(reply.status, 200) << reply.body;
        return json::parse(reply.body);
    }

    // Gives an empty string when the reply has no such header. Two replies without a tag would
    // thus compare equal, and a check that the tag changed would fail.
    static std::string tagOf(const kobble::service::http::HttpResponse& reply) {
        for (const auto& [name, value] : reply.headers) {
            if (name == "ETag") return value;
        }
        return {};
    }
};

TEST_P(VisitRoutes, AVisitLastsTwoHoursAndIsExtendedOnceByAnHour) {
    const json visit = send();
    EXPECT_EQ(visit.at("from"), oak.household);
    EXPECT_EQ(visit.at("fromName"), "Oak");
    EXPECT_EQ(visit.at("toName"), "Elm");
    EXPECT_EQ(visit.at("pet").at("traits"), json::array({"shy"}));
    EXPECT_EQ(visit.at("start"), now);
    // Times are in milliseconds: 7200'000 is two hours.
    EXPECT_EQ(visit.at("end"), now + 7200'000);
    // The latest poke is for the host, not for the household that sent the pet.
    EXPECT_EQ(pokes.back(), (std::pair<std::string, std::string>{elm.household, "visit"}));
    const std::string id = visit.at("id");
    // The host asks the guest to stay; the pet's home does not.
    EXPECT_EQ(call(oak, "POST", "/v1/visits/" + id + "/extend", "{}").status, 409);
    // This comes after Oak's attempt on purpose: with the extension still unspent, Oak's 409 can
    // only be for asking as the pet's home.
    const auto extended = call(elm, "POST", "/v1/visits/" + id + "/extend", "{}");
    ASSERT_EQ(extended.status, 200);
    // The clock has stood still since the start, so the planned two hours and the added one make
    // 10800'000.
    EXPECT_EQ(json::parse(extended.body).at("end"), now + 10800'000);
    EXPECT_EQ(json::parse(extended.body).at("extended"), true);
    EXPECT_EQ(call(elm, "POST", "/v1/visits/" + id + "/extend", "{}").status, 409);

    EXPECT_EQ(call(elm, "POST", "/v1/visits/" + id + "/treat", "{}").status, 204);
    const json incoming = json::parse(call(elm, "GET", "/v1/visits?direction=incoming").body);
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_EQ(incoming.at(0).at("treats"), 1);
    // The direction is taken from the caller's side: the one visit is outgoing for Oak and
    // incoming for Elm. A direction that is neither is refused, not read as an empty list.
    EXPECT_EQ(json::parse(call(oak, "GET", "/v1/visits?direction=outgoing").body).size(), 1u);
    EXPECT_EQ(json::parse(call(oak, "GET", "/v1/visits?direction=incoming").body), json::array());
    EXPECT_EQ(call(oak, "GET", "/v1/visits?direction=sideways").status, 400);
}

TEST_P(VisitRoutes, EndingKeepsTheLabelsAndASecondEndIsAlreadyOver) {
    const std::string id = send().at("id");
    // Ten minutes in, well before the planned two hours, so that the actual end can be told from
    // the planned one below.
    now += 600'000;
    const json labels = {{{"pet", "Rex"}, {"otherPet", "Pip"}, {"otherHousehold", "Oak"}, {"label", "pals"}}};
    EXPECT_EQ(call(elm, "POST", "/v1/visits/" + id + "/end", json{{"labels", labels}}.dump()).status, 204);
    // Ended by Elm, the visit is over for Oak too. The empty list sent here must not wipe the
    // labels the first end left, which the sync below confirms.
    EXPECT_EQ(call(oak, "POST", "/v1/visits/" + id + "/end", R"({"labels":[]})").status, 409);
    EXPECT_EQ(call(oak, "POST", "/v1/visits/nothing/end", R"({"labels":[]})").status, 404);
    const json outgoing = json::parse(call(oak, "GET", "/v1/sync").body).at("outgoing");
    ASSERT_EQ(outgoing.size(), 1u);
    EXPECT_EQ(outgoing.at(0).at("ended"), true);
    EXPECT_EQ(outgoing.at(0).at("end"), now);
    EXPECT_EQ(outgoing.at(0).at("labels"), labels);
    // Both friends see the labels; a later visit's label for the same two pets takes its place.
    EXPECT_EQ(json::parse(call(oak, "GET", "/v1/friends").body).at(0).at("labels"), labels);
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/sync").body).at("friends").at(0).at("labels"), labels);

    // A pet home again may go once more.
    const std::string again = send().at("id");
    json later = labels;
    // Rex with Pip changes from "pals" to "rivals" in place, while Max with Pip is a new pair, so
    // the friend then carries two labels and not three.
    later[0]["label"] = "rivals";
    later.push_back({{"pet", "Max"}, {"otherPet", "Pip"}, {"otherHousehold", "Oak"}, {"label", "crush"}});
    ASSERT_EQ(call(elm, "POST", "/v1/visits/" + again + "/end", json{{"labels", later}}.dump()).status, 204);
    EXPECT_EQ(json::parse(call(oak, "GET", "/v1/friends").body).at(0).at("labels"), later);
}

// However many visits ended, a sync reads one label for each pair of pets: the latest.
TEST_P(VisitRoutes, ASyncReadsOnlyTheLatestLabelOfEachPairOfPets) {
    // The first pet goes round H0, H1, H2 while the direction alternates. Visit 24 takes Oak's Pip
    // to Elm and visit 27 takes Elm's Pip to Oak, yet both label H0 with Pip and count as one
    // pair. Three pairs are left in the end, whichever household hosted.
    json latest = json::array();
    for (int i = 0; i < 30; ++i) {
        const bool outgoing = i % 2 == 0;
        const TestSigner& home = outgoing ? oak : elm;
        const TestSigner& host = outgoing ? elm : oak;
        const std::string id = sendFrom(home, host, "Pip").at("id");
        now += 60'000;
        const json labels = {{{"pet", "H" + std::to_string(i % 3)},
                              {"otherPet", "Pip"},
                              {"otherHousehold", outgoing ? "Oak" : "Elm"},
                              {"label", "l" + std::to_string(i)}}};
        ASSERT_EQ(call(host, "POST", "/v1/visits/" + id + "/end", json{{"labels", labels}}.dump()).status,
                  204);
        // Visits 27, 28 and 29 are the last to label H0, H1 and H2.
        if (i >= 27) latest.push_back(labels.at(0));
    }
    EXPECT_EQ(json::parse(call(oak, "GET", "/v1/sync").body).at("friends").at(0).at("labels"), latest);
    EXPECT_EQ(json::parse(call(elm, "GET", "/v1/sync").body).at("friends").at(0).at("labels"), latest);
    // Read from the table itself, this shows that the 27 replaced labels are gone from the store,
    // not just left out of the reply.
    EXPECT_EQ(place.query("SELECT COUNT(*) FROM visit_labels"), std::vector<std::vector<std::string>>{{"3"}});

    // A household that leaves takes its labels along.
    ASSERT_EQ(call(elm, "DELETE", "/v1/households/me").status, 204);
    EXPECT_EQ(place.query("SELECT COUNT(*) FROM visit_labels"), std::vector<std::vector<std::string>>{{"0"}});
}

TEST_P(VisitRoutes, AFriendCarriesTheLatestVisitNotEndedAndTheSyncTagFollowsIt) {
    // A household with the sync tag it was last given, against which the next step is compared.
    struct Seen {
        const TestSigner* household;
        std::string tag;
    };
    // These tags date from before any visit, so the first step already has to change them.
    Seen seen[] = {{&oak, tagOf(call(oak, "GET", "/v1/sync"))}, {&elm, tagOf(call(elm, "GET", "/v1/sync"))}};
    // Both households' sync and friends list show the other with this visit, or with none.
    const auto expectVisit = [&](const std::string& step, const std::optional<json>& visit) {
        SCOPED_TRACE(step);
        // By reference, so that the tag stored at the end of one step is the one the next step
        // must differ from.
        for (Seen& side : seen) {
            const auto synced = call(*side.household, "GET", "/v1/sync");
            ASSERT_EQ(synced.status, 200);
            EXPECT_NE(tagOf(synced), side.tag);
            side.tag = tagOf(synced);
            const json listed = json::parse(call(*side.household, "GET", "/v1/friends").body).at(0);
            for (const json& f : {json::parse(synced.body).at("friends").at(0), listed}) {
                // With no visit in the friend, value() gives null, which is reported as a mismatch
                // instead of throwing. The second branch wants the field absent altogether.
                if (visit)
                    EXPECT_EQ(f.value("visit", json()), *visit);
                else
                    EXPECT_FALSE(f.contains("visit")) << f.dump();
            }
        }
    };
    const json pip = send();
    expectVisit("started", pip);
    const std::string pipId = pip.at("id");
    const json extended = json::parse(call(elm, "POST", "/v1/visits/" + pipId + "/extend", "{}").body);
    ASSERT_EQ(extended.at("end"), pip.at("start").get<std::int64_t>() + 10800'000);
    expectVisit("extended", extended);
    now += 60'000;
    // A visit the other way that began later is the one shown.
    const json rex = sendFrom(elm, oak, "Rex");
    expectVisit("a later visit the other way", rex);
    now += 60'000;
    // Rex is visiting Oak, so Oak ends this one as host. Pip's extended visit, which began
    // earlier, has to come back into view.
    ASSERT_EQ(call(oak, "POST", "/v1/visits/" + rex.at("id").get<std::string>() + "/end", R"({"labels":[]})")
                  .status,
              204);
    expectVisit("the later one ended", extended);
    // Past its time but not ended, the visit is still shown: only ending it takes it away.
    now = extended.at("end").get<std::int64_t>() + 1;
    // A visit one millisecond past its planned end can still be ended, and by the pet's home as
    // well as by the host.
    ASSERT_EQ(call(oak, "POST", "/v1/visits/" + pipId + "/end", R"({"labels":[]})").status, 204);
    expectVisit("ended", std::nullopt);
}

TEST_P(VisitRoutes, AcceptingAnInvitationAgainShowsTheVisitStillOn) {
    const json pip = send();
    // Unfriending leaves the visit going, which a block does not. The reply to the accepted
    // invitation must therefore carry it exactly as it was when it started.
    ASSERT_EQ(call(elm, "DELETE", "/v1/friends/" + oak.household).status, 204);
    const auto invite = call(elm, "POST", "/v1/invites", "{}");
    ASSERT_EQ(invite.status, 200);
    const std::string code = json::parse(invite.body).at("code");
    const auto accepted = call(oak, "POST", "/v1/invites/" + code + "/accept", "{}");
    ASSERT_EQ(accepted.status, 200) << accepted.body;
    EXPECT_EQ(json::parse(accepted.body).value("visit", json()), pip);
}

TEST_P(VisitRoutes, OnlyFriendsAreVisitedAndAPetVisitsOnePlaceAtATime) {
    const TestSigner ash = join("Ash");
    // Ash has a household but is no friend of Oak's, hence 403.
    EXPECT_EQ(call(oak, "POST", "/v1/visits", visitBody(ash.household)).status, 403);
    send();
    // Pip is out already, so even the same host is refused; Bo, another pet of the same home, may
    // go.
    EXPECT_EQ(call(oak, "POST", "/v1/visits", visitBody(elm.household)).status, 409);
    send("Bo");
    const TestSigner stranger = join("Fir");
    EXPECT_EQ(call(oak, "POST", "/v1/visits", visitBody(elm.household, "")).status, 400);
    const std::string id = json::parse(call(oak, "GET", "/v1/visits?direction=outgoing").body).at(0).at("id");
    // To a household with no part in it, the visit is answered like one that does not exist.
    EXPECT_EQ(call(stranger, "POST", "/v1/visits/" + id + "/treat", "{}").status, 404);
}

// A block ends the visits both ways between the two at once, and each household's next sync says
// so, the blocked one's with the friendship gone; a visit with another friend goes on.
TEST_P(VisitRoutes, ABlockSendsThePetsOutBothWaysHome) {
    const TestSigner ash = join("Ash");
    befriend(oak, ash);
    const json pip = send();
    const json rex = sendFrom(elm, oak, "Rex");
    const json bo = sendFrom(oak, ash, "Bo");
    now += 60'000;
    ASSERT_EQ(call(oak, "POST", "/v1/friends/" + elm.household + "/block", "{}").status, 204);

    // Read after the block, with the clock a minute past the start of the visits.
    const json elmSees = json::parse(call(elm, "GET", "/v1/sync").body);
    EXPECT_EQ(elmSees.at("friends"), json::array());
    const json oakSees = json::parse(call(oak, "GET", "/v1/sync").body);
    const json ashSees = json::parse(call(ash, "GET", "/v1/sync").body);
    struct Case {
        const json* synced;
        const char* direction;
        std::string visit;
        bool ended;
    };
    // Each visit is looked up in the lists of both its households, as incoming for the host and
    // outgoing for the home. Oak's visit to Ash is there to show that the block touches only the
    // pair concerned.
    const Case cases[] = {
        {&elmSees, "incoming", pip.at("id"), true}, {&elmSees, "outgoing", rex.at("id"), true},
        {&oakSees, "outgoing", pip.at("id"), true}, {&oakSees, "incoming", rex.at("id"), true},
        {&oakSees, "outgoing", bo.at("id"), false}, {&ashSees, "incoming", bo.at("id"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + " " + c.visit);
        const json& listed = c.synced->at(c.direction);
        const auto found = std::ranges::find_if(listed, [&](const json& v) { return v.at("id") == c.visit; });
        // Stops before `found` is read, since the end of the list has no visit to look into.
        ASSERT_NE(found, listed.end()) << listed.dump();
        EXPECT_EQ(found->at("ended"), c.ended);
        if (c.ended) {
            // The visits end at the moment of the block, not at their planned two hours.
            EXPECT_EQ(found->at("end"), now);
        }
    }
    // Ended by the block, the visit is over for its host too.
    EXPECT_EQ(call(elm, "POST", "/v1/visits/" + pip.at("id").get<std::string>() + "/end", R"({"labels":[]})").status,
              409);
}

INSTANTIATE_TEST_SUITE_P(Stores, VisitRoutes, eachStore(), storeKindName);

} // namespace KOBBLE_TEST_UNIT
