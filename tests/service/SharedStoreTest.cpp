/*
 * Checks that service processes sharing one PostgreSQL store act as one service: limits, claims,
 * invitations and link counts hold whichever process a request reaches. The race tests build
 * signed requests first, fire them together through atOnce, then compare the HTTP statuses with
 * the rows in the store. Which process wins a race is left open, so they count the outcomes and
 * look up the winner afterwards. The live-link tests run a websocket on Qt's event loop, so its
 * messages arrive only while that loop is being run. The last two tests start processes on one
 * port and kill a process amid writes.
 */
#include "core/fixtures/Patience.hpp"
#include "service/fixtures/CoreApplication.hpp"
#include "service/fixtures/Registration.hpp"
#include "service/fixtures/SharedServices.hpp"
#include "service/fixtures/TestPostgres.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QWebSocket>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fmt/format.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::test;
using nlohmann::json;

int countOf(const std::vector<int>& statuses, int status) {
    return static_cast<int>(std::ranges::count(statuses, status));
}

// Packs a signed POST into a function that can be run later on whichever client it is given. The
// target and body are moved into it, but the signer is held by reference, so the signer has to
// outlive the returned function. Signing happens when the function runs, not here.
std::function<std::optional<Reply>(HttpClient&)> signedPost(const TestSigner& signer, std::string target,
                                                            std::string body) {
    return [&signer, target = std::move(target), body = std::move(body)](HttpClient& client) {
        return client.sendSigned(signer, "POST", target, body);
    };
}

TEST_F(SharedServices, ARequestOneProcessTookIsAReplayToTheOther) {
    const TestSigner oak = join("Oak");
    const Headers signedOnce = oak.signNow("GET", "/v1/sync");
    EXPECT_EQ(toA->send("GET", "/v1/sync", signedOnce)->status, 200);
    EXPECT_EQ(toB->send("GET", "/v1/sync", signedOnce)->status, 401);

    // The same request sent to both at the same moment is taken by one of them.
    for (int round = 0; round < 10; ++round) {
        // Signed anew in each round, since the headers of the round before have been used up and
        // would be refused by both processes.
        const Headers raced = oak.signNow("GET", "/v1/sync");
        const auto send = [&raced](HttpClient& client) { return client.send("GET", "/v1/sync", raced); };
        const auto statuses = atOnce({{a->port(), send}, {b->port(), send}});
        EXPECT_EQ(countOf(statuses, 200), 1) << "round " << round;
        EXPECT_EQ(countOf(statuses, 401), 1) << "round " << round;
    }
}

// Posts sent to both processes at once are counted one after the other against each limit.
TEST_F(SharedServices, TheDeliveryLimitsHoldUnderPostsToBothAtOnce) {
    // One row of the table: what is put in the store beforehand, how many posts are then raced,
    // and how many of them may be kept.
    struct Case {
        const char* limit;
        int sentToThemToday;
        int sentToOthersToday;
        int waitingForThem;
        int posts;
        int kept;
    };
    // Each row starts just under its own limit and away from the others. In the second, 4 sends to
    // the friend are on record, so the first of 4 posts makes 5 and the other 3 get 429. The
    // minute limit alone would have let 2 through, so keeping 1 shows that the daily one acted.
    // Likewise 14 + 1 = 15 and 99 + 1 = 100.
    const Case cases[] = {
        {"2 a minute", 0, 0, 0, 6, 2},
        {"5 to a friend a day", 4, 0, 0, 4, 1},
        {"15 a day", 0, 14, 0, 4, 1},
        {"a mailbox of 100", 0, 0, 99, 4, 1},
    };
    // In milliseconds, and an hour back, so that the prepared sends count towards the day but not
    // towards the 2 a minute.
    const std::string anHourAgo = std::to_string((TestSigner::nowSeconds() - 3600) * 1000);
    const std::string inAnHour = std::to_string((TestSigner::nowSeconds() + 3600) * 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // New households for each row, so the sends and deliveries of one row don't count in the
        // next. The row count at the end, taken by sender, relies on this too.
        const TestSigner sender = join("Oak");
        const TestSigner recipient = join("Elm");
        befriend(sender, recipient);
        for (int i = 0; i < c.sentToThemToday; ++i) {
            query("INSERT INTO sends (sender, recipient, at) VALUES ($1, $2, $3)",
                  {sender.household, recipient.household, anHourAgo});
        }
        for (int i = 0; i < c.sentToOthersToday; ++i) {
            // The recipients are all different, other0 to other13 in the third row, so that no
            // single one of them comes near the limit per friend.
            query("INSERT INTO sends (sender, recipient, at) VALUES ($1, $2, $3)",
                  {sender.household, "other" + std::to_string(i), anHourAgo});
        }
        for (int i = 0; i < c.waitingForThem; ++i) {
            // Sent by 'someone', so these rows fill the mailbox without adding to the sender's own
            // count. They expire in an hour and so are still waiting when the posts arrive.
            query("INSERT INTO deliveries (id, sender, recipient, nonce, envelope, expires) "
                  "VALUES ($1, 'someone', $2, $1, '{}', $3)",
                  {TestSigner::freshNonce(), recipient.household, inAnHour});
        }
        const std::string senderPass = pass(sender);
        std::vector<RacedRequest> posts;
        for (int i = 0; i < c.posts; ++i) {
            // A prekey is added and claimed for every post before the race, so a refused post is
            // refused by the limit and not for want of a prekey.
            addPrekey(recipient);
            const quint16 port = i % 2 == 0 ? a->port() : b->port();
            const auto prekey = claim(port, sender, senderPass, recipient);
            ASSERT_TRUE(prekey);
            posts.push_back({port, signedPost(sender, "/v1/deliveries",
                                              delivery(sender, senderPass, recipient, *prekey))});
        }
        const auto statuses = atOnce(posts);
        EXPECT_EQ(countOf(statuses, 200), c.kept);
        EXPECT_EQ(countOf(statuses, 429), c.posts - c.kept);
        // The statuses tell what was answered, this count what was stored; a post refused with 429
        // must leave no row.
        const auto kept = query("SELECT COUNT(*) FROM deliveries WHERE sender = $1", {sender.household});
        EXPECT_EQ(kept.at(0).at(0), std::to_string(c.kept));
    }
}

