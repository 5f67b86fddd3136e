/*
 * Runs the client against the real service with two befriended households, through the whole life
 * of a visit, refused ids, the signed live request and the live link. The fixture registers both
 * households and makes them friends; its static helpers turn each callback-style client call into
 * one that waits and returns the result. Calls from one household are then checked through what
 * the other is told. The last test leaves those waiting helpers aside on maple's side and joins
 * the live link, poke syncer and client calls as a chain of callbacks.
 */
#include "friends/live/LiveLink.hpp"
#include "friends/live/PokeSyncer.hpp"
#include "platform/friends/ClientFriendsCalls.hpp"
#include "platform/friends/LiveWebSocket.hpp"
#include "platform/friends/fixtures/FriendsService.hpp"

#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::EndpointError;
using kobble::friends::FriendsError;
using kobble::friends::LiveRequest;
using kobble::friends::Visit;
using kobble::friends::VisitingPet;
template <class T>
using Result = std::expected<T, EndpointError>;
using Rig = test::ClientRig;

// Sent with each visit in these tests; the first test compares it with the pet in the service's
// answer.
const VisitingPet pip{
    .name = "Pip", .kind = "cat", .coat = "tabby", .traits = {"brave"}, .outfit = {"scarf"}};

using test::statusOf;

// Two households of the real service, friends both ways.
class FriendsClientVisits : public test::FriendsService {
protected:
    // Friendship takes three calls in this order: maple creates an invite, elm accepts its code,
    // and maple confirms elm by household ID. A failed assertion here makes GoogleTest skip the
    // test's body, so the tests can rely on both being friends.
    void SetUp() override {
        FriendsService::SetUp();
        maple = household("Maple");
        elm = household("Elm");
        // Each ID is read back from the identity store after registration, for later calls that
        // name the other household.
        mapleID = *maple->identity->loadHouseholdID();
        elmID = *elm->identity->loadHouseholdID();
        const auto invite = maple->wait<Result<kobble::friends::Invite>>(
            [&](auto done) { maple->client->createInvite(std::move(done)); });
        ASSERT_TRUE(invite) << service->log();
        ASSERT_TRUE(elm->wait<Result<kobble::friends::Friend>>(
            [&](auto done) { elm->client->acceptInvite(invite->code, std::nullopt, std::move(done)); }));
        ASSERT_TRUE(
            maple->wait<Result<void>>([&](auto done) { maple->client->confirm(elmID, std::move(done)); }));
    }
    // Uses EXPECT because ASSERT macros return without a value and so cannot stand in a function
    // that returns a rig.
    std::unique_ptr<Rig> household(const std::string& name) const {
        auto rig = trustingClient();
        EXPECT_TRUE(rig->wait<Result<void>>([&](auto done) {
            rig->client->registerHousehold(name, {.mood = "calm"}, std::move(done));
        })) << service->log();
        return rig;
    }
    static Result<Visit> send(Rig& rig, const std::string& to) {
        return rig.wait<Result<Visit>>([&](auto done) { rig.client->sendVisit(to, pip, std::move(done)); });
    }
    static Result<std::vector<Visit>> listed(Rig& rig, bool incoming) {
        return rig.wait<Result<std::vector<Visit>>>(
            [&](auto done) { rig.client->visits(incoming, std::move(done)); });
    }
    // Takes the action as a pointer to member, so it fits calls that need just an id and answer
    // with nothing. Ending a visit also takes labels and extending one answers with a Visit, so
    // those are called in their own way.
    static Result<void> onVisit(Rig& rig, const std::string& id,
                                void (FriendsClient::*action)(std::string,
                                                              FriendsClient::EndpointDone<void>)) {
        return rig.wait<Result<void>>([&](auto done) { ((*rig.client).*action)(id, std::move(done)); });
    }
    static Result<void> end(Rig& rig, const std::string& id,
                            std::vector<kobble::friends::CrossLabel> labels) {
        return rig.wait<Result<void>>(
            [&](auto done) { rig.client->endVisit(id, std::move(labels), std::move(done)); });
    }
    static Result<kobble::friends::FriendsSnapshot> sync(Rig& rig) {
        return rig.wait<Result<kobble::friends::FriendsSnapshot>>(
            [&](auto done) { rig.client->sync(std::move(done)); });
    }
    static bool hasCachedSync(Rig& rig) {
        return rig.onClient<bool>([](FriendsClient& c) { return c.lastSync().has_value(); });
    }
    // This call fails with a plain FriendsError, not an EndpointError, so the Result alias does
    // not fit it.
    static std::expected<LiveRequest, FriendsError> liveRequest(Rig& rig) {
        using Made = std::expected<LiveRequest, FriendsError>;
        return rig.wait<Made>([&](auto done) { rig.client->liveRequest(std::move(done)); });
    }

