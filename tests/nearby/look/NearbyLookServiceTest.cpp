/*
 * Runs look services against one another on a simulated network and checks what they list, tell
 * and send. A fixture holds the network, one hand-moved clock and one pass service; the computers
 * built on them keep what their service reported, such as lists told, events and stops. Time and
 * traffic move only when a test says so: it starts services, pumps the network and advances the
 * clock before it looks at results. The other end is a second full service, a stranger dialled in
 * by hand, or a bare wire. Peers carry two keys, an id for the run or session and a weekly key
 * that can outlast it, and several checks turn on which of them counts.
 */
#include "nearby/look/NearbyLookService.hpp"

#include "nearby/look/NearbyLookAdvert.hpp"
#include "nearby/look/fixtures/LookComputer.hpp"
#include "nearby/pairing/NearbyPairing.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using namespace test;
using Message = NearbyMessage;
using Event = NearbyLookService::Event;
using StopReason = NearbyLookService::StopReason;

// Computers looking around on one network, one clock and one pass service.
struct Street {
    // Members are built in the order they are declared, and the computers below take the network,
    // the clock and the passes in their initialisers, so these three must stay above them.
    FakeLan lan;
    std::shared_ptr<ManualNearbyClock> clock = std::make_shared<ManualNearbyClock>(sessionStart);
    lookpasses::Service passes;
    LookComputer alice{lan, "192.168.1.10", "Alice", clock, passes};
    LookComputer bob{lan, "192.168.1.20", "Bob", clock, passes};
    LookComputer carol{lan, "192.168.1.30", "Carol", clock, passes};

    // ASSERT_TRUE needs a function that returns void and leaves only this helper when it fails;
    // the calling test goes on.
    void start(LookComputer& computer) { ASSERT_TRUE(computer.service->start()); }
    // Moves the clock tick by tick, letting the network settle after each.
    void ticks(int count) {
        // One long jump would not do the same: the services act on ticks, and what they send at
        // one tick has to arrive before the next.
        for (int i = 0; i < count; ++i) {
            clock->advance(NearbyLookService::tickInterval);
            lan.pump();
        }
    }
    // Needs a session between the two already, since a message to someone without one is refused
    // with closed.
    void wave(LookComputer& from, const LookComputer& to) {
        ASSERT_TRUE(from.service->send({Message::Wave{}}, to.id()));
        lan.pump();
    }
};

TEST(NearbyLookService, StrangersMeetWaveAndSwapNicknamesOnlyAfterMutualWaves) {
    Street street;
    street.start(street.alice);
    street.start(street.bob);
    street.lan.pump();

    // No clock tick is needed to meet: adverts, dialling and the handshake all settle within one
    // pump.
    EXPECT_EQ(street.alice.peopleIDs(), std::vector<Bytes>{street.bob.id()});
    EXPECT_EQ(street.bob.peopleIDs(), std::vector<Bytes>{street.alice.id()});
    ASSERT_EQ(street.bob.service->people().size(), 1u);
    // The person is found by id, but the weekly key is shown beside it, because that is the key
    // blocks are stored under.
    EXPECT_EQ(street.bob.service->people()[0].weekly, street.alice.weeklyID());
    EXPECT_EQ(street.bob.service->people()[0].look.kind, "dog");
    // Only one of the two dialled.
    EXPECT_EQ(street.alice.platform->dials.size() + street.bob.platform->dials.size(), 1u);

    // One wave reaches the other side as a default Event and reveals no nickname in either
    // direction, not even to the one who waved.
    street.wave(street.alice, street.bob);
    EXPECT_EQ(street.bob.events, (std::vector<std::pair<Bytes, Event>>{{street.alice.id(), Event{}}}));
    EXPECT_EQ(street.bob.nickOf(street.alice), std::nullopt);
    EXPECT_EQ(street.alice.nickOf(street.bob), std::nullopt);

    // The answering wave completes the pair, and both nicknames are then known after the same
    // pump.
    street.wave(street.bob, street.alice);
    EXPECT_EQ(street.alice.nickOf(street.bob), "Bob");
    EXPECT_EQ(street.bob.nickOf(street.alice), "Alice");

    // Past the stranger's message pacing, which the wave and the nick used up.
    street.ticks(4);
    // A code the stranger's side would refuse never leaves: it would end the session and get
    // this computer banned there.
    EXPECT_EQ(street.alice.service->send({Message::Invite{"friend-code"}}, street.bob.id()),
              std::unexpected(NearbyError::malformed));
    // Differs from the refused code in form only, on the same session, so the earlier refusal at
    // the sender cost neither the session nor the right to send.
    ASSERT_TRUE(street.alice.service->send({Message::Invite{"FRIENDCODE1"}}, street.bob.id()));
    street.lan.pump();
    EXPECT_EQ(street.bob.events.back().second, (Event{.kind = Event::Kind::invite, .code = "FRIENDCODE1"}));
    // Each change was told once, and the last told is the list as it is.
    EXPECT_EQ(street.bob.published.back(), street.bob.service->people());
    // Starts at 1 because each list is compared with the one before it; two equal neighbours would
    // mean an unchanged list was told twice.
    for (std::size_t i = 1; i < street.bob.published.size(); ++i)
        EXPECT_NE(street.bob.published[i], street.bob.published[i - 1]);

    // Carol was never started, so there is no session to carry the wave and send says so at once.
    EXPECT_EQ(street.alice.service->send({Message::Wave{}}, street.carol.id()), std::unexpected(NearbyError::closed));
}

