/*
 * Builds the nested variant maps from which the Friends view draws itself. page() is the entry: it
 * reads the friends service, the online state and the screen's own state (search text, open peeks,
 * chosen report and block targets), then hands the matching friends to groups(), which turns each
 * member into a map through row(). A single FriendsAround is taken per page and passed down, so
 * grouping and status lines rest on the same moment. The methods here only read, so a page is a
 * snapshot that goes stale until it is built again.
 */
#include "ui/friends/FriendsScreen.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/services/household/Friends.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Trimmed.hpp"
#include "ui/friends/FriendsAppsSurroundings.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/social/HouseholdPeek.hpp"

#include <QVariant>

namespace kobble::ui {
namespace {

// Nine friends of any status make the list long enough to search.
constexpr std::size_t searchFrom = 9;
// A group this large shows its count beside its heading.
constexpr std::size_t countFrom = 6;

// The view gets the action as a string, and `none` leaves the switch to become an empty one. There
// is no default label, so a compiler that warns about unhandled enumerators points here when an
// action is added.
QString actionId(friendsapp::RowAction action) {
    switch (action) {
    case friendsapp::RowAction::confirm: return QStringLiteral("confirm");
    case friendsapp::RowAction::peek: return QStringLiteral("peek");
    case friendsapp::RowAction::check: return QStringLiteral("check");
    case friendsapp::RowAction::none: break;
    }
    return {};
}

// The static table keeps the untranslated keys and content::L translates at each call, so no
// translated text is held between calls. A key without an entry gives an empty title, and row()
// would still add that menu entry, so a new key from friendsapp::menuKeys needs a title here.
QString menuTitle(const std::string& key) {
    static const std::pair<std::string_view, std::string_view> titles[] = {
        {"notes", content::LK("Notes")},
        {"delivery", content::LK("Special delivery…")},
        {"security", content::LK("Compare security code…")},
        {"remove", content::LK("Remove friend")},
        {"block", content::LK("Block")},
        {"report", content::LK("Report…")},
    };
    for (const auto& [id, title] : titles)
        if (id == key) return qUtf8(content::L(title));
    return {};
}

// The shared base of a friend's row, the report target and the block question, so that "id" and
// "name" mean the same in all three.
QVariantMap namedFriend(const friends::Friend& friendHome) {
    return {{"id", qUtf8(friendHome.id)}, {"name", qUtf8(friendHome.displayName)}};
}

// Merges the question and its detail into the map from namedFriend(), so the view has the id to
// act on beside the text it shows.
QVariantMap blockQuestion(const friends::Friend& friendHome) {
    QVariantMap question = namedFriend(friendHome);
    question.insert({{"question", qUtf8(content::L("Block {name}?", {{"name", friendHome.displayName}}))},
                     {"detail", qUtf8(content::L("{name} can no longer visit you, send you notes or special deliveries, "
                                                 "or see your household. Their pets visiting you go home, and their "
                                                 "notes and deliveries here are deleted. Your pets visiting them "
                                                 "come home too. You can't undo a block.",
                                                 {{"name", friendHome.displayName}}))}});
    return question;
}

} // namespace

// A friend's id in peeking_ sets "peeking", but the "peek" map is added only when there is a
// summary as well. The view can therefore meet "peeking" true with no "peek" key and must allow
// for it.
QVariantMap FriendsScreen::row(const friends::Friend& friendHome, const friendsapp::FriendsAround& around) const {
    QVariantList menu;
    for (const std::string& key : friendsapp::menuKeys(friendHome))
        menu.push_back(QVariantMap{{"key", qUtf8(key)}, {"label", menuTitle(key)}});
    const bool peeking = peeking_.contains(friendHome.id);
    QVariantMap row = namedFriend(friendHome);
    row.insert({{"displayName", qUtf8(friendHome.displayName)},
                {"line", qUtf8(friendsapp::statusLine(friendHome, around))},
                {"action", actionId(friendsapp::rowAction(friendHome))},
                {"peeking", peeking},
                {"menu", menu},
                {"moreLabel", qUtf8(content::L("More for {name}", {{"name", friendHome.displayName}}))}});
    // The peek shows while it is open and the friend still shares a summary.
    if (peeking && friendHome.summary)
        row.insert("peek", social::householdPeek(*friendHome.summary, [this](std::string_view coat, core::Kind kind) {
                       return household_.fur(coat, kind);
                   }));
    return row;
}

// The result is keyed by group id and a QVariantMap sorts by key, so the order of `groups` is lost
// and the view has to pick its groups by id. Two groups with the same id would leave only the
// later one.
QVariantMap FriendsScreen::groups(const std::vector<friendsapp::FriendGroup>& groups,
                                  const friendsapp::FriendsAround& around) const {
    QVariantMap shown;
    for (const friendsapp::FriendGroup& group : groups) {
        QVariantList rows;
        for (const friends::Friend& member : group.members) rows.push_back(row(member, around));
        // Six members give a count and five an empty string. Members are those the search left: a
        // group of eight narrowed to three shows no count while the search stands.
        const bool counted = group.members.size() >= countFrom;
        shown.insert(qUtf8(group.id), QVariantMap{{"title", qUtf8(group.title)},
                                                  {"trailing", counted ? qUtf8(content::LN(std::ssize(group.members))) : QString()},
                                                  {"rows", rows}});
    }
    return shown;
}

// Keys up to "status" are present on every page. "security", "report" and "block" appear only
// while they apply, and the list's keys only for a joined household.
QVariantMap FriendsScreen::page() const {
    const app::Friends& service = surroundings_.friends();
    const bool online = online_.online();
    const bool isJoined = joined();
    // Read once, so that the card, the code and the sender's name all describe the same
    // invitation.
    const auto waiting = service.pendingInvite();
    const bool inviteWaiting = waiting.has_value();
    // Being offline wins the top card over a waiting invitation, though "inviteCode" stays filled.
    // "main" keeps the list for a joined household even offline; one that has not joined gets
    // "join" when online and nothing when offline. A name that trims to nothing, or a join under
    // way, turns "canJoin" off. Absent messages become empty strings.
    QVariantMap page{{"online", online},
                     {"joined", isJoined},
                     {"topCard", QString::fromLatin1(!online ? "offline" : inviteWaiting ? "invite" : "")},
                     {"inviteCode", inviteWaiting ? qUtf8(waiting->code) : QString()},
                     {"inviteFrom", qUtf8(inviteWaiting && waiting->from
                                              ? content::L("{name} invited you to be friends. You both have to accept.", {{"name", *waiting->from}})
                                              : content::L("Someone invited you to be friends. You both have to accept."))},
                     {"main", QString::fromLatin1(isJoined ? "list" : online ? "join" : "")},
                     {"canJoin", !joining_ && !core::trimmed(stdUtf8(name_)).empty()},
                     {"joining", joining_},
                     {"joinMessage", qUtf8(joinMessage_.value_or(""))},
                     {"leaving", leaving_},
                     {"leaveMessage", qUtf8(leaveMessage_.value_or(""))}};
    const auto status = service.friendsStatus();
    page.insert("status", isJoined && status ? qUtf8(*status) : QString());
    // While the code is not there yet, "code" is an invalid QVariant, which QML sees as undefined,
    // so the view can tell waiting from an empty text.
    if (security_)
        page.insert("security", QVariantMap{{"id", qUtf8(security_->friendID)},
                                            {"code", security_->code ? QVariant(qUtf8(*security_->code)) : QVariant()}});
    // The target is kept as an id and looked up at each build. Once listed() no longer finds the
    // friend, the key is missing and the view has nobody to ask about. The block question below
    // works the same way.
    if (reportTarget_)
        if (const auto friendHome = listed(*reportTarget_)) page.insert("report", namedFriend(*friendHome));
    if (blockTarget_)
        if (const auto friendHome = listed(*blockTarget_)) page.insert("block", blockQuestion(*friendHome));
    // Everything above, the open questions included, is given without a joined household; "count",
    // "showsSearch", "noMatches" and "groups" are then absent.
    if (!isJoined) return page;

    // The count line and the search field go by all friends, the groups by the matches. With nine
    // friends and a search that finds two, the field stays while the user types. "noMatches" also
    // needs search text, so an empty list alone does not claim a failed search.
    const std::vector<friends::Friend> all = service.friendsList();
    const std::vector<friends::Friend> visible = friendsapp::visibleFriends(all, stdUtf8(search_));
    const friendsapp::FriendsAround around = surroundings_.around();
    page.insert({{"count", qUtf8(friendsapp::countLine(all))},
                 {"showsSearch", all.size() >= searchFrom},
                 {"noMatches", visible.empty() && !search_.isEmpty()},
                 {"groups", groups(friendsapp::friendGroups(visible, around), around)}});
    return page;
}

} // namespace kobble::ui