    std::unique_ptr<Rig> maple;
    std::unique_ptr<Rig> elm;
    std::string mapleID;
    std::string elmID;
};

TEST_F(FriendsClientVisits, AVisitGoesOutIsListedBothWaysExtendedTreatedAndEnded) {
    // Fills maple's cache first; without it the later check that sending drops the cached sync
    // would pass for nothing.
    ASSERT_TRUE(sync(*maple));
    ASSERT_TRUE(hasCachedSync(*maple));
    const auto sent = send(*maple, elmID);
    ASSERT_TRUE(sent) << service->log();
    EXPECT_EQ(sent->from, mapleID);
    EXPECT_EQ(sent->to, elmID);
    EXPECT_EQ(sent->pet, pip);
    EXPECT_FALSE(hasCachedSync(*maple)) << "a visit sent drops the cached sync";

    // The direction travels in the signed query: the service answers each side its own.
    for (const auto& [rig, incoming, count] :
         {std::tuple{elm.get(), true, 1U}, std::tuple{elm.get(), false, 0U},
          std::tuple{maple.get(), false, 1U}, std::tuple{maple.get(), true, 0U}}) {
        const auto visits = listed(*rig, incoming);
        ASSERT_TRUE(visits) << service->log();
        ASSERT_EQ(visits->size(), count) << incoming;
        // An empty list has no front to look at, so the id is compared just for the side that
        // expects a visit.
        if (count) { EXPECT_EQ(visits->front().id, sent->id); }
    }

    // The receiving household extends the visit, and its end must move by exactly Visit::extension
    // from the end first sent.
    const auto extended =
        elm->wait<Result<Visit>>([&](auto done) { elm->client->extend(sent->id, std::move(done)); });
    ASSERT_TRUE(extended) << service->log();
    EXPECT_TRUE(extended->extended);
    EXPECT_EQ(extended->end.since(sent->end), Visit::extension);

    ASSERT_TRUE(onVisit(*elm, sent->id, &FriendsClient::sendTreat)) << service->log();
    // The treat was elm's call, so maple learns of it by asking the service again: the one
    // outgoing visit now counts one treat.
    const auto treated = sync(*maple);
    ASSERT_TRUE(treated);
    ASSERT_EQ(treated->outgoing.size(), 1U);
    EXPECT_EQ(treated->outgoing.front().treats, 1);

    ASSERT_TRUE(end(*elm, sent->id, {})) << service->log();
    const auto ended = onVisit(*elm, sent->id, &FriendsClient::sendTreat);
    ASSERT_FALSE(ended);
    EXPECT_EQ(statusOf(ended.error()), 409) << "a visit that ended takes no more treats";
}

TEST_F(FriendsClientVisits, AVisitNoSegmentCanCarryIsNeverSentAndAnUnknownOneIsTheServicesRefusal) {
    // Neither id can stand as a path segment: ".." would climb a level when the URL is resolved,
    // and an empty one would leave nothing between the slashes.
    for (const std::string id : {"..", ""}) {
        const auto refused = onVisit(*elm, id, &FriendsClient::sendTreat);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), kobble::friends::badPath()) << id;
    }
    // Unescaped, this id would treat the real visit; as one segment it names a visit never made.
    const auto real = send(*maple, elmID);
    ASSERT_TRUE(real) << service->log();
    // The question mark sets the trap: unescaped, the path would end at the real visit's /treat,
    // and whatever follows the id would fall into the query. The 404 and the real visit's zero
    // treats show that the id stayed one segment.
    const auto unknown = onVisit(*elm, real->id + "/treat?", &FriendsClient::sendTreat);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(statusOf(unknown.error()), 404);
    const auto after = listed(*elm, true);
    ASSERT_TRUE(after && after->size() == 1);
    EXPECT_EQ(after->front().treats, 0);
    // A household that is no friend is refused with 403, unlike the unknown visit's 404.
    const auto stranger = send(*maple, "nobody-here");
    ASSERT_FALSE(stranger);
    EXPECT_EQ(statusOf(stranger.error()), 403);
}