TEST_F(SharedServices, APrekeyClaimedByTwoAtOnceGoesToOne) {
    const TestSigner owner = join("Oak");
    const TestSigner first = join("Elm");
    const TestSigner second = join("Ash");
    befriend(owner, first);
    befriend(owner, second);
    const std::string firstPass = pass(first);
    const std::string secondPass = pass(second);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // One new prekey a round. Those of earlier rounds are claimed already, so the two claims
        // compete for this one.
        const std::string prekey = addPrekey(owner);
        const auto claimOf = [&](const TestSigner& sender, const std::string& senderPass) {
            return signedPost(
                sender, "/v1/deliveries/keys/claim",
                json{{"to", owner.household}, {"nonce", TestSigner::freshNonce()}, {"pass", senderPass}}
                    .dump());
        };
        const auto statuses =
            atOnce({{a->port(), claimOf(first, firstPass)}, {b->port(), claimOf(second, secondPass)}});
        EXPECT_EQ(countOf(statuses, 200), 1);
        EXPECT_EQ(countOf(statuses, 409), 1);
        const auto holder = query("SELECT claimed_by FROM prekeys WHERE household = $1 AND id = $2",
                                  {owner.household, prekey});
        // Relies on atOnce giving the statuses in the order of its requests: index 0 is the claim
        // of first. The store must name the household that was told 200.
        EXPECT_EQ(holder.at(0).at(0), statuses[0] == 200 ? first.household : second.household);
    }
}

TEST_F(SharedServices, AnInvitationAcceptedByTwoAtOnceMakesOneFriend) {
    const TestSigner inviter = join("Oak");
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // Two newcomers in each round, so that neither is already a friend of the inviter when
        // they race.
        const TestSigner first = join("Elm");
        const TestSigner second = join("Ash");
        const auto invite = toA->sendSigned(inviter, "POST", "/v1/invites", "{}");
        ASSERT_TRUE(invite && invite->status == 200);
        const std::string accept =
            "/v1/invites/" + json::parse(invite->body).at("code").get<std::string>() + "/accept";
        const auto statuses = atOnce(
            {{a->port(), signedPost(first, accept, "{}")}, {b->port(), signedPost(second, accept, "{}")}});
        EXPECT_EQ(countOf(statuses, 200), 1);
        const TestSigner& winner = statuses[0] == 200 ? first : second;
        // Limited to this round's two households, because the inviter keeps the friends won
        // earlier: by the third round two others are there already.
        const auto friends = query("SELECT friend FROM friendships WHERE owner = $1 AND friend IN ($2, $3)",
                                   {inviter.household, first.household, second.household});
        // Stops the test here when there is no row, as the next line reads the first one.
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0][0], winner.household);
    }
}

// A household's live link, on one process, and the messages it was sent.
struct LiveLinkOn {
    QWebSocket socket;
    // Filled by the socket's signal while the event loop runs, on the same thread that reads it,
    // so it needs no lock.
    std::vector<json> messages;