TEST(NearbyLookService, ARevokedWeeklyKeyIsNotAdmittedAndOthersStillAre) {
    Street street;
    // Set before the services start, so that the first handshake with Bob already meets the
    // revocation.
    street.alice.revoked = {street.bob.weeklyID()};
    for (LookComputer* computer : {&street.alice, &street.bob, &street.carol})
        street.start(*computer);
    street.lan.pump();
    // 30 ticks of 5 s are 150 s, which leaves time for repeated attempts but ends before the
    // adverts take new ids at 180 s.
    street.ticks(30);

    EXPECT_EQ(street.alice.peopleIDs(), std::vector<Bytes>{street.carol.id()});
    // Bob does not keep Alice listed over a session she refused.
    const auto bobSees = street.bob.peopleIDs();
    // Counted rather than compared with a whole list, so the check does not rest on the order in
    // which Bob met people.
    EXPECT_EQ(std::ranges::count(bobSees, street.alice.id()), 0);
    EXPECT_EQ(std::ranges::count(bobSees, street.carol.id()), 1);
    // Turning a stranger away is ordinary work and must not end Alice's own run.
    EXPECT_TRUE(street.alice.stops.empty());
}

TEST(NearbyLookService, BlockingClosesTheSessionStoresTheBlockAndKeepsTheStrangerOut) {
    Street street;
    street.start(street.alice);
    street.start(street.bob);
    street.lan.pump();
    ASSERT_EQ(street.alice.service->people().size(), 1u);

    street.alice.service->block(street.alice.service->people()[0]);
    street.lan.pump();
    ASSERT_EQ(street.alice.blocklists.size(), 1u);
    ASSERT_EQ(street.alice.blocklists[0].entries().size(), 1u);
    // The block is recorded under the weekly key and not the session's id, as a stranger can come
    // back with another id.
    EXPECT_EQ(street.alice.blocklists[0].entries()[0].key, street.bob.weeklyID());
    EXPECT_TRUE(street.alice.service->people().empty());
    EXPECT_TRUE(street.alice.published.back().empty());
    // Bob is not told of a block in any way checked here; his list empties because the session is
    // gone.
    EXPECT_TRUE(street.bob.service->people().empty());

    // Well past every backoff and every advert id: Bob never gets back in.
    street.ticks(100);
    // 100 ticks are 500 s, short of the 600 s at which a run ends. The lists are therefore empty
    // because of the block, while both services still run.
    EXPECT_TRUE(street.alice.service->people().empty());
    EXPECT_TRUE(street.bob.service->people().empty());
    EXPECT_EQ(street.alice.service->sessionCount(), 0u);
}

TEST(NearbyLookService, BlockingSomeoneWithoutASessionStillRecordsIt) {
    Street street;
    street.start(street.alice);
    // Taken after the start and before the block, so that a list told by the block alone would
    // show up as a larger count.
    const std::size_t toldBefore = street.alice.published.size();
    // Built by hand because Bob has not started: this stands for someone who left the list between
    // being seen and being blocked.
    NearbyLookPerson gone{.id = street.bob.id(), .weekly = street.bob.weeklyID(),
                          .look = NearbyLook::make("cat", "cat.black", {}).value()};
    street.alice.service->block(gone);
    ASSERT_EQ(street.alice.blocklists.size(), 1u);
    EXPECT_EQ(street.alice.blocklists[0].entries()[0].key, street.bob.weeklyID());
    // An unchanged empty list is not told again.
    EXPECT_EQ(street.alice.published.size(), toldBefore);

    // Bob appears only now, so the entry stored without a session has to be enough to keep him off
    // the list.
    street.start(street.bob);
    street.lan.pump();
    street.ticks(20);
    EXPECT_TRUE(street.alice.service->people().empty());
}

