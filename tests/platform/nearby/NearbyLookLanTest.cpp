/*
 * Runs two LookPeer processes in separate network namespaces and takes them through discovery, a
 * wave each way and a stop. Each process is driven through a Looker, which writes orders to its
 * standard input and gathers its standard output into lines as the Qt loop turns. The test
 * therefore alternates between telling and waiting, with one deadline covering the namespace setup
 * and every wait. The expected lines must match the peer's output format character for character.
 */
#include "core/Ed25519.hpp"
#include "core/text/Hex.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/nearby/fixtures/LanNamespaces.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::LanNamespaces;

constexpr int runLimitMs = 60'000;

// One computer looking around in its namespace (tests/platform/nearby/peer/LookPeer.cpp).
class Looker {
public:
    Looker(const LanNamespaces& lan, int index, const std::string& maker, QString nick)
        : process_(lan.start(index, KOBBLE_LOOK_PEER, {QString::fromStdString(maker), nick})) {
        QObject::connect(process_.get(), &QProcess::readyReadStandardOutput, process_.get(), [this] {
            pending_ += process_->readAllStandardOutput().toStdString();
            // Output arrives in arbitrary pieces, so only text up to a newline becomes a line.
            // After "key ab\npeo", "key ab" is stored and "peo" waits in pending_ for the rest.
            for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
                lines_.push_back(pending_.substr(0, end));
        });
    }
    ~Looker() {
        // Closing its input is enough to make the peer end, even when a failed assertion skipped
        // the "stop" order. The second wait collects a process that had to be killed.
        process_->closeWriteChannel();
        if (!process_->waitForFinished(10'000)) process_->kill();
        process_->waitForFinished(10'000);
    }

    void tell(const std::string& line) { process_->write(QByteArray::fromStdString(line + "\n")); }
    // Gives the rest of the first line with this verb, so later lines with the same verb are not
    // seen; saidLine looks for one exact line among all of them.
    std::optional<std::string> said(const std::string& verb) const {
        for (const std::string& line : lines_)
            if (line.starts_with(verb + " ")) return line.substr(verb.size() + 1);
        return std::nullopt;
    }
    bool saidLine(const std::string& line) const { return std::ranges::find(lines_, line) != lines_.end(); }
    bool endedWell() const {
        return process_->state() == QProcess::NotRunning && process_->exitStatus() == QProcess::NormalExit &&
               process_->exitCode() == 0;
    }
    std::string transcript() const {
        std::string all;
        for (const std::string& line : lines_)
            all += "  " + line + "\n";
        return all + "  (errors) " + process_->readAllStandardError().toStdString();
    }

private:
    std::unique_ptr<QProcess> process_;
    std::string pending_;
    std::vector<std::string> lines_;
};

TEST(NearbyLookLan, StrangersMeetOverAvahiWaveAndLearnEachOthersNicknames) {
    test::ensureCoreApplication();
    QDeadlineTimer deadline{runLimitMs};
    auto lan = LanNamespaces::make(2, deadline, true);
    if (!lan) {
        if (lan.error().skip) GTEST_SKIP() << lan.error().reason;
        FAIL() << lan.error().reason;
    }
    // Both peers sign their passes with this one maker key and check passes against its public
    // half, so each accepts the other's.
    const std::string maker = core::lowerHex(core::ed25519::generate().privateKey);
    Looker alice(**lan, 0, maker, "Alice");
    Looker bob(**lan, 1, maker, "Bob");
    const auto waitFor = [&](const auto& done) {
        if (test::runUntil(done, deadline)) return true;
        ADD_FAILURE() << "Alice said:\n" << alice.transcript() << "Bob said:\n" << bob.transcript();
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return alice.said("key") && bob.said("key"); }));
    const std::string aliceKey = *alice.said("key");
    const std::string bobKey = *bob.said("key");
    alice.tell("start");
    bob.tell("start");
    ASSERT_TRUE(waitFor([&] {
        // The dash stands for a nickname not yet revealed. The whole line is compared, so the
        // other peer must be the only person listed.
        return alice.saidLine("people " + bobKey + ":-,") && bob.saidLine("people " + aliceKey + ":-,");
    }));

    alice.tell("wave " + bobKey);
    ASSERT_TRUE(waitFor([&] { return bob.saidLine("wave " + aliceKey); }));
    bob.tell("wave " + aliceKey);
    ASSERT_TRUE(waitFor([&] {
        // Nicknames are expected only after waves have gone both ways.
        return alice.saidLine("people " + bobKey + ":Bob,") && bob.saidLine("people " + aliceKey + ":Alice,");
    }));
    EXPECT_FALSE(alice.said("cannot-wave") || bob.said("cannot-wave"));

    alice.tell("stop");
    bob.tell("stop");
    ASSERT_TRUE(waitFor([&] { return alice.endedWell() && bob.endedWell(); }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