    // Only begins the connection: open returns at once, and the handshake goes on in waitFor. The
    // handler is connected before opening, so no message is missed. It captures this, so the
    // object must stay where it is; the socket member, being a QObject, already rules out copies
    // and moves.
    LiveLinkOn(quint16 port, const TestSigner& signer) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            messages.push_back(json::parse(text.toStdString()));
        });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/v1/live").arg(port)));
        // The signature covers the same method and path as the websocket's opening request, which
        // is a plain GET carrying these headers.
        for (const auto& [name, value] : signer.signNow("GET", "/v1/live"))
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        socket.open(request);
    }

    // Runs the event loop until a message passes the check, or the patience runs out.
    bool waitFor(const std::function<bool(const json&)>& wanted) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kobble::test::patienceMs) {
            // Looks at all messages gathered so far before running the loop, so one that came
            // earlier passes at once. A caller that wants a new message has to clear the list
            // first.
            if (std::ranges::any_of(messages, wanted)) return true;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return false;
    }
};

// Takes any JSON object: a missing type or kinds falls back to an empty value and gives false. A
// poke may name several kinds, and one of them being delivery is enough.
bool isDeliveryPoke(const json& message) {
    if (message.value("type", "") != "poke") return false;
    const auto kinds = message.value("kinds", json::array());
    return std::ranges::find(kinds, json("delivery")) != kinds.end();
}

