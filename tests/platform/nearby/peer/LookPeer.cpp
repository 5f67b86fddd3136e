// One computer looking around on the real look-around service and this computer's Avahi, TCP and
// interfaces, run by the look-around namespace test in a network namespace of its own. Its only
// argument is the hex private key of the pass maker the test plays; its nickname is the second.
// It takes its orders on standard input, one a line, and says what happens on standard output:
//   start    starts looking around        wave HEXKEY   waves at the person with that key
//   stop     stops, says "stopped", ends
// It says "key HEX" (this run's key) first, then "started ID" or "cannot-start", "people
// HEXKEY:NICK,..." on every change of the list (NICK "-" until revealed), "wave HEXKEY" for each
// wave received, and "ended REASON" when the run ends by itself. It ends after a minute, and when
// its input closes.
#include "core/Ed25519.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Hex.hpp"
#include "nearby/look/NearbyLookPass.hpp"
#include "nearby/look/NearbyLookService.hpp"
#include "platform/nearby/QueuedNearbyWorker.hpp"
#include "platform/nearby/SystemNearbyPlatform.hpp"
#include "platform/nearby/peer/PeerLoop.hpp"
#include "platform/qt/QtMainQueue.hpp"

#include <sstream>
#include <string>

namespace {

using namespace kobble;
using nearby::NearbyLookService;
using platform::peer::fromHex;
using platform::peer::say;

constexpr int longestRunMs = 60'000;

// The pass the maker's service would give for this week's key, signed with the test's maker key.
std::string passFor(const core::ed25519::PrivateKey& maker, const core::ed25519::PublicKey& weekly, core::Date now) {
    const nearby::NearbyLookPass::Payload payload{core::base64Encode(weekly), std::int64_t(now.secondsSince1970) + 3600};
    const std::string encoded = core::base64UrlEncode(core::bytesOf(payload.text()));
    const std::string message = std::string(nearby::NearbyLookPass::passContext) + encoded;
    return encoded + "." + core::base64UrlEncode(core::ed25519::sign(maker, core::bytesOf(message)));
}

// What the run tells, said on the standard output; no key is revoked.
struct Told final : nearby::NearbyLookListener {
    bool isRevoked(std::span<const std::uint8_t>) const override { return false; }
    void peopleChanged(const std::vector<nearby::NearbyLookPerson>& people) override {
        std::string line = "people ";
        for (const auto& person : people)
            line += core::lowerHex(person.id) + ":" + person.nick.value_or("-") + ",";
        say(line);
    }
    void event(const nearby::NearbyLookPerson& from, const NearbyLookService::Event& event) override {
        if (event.kind == NearbyLookService::Event::Kind::wave) say("wave " + core::lowerHex(from.id));
    }
    void blocklistChanged(const nearby::NearbyLookBlocklist&) override {}
    void stopped(NearbyLookService::StopReason reason) override {
        if (reason != NearbyLookService::StopReason::user)
            say(reason == NearbyLookService::StopReason::timeUp ? "ended timeUp" : "ended failed");
    }
};

class Peer {
public:
    Peer(const core::ed25519::PrivateKey& maker, const std::string& nick, core::MainQueue& main) {
        auto platform = platform::systemNearbyPlatform(std::make_shared<platform::QueuedNearbyWorker>(queue_, main),
                                                       NearbyLookService::serviceType);
        const core::Date now = platform.clock->now();
        const auto makerKey = core::ed25519::publicKeyOf(maker).value();
        auto made = NearbyLookService::make(
            {.identity = identity_,
             .weekly = core::Bytes(weekly_.publicKey.begin(), weekly_.publicKey.end()),
             .credential = nearby::NearbyLookPass::credential(passFor(maker, weekly_.publicKey, now),
                                                              weekly_.privateKey, identity_.publicKey, now)
                               .value(),
             .passKey = core::Bytes(makerKey.begin(), makerKey.end()),
             .nick = nick,
             .look = nearby::NearbyLook::make("dog", "dog.brown", {}).value(),
             .blocklist = {}},
            std::move(platform));
        service_ = std::move(made).value();
        service_->listen(std::make_shared<Told>());
        say("key " + core::lowerHex(identity_.publicKey));
    }
    ~Peer() { service_->stop(NearbyLookService::StopReason::user); }

    // False once it is told to stop.
    bool obey(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "start") {
            say(service_->start() ? "started " + service_->instance() : std::string("cannot-start"));
        } else if (verb == "wave") {
            std::string key;
            words >> key;
            const auto bytes = fromHex(key);
            if (!bytes || !service_->send({nearby::NearbyMessage::Wave{}}, *bytes)) say("cannot-wave");
        } else if (verb == "stop") {
            service_->stop(NearbyLookService::StopReason::user);
            say("stopped");
            return false;
        }
        return true;
    }

private:
    core::ed25519::KeyPair identity_ = core::ed25519::generate();
    core::ed25519::KeyPair weekly_ = core::ed25519::generate();
    core::SerialQueue queue_{"look-peer"};
    std::shared_ptr<NearbyLookService> service_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const auto maker = fromHex(argv[1]);
    if (!maker || maker->size() != 32) return 2;
    core::ed25519::PrivateKey makerKey{};
    std::copy(maker->begin(), maker->end(), makerKey.begin());
    platform::QtMainQueue main;
    Peer peer(makerKey, argv[2], main);
    return platform::peer::runOrders(app, [&peer](const std::string& line) { return peer.obey(line); }, longestRunMs);
}
