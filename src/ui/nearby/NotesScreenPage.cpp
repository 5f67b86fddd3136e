/*
 * Builds the nested maps that the Notes view draws, and changes nothing itself. `page` picks one
 * of three states and wraps its contents under a key of the same name; only setup carries no
 * contents. The list and the thread are put together from LAN Mode, the clock and the calendar,
 * read anew on each call, so a map is a snapshot that goes stale as notes arrive. Text is UTF-8
 * `std::string` until the last moment, when `qUtf8` turns it into a `QString` for the view.
 */
#include "ui/nearby/NotesScreen.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/services/household/LanMode.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/time/Calendar.hpp"
#include "friends/records/Friend.hpp"
#include "persistence/stores/NoteRecord.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/nearby/NearbySurroundings.hpp"

#include <QLocale>

namespace kobble::ui {

using content::L;
using persistence::NoteState;

namespace {

// More friends than this and the list gets a search field.
constexpr std::size_t searchFrom = 9;

std::string stateWords(NoteState state) {
    switch (state) {
    case NoteState::sent: return L("Sent");
    case NoteState::notSent: return L("Not sent");
    case NoteState::unsure: return L("Not sure");
    case NoteState::received: return {};
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can point out a new state that has no words yet.
    return {};
}

// Lowercases both sides by the user's locale and looks for the search anywhere in the name, so
// "ann" finds "Joanna". An empty search lets everyone through.
bool named(const friends::Friend& friendHome, const QString& search) {
    return search.isEmpty() || QLocale().toLower(qUtf8(friendHome.displayName)).contains(QLocale().toLower(search));
}

} // namespace

QVariantMap NotesScreen::page(const QString& search) const {
    if (!online_.joined()) return {{"state", "setup"}};
    // An open conversation wins over the list, and the search text then plays no part.
    if (const auto friendHome = openFriend()) return {{"state", "thread"}, {"thread", threadPage(*friendHome)}};
    return {{"state", "list"}, {"list", listPage(search)}};
}

QVariantMap NotesScreen::listPage(const QString& search) const {
    const app::LanMode& lan = surroundings_.lanMode();
    const auto all = lan.noteFriends();
    QVariantList rows;
    for (const auto& friendHome : all) {
        // A friend gets a row after at least one note, or with none while they are on the network
        // now. Anyone else stays out even when the search matches their name.
        const bool talked = !lan.noteThread(friendHome.id).empty() || lan.notePeer(friendHome.id);
        if (talked && named(friendHome, search)) rows.push_back(row(friendHome));
    }
    const std::string empty = !rows.isEmpty() ? std::string()
                              : !search.isEmpty()
                                  ? L("No one matches.")
                                  : L("No conversations yet. When a friend is on your network, you can write to them here.");
    // The search field depends on all friends, not on the rows left: nine friends of whom two have
    // talked still get it, eight do not. Counting rows would make the field vanish while someone
    // types in it.
    return {{"lanOff", !lan.nearbyOn()}, {"search", all.size() >= searchFrom}, {"rows", rows}, {"empty", qUtf8(empty)}};
}

QVariantMap NotesScreen::row(const friends::Friend& friendHome) const {
    const app::LanMode& lan = surroundings_.lanMode();
    const auto thread = lan.noteThread(friendHome.id);
    const int unread = lan.unreadNotes(friendHome.id);
    std::string preview = L("No notes yet");
    QString when;
    // `back()` needs a thread that isn't empty. A friend listed only for being on the network
    // keeps the "No notes yet" preview and an empty stamp.
    if (!thread.empty()) {
        const auto& last = thread.back();
        preview = last.mine ? L("You: {text}", {{"text", last.text}}) : last.text;
        when = qUtf8(stamp(last.at, time_.now(), time_.calendar()));
    }
    return {{"id", qUtf8(friendHome.id)},
            {"name", qUtf8(friendHome.displayName)},
            {"here", lan.notePeer(friendHome.id).has_value()},
            {"preview", qUtf8(preview)},
            {"stamp", when},
            {"unread", unread},
            {"value", unread > 0 ? qUtf8(L("{unread} new", {{"unread", content::LN(unread)}})) : QString()}};
}

QVariantMap NotesScreen::bubble(const persistence::NoteRecord& note, const friends::Friend& friendHome) const {
    const std::string sender = note.mine ? L("You") : friendHome.displayName;
    return {{"id", qUtf8(note.id.text())},
            {"mine", note.mine},
            {"text", qUtf8(note.text)},
            {"stamp", qUtf8(stamp(note.at, time_.now(), time_.calendar()))},
            {"state", qUtf8(core::enumId(note.state))},
            {"label", qUtf8(sender + ": " + note.text)},
            {"value", note.mine ? qUtf8(stateWords(note.state)) : QString()}};
}

QVariantMap NotesScreen::threadPage(const friends::Friend& friendHome) const {
    const app::LanMode& lan = surroundings_.lanMode();
    // Read once, so that reachability, status, placeholder and limit line agree within one map.
    const auto peer = lan.notePeer(friendHome.id);
    const auto thread = lan.noteThread(friendHome.id);
    QVariantList notes;
    for (const auto& note : thread) notes.push_back(bubble(note, friendHome));
    const std::string status = peer ? L("On this network now")
                               : lan.nearbyOn() ? L("Not on this network right now")
                                                    : L("LAN Mode is off");
    // The limit is looked up by the peer's key, so there is none to show for a friend who is away,
    // and the view gets "".
    const auto limit = peer ? lan.lanLimitLine(peer->key, friendHome.displayName, time_.now()) : std::nullopt;
    const auto badge = surroundings_.badge(friendHome.id, friendHome.displayName);
    return {{"id", qUtf8(friendHome.id)},
            {"name", qUtf8(friendHome.displayName)},
            {"tint", qUtf8(badge.hex)},
            {"reachable", peer.has_value()},
            {"status", qUtf8(status)},
            {"placeholder", qUtf8(peer ? L("Write a note (no links)") : L("They need to be on your network"))},
            {"notes", notes},
            {"limitLine", qUtf8(limit.value_or(""))}};
}

} // namespace kobble::ui
