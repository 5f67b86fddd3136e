/*
 * Posts deliveries to a small local server that refuses, breaks off or answers as the test
 * dictates, and checks how the client retries, what it sends and what it makes of the reply. For
 * each attempt the server is given its turn first; after a failure the client waits on a manual
 * timer, and running that timer starts the next attempt. Pauses thus take no real time and can be
 * compared exactly. Client and server run in one process, so the tests keep events going while
 * they wait. The last test uses the real timer instead.
 */
#include "platform/friends/fixtures/ClientRig.hpp"
#include "platform/friends/fixtures/ManualTimer.hpp"
#include "platform/friends/fixtures/WholeRequest.hpp"

#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::DeliveryPass;
using kobble::friends::DeliveryReceipt;
using kobble::friends::EndpointError;
using kobble::friends::FriendsError;
using kobble::friends::Mailbox;
using kobble::friends::Reach;
using namespace std::chrono_literals;
template <class T>
using Result = std::expected<T, EndpointError>;

// What one attempt meets at the service's address.
struct Turn {
    enum class Kind {
        refused, // nothing listens: the request never leaves this computer
        cut,     // the service takes the request and hangs up halfway through its answer
        answer,
    };
    Kind kind = Kind::answer;
    // Raw bytes of the whole answer, status line included, so a turn can also be malformed on
    // purpose. Left empty for refused.
    QByteArray reply{};
};

// Closing after each answer makes the next attempt open a new connection, which then meets
// whatever turn is set by that time.
QByteArray reply(int status, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

const Turn refused{Turn::Kind::refused};
// Announces 40 bytes of body but sends 6 before the connection closes, so the client can tell that
// the answer is incomplete.
const Turn cut{Turn::Kind::cut, "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"id\":"};
Turn answer(int status, const QByteArray& body) {
    return {Turn::Kind::answer, reply(status, body)};
}

// A server on one loopback port that plays the turn the test sets: its port closed, or each
// request read whole and answered with the turn's bytes.
class TurnServer {
public:
    TurnServer() {
        test::ensureCoreApplication();
        server_.listen(QHostAddress::LocalHost);
        // Remembered because a closed server no longer reports its port, while the client goes on
        // using the address from base().
        port_ = server_.serverPort();
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
    }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_)); }
    void play(const Turn& turn) {
        // Closing stops new connections from being accepted, so the next attempt fails before a
        // byte of the request is sent.
        if (turn.kind == Turn::Kind::refused) return server_.close();
        if (!server_.isListening()) {
            // Has to get the same port back, or the client's attempts would go nowhere.
            EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, port_));
        }
        reply_ = turn.reply;
    }
    // Each request as it came, whole.
    const std::vector<QByteArray>& requests() const { return requests_; }

private:
    void serve(QTcpSocket* socket) {
        // Shared with the handler below, because a request can arrive in several pieces and has to
        // be gathered across calls.
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            received->append(socket->readAll());
            if (!test::isWholeRequest(*received)) return;
            requests_.push_back(*received);
            socket->write(reply_);
            // Closes once the written bytes have gone out, so even the cut answer arrives as far
            // as it goes.
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer server_;
    quint16 port_ = 0;
    QByteArray reply_;
    std::vector<QByteArray> requests_;
};

// Searches just the part before the blank line and ignores case in names, as HTTP does. Splitting
// at \n leaves a \r at the end, which trimmed removes: "X-Household: h-1\r" gives "h-1". A header
// that isn't there gives empty bytes.
QByteArray headerOf(const QByteArray& request, const QByteArray& name) {
    for (const QByteArray& line : request.left(request.indexOf("\r\n\r\n")).split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ":")) return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

// Counts on the blank line being there, which holds for what TurnServer keeps, as it stores a
// request once it is whole.
QByteArray bodyOf(const QByteArray& request) {
    return request.mid(request.indexOf("\r\n\r\n") + 4);
}

// A registered client of the turn server whose pauses wait on a clock the test moves.
struct SendingRig {
    TurnServer server;
    test::ManualTimer* timer = nullptr;
    std::unique_ptr<test::ClientRig> rig;

    SendingRig() {
        auto manual = std::make_unique<test::ManualTimer>();
        // The pointer is taken before ownership moves into the rig, so it is good for as long as
        // the rig lives.
        timer = manual.get();
        rig = std::make_unique<test::ClientRig>(
            server.base(), FriendsSession::Options{},
            std::make_shared<kobble::friends::MemoryDeliverySecurityStore>(), std::move(manual));
        // The identity is saved directly instead of by registering, so the server's list holds
        // nothing but the requests the test makes.
        const auto key = core::ed25519::generate().privateKey;
        rig->identity->saveKey(core::Bytes(key.begin(), key.end()));
        rig->identity->saveHouseholdID("h-1");
    }

