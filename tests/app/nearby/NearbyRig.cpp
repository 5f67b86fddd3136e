/*
 * Builds LAN Mode's glue over fakes and a real database in a temporary folder. The glue asks the
 * rig for a service at each switch-on; the rig hands over a FakeLan and keeps a bare pointer to
 * it, through which tests report peers and read what was sent. The helpers at the end make peers,
 * friends and messages whose keys fit together.
 */
#include "NearbyRig.hpp"

#include "app/services/household/NearbyNoteWindow.hpp"
#include "core/fixtures/RemoveFolder.hpp"
#include "nearby/rooms/NearbyRoom.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace kobble::app::test {

std::optional<std::string> FakeLan::joinRoom(std::string_view typed) {
    // Text that cannot be normalized gives none and also clears the room joined before.
    room = nearby::NearbyRoom::normalize(typed);
    return room;
}

NearbyRig::NearbyRig() {
    // `mkdtemp` writes the chosen name over the six X's, so the pattern has to be a string it can
    // change.
    std::string pattern = (std::filesystem::temp_directory_path() / "kobble-nearby-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    doors.database = persistence::AppDatabase::open(folder / "household.sqlite").value();
    doors.f.clock->set(core::Date::fromSeconds(1'800'000'000));
    doors.settings.friendsDisplayName = "Ana";
    doors.stageHooks.install(marks);
    doors.windows.on<windows::NearbyNote>([this](const windows::NearbyNote&) { did.push_back("window"); });
    doors.noted = [this](std::string_view what) { did.emplace_back(what); };
    nearby = make();
}

NearbyRig::~NearbyRig() {
    // The order matters: the glue uses the database, and the database has its file in the folder
    // removed last.
    nearby.reset();
    doors.database.reset();
    kobble::test::removeFolder(folder);
}

std::unique_ptr<LiveNearby> NearbyRig::make(NearbyLanMaker makeLan) {
    return std::make_unique<LiveNearby>(doors.doors(), std::make_shared<FakeNearbyGlueSurroundings>(*this), calls,
                                        std::move(makeLan));
}

std::unique_ptr<LiveNearby> NearbyRig::make() {
    return make([this](const core::ed25519::KeyPair&, nearby::NearbyMessage said,
                       NearbyLanListener& listener) -> std::unique_ptr<NearbyLan> {
        // Kept before `lanMade` is looked at, so the hello can be read even when no service is
        // made.
        hello = std::move(said);
        if (!lanMade) return nullptr;
        auto made = std::make_unique<FakeLan>(listener);
        made->tally = &lans;
        // The glue owns the service, so this pointer holds only until LAN Mode drops it; the tally
        // in the rig outlasts it.
        lan = made.get();
        return made;
    });
}

std::vector<std::string> NearbyRig::lines() const {
    std::vector<std::string> keys;
    for (const auto& [pet, line] : doors.lines) keys.push_back(line.key);
    return keys;
}

void NearbyRig::switchOn(std::vector<NearbyPeer> peers) {
    nearby->startNearby([](std::optional<std::string> refusal) { ASSERT_FALSE(refusal) << *refusal; });
    // The assertion in the callback ends just the callback, so this one is needed to stop before
    // `lan` is used.
    ASSERT_TRUE(nearby->nearbyOn());
    // With no peers given, the listener hears nothing at all, not an empty list.
    if (!peers.empty()) lan->listener.peersChanged(peers);
}

std::size_t NearbyRig::count(std::string_view what) const {
    return std::ranges::count(did, what);
}

NearbyPeer peer(std::string name, bool isFriend) {
    // The name padded with zeros to 32 bytes: "Bo" gives two letters and 30 zeros. The same name
    // always gives the same key, and names alike in their first 32 bytes share one.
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
    // The friends list keeps keys in base64 while peers carry raw bytes; both have to come from
    // the same key for the glue to match them.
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
