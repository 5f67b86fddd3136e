/*
 * Runs SwayWindows against a local socket server that plays sway. The test queues replies in
 * FakeSway, readOnce() starts a read and turns the event loop until its callback fires, and the
 * window ids are compared. Server and client share one thread, so neither gets anywhere unless
 * that loop runs. A broken reply has to give an empty list and leave the reader able to ask again.
 */
#include "platform/fixtures/CoreApplication.hpp"
#include "core/fixtures/Patience.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/wayland/SwayTree.hpp"
#include "platform/wayland/SwayWindows.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// sway's IPC frame: the magic word, the payload's length and the message's type.
QByteArray frame(const QByteArray& payload, std::uint32_t type = 4, const char* magic = "i3-ipc",
                 std::optional<std::uint32_t> length = std::nullopt) {
    QByteArray bytes(magic, 6);
    // A case may announce a length that differs from the payload's. Both numbers are written in
    // the machine's own byte order, as sway's IPC has them.
    const std::uint32_t told = length.value_or(std::uint32_t(payload.size()));
    bytes.append(reinterpret_cast<const char*>(&told), 4);
    bytes.append(reinterpret_cast<const char*>(&type), 4);
    return bytes + payload;
}

const QByteArray oneWindow = R"({"type":"root","nodes":[{"type":"output","current_workspace":"1","nodes":[
    {"type":"workspace","name":"1","nodes":[{"id":7,"pid":99,"rect":{"x":0,"y":0,"width":400,"height":300}}]}]}]})";

// A sway of the test's own: it answers each question with the next of `replies`, sent in two
// parts, as a socket may deliver it.
struct FakeSway {
    // Declared before the server, so the socket is closed before its folder is removed.
    QTemporaryDir folder;
    QLocalServer server;
    std::vector<QByteArray> replies;
    int asked = 0;

    FakeSway() {
        EXPECT_TRUE(server.listen(folder.filePath("sway-ipc.sock")));
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            QLocalSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QLocalSocket::readyRead, [this, client] {
                // One header is 14 bytes: 6 of magic, 4 of length, 4 of type. The loop answers
                // several questions that arrive together.
                while (client->bytesAvailable() >= 14) {
                    client->read(14);
                    // Once the replies run out nothing is written, but the question still counts
                    // in `asked`.
                    const QByteArray reply = asked < int(replies.size()) ? replies[std::size_t(asked)] : QByteArray();
                    ++asked;
                    // Nine bytes end inside the length field (6 + 3 of 4), so the reader first
                    // sees an incomplete header.
                    client->write(reply.left(9));
                    client->flush();
                    client->write(reply.mid(9));
                }
            });
        });
    }
    std::string path() const { return server.fullServerName().toStdString(); }
};

// The windows one read answers, once it has.
std::optional<std::vector<stage::WindowID>> readOnce(SwayWindows& windows) {
    // Tells "no answer yet" from "answered with no windows"; a read that times out gives nullopt,
    // which equals neither expected list.
    std::optional<std::vector<stage::WindowID>> answered;
    windows.read([&](std::vector<stage::WindowInfo> found) {
        answered.emplace();
        for (const auto& w : found) answered->push_back(w.id);
    });
    test::runUntil([&] { return answered.has_value(); }, QDeadlineTimer(kobble::test::patienceMs));
    return answered;
}

TEST(SwayWindows, readsTheTreeOverSwaysSocketAndAnswersNoWindowsWhenTheAnswerIsBroken) {
    test::ensureCoreApplication();
    const std::vector<stage::WindowID> seven{7};
    const std::vector<stage::WindowID> none;
    struct Case {
        const char* what;
        QByteArray reply;
        std::vector<stage::WindowID> windows;
    };
    const Case cases[] = {
        {"a tree", frame(oneWindow), seven},
        {"not sway's frame", frame(oneWindow, 4, "i3-ips"), none},
        {"the answer to another question", frame(oneWindow, 1), none},
        {"a length beyond the bound", frame(oneWindow, 4, "i3-ipc", std::uint32_t(SwayTree::maxBytes + 1)), none},
    };
    for (const Case& c : cases) {
        FakeSway sway;
        // Each broken answer is followed by a good one, which a socket opened anew asks for.
        sway.replies = {c.reply, frame(oneWindow)};
        SwayWindows windows(sway.path(), 1);
        EXPECT_EQ(readOnce(windows), c.windows) << c.what;
        EXPECT_EQ(readOnce(windows), seven) << "after " << c.what;
        // One question a read: no retry after a broken answer, and no old answer used again.
        EXPECT_EQ(sway.asked, 2) << c.what;
    }
}

TEST(SwayWindows, answersNoWindowsWhereNoSwayListens) {
    test::ensureCoreApplication();
    QTemporaryDir folder;
    SwayWindows windows(folder.filePath("gone.sock").toStdString(), 1);
    // The callback has to come even though no connection can be made: nullopt would fail here.
    EXPECT_EQ(readOnce(windows), std::vector<stage::WindowID>{});
    EXPECT_EQ(readOnce(windows), std::vector<stage::WindowID>{});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
