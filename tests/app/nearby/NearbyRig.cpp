#include "NearbyRig.hpp"

#include "core/fixtures/RemoveFolder.hpp"
#include "nearby/rooms/NearbyRoom.hpp"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kobble::app::test {

std::optional<std::string> FakeLan::joinRoom(std::string_view typed) {
    room = nearby::NearbyRoom::normalize(typed);
    return room;
}

NearbyRig::NearbyRig() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kobble-nearby-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    db = persistence::AppDatabase::open(folder / "household.sqlite").value();
    settings.friendsDisplayName = "Ana";
    nearby = std::make_unique<LiveNearby>(port());
}

NearbyRig::~NearbyRig() {
    nearby.reset();
    db.reset();
    kobble::test::removeFolder(folder);
}

LiveNearby::Port NearbyRig::port() {
    return {
        .settings = [this]() -> const AppSettings& { return settings; },
        .setSettings = [this](AppSettings changed) { settings = std::move(changed); },
        .online = [this] { return online; },
        .oldEnough = [this] { return oldEnough; },
        .now = [this] { return now; },
        .newID =
            [this] {
                char text[37];
                std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", ++ids);
                return core::Uuid::parse(text).value();
            },
        .friends = [this] { return friendsList; },
        .identityPresent = [this] { return identityPresent; },
        .helloPet = [this] { return pet; },
        .after =
            [this](double seconds, std::function<void()> job) {
                jobs.emplace(now.secondsSince1970 + seconds, std::move(job));
            },
        .refreshCast = [this] { did.push_back("cast"); },
        .desktopBusy = [this] { return busy; },
        .stageHidden = [this] { return hidden; },
        .speak = [this](const core::Uuid&,
                        std::string_view line) { did.push_back("speak " + std::string(line)); },
        .noteWaiting = [this](const core::Uuid&, bool shown) { did.push_back(shown ? "mark" : "unmark"); },
        .ding = [this] { did.push_back("ding"); },
        .announce = [this](const std::string& text) { did.push_back("announce " + text); },
        .openNoteWindow = [this](const core::Uuid&) { did.push_back("window"); },
        .stagePet = [](const core::Uuid& id, const std::string& name,
                       const NearbyPet&) { return stage::StagePet{.id = id, .name = name}; },
        .database = [this] { return db; },
        .receiveDelivery =
            [this](const std::string& envelope, const NearbyPeer& from) {
                did.push_back("delivery " + envelope + " from " + from.name);
            },
        .errand = [this](bool treat) { did.push_back(treat ? "errand treat" : "errand note"); },
        .rateLimitedOutcome =
            [](const std::string&, core::Date) {
                return FriendsOutcome{.title = "Not sent", .detail = "Too fast."};
            },
        .recordSent = [this](const std::string& key, core::Date) { did.push_back("counted " + key); },
        .limitLine = [](const std::string&, const std::string&, core::Date) -> std::optional<std::string> {
            return std::nullopt;
        },
        .makeLan = [this](const core::ed25519::KeyPair&,
                          nearby::NearbyMessage said) -> std::unique_ptr<NearbyLan> {
            hello = std::move(said);
            if (!lanMade) return nullptr;
            auto made = std::make_unique<FakeLan>();
            made->tally = &lans;
            lan = made.get();
            return made;
        },
        .calls = calls,
    };
}

void NearbyRig::advance(double seconds) {
    const double until = now.secondsSince1970 + seconds;
    while (!jobs.empty() && jobs.begin()->first <= until) {
        auto job = jobs.extract(jobs.begin());
        now = core::Date::fromSeconds(job.key());
        job.mapped()();
    }
    now = core::Date::fromSeconds(until);
}

void NearbyRig::switchOn(std::vector<NearbyPeer> peers) {
    nearby->startNearby([](std::optional<std::string> refusal) { ASSERT_FALSE(refusal) << *refusal; });
    ASSERT_TRUE(nearby->nearbyOn());
    if (!peers.empty()) lan->onPeersChanged(peers);
}

std::size_t NearbyRig::count(std::string_view what) const {
    return std::ranges::count(did, what);
}

NearbyPeer peer(std::string name, bool isFriend) {
    std::string key(32, '\0');
    for (std::size_t i = 0; i < name.size() && i < key.size(); ++i)
        key[i] = name[i];
    return {.key = key,
            .name = name,
            .pet = {.name = name + "'s cat", .kind = "cat", .coat = "cat.orange"},
            .isFriend = isFriend};
}

friends::Friend friendOf(const NearbyPeer& peer, std::string id) {
    friends::Friend home;
    home.id = std::move(id);
    home.displayName = peer.name;
    home.status = friends::Friend::Status::accepted;
    home.publicKey = core::base64Encode(core::bytesOf(peer.key));
    return home;
}

nearby::NearbyMessage noteMessage(std::string text) {
    return {nearby::NearbyMessage::Note{std::move(text)}};
}
nearby::NearbyMessage wave() {
    return {nearby::NearbyMessage::Wave{}};
}

} // namespace kobble::app::test
