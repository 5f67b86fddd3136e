/*
 * Builds the map that the Nearby page draws from, reading LAN Mode anew on each call and keeping
 * nothing. page() puts it together from the peers' rows, the notes and the room, with texts
 * already localized. While LAN Mode is off the map holds only the switch, the hint and the status.
 */
#include "ui/nearby/NearbyScreen.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/services/household/LanMode.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "render/look/PetLook.hpp"
#include "ui/kit/Components.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/nearby/NearbySurroundings.hpp"

#include <algorithm>

namespace kobble::ui {

using content::L;

namespace {

constexpr char16_t spaceBetween = u' ';

// The code read out a character at a time by a screen reader: "K 7 M 2 Q - X 9 P 3 H".
QString spoken(const std::string& code) {
    QString letters;
    for (const QChar c : qUtf8(code)) {
        // The space goes before each character but the first: "K7M" becomes "K 7 M", with none
        // left at the end.
        if (!letters.isEmpty()) letters += QChar(spaceBetween);
        letters += c;
    }
    return letters;
}

} // namespace

QVariantMap NearbyScreen::peerRow(const app::NearbyPeer& peer) const {
    // Worked out for the present moment, so it is only as fresh as the last reading of the page.
    // No limit gives an empty line.
    const auto limit = surroundings_.lanMode().lanLimitLine(peer.key, peer.name, time_.now());
    return {{"key", qUtf8(peerKeyText(peer.key))},
            {"name", qUtf8(peer.name)},
            {"portrait", nearbytexts::portrait(surroundings_.look(peer.pet))},
            {"isFriend", peer.isFriend},
            {"more", qUtf8(L("More for {name}", {{"name", peer.name}}))},
            {"limitLine", qUtf8(limit.value_or(""))}};
}

QVariantMap NearbyScreen::notesBlock() const {
    const auto notes = surroundings_.lanMode().nearbyNotes();
    // Counts the notes whose `read` is false: of three notes with one read, two are counted and
    // the title says "Notes (2 new)".
    const auto unread = std::ranges::count(notes, false, &app::NearbyNote::read);
    QVariantList rows;
    // Taken once, so that the ages in all the rows are measured from the same moment.
    const core::Date now = time_.now();
    for (const auto& note : notes) {
        const std::string text = nearbytexts::said(note.said);
        rows.push_back(QVariantMap{{"id", qUtf8(note.id.text())},
                                   {"name", qUtf8(note.from.name)},
                                   {"text", qUtf8(text)},
                                   {"age", qUtf8(relativeAge(note.at, now))},
                                   {"unread", !note.read},
                                   {"label", qUtf8(note.from.name + ": " + text)}});
    }
    const std::string title = unread == 0 ? L("Notes") : L("Notes ({count} new)", {{"count", content::LN(unread)}});
    return {{"title", qUtf8(title)}, {"rows", rows}};
}

QVariant NearbyScreen::roomBlock() const {
    const auto room = surroundings_.lanMode().nearbyRoom();
    // Without a room this is an invalid QVariant, not an empty map, so QML sees it as undefined
    // and can test for it.
    if (!room) return {};
    const std::string closes = surroundings_.timeOfDay(room->until);
    return QVariantMap{{"code", qUtf8(room->code)},
                       {"spoken", spoken(room->code)},
                       {"closes", qUtf8(L("closes at {time}", {{"time", closes}}))}};
}

QVariantMap NearbyScreen::page() const {
    const app::LanMode& lan = surroundings_.lanMode();
    const bool on = lan.nearbyOn();
    QVariantMap page{
        {"on", on},
        {"canSwitch", online_.joined()},
        {"hint", qUtf8(on ? L("Friends on this Wi-Fi, and anyone with your room code, can see you're here. It switches "
                              "itself off after two hours.")
                          : L("Zida carry notes to friends on the same Wi-Fi, and to people who share a room code."))},
        {"status", qUtf8(lan.nearbyStatus().value_or(""))},
    };
    // The keys added below are missing while the switch is off, so a reader has to look at "on"
    // before using them.
    if (!on) return page;
    QVariantList here;
    QVariantList inRoom;
    // A friend who joined the room stands in both lists: on this network, and in the room.
    for (const auto& peer : lan.nearbyPeers()) {
        // Two separate tests, not a choice between them: a peer who is neither a friend nor in the
        // room gets no row at all.
        if (peer.isFriend) here.push_back(peerRow(peer));
        if (peer.inRoom) inRoom.push_back(peerRow(peer));
    }
    page.insert("notes", notesBlock());
    page.insert("friends", here);
    page.insert("roomPeers", inRoom);
    page.insert("room", roomBlock());
    page.insert("presets", nearbytexts::presets());
    return page;
}

} // namespace kobble::ui
