// One household's LAN Mode on the real service and this computer's Avahi, TCP and interfaces, run
// by the local-network test in a network namespace of its own. It takes its orders on standard
// input, one a line, and says what happens on standard output:
//   friend HEXKEY NAME   befriends the identity key        room CODE   joins the room
//   start                starts LAN Mode                   stop        stops it, says "stopped", ends
// It says "key HEX" (its identity) first, then "started INSTANCE" or "cannot-start", "seen I" for
// each advertised instance it has browsed (after the service took the results in), "seen none"
// when the results are gone (their daemon with them), "resolving I"
// for each it resolves to dial, "peers NAME:friend|stranger,..." on every change of the list,
// "sent NAME" when its greeting to a new peer went out (a note to a friend, the "see you" preset
// to a stranger met in a room: notes are for friends), and "note NAME TEXT" or "preset NAME ID"
// for each received.
// It ends by itself after a minute, and when its input closes.
#include "core/codec/EnumIds.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/text/Hex.hpp"
#include "nearby/service/NearbyService.hpp"
#include "platform/nearby/QueuedNearbyWorker.hpp"
#include "platform/nearby/SystemNearbyPlatform.hpp"
#include "platform/nearby/peer/PeerLoop.hpp"
#include "platform/qt/QtMainQueue.hpp"

#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace kobble;
using nearby::NearbyBrowseResult;
using platform::peer::fromHex;
using platform::peer::say;

constexpr int longestRunMs = 60'000;

// Says which instances the service was shown, once it has taken them in.
class TellingBrowser final : public nearby::NearbyBrowser {
public:
    explicit TellingBrowser(std::shared_ptr<nearby::NearbyBrowser> inner) : inner_(std::move(inner)) {}

    std::expected<void, nearby::NearbyStartError>
    start(std::function<void(const std::vector<NearbyBrowseResult>&)> found) override {
        return inner_->start([this, found = std::move(found)](const std::vector<NearbyBrowseResult>& results) {
            found(results);
            // Its daemon gone, it sees nothing at all.
            if (results.empty() && !told_.empty()) say("seen none");
            for (const auto& result : results)
                for (const auto& entry : result.txt.value_or(std::vector<std::string>{}))
                    if (entry.starts_with("i=") && told_.insert(entry.substr(2)).second) say("seen " + entry.substr(2));
        });
    }
    void stop() override { inner_->stop(); }

private:
    std::shared_ptr<nearby::NearbyBrowser> inner_;
    std::set<std::string> told_;
};

class TellingResolver final : public nearby::NearbyResolver {
public:
    explicit TellingResolver(std::shared_ptr<nearby::NearbyResolver> inner) : inner_(std::move(inner)) {}

    std::unique_ptr<nearby::NearbyResolving>
    resolve(const NearbyBrowseResult& result, std::function<void(std::optional<nearby::NearbyResolved>)> done) override {
        say("resolving " + result.instance);
        return inner_->resolve(result, std::move(done));
    }

private:
    std::shared_ptr<nearby::NearbyResolver> inner_;
};

class Peer {
public:
    Peer(std::string name, core::MainQueue& main) : name_(std::move(name)) {
        auto platform = platform::systemNearbyPlatform(std::make_shared<platform::QueuedNearbyWorker>(queue_, main));
        platform.browser = std::make_shared<TellingBrowser>(platform.browser);
        platform.resolver = std::make_shared<TellingResolver>(platform.resolver);
        const auto pet = nearby::NearbyPet::make("cat", "cat.orange", {}, "Tabs").value();
        service_ = nearby::NearbyService::make(identity_, {nearby::NearbyMessage::Hello{name_, pet}}, platform);
        service_->listen(std::make_shared<Told>(*this));
        say("key " + core::lowerHex(identity_.publicKey));
    }
    ~Peer() { service_->stop(); }

    // False once it is told to stop.
    bool obey(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "friend") {
            std::string key;
            std::string name;
            words >> key >> name;
            if (const auto bytes = fromHex(key)) friends_[*bytes] = name;
            service_->setFriends(friends_);
        } else if (verb == "room") {
            // The rest of the line, as typed: codes may have spaces.
            std::string code;
            std::getline(words >> std::ws, code);
            if (!service_->joinRoom(code)) say("wrong-room");
        } else if (verb == "start") {
            say(service_->start() ? "started " + service_->instance() : std::string("cannot-start"));
        } else if (verb == "stop") {
            service_->stop();
            say("stopped");
            return false;
        }
        return true;
    }

private:
    // What the service tells: the peers listed, and the notes and presets heard.
    struct Told final : nearby::NearbyServiceListener {
        explicit Told(Peer& peer) : peer(peer) {}
        void peersChanged(const std::vector<nearby::NearbyService::Peer>& peers) override { peer.listed(peers); }
        void received(const nearby::NearbyService::Peer& from, const nearby::NearbyMessage& message) override {
            if (const auto* note = std::get_if<nearby::NearbyMessage::Note>(&message.value))
                say("note " + from.name + " " + note->text);
            if (const auto* preset = std::get_if<nearby::NearbyMessage::Preset>(&message.value))
                say("preset " + from.name + " " + std::string(core::enumId(preset->preset)));
        }
        void roomJoined(const std::expected<std::string, nearby::NearbyError>&) override {}
        void roomEnded() override {}

        Peer& peer;
    };

    void listed(const std::vector<nearby::NearbyService::Peer>& peers) {
        std::string line = "peers ";
        for (const auto& peer : peers)
            line += peer.name + (peer.isFriend ? ":friend," : ":stranger,");
        say(line);
        for (const auto& peer : peers) {
            if (!greeted_.insert(peer.id).second) continue;
            const nearby::NearbyMessage greeting =
                peer.isFriend ? nearby::NearbyMessage{nearby::NearbyMessage::Note{"note from " + name_}}
                              : nearby::NearbyMessage{nearby::NearbyMessage::Preset{nearby::NearbyPreset::seeYou}};
            if (service_->send(greeting, peer.id)) say("sent " + peer.name);
        }
    }

    std::string name_;
    core::ed25519::KeyPair identity_ = core::ed25519::generate();
    core::SerialQueue queue_{"nearby-peer"};
    std::shared_ptr<nearby::NearbyService> service_;
    std::map<nearby::Bytes, std::string> friends_;
    std::set<nearby::Bytes> greeted_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    platform::QtMainQueue main;
    Peer peer(argv[1], main);
    return platform::peer::runOrders(app, [&peer](const std::string& line) { return peer.obey(line); }, longestRunMs);
}
