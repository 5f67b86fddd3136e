#include "platform/fixtures/HostileHttp.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Every client with a bound has Qt's HTTP thread stop reading just past it, so an endless answer
// stays with the server even while the thread that looks at the reply is busy with other work.
TEST(AnswerCap, AnEndlessAnswerIsCutAtItsBoundWithoutBeingRead) {
    constexpr qint64 bound = 512 * 1024;
    constexpr qint64 few = 24 * 1024 * 1024;
    test::HostileHttp server;
    server.flood(qint64(1) << 30);
    QtHttpTransport transport({.bodyLimit = bound});
    const qint64 before = test::residentBytes();
    std::optional<std::expected<HttpReply, HttpTransport::Error>> reply;
    transport.get(server.base("/feed").toString().toStdString(), [&](auto answer) { reply = std::move(answer); });
    ASSERT_TRUE(test::runUntil([&] { return server.requests() > 0; }));
    // A main thread busy with other work: a second of the flood comes while nothing reads it.
    QThread::sleep(1);
    ASSERT_TRUE(test::runUntil([&] { return reply.has_value(); }));
    const qint64 grown = test::residentBytes() - before;
    EXPECT_EQ(*reply, std::unexpected(HttpTransport::Error::tooLarge));
    EXPECT_LT(server.sent(), bound + few) << "taken from the server";
    EXPECT_LT(grown, few) << "resident memory grew by " << grown << " bytes";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
