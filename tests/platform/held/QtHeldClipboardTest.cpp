#include "platform/held/QtHeldClipboard.hpp"
#include "core/fixtures/Patience.hpp"

#include "platform/x11/fixtures/XDesktop.hpp"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::XDesktop;

// The peer program, another application on the same display.
struct Peer {
    QProcess process;
    explicit Peer(const QStringList& args) {
        process.start(KOBBLE_CLIPBOARD_PEER, args);
        process.waitForStarted(kobble::test::patienceMs);
    }
    ~Peer() {
        process.closeWriteChannel();
        process.waitForFinished();
    }
    // Waits for the peer's line saying it owns the clipboard.
    bool ready() {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(kobble::test::patienceMs)) return false;
        return process.readLine().trimmed() == "ready";
    }
};

// What the peer reads from the clipboard: "concealed" or "plain", then the text. Our event loop
// runs meanwhile, to answer the peer's requests for what we own.
QString readByPeer(XDesktop& desktop) {
    QProcess reader;
    reader.start(KOBBLE_CLIPBOARD_PEER, {"read"});
    EXPECT_TRUE(desktop.waitFor([&] { return reader.state() == QProcess::NotRunning; }));
    return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST(QtHeldClipboard, ReadsWhatAnotherProgramCopied) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    QtHeldClipboard clipboard;
    {
        Peer peer({"copy", "Buy oat milk"});
        ASSERT_TRUE(peer.ready());
        // Qt learns of a new owner from the server's events.
        ASSERT_TRUE(desktop->waitFor([&] { return clipboard.read().text == "Buy oat milk"; }));
        const auto content = clipboard.read();
        EXPECT_FALSE(content.concealed);
        EXPECT_EQ(content.text, "Buy oat milk");
    }
    {
        Peer peer({"copy", "--concealed", "Tr0ub4dor&3"});
        ASSERT_TRUE(peer.ready());
        ASSERT_TRUE(desktop->waitFor([&] { return clipboard.read().concealed; }));
        const auto content = clipboard.read();
        EXPECT_TRUE(content.concealed) << "a password manager's copy is recognised by its hint";
        EXPECT_EQ(content.text, std::nullopt) << "and not read at all";
    }
}

TEST(QtHeldClipboard, GivesASecretBackWithThePasswordManagersHint) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    QtHeldClipboard clipboard;
    // Our own events first: taking the clipboard needs the server's time of its last owner.
    QCoreApplication::processEvents();
    clipboard.writeText("Tr0ub4dor&3", true);
    EXPECT_EQ(readByPeer(*desktop), "concealed\nTr0ub4dor&3");
    clipboard.writeText("plain words", false);
    EXPECT_EQ(readByPeer(*desktop), "plain\nplain words");

    clipboard.writeFiles({"/tmp/a file.txt", "/tmp/b.txt"});
    const auto files = clipboard.read();
    EXPECT_EQ(files.files, (std::vector<std::string>{"/tmp/a file.txt", "/tmp/b.txt"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
