#include "ui/nearby/LookScreen.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/services/household/LanMode.hpp"
#include "app/services/household/LookAround.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/time/Date.hpp"
#include "render/look/PetLook.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/nearby/NearbyTexts.hpp"

#include <algorithm>

namespace kobble::ui {

using content::L;

namespace {

// Stands for the time in the countdown's sentence, so that the time can be set apart from its words.
constexpr std::string_view timeMark = "\x1F";

// A stranger's pet is drawn as a nearby pet is: only from this household's content.
app::SenderPet seenNearby(const app::LookPet& pet) { return {.kind = pet.kind, .coat = pet.coat, .outfit = pet.outfit}; }

} // namespace

QVariantMap LookScreen::personRow(const app::LookPerson& person) const {
    const std::string title = surroundings_.lookAround().lookTitle(person);
    // A proven friend's title is already the name they have in the friends list.
    const std::string subtitle = person.friendName  ? L("Your friend")
                                 : person.resembles ? L("Not your friend {name}", {{"name", *person.resembles}})
                                 : person.nick      ? L("Not a friend")
                                                    : L("Wave to see their nickname");
    return {{"key", qUtf8(lookKeyText(person.id))},
            {"portrait", nearbytexts::portrait(surroundings_.look(seenNearby(person.look)))},
            {"title", qUtf8(title)},
            {"subtitle", qUtf8(subtitle)},
            {"warn", person.resembles.has_value()},
            // What the report sheet reads of them.
            {"nick", qUtf8(person.nick.value_or(""))},
            {"kind", qUtf8(person.look.kind)},
            // A friend already is one: nothing to ask them.
            {"friend", person.friendName.has_value()},
            {"canInvite", person.nick.has_value() && !person.friendName},
            {"waveLabel", qUtf8(L("Wave at {name}", {{"name", title}}))},
            {"askLabel", qUtf8(L("Ask {name} to be friends", {{"name", title}}))},
            {"more", qUtf8(L("More for {name}", {{"name", title}}))}};
}

QVariantMap LookScreen::itemRow(const app::LookItem& item) const {
    const app::LookPerson current = currentOf(item);
    const bool invite = item.event.kind == app::LookEvent::Kind::invite;
    const auto people = surroundings_.lookAround().lookPeople();
    const bool here = std::ranges::find(people, item.from.id, &app::LookPerson::id) != people.end();
    const bool answered = wavedBack_.contains(item.id);
    const QVariantMap person = personRow(current);
    const std::string text = invite     ? L("asks if you'd like to be friends")
                             : answered ? L("waved at you, and you waved back")
                                        : L("waved at you");
    return {{"id", qUtf8(item.id.text())},
            // The pet as it came with the item; the title as the list knows the person now.
            {"portrait", nearbytexts::portrait(surroundings_.look(seenNearby(item.from.look)))},
            {"title", person.value("title")},
            {"text", qUtf8(text)},
            {"invite", invite},
            {"canAccept", invite && online_.online()},
            {"canWaveBack", !invite && here && !answered},
            {"person", person}};
}

QVariantMap LookScreen::countdown() const {
    const app::LookAround& look = surroundings_.lookAround();
    const std::string time = lookTimeLeft(look.lookDeadline(), time_.now());
    const std::string sentence = L("Switches off in {time}", {{"time", std::string(timeMark)}});
    const auto mark = sentence.find(timeMark);
    const std::string lead = mark == std::string::npos ? sentence : sentence.substr(0, mark);
    const std::string trail = mark == std::string::npos ? std::string() : sentence.substr(mark + timeMark.size());
    // The words are laid out apart from the time, a space between, in the reading direction.
    return {{"lead", qUtf8(lead).trimmed()},
            {"time", qUtf8(time)},
            {"trail", qUtf8(trail).trimmed()},
            {"text", qUtf8(lead + time + trail)}};
}

QVariantMap LookScreen::page(const QString& nickname) const {
    const app::LookAround& look = surroundings_.lookAround();
    const bool on = look.lookOn();
    const std::string typed = stdUtf8(nickname);
    const bool rejected = !typed.empty() && !look.lookNameIsValid(typed);
    QVariantMap page{
        {"on", on},
        // A run can always be stopped; an empty field takes the default nickname.
        {"canSwitch", online_.joined() && (on || !rejected)},
        {"nameRejected", !on && rejected},
        {"placeholder", qUtf8(L("Nickname (optional): {name}", {{"name", look.lookDefaultNickname()}}))},
        {"status", qUtf8(look.lookStatus().value_or(""))},
    };
    if (!on) return page;
    const bool paused = look.lookPaused();
    const bool hidden = look.lookHiddenByUser();
    QVariantList items;
    for (const auto& item : look.lookItems()) items.push_back(itemRow(item));
    QVariantList people;
    for (const auto& person : look.lookPeople()) people.push_back(personRow(person));
    page.insert("paused", paused);
    page.insert("hidden", hidden);
    page.insert("items", items);
    page.insert("people", people);
    page.insert("nobody", paused || hidden ? QString() : qUtf8(L("Nobody else has Look around on yet.")));
    return page;
}

} // namespace kobble::ui
