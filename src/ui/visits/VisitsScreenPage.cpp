/*
 * Builds the map the visits page is drawn from, reading the household and the friends service anew
 * on each call. `page` checks the connection first, then gathers the guest cards, the send section
 * and the sentences about pets. Selections are kept as bare ids, so `chosenPet` and `chosenFriend`
 * look them up on each read, and one that no longer fits counts as no choice without being
 * cleared. The pets listed are a wider set than those that can go: `offeredPets` fills the menu,
 * while `free` decides what may be sent.
 */
#include "ui/visits/VisitsScreen.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/services/household/Friends.hpp"
#include "brain/pets/Pet.hpp"
#include "friends/records/Visit.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/social/PetChoices.hpp"
#include "ui/social/TimeLeft.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/friends/FriendsAppsSurroundings.hpp"

#include <algorithm>

namespace kobble::ui {

using content::L;

QVariantMap VisitsScreen::page() const {
    const bool online = online_.online();
    const bool joined = online_.joined();
    // Being offline is reported before not having joined, so a user with neither is told about
    // Online mode first. In both cases the map holds only `state` and `setup`, without the page's
    // sections.
    if (!online || !joined) {
        return {{"state", online ? "notJoined" : "offline"},
                {"setup", qUtf8(online ? L("Visits are for friends. Join Friends first.")
                                       : L("Visits need Online mode (Settings › Privacy)."))}};
    }
    return {{"state", "ready"}, {"guests", guestCards()}, {"send", sendSection()}, {"labels", crossLabels()}};
}

std::vector<brain::Pet> VisitsScreen::offeredPets() const {
    std::vector<brain::Pet> offered;
    for (auto& pet : surroundings_.zida()) {
        if (pet.isStray) continue;
        // An errand lets a pet in whatever its status, so it stays visible in the menu instead of
        // vanishing while it is busy.
        if (pet.status.is<brain::petstatus::Out>() || pet.status.is<brain::petstatus::Home>() || surroundings_.onErrand(pet.id))
            offered.push_back(std::move(pet));
    }
    return offered;
}

// Filters its own copy of the list, so the service's list is untouched and the order is kept.
std::vector<friends::Friend> VisitsScreen::acceptedFriends() const {
    auto all = surroundings_.friends().friendsList();
    std::erase_if(all, [](const friends::Friend& f) { return f.status != friends::Friend::Status::accepted; });
    return all;
}

// A friend who is no longer accepted, or has gone from the list, gives none even though the id is
// still stored.
std::optional<friends::Friend> VisitsScreen::chosenFriend() const {
    if (!selectedFriend_) return std::nullopt;
    for (auto& friendHome : acceptedFriends())
        if (friendHome.id == *selectedFriend_) return friendHome;
    return std::nullopt;
}

// Stricter than `offeredPets`: a pet at home for which the surroundings give a reason is listed
// there but is not free here.
bool VisitsScreen::free(const brain::Pet& pet) const {
    const bool atHand = pet.status.is<brain::petstatus::Out>() || pet.status.is<brain::petstatus::Home>();
    return !pet.isStray && atHand && !surroundings_.unavailableReason(pet);
}

std::optional<brain::Pet> VisitsScreen::chosenPet() const {
    if (!selectedPet_) return std::nullopt;
    // Checked again on each read, because a pet chosen earlier may have become busy. Its id stays
    // selected, so it counts again as soon as it is free.
    for (auto& pet : surroundings_.zida())
        if (pet.id == *selectedPet_ && free(pet)) return std::move(pet);
    return std::nullopt;
}

// Names the pet only while it can go; otherwise the button falls back to the plain "Send".
std::string VisitsScreen::sendLabel() const {
    const auto pet = chosenPet();
    return pet ? L("Send {name}", {{"name", pet->name}}) : L("Send");
}

QVariantMap VisitsScreen::sendSection() const {
    const auto accepted = acceptedFriends();
    // Friends are checked before pets, so a household lacking both is told to add a friend. These
    // early returns carry only `hint`; the full section below sets it to an empty string.
    if (accepted.empty()) return {{"hint", qUtf8(L("Add a friend first, then you can send a pet to visit."))}};
    const auto offered = offeredPets();
    if (offered.empty()) return {{"hint", qUtf8(L("No pet is free to go right now."))}};

    QVariantList pets;
    // The reason goes along with each pet, so the menu can tell those that can go from those that
    // cannot.
    for (const auto& pet : offered) pets.push_back(social::petChoice(pet, surroundings_.unavailableReason(pet)));
    QVariantList friendsMenu;
    for (const auto& friendHome : accepted) {
        // An empty selection equals no id, so nothing is checked until a friend is picked. Whether
        // a friend can be picked is the service's answer for that friend.
        friendsMenu.push_back(QVariantMap{{"key", qUtf8(friendHome.id)},
                                          {"label", qUtf8(friendHome.displayName)},
                                          {"checked", selectedFriend_ == friendHome.id},
                                          {"enabled", surroundings_.friends().canSendVisit(friendHome)}});
    }
    const auto chosen = chosenFriend();
    // Null while no friend is chosen, and both limit calls below receive it that way. It points
    // into `chosen`, which therefore has to stay alive until the map is built.
    const friends::Friend* to = chosen ? &*chosen : nullptr;
    const auto reason = surroundings_.friends().visitLimitReason(to);
    return {{"hint", QString()},
            {"pets", pets},
            {"selectedPet", selectedPet_ ? qUtf8(selectedPet_->text()) : QString()},
            {"friends", friendsMenu},
            {"friendLabel", qUtf8(chosen ? chosen->displayName : L("Pick a friend"))},
            {"sendLabel", qUtf8(sendLabel())},
            // A chosen pet that has left since, or cannot go now, is not offered to send.
            {"canSend", chosenPet().has_value() && chosen.has_value()},
            {"limitLine", qUtf8(surroundings_.friends().visitLimitLine(to))},
            {"limitReason", qUtf8(reason.value_or(""))}};
}

// The portrait provider's key of the guest's plain look, happy; a kind we do not know is a dog.
QString VisitsScreen::portraitOf(const friends::VisitingPet& pet) const {
    // The kind is settled before the fur, because the coat's colour is looked up for that kind.
    // The "#" is removed since in an image URL it would begin the fragment and cut off the rest: a
    // fur of "#c08040" makes the key end in "/c08040/happy".
    const core::Kind kind = core::enumFromId<core::Kind>(pet.kind).value_or(core::Kind::dog);
    std::string fur = household_.fur(pet.coat, kind);
    std::erase(fur, '#');
    return qUtf8("look/" + std::string(core::enumId(kind)) + "/" + fur + "/happy");
}

QVariantList VisitsScreen::guestCards() const {
    // One reading of the clock serves all the cards, so the test for who is here and the time left
    // agree with each other.
    const core::Date now = household_.now();
    const auto exits = surroundings_.friends().guestExit();
    const auto settled = surroundings_.friends().settledGuests();
    QVariantList cards;
    for (const auto& visit : surroundings_.friends().incomingVisits()) {
        // The guests the desktop shows: on until their end, or still saying goodbye.
        const auto exit = exits.find(visit.id);
        // An exit entry decides alone, whatever the visit's own end says. With an exit at 12:00:05
        // the guest still shows at 12:00:02 and is gone at 12:00:05, as the comparison is strict.
        // Without an entry, a settled guest is hidden even if the visit is still on.
        const bool here = exit != exits.end() ? exit->second > now : visit.isOn(now) && !settled.contains(visit.id);
        if (!here) continue;
        cards.push_back(QVariantMap{
            {"id", qUtf8(visit.id)},
            {"portrait", portraitOf(visit.pet)},
            {"title", qUtf8(L("{name} from {household}'s", {{"name", visit.pet.name}, {"household", visit.fromName}}))},
            {"leaves", qUtf8(L("leaves in {time}", {{"time", social::timeLeft(visit.end, now)}}))},
            {"homeLabel", qUtf8(L("Send {name} home", {{"name", visit.pet.name}}))},
            {"extended", visit.extended}});
    }
    return cards;
}

// Sentences come in a fixed order: labels from the friends, then from the guests here, then from
// the pets away. Labels are not compared with each other, so one present in two of these lists
// gives two sentences.
QVariantList VisitsScreen::crossLabels() const {
    QVariantList sentences;
    const auto add = [&sentences](const std::vector<friends::CrossLabel>& labels) {
        for (const auto& label : labels) sentences.push_back(qUtf8(sentence(label)));
    };
    for (const auto& friendHome : surroundings_.friends().friendsList()) add(friendHome.labels);
    for (const auto& visit : surroundings_.friends().incomingVisits()) add(visit.labels);
    for (const auto& visit : surroundings_.friends().outgoingVisits()) add(visit.labels);
    return sentences;
}

} // namespace kobble::ui