TEST(NearbyLookService, TheRunEndsAfterTenMinutesEvenWhileHidden) {
    Street street;
    street.start(street.alice);
    street.start(street.bob);
    street.lan.pump();
    const std::string firstID = street.alice.service->instance();
    // The clock has not moved yet, as pumping delivers traffic without advancing time, so the
    // deadline is exactly 600 s after the start.
    ASSERT_EQ(street.alice.service->schedule()->deadline(), sessionStart.adding(600));

    // Hiding closes the sessions and takes the advert down, which empties both lists, but the run
    // and its deadline stay.
    street.alice.service->hide(true);
    street.lan.pump();
    EXPECT_TRUE(street.alice.service->hidden());
    EXPECT_TRUE(street.alice.service->people().empty());
    EXPECT_TRUE(street.bob.service->people().empty());
    EXPECT_FALSE(street.lan.adverts().contains(firstID));
    // 60 ticks are 300 s, well past the 180 s after which a visible computer would have taken a
    // new advert id.
    street.ticks(60);
    // Hidden, nothing rolls, nothing is met.
    EXPECT_EQ(street.alice.service->instance(), firstID);
    EXPECT_TRUE(street.alice.service->people().empty());
    EXPECT_TRUE(street.alice.stops.empty());

    // 60 and 59 ticks make 119, or 595 s, so the run must still be on. The one tick that follows
    // reaches 600 s and ends it.
    street.ticks(59);
    EXPECT_TRUE(street.alice.stops.empty());
    street.ticks(1);
    EXPECT_EQ(street.alice.stops, std::vector{StopReason::timeUp});
    EXPECT_FALSE(street.alice.service->running());
    // The end of the run also clears hiding, so a later start does not begin hidden.
    EXPECT_FALSE(street.alice.service->hidden());
    EXPECT_EQ(street.alice.service->schedule(), std::nullopt);
    // Bob started with her and ends with her.
    EXPECT_EQ(street.bob.stops, std::vector{StopReason::timeUp});
    // The id can still be read after the stop, which is what lets the test look for a leftover
    // advert.
    EXPECT_FALSE(street.lan.adverts().contains(street.alice.service->instance()));
    EXPECT_FALSE(street.lan.adverts().contains(street.bob.service->instance()));
    EXPECT_FALSE(street.lan.listensAt("192.168.1.10"));
    EXPECT_FALSE(street.lan.listensAt("192.168.1.20"));

    // The run is already over, so this stop has to be without effect: the only reason on record
    // stays timeUp. The 200 ticks then show that no old timer fires again.
    street.alice.service->stop(StopReason::user);
    street.ticks(200);
    EXPECT_EQ(street.alice.stops.size(), 1u);
}

TEST(NearbyLookService, ShowingAgainMeetsUnderTheSameIDOrStopsWhenItCannotListen) {
    Street street;
    street.start(street.alice);
    street.start(street.bob);
    street.lan.pump();
    const std::string id = street.alice.service->instance();
    street.alice.service->hide(true);
    street.lan.pump();
    ASSERT_TRUE(street.bob.service->people().empty());

    // Past the gate's backoff for the last dial.
    street.ticks(13);
    // 13 ticks, and one more below, come to 70 s. That is short of the 180 s roll, so the id has
    // to be the one from before hiding.
    street.alice.service->hide(false);
    street.lan.pump();
    street.ticks(1);
    EXPECT_EQ(street.alice.service->instance(), id);
    EXPECT_TRUE(street.lan.adverts().contains(id));
    EXPECT_EQ(street.alice.peopleIDs(), std::vector<Bytes>{street.bob.id()});

    street.alice.service->hide(true);
    // Set while hidden, when nothing is listening, so the failure can only come from the attempt
    // to listen again on showing.
    street.alice.platform->noPort = true;
    street.alice.service->hide(false);
    // The test reads the failure from the stop reason, not from a result of hide: a computer that
    // cannot listen ends its run instead of staying half visible.
    EXPECT_EQ(street.alice.stops, std::vector{StopReason::failed});
    EXPECT_FALSE(street.alice.service->running());
    EXPECT_FALSE(street.alice.service->hidden());
}

TEST(NearbyLookService, StoppingTearsEverythingDownOnceAndTellsTheEmptyList) {
    Street street;
    street.start(street.alice);
    // A second start on a running service reports success and does nothing more; the single advert
    // counted at the end proves it.
    ASSERT_TRUE(street.alice.service->start());
    street.start(street.bob);
    street.lan.pump();
    ASSERT_EQ(street.alice.published.back().size(), 1u);

    street.alice.service->stop(StopReason::user);
    // The repeated stop must find nothing left to tear down and tell no second reason.
    street.alice.service->stop(StopReason::user);
    street.lan.pump();
    EXPECT_EQ(street.alice.stops, std::vector{StopReason::user});
    EXPECT_TRUE(street.alice.published.back().empty());
    EXPECT_EQ(street.alice.service->sessionCount(), 0u);
    // Bob did not stop. His list empties because Alice's stop closed the session from her side.
    EXPECT_TRUE(street.bob.service->people().empty());
    EXPECT_FALSE(street.lan.listensAt("192.168.1.10"));
    // One advert was ever put up, for the one start that did something.
    EXPECT_EQ(street.alice.platform->published.size(), 1u);
}