    struct Sent {
        // Stays empty if the client never answers, which is different from an answer that is a
        // failure.
        std::optional<Result<DeliveryReceipt>> result;
        std::vector<MonotonicTimer::Clock::duration> waits;
    };
    // Posts `sealed`, each attempt meeting the next of `turns` (the last one over again), and
    // moves the clock through every pause the client takes.
    Sent send(const std::string& sealed, const std::vector<Turn>& turns, int attempts,
              MonotonicTimer::Clock::duration pause) {
        Sent sent;
        std::size_t next = 0;
        // The first attempt's turn has to be set before the call. With at(), an empty list of
        // turns throws.
        server.play(turns.at(next++));
        rig->client->sendDelivery(sealed, attempts, pause, [&sent](Result<DeliveryReceipt> result) {
            sent.result = std::move(result);
        });
        // Each round runs until the client has answered or is pausing. If neither happens the loop
        // ends with no result, which the tests check for.
        while (test::runUntil([&] {
            rig->main.runPending();
            return sent.result || timer->isWaiting();
        })) {
            if (sent.result) break;
            // Set before the timer runs, because running it starts the next attempt. Once the list
            // is used up the last turn stays: {cut, refused} with three attempts plays cut,
            // refused, refused.
            if (next < turns.size()) server.play(turns[next++]);
            sent.waits.push_back(timer->runNext());
        }
        return sent;
    }
};

// The receipt's id, or the failure's sentence, for a test's message.
std::string described(const Result<DeliveryReceipt>& result) {
    if (result) return "receipt " + result->id.value_or("without id");
    return std::visit(
        [](const auto& error) {
            if constexpr (std::is_same_v<std::decay_t<decltype(error)>, FriendsError>)
                return error.errorDescription();
            else if constexpr (std::is_same_v<std::decay_t<decltype(error)>, core::DecodeError>)
                return error.describe();
            else
                return std::string("a key store failure");
        },
        result.error());
}

Result<DeliveryReceipt> unreachable(Reach reach) {
    return std::unexpected(EndpointError(FriendsError::unreachable(reach)));
}

TEST(DeliveryPosting, RetriesOnlyWhileTheServiceCantBeReachedAndSaysWhetherItMayHaveArrived) {
    using Waits = std::vector<MonotonicTimer::Clock::duration>;
    struct Case {
        const char* name;
        std::vector<Turn> turns;
        int attempts;
        Result<DeliveryReceipt> result;
        Waits waits;
        std::size_t requests;
    };
    // The pause doubles from one retry to the next, and none follows the last attempt, so three
    // attempts wait 1s and 2s. One cut attempt is enough to make the outcome uncertain, even if
    // later ones are refused. The last column counts requests that reached the server: {cut,
    // refused, answer} makes two.
    const Case cases[] = {
        {"never reached", {refused}, 3, unreachable(Reach::notSent), {1s, 2s}, 0},
        {"the first may have arrived", {cut, refused}, 3, unreachable(Reach::uncertain), {1s, 2s}, 1},
        {"only the last may have arrived",
         {refused, refused, cut},
         3,
         unreachable(Reach::uncertain),
         {1s, 2s},
         1},
        {"reached on the third",
         {cut, refused, answer(201, R"({"id":"d-7"})")},
         3,
         DeliveryReceipt{"d-7"},
         {1s, 2s},
         2},
        {"reached on the second", {refused, answer(200, "{}")}, 3, DeliveryReceipt{}, {1s}, 1},
        {"no attempts still makes one", {refused}, 0, unreachable(Reach::notSent), {}, 0},
        {"nor do fewer", {refused}, -2, unreachable(Reach::notSent), {}, 0},
        {"a refusal ends it",
         {answer(503, R"({"error":"Back soon.","code":"busy"})")},
         3,
         std::unexpected(EndpointError(FriendsError::server(503, "Back soon.", "busy"))),
         {},
         1},
    };
    for (const auto& c : cases) {
        // A new rig for each case, so that requests and pauses are counted from zero.
        SendingRig rig;
        const auto sent = rig.send(R"({"v":2})", c.turns, c.attempts, 1s);
        ASSERT_TRUE(sent.result) << c.name << ": the client never answered";
        EXPECT_EQ(*sent.result, c.result) << c.name << ": " << described(*sent.result);
        EXPECT_EQ(sent.waits, c.waits) << c.name;
        EXPECT_EQ(rig.server.requests().size(), c.requests) << c.name;
    }
}

TEST(DeliveryPosting, EachAttemptCarriesTheSealedTextUnchangedAndSignedAfresh) {
    SendingRig rig;
    const std::string sealed = R"({"ciphertext":"AAEC","v":2})";
    // The 200 reply ends the retries after pauses of 250ms and 250ms doubled.
    const auto sent = rig.send(sealed, {cut, cut, answer(200, R"({"id":"d-1"})")}, 3, 250ms);
    ASSERT_TRUE(sent.result && *sent.result) << "the third attempt is answered";
    EXPECT_EQ(sent.waits, (std::vector<MonotonicTimer::Clock::duration>{250ms, 500ms}));
    std::set<QByteArray> nonces;
    for (const auto& request : rig.server.requests()) {
        EXPECT_TRUE(request.startsWith("POST /v1/deliveries HTTP/1.1\r\n"));
        EXPECT_EQ(bodyOf(request), QByteArray::fromStdString(sealed));
        EXPECT_EQ(headerOf(request, "Content-Type"), "application/json");
        EXPECT_EQ(headerOf(request, "X-Household"), "h-1");
        nonces.insert(headerOf(request, "X-Nonce"));
    }
    // Three requests must give three different values. A missing header reads as empty, so if it
    // were absent throughout, the set would hold one entry.
    EXPECT_EQ(nonces.size(), 3U);
}