TEST_F(SharedServices, AWriteThroughOneProcessPokesALiveLinkOnTheOther) {
    ensureCoreApplication();
    const TestSigner recipient = join("Oak");
    const TestSigner sender = join("Elm");
    befriend(sender, recipient);
    const std::string senderPass = pass(sender);
    LiveLinkOn link(a->port(), recipient);
    // The hello shows that the link is up. A post made before it could send its poke while nobody
    // was there to receive it.
    ASSERT_TRUE(link.waitFor([](const json& m) { return m.value("type", "") == "hello"; }));

    const auto deliverThroughB = [&] {
        addPrekey(recipient);
        const auto prekey = claim(b->port(), sender, senderPass, recipient);
        ASSERT_TRUE(prekey);
        // Drops what came before the post, so that on the second call the poke of the first
        // delivery can't pass for the new one.
        link.messages.clear();
        QElapsedTimer clock;
        clock.start();
        const auto posted = toB->sendSigned(sender, "POST", "/v1/deliveries",
                                            delivery(sender, senderPass, recipient, *prekey));
        ASSERT_TRUE(posted && posted->status == 200) << (posted ? posted->body : "no reply");
        ASSERT_TRUE(link.waitFor(isDeliveryPoke)) << a->log();
        // Measured, for the record: the bound is the patience above.
        RecordProperty("poke_ms", std::to_string(clock.elapsed()));
        std::printf("the poke came %lld ms after the post was sent to the other process\n",
                    static_cast<long long>(clock.elapsed()));
    };
    deliverThroughB();

    // The processes' listening connections dropped by the server: each connects again, says so,
    // and the pokes pass again.
    const auto ended = query("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                             "WHERE application_name = 'kobble-service pokes'");
    // The query gives one row for each connection it ended, so two rows mean one listening
    // connection for each process.
    EXPECT_EQ(ended.size(), 2u);
    // PostgreSQL doesn't keep notifications for a session that isn't listening, so posting before
    // both are back could lose the poke for good.
    ASSERT_TRUE(a->waitForLog("connected to PostgreSQL again and listening")) << a->log();
    ASSERT_TRUE(b->waitForLog("connected to PostgreSQL again and listening")) << b->log();
    EXPECT_NE(a->log().find("the connection to PostgreSQL was lost"), std::string::npos) << a->log();
    deliverThroughB();
}

bool isHello(const json& message) {
    return message.value("type", "") == "hello";
}

// Links spread over the two processes, two on each, where each process alone would take four: the
// fifth is refused, wherever it asks, until one of the four has gone.
TEST_F(SharedServices, AHouseholdsLiveLinksAreCountedAcrossTheProcesses) {
    ensureCoreApplication();
    const TestSigner oak = join("Oak");
    std::vector<std::unique_ptr<LiveLinkOn>> links;
    for (int i = 0; i < 4; ++i) {
        links.push_back(std::make_unique<LiveLinkOn>(i % 2 == 0 ? a->port() : b->port(), oak));
        // Each link is greeted before the next one opens, so all four are counted by the time the
        // fifth asks.
        ASSERT_TRUE(links.back()->waitFor(isHello)) << "link " << i;
    }
    LiveLinkOn fifth(b->port(), oak);
    ASSERT_TRUE(b->waitForLog("GET /v1/live 503 " + oak.household)) << b->log();
    EXPECT_FALSE(std::ranges::any_of(fifth.messages, isHello));

    // This link is on the other process than the one asked again below, so the place it frees has
    // to be seen across the two.
    links.front()->socket.close();
    const std::vector<std::string> key = {"household " + oak.household};
    const auto held = [&] {
        // Adds up the holds under the household's key; COALESCE turns the null sum of no rows into
        // 0.
        return query("SELECT COALESCE(SUM(held), 0) FROM link_holds WHERE key = $1", key).at(0).at(0);
    };
    QElapsedTimer clock;
    clock.start();
    // The event loop has to run here, or the closing of the socket would not be carried through.
    // Four links less one gives 3, which also shows that the refused fifth left no hold behind.
    while (held() != "3" && clock.elapsed() < kobble::test::patienceMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_EQ(held(), "3");
    LiveLinkOn again(b->port(), oak);
    EXPECT_TRUE(again.waitFor(isHello)) << b->log();
}

TEST(SharedPort, ProcessesOnOnePortShareItsConnections) {
    QTemporaryDir folder;
    const std::string database = freshPostgresDatabase();
    // The system hands out ephemeral ports to outgoing connections, so a port below that range
    // won't be taken by one of them before the processes start.
    const quint16 port = freePortBelowEphemeral();
    ASSERT_NE(port, 0) << "no port is free below the ephemeral range";
    const std::string shared = R"("reusePort":true)";
    ServiceProcess first((folder.path() + "/a").toStdString(),
                         {.more = shared, .port = port, .store = database});
    ServiceProcess second((folder.path() + "/b").toStdString(),
                          {.more = shared, .port = port, .store = database, .keys = first.keysFolder()});
    ASSERT_TRUE(first.start()) << first.log();
    ASSERT_TRUE(second.start()) << second.log();
    // Each connection goes to one of them; forty all to the same one would be a chance of one in
    // 2^39.
    for (int i = 0; i < 40; ++i) {
        // A new client each time, and so a new connection: the choice between the processes is
        // made per connection, not per request.
        HttpClient client(port);
        const auto answered = client.send("GET", "/v1/app/status");
        ASSERT_TRUE(answered && answered->status == 200);
    }
    for (const ServiceProcess* process : {&first, &second})
        EXPECT_NE(process->log().find("GET /v1/app/status 200"), std::string::npos) << process->log();

    // Without a shared store the switch is refused: the processes would each keep their own.
    ServiceProcess alone((folder.path() + "/c").toStdString(), {.more = shared, .port = port});
    EXPECT_FALSE(alone.start());
    // The port is in use by the other two, so the log is read to show that the missing store, and
    // not the port, was the reason.
    EXPECT_NE(alone.log().find("reusePort needs a PostgreSQL store"), std::string::npos) << alone.log();
}

// Households registered through both processes, each answered 200.
struct Answered {
    // Guards households, which the writer threads fill while the test waits on its size; grew is
    // notified after each addition.
    std::mutex lock;
    std::condition_variable grew;
    std::vector<std::string> households;
};

TEST_F(SharedServices, AProcessKilledAmidWritesLosesNoWriteItAnswered) {
    Answered answered;
    std::atomic<bool> stopped = false;
    const auto writeTo = [&](quint16 port) {
        HttpClient client(port);
        while (!stopped) {
            const TestSigner signer;
            const auto joined =
                client.sendSigned(signer, "POST", "/v1/households", registrationBody(signer, "Oak"));
            // Ends the writers of the killed process at their first missing reply. A write cut off
            // this way isn't recorded, as it may or may not have reached the store.
            if (!joined || joined->status != 200) return;
            std::lock_guard hold(answered.lock);
            answered.households.push_back(json::parse(joined->body).at("id").get<std::string>());
            answered.grew.notify_all();
        }
    };
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i)
        writers.emplace_back(writeTo, i % 2 == 0 ? a->port() : b->port());
    {
        std::unique_lock hold(answered.lock);
        // Waits for 200 answers, so that the kill falls amid steady writing.
        answered.grew.wait(hold, [&] { return answered.households.size() >= 200; });
    }
    a->kill();
    {
        // The other process goes on writing after the kill.
        std::unique_lock hold(answered.lock);
        // Counted after the kill, so the 50 more have to be recorded with one process gone.
        const std::size_t atTheKill = answered.households.size();
        answered.grew.wait(hold, [&] { return answered.households.size() >= atTheKill + 50; });
    }
    // The writers are stopped and joined before households is read below without the lock.
    stopped = true;
    for (auto& writer : writers)
        writer.join();

    const auto rows = query("SELECT id FROM households");
    std::set<std::string> kept;
    for (const auto& row : rows)
        kept.insert(row[0]);
    // Checked in one direction only: an answered id must be in the store, while the store may also
    // hold a write whose answer was cut off.
    for (const std::string& id : answered.households)
        EXPECT_TRUE(kept.contains(id)) << id;
    std::printf("%zu registrations answered 200, all of them kept\n", answered.households.size());
}

} // namespace KOBBLE_TEST_UNIT