TEST(NearbyLookService, TheAdvertIDRollsWhileSessionsKeepGoing) {
    Street street;
    street.start(street.alice);
    street.start(street.bob);
    street.lan.pump();
    const std::string firstID = street.alice.service->instance();

    // An id lasts 36 ticks, or 180 s: at tick 35, 175 s in, the old one still stands, and the next
    // tick replaces it.
    street.ticks(35);
    EXPECT_EQ(street.alice.service->instance(), firstID);
    street.ticks(1);
    ASSERT_NE(street.alice.service->instance(), firstID);
    EXPECT_EQ(street.alice.platform->published.back().instance, street.alice.service->instance());
    // Copied into a sorted map so that the comparison holds whatever order the published record
    // keeps its entries in.
    std::map<std::string, std::string> txt(street.alice.platform->published.back().txt.begin(),
                                           street.alice.platform->published.back().txt.end());
    EXPECT_EQ(txt, (std::map<std::string, std::string>{{"i", street.alice.service->instance()}, {"m", "look"}, {"v", "2"}}));
    EXPECT_EQ(street.alice.peopleIDs(), std::vector<Bytes>{street.bob.id()});
    // Still one session: a new advert id neither closes the old session nor leaves a second one
    // beside it.
    EXPECT_EQ(street.alice.service->sessionCount(), 1u);

    // Her earlier adverts linger on this network; she never takes them for a stranger's.
    street.ticks(2 * 36);
    std::set<std::string> ids;
    for (const NearbyAdvert& advert : street.alice.platform->published)
        ids.insert(advert.instance);
    // With the first 36 ticks this makes 108, or 540 s, still within the run. Ids changed at ticks
    // 36, 72 and 108, so with the first there are four.
    EXPECT_EQ(ids.size(), 4u);
    // The results she went on to resolve are checked rather than her list, because probing one of
    // her own adverts would already be wrong even if no session came of it.
    for (const NearbyBrowseResult& probed : street.alice.platform->resolved)
        EXPECT_FALSE(ids.contains(probed.instance)) << probed.instance;
    EXPECT_EQ(street.alice.peopleIDs(), std::vector<Bytes>{street.bob.id()});
}

TEST(NearbyLookService, AConnectionIsAcceptedOnlyFromThisLinkAndNotAfterMisbehaving) {
    Street street;
    street.start(street.alice);
    street.lan.pump();

    // One host that connects, and how many sessions Alice should have right after it.
    struct Case {
        std::string from;
        std::size_t sessions;
    };
    // The host on the link has to stay last: its turn goes on to open a neighbour's session, which
    // could add to the count of a case after it.
    for (const Case& c : std::vector<Case>{{"10.0.0.5", 0}, {"8.8.8.8", 0}, {"127.0.0.1", 0}, {"192.168.1.77", 1}}) {
        auto wire = street.alice.platform->arrive(c.from);
        EXPECT_EQ(street.alice.service->sessionCount(), c.sessions) << c.from;
        // Nothing is pumped between the arrival and this check, so a refusal may still be waiting
        // in the queue. An accepted connection is open with nothing queued.
        EXPECT_EQ(wire.near->closed() || !wire.wire->queue.empty(), c.sessions == 0) << c.from;
        if (c.sessions == 0) continue;
        // Garbage instead of a handshake ends the session and bans its host.
        wire.near->send(Bytes(64, 0xee));
        street.lan.pump();
        EXPECT_EQ(street.alice.service->sessionCount(), 0u);
        // The same host is now refused on arrival, before it has sent a single byte.
        auto again = street.alice.platform->arrive(c.from);
        EXPECT_EQ(street.alice.service->sessionCount(), 0u) << "banned " << c.from;
        // The ban is the host's alone.
        auto neighbour = street.alice.platform->arrive("192.168.1.78");
        EXPECT_EQ(street.alice.service->sessionCount(), 1u) << "neighbour of " << c.from;
    }
}

TEST(NearbyLookService, ABlockedNameAndLookUnderANewWeeklyKeyIsBannedOnceRevealed) {
    Street street;
    street.start(street.alice);
    // Sam first has to be met and waved with, because Alice learns the name only then and a block
    // can hold only what the person entry contains.
    auto earlier = dialIn(street.alice, "192.168.1.50", street.passes, "Sam");
    street.lan.pump();
    ASSERT_TRUE(earlier->session->send({Message::Wave{}}));
    ASSERT_TRUE(street.alice.service->send({Message::Wave{}}, earlier->id()));
    street.lan.pump();
    ASSERT_EQ(street.alice.service->people()[0].nick, "Sam");
    street.alice.service->block(street.alice.service->people()[0]);

    // The name only comes after mutual waves: until then the stranger is listed.
    auto back = dialIn(street.alice, "192.168.1.51", street.passes, "Sam");
    street.lan.pump();
    ASSERT_EQ(street.alice.peopleIDs(), std::vector<Bytes>{back->id()});
    ASSERT_TRUE(back->session->send({Message::Wave{}}));
    ASSERT_TRUE(street.alice.service->send({Message::Wave{}}, back->id()));
    street.lan.pump();
    // The second wave brings the name, the name matches the block, and the session closes within
    // the same pump.
    EXPECT_TRUE(street.alice.service->people().empty());
    EXPECT_EQ(back->session->state(), NearbySession::State::closed);

    // Its weekly key stays out, from any host.
    auto again = dialIn(street.alice, "192.168.1.52", street.passes, "Sam", back->weekly);
    street.lan.pump();
    EXPECT_TRUE(street.alice.service->people().empty());
    EXPECT_EQ(again->session->state(), NearbySession::State::closed);
}

