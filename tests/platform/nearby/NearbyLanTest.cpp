#include "platform/fixtures/CoreApplication.hpp"
#include "platform/nearby/fixtures/LanNamespaces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::LanNamespaces;

// Everything a run does, from making the link to the last household's goodbye, ends by then.
constexpr int runLimitMs = 60'000;

// One household's LAN Mode in its namespace (tests/peers/NearbyPeer.cpp), and what it said.
class Household {
public:
    Household(const LanNamespaces& lan, int index, QString name)
        : name_(std::move(name)), process_(lan.start(index, KOBBLE_NEARBY_PEER, {name_})) {
        QObject::connect(process_.get(), &QProcess::readyReadStandardOutput, process_.get(), [this] { read(); });
    }
    ~Household() {
        process_->closeWriteChannel();
        if (!process_->waitForFinished(10'000)) process_->kill();
        process_->waitForFinished(10'000);
    }

    void tell(const std::string& line) { process_->write(QByteArray::fromStdString(line + "\n")); }

    // The words after `verb` on its first line that has them, once one has come.
    std::optional<std::string> said(const std::string& verb) const {
        for (const std::string& line : lines_)
            if (line.starts_with(verb + " ")) return line.substr(verb.size() + 1);
        return std::nullopt;
    }
    bool saidLine(const std::string& line) const { return std::ranges::find(lines_, line) != lines_.end(); }
    bool saidAny(const std::string& verb) const { return said(verb).has_value(); }
    // Every list of peers it showed.
    std::vector<std::string> listings() const {
        std::vector<std::string> found;
        for (const std::string& line : lines_)
            if (line.starts_with("peers")) found.push_back(line);
        return found;
    }
    bool ended() const { return process_->state() == QProcess::NotRunning; }
    bool endedWell() const { return ended() && process_->exitStatus() == QProcess::NormalExit && process_->exitCode() == 0; }
    std::string transcript() const {
        std::string all = name_.toStdString() + " said:\n";
        for (const std::string& line : lines_)
            all += "  " + line + "\n";
        return all + "  (errors) " + process_->readAllStandardError().toStdString();
    }

private:
    void read() {
        pending_ += process_->readAllStandardOutput().toStdString();
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            lines_.push_back(pending_.substr(0, end));
    }

    QString name_;
    std::unique_ptr<QProcess> process_;
    std::string pending_;
    std::vector<std::string> lines_;
};

// Alice and Bob meet, Carol is on the same link but in neither's circle.
struct Meeting {
    bool application = (test::ensureCoreApplication(), true);
    QDeadlineTimer deadline{runLimitMs};
    std::unique_ptr<LanNamespaces> lan;
    std::vector<std::unique_ptr<Household>> households;

    // False when the test was skipped or failed making the link.
    bool begin(bool ipv4 = true) {
        auto made = LanNamespaces::make(3, deadline, ipv4);
        if (!made) {
            if (made.error().skip) {
                skipped = made.error().reason;
                return false;
            }
            ADD_FAILURE() << made.error().reason;
            return false;
        }
        lan = std::move(*made);
        const std::array names{"Alice", "Bob", "Carol"};
        for (std::size_t index = 0; index < names.size(); ++index)
            households.push_back(std::make_unique<Household>(*lan, int(index), names[index]));
        return waitFor([&] { return std::ranges::all_of(households, [](auto& h) { return h->saidAny("key"); }); });
    }
    Household& alice() { return *households[0]; }
    Household& bob() { return *households[1]; }
    Household& carol() { return *households[2]; }
    std::string key(Household& household) { return household.said("key").value_or(""); }

    template <class Done>
    bool waitFor(Done done) {
        if (test::runUntil(done, deadline)) return true;
        std::string transcripts;
        for (const auto& household : households)
            transcripts += household->transcript();
        ADD_FAILURE() << "not within " << runLimitMs / 1000 << " s:\n" << transcripts;
        return false;
    }

    // Starts all three; true once each has.
    bool start() {
        for (const auto& household : households)
            household->tell("start");
        return waitFor([&] { return std::ranges::all_of(households, [](auto& h) { return h->saidAny("started"); }); });
    }

    // True once Alice and Bob each have the other's greeting (the line `greeting` makes of the
    // sender's name), and everyone has seen everyone else's advert.
    bool meet(const std::function<std::string(const std::string&)>& greeting) {
        return waitFor([&] {
            bool everyoneSeen = true;
            for (const auto& seer : households)
                for (const auto& seen : households)
                    if (seer != seen) everyoneSeen = everyoneSeen && seer->saidLine("seen " + *seen->said("started"));
            return everyoneSeen && alice().saidLine(greeting("Bob")) && bob().saidLine(greeting("Alice"));
        });
    }

    // Everyone stops by being told, and ends well.
    bool part() {
        for (const auto& household : households)
            household->tell("stop");
        if (!waitFor([&] { return std::ranges::all_of(households, [](auto& h) { return h->ended(); }); }))
            return false;
        for (const auto& household : households)
            EXPECT_TRUE(household->endedWell()) << household->transcript();
        return true;
    }

    void expectCarolLeftOut() {
        SCOPED_TRACE(carol().transcript());
        EXPECT_FALSE(carol().saidAny("resolving"));
        EXPECT_FALSE(carol().saidAny("note"));
        EXPECT_FALSE(carol().saidAny("preset"));
        EXPECT_TRUE(carol().listings().empty());
        for (Household* other : {&alice(), &bob()}) {
            EXPECT_FALSE(other->saidLine("resolving " + *carol().said("started")));
            for (const std::string& listing : other->listings())
                EXPECT_EQ(listing.find("Carol"), std::string::npos) << listing;
        }
    }

    std::optional<std::string> skipped;
};

void friendsMeet(bool ipv4) {
    Meeting meeting;
    if (!meeting.begin(ipv4)) {
        if (meeting.skipped) GTEST_SKIP() << *meeting.skipped;
        return;
    }
    meeting.alice().tell("friend " + meeting.key(meeting.bob()) + " Bob");
    meeting.bob().tell("friend " + meeting.key(meeting.alice()) + " Alice");
    ASSERT_TRUE(meeting.start());
    ASSERT_TRUE(meeting.meet([](const std::string& from) { return "note " + from + " note from " + from; }));
    EXPECT_TRUE(meeting.alice().saidLine("peers Bob:friend,"));
    EXPECT_TRUE(meeting.bob().saidLine("peers Alice:friend,"));
    meeting.expectCarolLeftOut();
    ASSERT_TRUE(meeting.part());
    EXPECT_TRUE(meeting.alice().saidLine("stopped"));
}

TEST(NearbyLan, FriendsFindEachOtherByTheirTokensAndTradeAHelloAndANote) { friendsMeet(true); }

// Link-local IPv6 addresses mean nothing without their interface: the resolved address, the
// dialling socket's own and the one it dials all carry it.
TEST(NearbyLan, FriendsMeetOverLinkLocalIpv6Alone) { friendsMeet(false); }

TEST(NearbyLan, StrangersInOneRoomMeetAndAnotherRoomSeesNothingOfThem) {
    Meeting meeting;
    if (!meeting.begin()) {
        if (meeting.skipped) GTEST_SKIP() << *meeting.skipped;
        return;
    }
    // Joined once running, so each advert is replaced on the network while it is browsed.
    ASSERT_TRUE(meeting.start());
    meeting.alice().tell("room K7M2Q-X9P3H");
    meeting.bob().tell("room k7m2q x9p3h");
    meeting.carol().tell("room ABCDE-FGHJK");
    // Notes are for friends: strangers greet each other with a preset.
    ASSERT_TRUE(meeting.meet([](const std::string& from) { return "preset " + from + " seeyou"; }));
    EXPECT_TRUE(meeting.alice().saidLine("peers Bob:stranger,"));
    EXPECT_TRUE(meeting.bob().saidLine("peers Alice:stranger,"));
    meeting.expectCarolLeftOut();
    // Carol's daemon goes: she sees nothing any more, and stops as well as the others.
    meeting.lan->stopAvahi(2);
    ASSERT_TRUE(meeting.waitFor([&] { return meeting.carol().saidLine("seen none"); }));
    ASSERT_TRUE(meeting.part());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