TEST(DeliveryPosting, AReceiptThatDoesNotReadIsNoReasonToSendAgain) {
    // The first body isn't JSON at all; the second is valid JSON with 5000 spaces inside, so it is
    // its size that fails it.
    for (const QByteArray& body :
         {QByteArray("not json"), QByteArray(R"({"id":)" + QByteArray(5000, ' ') + R"("d"})")}) {
        SendingRig rig;
        const auto sent = rig.send(R"({"v":2})", {answer(200, body)}, 3, 1s);
        ASSERT_TRUE(sent.result);
        ASSERT_FALSE(*sent.result);
        EXPECT_TRUE(std::holds_alternative<core::DecodeError>(sent.result->error()))
            << body.left(20).toStdString();
        // The 200 status says the service took the delivery, so sending it again could deliver it
        // twice.
        EXPECT_EQ(rig.server.requests().size(), 1U);
    }
}

TEST(DeliveryPosting, TheMailboxAndPassRepliesReadOnlyWithinTheirBounds) {
    const std::string pass = "eyJ2IjoxfQ." + std::string(86, 'A');
    struct Case {
        const char* name;
        QByteArray body;
        bool reads;
    };
    // {"waiting":1} has 13 bytes: with 4000 spaces that makes 4013, within 4096, and with 4100 it
    // makes 4113, past it. The count is tried at its limit, 10000, and one above.
    const Case mailboxes[] = {
        {"a count and a marker", R"({"waiting":3,"pulse":"7"})", true},
        {"padded within 4 KiB", R"({"waiting":1})" + QByteArray(4000, ' '), true},
        {"padded past 4 KiB", R"({"waiting":1})" + QByteArray(4100, ' '), false},
        {"the most waiting", R"({"waiting":10000})", true},
        {"more than may wait", R"({"waiting":10001})", false},
        {"no count", R"({"pulse":"7"})", false},
    };
    for (const auto& c : mailboxes) {
        SendingRig rig;
        rig.server.play(answer(200, c.body));
        const auto read =
            rig.rig->wait<Result<Mailbox>>([&](auto done) { rig.rig->client->mailbox(std::move(done)); });
        EXPECT_EQ(read.has_value(), c.reads) << c.name;
        if (!read) {
            EXPECT_TRUE(std::holds_alternative<core::DecodeError>(read.error())) << c.name;
        }
    }
    // Left without its closing brace so that a case can put padding inside the object before
    // closing it.
    const QByteArray good = QByteArray::fromStdString(R"({"pass":")" + pass + R"(","until":1767225600000)");
    // 1e400 is beyond what a double can hold, so as an end it has no finite value.
    const Case passes[] = {
        {"a pass and its end", good + "}", true},
        {"padded past 4 KiB", good + QByteArray(4100, ' ') + "}", false},
        {"an endless end", QByteArray::fromStdString(R"({"pass":")" + pass + R"(","until":1e400})"), false},
        {"no pass", R"({"until":1767225600000})", false},
    };
    for (const auto& c : passes) {
        SendingRig rig;
        rig.server.play(answer(200, c.body));
        const auto read = rig.rig->wait<Result<DeliveryPass>>(
            [&](auto done) { rig.rig->client->deliveryPass(std::move(done)); });
        EXPECT_EQ(read.has_value(), c.reads) << c.name;
        if (read) {
            // The reply gives milliseconds and the date holds seconds: 1767225600000 / 1000 =
            // 1767225600.
            EXPECT_EQ(read->until.secondsSince1970, 1'767'225'600) << c.name;
        }
    }
}

TEST(DeliveryPosting, QtsTimerRunsAJobAskedForFromAnotherThreadNoEarlierThanItsTime) {
    test::ensureCoreApplication();
    const auto timer = steadyTimer();
    using Clock = MonotonicTimer::Clock;
    std::atomic<bool> ran = false;
    std::atomic<Clock::rep> ranAt = 0;
    // Fixed before the thread starts, so the time the thread takes to get going doesn't shift the
    // target.
    const auto at = timer->now() + 30ms;
    std::thread asking([&] {
        timer->runAt(at, [&] {
            // Stored before ran is set, so once the waiting thread sees ran as true, the time is
            // there to read.
            ranAt = Clock::now().time_since_epoch().count();
            ran = true;
        });
    });
    // The asking thread is gone before the wait begins, so the job can't depend on that thread to
    // run it.
    asking.join();
    ASSERT_TRUE(test::runUntil([&] { return ran.load(); }));
    // There is no upper limit, because a busy machine may run the job late.
    EXPECT_GE(ranAt.load(), at.time_since_epoch().count());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