TEST(NearbyLookService, StrangersTogetherGetThirtyActionsAndTheRestIsDroppedQuietly) {
    Street street;
    street.start(street.alice);
    std::vector<std::unique_ptr<LookStranger>> strangers;
    for (int i = 0; i < 16; ++i) {
        // Pumping after each dial lets that handshake finish before the next begins, so the limit
        // on unfinished handshakes does not come into play.
        strangers.push_back(dialIn(street.alice, "192.168.1." + std::to_string(100 + i), street.passes, "S"));
        street.lan.pump();
    }
    ASSERT_EQ(street.alice.service->people().size(), 16u);
    // 16 strangers with two waves each send 32, two more than the thirty allowed. No single
    // stranger sends many, so it is the shared budget that runs out.
    for (const auto& stranger : strangers)
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(stranger->session->send({Message::Wave{}}));
    street.lan.pump();

    EXPECT_EQ(street.alice.events.size(), NearbyLookLimits::networkBudget);
    // Going over the budget costs only the surplus messages: nobody is unlisted and no session is
    // closed.
    EXPECT_EQ(street.alice.service->people().size(), 16u);
    EXPECT_EQ(street.alice.service->sessionCount(), 16u);
}

TEST(NearbyLookService, ThreeUnfinishedHandshakesHoldEveryoneElseBack) {
    Street street;
    street.start(street.alice);
    // Keeps the wires alive for the whole test; they say nothing, so their handshakes stay
    // unfinished and hold the places.
    std::vector<FakeLan::Wire> silent;
    for (int i = 0; i < NearbyLookLimits::maxHandshakes; ++i)
        silent.push_back(street.alice.platform->arrive("192.168.1." + std::to_string(60 + i)));
    ASSERT_EQ(street.alice.service->sessionCount(), std::size_t(NearbyLookLimits::maxHandshakes));
    street.start(street.bob);
    street.lan.pump();
    EXPECT_TRUE(street.alice.service->people().empty());
    EXPECT_TRUE(street.bob.service->people().empty());
    // The limit holds for outgoing connections as well: Alice sees Bob's advert and still does not
    // dial while the places are taken.
    EXPECT_TRUE(street.alice.platform->dials.empty());

    // The silent ones time out, owing nothing; then the two meet.
    street.ticks(14);
    // 14 ticks are 70 s. The remaining session is Bob's, so the silent connections have been given
    // up and not merely left uncounted.
    EXPECT_EQ(street.alice.peopleIDs(), std::vector<Bytes>{street.bob.id()});
    EXPECT_EQ(street.alice.service->sessionCount(), 1u);
}

TEST(NearbyLookService, SetupRefusesAnUncleanNicknameAndKeysOfTheWrongSize) {
    Street street;
    // Makes a new valid setup at every call, so a change made for one case cannot leak into the
    // next.
    const auto setup = [&street] {
        return NearbyLookService::Setup{.identity = street.alice.identity,
                                        .weekly = street.alice.weeklyID(),
                                        .credential = lookProfile("cat", "x").credential,
                                        .passKey = Bytes(32, 1),
                                        .nick = "Alice",
                                        .look = NearbyLook::make("cat", "cat.black", {}).value(),
                                        .blocklist = {}};
    };
    using Error = NearbyLookService::SetupError;
    // A single change to a valid setup and the error it should cause; no error means the setup is
    // accepted.
    struct Case {
        std::string what;
        std::function<void(NearbyLookService::Setup&)> change;
        std::optional<Error> error;
    };
    // The first case changes nothing and must pass, which ties each later refusal to its one
    // change. Keys of 31 and 33 bytes stand on either side of the required 32. The decomposed name
    // writes its last letter as "e" followed by the combining mark U+0308, whose UTF-8 bytes are
    // CC 88. Names are refused here, not trimmed or composed.
    const std::vector<Case> cases{
        {"clean", [](auto&) {}, std::nullopt},
        {"padded nickname", [](auto& s) { s.nick = " Alice "; }, Error::nickname},
        {"empty nickname", [](auto& s) { s.nick = ""; }, Error::nickname},
        {"decomposed nickname", [](auto& s) { s.nick = "Zoe\xCC\x88"; }, Error::nickname},
        {"short pass key", [](auto& s) { s.passKey = Bytes(31, 1); }, Error::passKey},
        {"long pass key", [](auto& s) { s.passKey = Bytes(33, 1); }, Error::passKey},
        {"short weekly", [](auto& s) { s.weekly = Bytes(31, 1); }, Error::weekly},
        {"long weekly", [](auto& s) { s.weekly = Bytes(33, 1); }, Error::weekly},
    };
    for (const Case& c : cases) {
        auto s = setup();
        c.change(s);
        const auto made = NearbyLookService::make(std::move(s), street.alice.platformOf());
        // Turns the result into an optional error, so accepted and refused setups go through one
        // comparison.
        EXPECT_EQ(made ? std::nullopt : std::optional(made.error()), c.error) << c.what;
    }
}