TEST_F(FriendsClientVisits, TheLiveRequestIsSignedAfreshAndTheServiceGreetsIt) {
    const auto first = liveRequest(*maple);
    const auto second = liveRequest(*maple);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->url, QStringLiteral("wss://127.0.0.1:%1/v1/live").arg(service->port()).toStdString());
    // Finds the header by comparing the first half of each name and value pair. The result is
    // dereferenced at once, so X-Nonce has to be among the headers.
    const auto nonce = [](const LiveRequest& r) {
        return std::ranges::find(r.headers, std::string("X-Nonce"),
                                 &std::pair<std::string, std::string>::first)
            ->second;
    };
    EXPECT_NE(nonce(*first), nonce(*second));

    LiveWebSocketFactory factory{{.trusted = {ca.certificate()}}};
    std::vector<kobble::friends::LiveSocketEvent> events;
    // The callback writes into events by reference. The vector is declared before the socket and
    // so outlives it.
    auto socket = factory.open(*first, [&](auto event) { events.push_back(std::move(event)); });
    socket->resume();
    ASSERT_TRUE(test::runUntil([&] { return !events.empty(); })) << service->log();
    EXPECT_EQ(events.front(),
              kobble::friends::LiveSocketEvent{kobble::friends::LiveText{R"({"type":"hello"})"}});

    // This rig never registered and has no identity to sign with.
    auto stranger = trustingClient();
    const auto unsigned_ = liveRequest(*stranger);
    ASSERT_FALSE(unsigned_);
    EXPECT_EQ(unsigned_.error(), FriendsError::notRegistered());
    // Unlike the endpoints, the live address keeps the base's own path.
    auto underPath = trustingClient("/api");
    // Borrowing maple's key and household ID lets this client sign without registering under the
    // longer base path.
    underPath->identity->saveKey(maple->identity->loadKey());
    underPath->identity->saveHouseholdID(mapleID);
    const auto kept = liveRequest(*underPath);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->url, QStringLiteral("wss://127.0.0.1:%1/api/v1/live").arg(service->port()).toStdString());
}

// The app's live request opens the link, whose greeting and pokes start the sync through one runner.
TEST_F(FriendsClientVisits, APokeOverTheLiveLinkReachesTheSync) {
    // The shared pointer is made from an empty one, so it owns nothing and deletes nothing. The
    // client stays with the fixture's maple, which outlives calls.
    ClientFriendsCalls calls{std::shared_ptr<FriendsClient>(std::shared_ptr<void>(), maple->client.get())};
    std::vector<kobble::friends::FriendsSnapshot> synced;
    kobble::friends::PokeSyncer syncer([&](std::function<void()> finished) {
        // Calls finished whether or not the sync succeeded, so the syncer hears of the end of each
        // run; only a snapshot that arrived is recorded.
        calls.sync([&, finished = std::move(finished)](auto snapshot) {
            if (snapshot) synced.push_back(*snapshot);
            finished();
        });
    });
    int connected = 0;
    // Built after the syncer and the counters its callbacks refer to, so it is destroyed before
    // them.
    kobble::friends::LiveLink link(
        std::make_shared<LiveWebSocketFactory>(LiveWebSocketOptions{.trusted = {ca.certificate()}}),
        [&](auto done) { calls.liveRequest(std::move(done)); },
        {.onPoke = [&](const kobble::protocol::LivePokes&) { syncer.request(); },
         .onConnected =
             [&] {
                 ++connected;
                 syncer.request();
             }},
        &core::Date::now, [] { return 1.0; });
    // Maple's calls here do not go through the rig's wait, so its main queue is run on each turn
    // before the condition is looked at. Without that, work queued there would stay pending.
    const auto pump = [&](auto done) {
        return test::runUntil([&] {
            maple->main.runPending();
            return done();
        });
    };
    link.update({.online = true, .joined = true, .ageAllowed = true, .hasSomeone = true, .inUse = true});
    ASSERT_TRUE(pump([&] { return connected == 1 && synced.size() == 1; })) << service->log();
    // The empty list is the baseline: the visit found after the second sync must be the one elm
    // sends next.
    EXPECT_TRUE(synced.front().incoming.empty());

    const auto sent = send(*elm, mapleID);
    ASSERT_TRUE(sent) << service->log();
    ASSERT_TRUE(pump([&] { return synced.size() == 2; })) << "the visit's poke started a sync";
    ASSERT_EQ(synced.back().incoming.size(), 1U);
    EXPECT_EQ(synced.back().incoming.front().id, sent->id);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
