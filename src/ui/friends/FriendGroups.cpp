/*
 * Works out what the friends list shows from the friend records and a snapshot of who is around.
 * The search narrows the records first, the grouping then sorts what is left under headings, and
 * each row takes its status line, action and menu from the same record. The nearby and visiting
 * checks serve both the grouping and the status line, so a row's heading and its words agree when
 * both get the same snapshot. Nothing here keeps state or changes a record.
 */
#include "ui/friends/FriendGroups.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Trimmed.hpp"
#include "ui/pets/ZidaReads.hpp"
#include "ui/social/HouseholdPeek.hpp"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace kobble::ui::friendsapp {
namespace {

using friends::Friend;

// Case folded in composed form, so that a name typed on one keyboard finds the same name typed on
// another ("é" as one character or as "e" and its accent).
icu::UnicodeString comparable(std::string_view text) {
    icu::UnicodeString folded = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // ICU functions do nothing once the status holds a failure, so one check covers both lookups.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // Without the normalizers the search still ignores case, but composed and decomposed spellings
    // no longer match.
    if (U_FAILURE(status)) return folded.foldCase();
    // Taken apart, folded, then put together: "É" becomes "E" and its accent, then "e" and its
    // accent, then "é".
    folded = nfd->normalize(folded, status);
    folded.foldCase();
    icu::UnicodeString composed = nfc->normalize(folded, status);
    return U_SUCCESS(status) ? composed : folded;
}

bool accepted(const Friend& f) { return f.status == Friend::Status::accepted; }
bool pending(const Friend& f) { return f.status == Friend::Status::pending; }

} // namespace

std::vector<Friend> visibleFriends(const std::vector<Friend>& all, std::string_view search) {
    const std::string_view wanted = core::trimmed(search);
    if (wanted.empty()) return all;
    const icu::UnicodeString needle = comparable(wanted);
    std::vector<Friend> found;
    // The match may sit anywhere in the name, so "ann" finds "Joanna".
    for (const Friend& f : all)
        if (comparable(f.displayName).indexOf(needle) >= 0) found.push_back(f);
    return found;
}

// A friend whose record has no key never counts as nearby.
bool isNearby(const Friend& friendHome, const FriendsAround& around) {
    return friendHome.publicKey && around.nearbyKeys.contains(*friendHome.publicKey);
}

// The pointer leads into `around.outgoing`, so it holds only while that list lives unchanged. A
// visit whose end equals `now` is already over.
const friends::Visit* visitTo(const Friend& friendHome, const FriendsAround& around) {
    const auto found = std::ranges::find_if(around.outgoing, [&](const friends::Visit& visit) {
        return visit.to == friendHome.id && !visit.ended && visit.end > around.now;
    });
    return found == around.outgoing.end() ? nullptr : &*found;
}

std::vector<FriendGroup> friendGroups(const std::vector<Friend>& visible, const FriendsAround& around) {
    FriendGroup requests{"requests", content::L("Requests"), {}};
    FriendGroup nearby{"nearby", content::L("On this network"), {}};
    FriendGroup visiting{"visiting", content::L("Visiting"), {}};
    FriendGroup others{"friends", {}, {}};
    FriendGroup waiting{"waiting", content::L("Waiting for them"), {}};
    for (const Friend& f : visible) {
        // The order of the tests decides where a friend goes, and each lands in one group at most:
        // someone both nearby and visited is listed as nearby. A status neither pending nor
        // accepted is left out.
        if (pending(f)) (f.needsMyConfirmation ? requests : waiting).members.push_back(f);
        else if (!accepted(f)) continue;
        else if (isNearby(f, around)) nearby.members.push_back(f);
        else if (visitTo(f, around)) visiting.members.push_back(f);
        else others.members.push_back(f);
    }
    // "Everyone else" needs a nearby or visiting group to stand against; requests and waiting
    // friends leave the title at "Friends".
    const bool somewhere = !nearby.members.empty() || !visiting.members.empty();
    others.title = somewhere ? content::L("Everyone else") : content::L("Friends");
    std::vector<FriendGroup> groups;
    // The order here is the order on the page.
    for (FriendGroup* group : {&requests, &nearby, &visiting, &others, &waiting})
        if (!group->members.empty()) groups.push_back(std::move(*group));
    return groups;
}

std::string statusLine(const Friend& friendHome, const FriendsAround& around) {
    // Comes before everything else, so that neither a visit nor a pending request hides the
    // warning.
    if (friendHome.identityChanged == true)
        return content::L("Security identity changed. Check with your friend before reconnecting.");
    if (!pending(friendHome)) {
        if (isNearby(friendHome, around)) return content::L("On this network now");
        if (const friends::Visit* visit = visitTo(friendHome, around))
            return content::L("{pet} is visiting · back at {time}",
                              {{"pet", visit->pet.name}, {"time", zida::shortTime(visit->end)}});
        if (friendHome.summary) return social::householdLine(*friendHome.summary);
        return content::L("Household");
    }
    if (friendHome.needsMyConfirmation) return content::L("Accepted your invite. Confirm to be friends.");
    return content::L("Waiting for them to confirm");
}

std::string countLine(const std::vector<Friend>& all) {
    if (all.empty()) return content::L("No friends yet.");
    // Pending friends are not counted, so a list of two accepted and one pending gives "2
    // friends".
    const auto count = std::ranges::count_if(all, accepted);
    return content::L("{count, plural, one {# friend} other {# friends}}", {{"count", std::to_string(count)}});
}

RowAction rowAction(const Friend& friendHome) {
    // Tested before the status, so a friendship waiting on this user offers confirming rather than
    // checking.
    if (friendHome.needsMyConfirmation) return RowAction::confirm;
    if (!pending(friendHome)) return friendHome.summary ? RowAction::peek : RowAction::none;
    return RowAction::check;
}

// The screen also checks a chosen entry against this list before acting on it.
std::vector<std::string> menuKeys(const Friend& friendHome) {
    std::vector<std::string> keys;
    if (accepted(friendHome)) keys = {"notes", "delivery", "security"};
    keys.insert(keys.end(), {"remove", "block", "report"});
    return keys;
}

} // namespace kobble::ui::friendsapp