TEST(NearbyLookService, AFailedListenerStopsTheRunAndAStartThatCannotListenChangesNothing) {
    Street street;
    street.alice.platform->noPort = true;
    // A start that fails says so by its return value. No run existed, so no stop reason is told
    // and no schedule is left behind.
    EXPECT_FALSE(street.alice.service->start());
    EXPECT_FALSE(street.alice.service->running());
    EXPECT_EQ(street.alice.service->schedule(), std::nullopt);
    // 1,000 s, longer than a whole run: a deadline left over from the failed start would have told
    // a stop by now.
    street.ticks(200);
    EXPECT_TRUE(street.alice.stops.empty());

    street.alice.platform->noPort = false;
    street.start(street.alice);
    // Here the run had begun, so losing the listener ends it with a reason, where the failed start
    // above stayed silent.
    street.alice.platform->failListening();
    EXPECT_EQ(street.alice.stops, std::vector{StopReason::failed});
    EXPECT_FALSE(street.alice.service->running());
}

TEST(NearbyLookService, AFullListTurnsTheNextStrangerAwayWithoutABan) {
    Street street;
    street.start(street.alice);
    std::vector<std::unique_ptr<LookStranger>> strangers;
    // Strangers are let in one at a time, each from a host of its own, until the list is exactly
    // full.
    for (int i = 0; i < int(NearbyLookLimits::maxListed); ++i) {
        strangers.push_back(dialIn(street.alice, "192.168.1." + std::to_string(100 + i), street.passes, "S"));
        street.lan.pump();
    }
    ASSERT_EQ(street.alice.service->people().size(), NearbyLookLimits::maxListed);

    // Past the minute's accepts, so that only the list can refuse.
    street.clock->advance(61);
    const auto late = dialIn(street.alice, "192.168.1.200", street.passes, "Late");
    street.lan.pump();
    EXPECT_EQ(late->session->state(), NearbySession::State::closed);
    EXPECT_EQ(street.alice.service->people().size(), NearbyLookLimits::maxListed);
    EXPECT_EQ(std::ranges::count(street.alice.peopleIDs(), late->id()), 0);

    // A place comes free; the same host and key come back and are listed.
    strangers.front()->session->close(std::nullopt, true);
    street.lan.pump();
    ASSERT_EQ(street.alice.service->people().size(), NearbyLookLimits::maxListed - 1);
    // Dials from the host that was just turned away. Being listed now shows that a refusal for
    // want of room left no ban on it.
    const auto again = dialIn(street.alice, "192.168.1.200", street.passes, "Late");
    street.lan.pump();
    EXPECT_EQ(street.alice.service->people().size(), NearbyLookLimits::maxListed);
    // The newest person stands at the end of the list. The key's elements are copied into Bytes
    // because the entry keeps it in that form.
    EXPECT_EQ(street.alice.service->people().back().weekly, Bytes(again->weekly.publicKey.begin(), again->weekly.publicKey.end()));
}

TEST(NearbyLookService, ASecondSessionOfTheSameStrangerReplacesTheFirst) {
    Street street;
    street.start(street.alice);
    auto first = dialIn(street.alice, "192.168.1.50", street.passes, "Sam");
    street.lan.pump();
    ASSERT_EQ(street.alice.service->people().size(), 1u);

    // The same weekly key on a new session key: the newest wins, and one person stays listed.
    auto replaced = dialIn(street.alice, "192.168.1.50", street.passes, "Sam", first->weekly);
    street.lan.pump();
    EXPECT_EQ(street.alice.service->people().size(), 1u);
    EXPECT_EQ(street.alice.service->sessionCount(), 1u);
    EXPECT_EQ(first->session->state(), NearbySession::State::closed);
    // The entry must carry the new id, as messages are addressed by id and the old one leads to a
    // closed session.
    EXPECT_EQ(street.alice.peopleIDs(), std::vector<Bytes>{replaced->id()});
}

// Alice's and Bob's households are friends; Carol's is a friend of neither. Each looks around
// with a fresh run key all the same.
struct FriendsStreet {
    // The household keys come first because the friend lists given to the computers below are made
    // from them.
    core::ed25519::KeyPair aliceHome = core::ed25519::generate();
    core::ed25519::KeyPair bobHome = core::ed25519::generate();
    FakeLan lan;
    std::shared_ptr<ManualNearbyClock> clock = std::make_shared<ManualNearbyClock>(sessionStart);
    lookpasses::Service passes;
    LookComputer alice{lan, "192.168.1.10", "alice", clock, passes, {friendOf(aliceHome, bobHome, "Bob")}};
    LookComputer bob{lan, "192.168.1.20", "Bobby", clock, passes, {friendOf(bobHome, aliceHome, "Alice")}};
    // Carol's entry for Alice is made with a household generated on the spot, so Alice holds no
    // friend entry that goes with it.
    LookComputer carol{lan, "192.168.1.30", "Carol", clock, passes, {friendOf(core::ed25519::generate(), aliceHome, "Alice")}};

    // Each side makes the pair key from its own private key and the other's public one, so neither
    // entry needs the other household's private key.
    static NearbyLookKin::Friend friendOf(const core::ed25519::KeyPair& home, const core::ed25519::KeyPair& other,
                                          std::string name) {
        return {.name = std::move(name), .pairKey = NearbyPairing::link(home.privateKey, other.publicKey).value().key};
    }
    // Starts all three and lets the network settle, tick by tick, until each lists the other two.
    void meet() {
        for (LookComputer* computer : {&alice, &bob, &carol})
            ASSERT_TRUE(computer->service->start());
        lan.pump();
        const auto everyoneMet = [this] {
            return std::ranges::all_of(std::array{&alice, &bob, &carol},
                                       [](const LookComputer* c) { return c->service->people().size() == 2; });
        };
        // Stops as soon as everyone has met and gives up after 24 ticks. That is 120 s, before any
        // advert id changes at 180 s.
        for (int tick = 0; tick < 24 && !everyoneMet(); ++tick) {
            clock->advance(NearbyLookService::tickInterval);
            lan.pump();
        }
        // A failure here leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test too.
        ASSERT_TRUE(everyoneMet());
    }
    // The pump between the two waves makes the second an answer to one already received.
    void waveBothWays(LookComputer& one, LookComputer& other) {
        ASSERT_TRUE(one.service->send({Message::Wave{}}, other.id()));
        lan.pump();
        ASSERT_TRUE(other.service->send({Message::Wave{}}, one.id()));
        lan.pump();
    }
};

// Alice goes by "alice", which folds like the name of a friend of Bob's and of Carol's: Bob, whose
// friend she is, never once lists her as passing for her own name; Carol, whose Alice is another
// household, is warned.
TEST(NearbyLookService, FriendsWhoWaveBothWaysKnowEachOtherAndAStrangerStaysAStranger) {
    FriendsStreet street;
    // Set before anyone meets, so the lists Bob and Carol tell from the start are already checked
    // against the name.
    street.bob.service->setReservedNames({"Alice"});
    street.carol.service->setReservedNames({"Alice"});
    ASSERT_NO_FATAL_FAILURE(street.meet());
    EXPECT_EQ(street.alice.personOf(street.bob)->friendName, std::nullopt) << "not before the waves";

    street.waveBothWays(street.alice, street.bob);
    // "Bob" is the name Alice keeps for her friend, while the nickname he sends is "Bobby"; the
    // two differ so that one cannot pass for the other.
    EXPECT_EQ(street.alice.personOf(street.bob)->friendName, "Bob");
    EXPECT_EQ(street.bob.personOf(street.alice)->friendName, "Alice");
    EXPECT_EQ(street.bob.personOf(street.alice)->nick, "alice");
    // Goes through the lists told so far and not just the latest, so a warning shown for a moment
    // and then withdrawn would be caught.
    for (const auto& list : street.bob.published)
        for (const NearbyLookPerson& person : list)
            EXPECT_EQ(person.resembles, std::nullopt) << person.nick.value_or("(no nickname yet)");

    // Carol knows an Alice whose household is not this one: nobody is anybody's friend.
    street.waveBothWays(street.carol, street.alice);
    ASSERT_EQ(street.carol.personOf(street.alice)->nick, "alice");
    EXPECT_EQ(street.carol.personOf(street.alice)->friendName, std::nullopt);
    // The nickname folds like the reserved name and no friendship was proven, so the warning
    // appears for Carol where it did not for Bob.
    EXPECT_EQ(street.carol.personOf(street.alice)->resembles, "Alice");
    EXPECT_EQ(street.alice.personOf(street.carol)->friendName, std::nullopt);
    // Bob and Carol are both still connected: a friendship that cannot be shown costs the session
    // nothing.
    EXPECT_EQ(street.alice.service->sessionCount(), 2u);
}

// Every three minutes each side renews its advert's id, and the other, taking it for someone new,
// dials again: the new connection goes on where the old one was, so friends who waved stay named
// and friends, and may still ask each other to be friends.
TEST(NearbyLookService, FriendsStayKnownWhenTheirAdvertsRenewAndTheyAreDialledAgain) {
    FriendsStreet street;
    ASSERT_NO_FATAL_FAILURE(street.meet());
    street.waveBothWays(street.alice, street.bob);
    ASSERT_EQ(street.alice.personOf(street.bob)->friendName, "Bob");
    // Summed over both, because either side may be the one that dials.
    const std::size_t dialled = street.alice.platform->dials.size() + street.bob.platform->dials.size();

    // 74 ticks are 370 s, past the renewals at 180 s and 360 s. With at most 24 ticks spent on
    // meeting, the total is 490 s, still inside the run.
    for (int tick = 0; tick < 2 * 36 + 2; ++tick) {
        street.clock->advance(NearbyLookService::tickInterval);
        street.lan.pump();
    }
    ASSERT_GT(street.alice.platform->dials.size() + street.bob.platform->dials.size(), dialled)
        << "the renewed adverts were dialled again";
    // The pointer is null when the person is not listed, so this has to hold before the lines
    // below use it.
    ASSERT_NE(street.alice.personOf(street.bob), nullptr);
    EXPECT_EQ(street.alice.personOf(street.bob)->nick, "Bobby");
    EXPECT_EQ(street.alice.personOf(street.bob)->friendName, "Bob");
    EXPECT_EQ(street.bob.personOf(street.alice)->nick, "alice");
    EXPECT_EQ(street.bob.personOf(street.alice)->friendName, "Alice");
    ASSERT_TRUE(street.alice.service->send({Message::Invite{"FRIENDCODE1"}}, street.bob.id()))
        << "the waves still count on the new connection";
    street.lan.pump();
    EXPECT_EQ(street.bob.events.back().second, (Event{.kind = Event::Kind::invite, .code = "FRIENDCODE1"}));
}

// An earlier program advertises version 1, reads no other advert and so never dials; it is
// dialled whatever the ids, and is never sent proofs, which its reader would take for garbage.
TEST(NearbyLookService, AnEarlierProgramIsDialledAndKeepsTalkingWithoutProofs) {
    FriendsStreet street;
    const auto place = *NearbyLookAddress::Bytes::fromText("192.168.1.40");
    const core::ed25519::KeyPair identity = core::ed25519::generate();
    const core::ed25519::KeyPair weekly = core::ed25519::generate();
    const core::Date now = street.clock->now();
    // The pass runs for an hour from the manual clock's time, far longer than the test.
    const std::string pass = street.passes.passFor(weekly.publicKey, std::int64_t(now.secondsSince1970) + 3600);
    const NearbyLookProfile shows{
        .credential = NearbyLookPass::credential(pass, weekly.privateKey, identity.publicKey, now).value(),
        .look = NearbyLook::make("cat", "cat.orange", {}).value(),
        .nick = "Olde"};
    const auto vouching = vouchingForAnyone();
    // Held outside the callback so that the session outlives it and the test can use it; it stays
    // null unless Alice dials.
    std::shared_ptr<NearbySession> earlier;
    street.lan.listen(place, [&](NearbyIncoming incoming) {
        // Takes the answering role, since this end only listens and waits to be dialled.
        earlier = NearbySession::make(std::move(incoming.channel), identity, NearbySession::Role::responder(),
                                      vouching, shows, street.clock);
        earlier->start();
    });
    // The lowest id there is: a computer of this version would leave the dialling to it.
    NearbyLookAdvert::Txt txt = NearbyLookAdvert::record("00000000");
    // The record is made in the present form first and only its version replaced, so the version
    // is what marks this end as the earlier program.
    txt["v"] = std::string(NearbyLookAdvert::versionWithoutKin);
    street.lan.publish({place}, NearbyAdvert{.instance = "00000000", .port = 9, .txt = {txt.begin(), txt.end()}});
    ASSERT_TRUE(street.alice.service->start());
    street.lan.pump();
    ASSERT_TRUE(earlier && earlier->isOpen());

    // The other end has no service to ask for an id, so its identity key serves as the address, in
    // the form peopleIDs uses.
    ASSERT_TRUE(street.alice.service->send({Message::Wave{}}, Bytes(identity.publicKey.begin(), identity.publicKey.end())));
    street.lan.pump();
    ASSERT_TRUE(earlier->send({Message::Wave{}}));
    street.lan.pump();
    // Still open after waves in both directions, the point at which friends would have exchanged
    // proofs.
    EXPECT_TRUE(earlier->isOpen()) << "closed with " << int(earlier->closeReason().value_or(NearbyError::closed));
    EXPECT_EQ(earlier->peerNick(), "alice");
    ASSERT_EQ(street.alice.service->people().size(), 1u);
    EXPECT_EQ(street.alice.service->people()[0].nick, "Olde");
    // The nickname arrives as usual, but without proofs this person cannot be recognised as a
    // friend.
    EXPECT_EQ(street.alice.service->people()[0].friendName, std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
