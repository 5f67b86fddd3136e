/*
 * Turns a table of commands into what the guide shows and runs. The view names a row by its key
 * and a pet by its id; phrase() fills in the command line and the bus method, while tryIt() and
 * tryLater() pass key and id to PetCommands for the answer. The pets are read from there at each
 * call, so nothing here has to be kept in step, but each run ends in a refresh so the view reads
 * them again.
 */
#include "ui/helpers/CommandsGuide.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"

#include <QPointer>

#include <algorithm>
#include <array>

namespace kobble::ui {

namespace {

// One thing to ask: the command's words after "kobble" ({pet} for the example pet's name), the
// method of app.kobble.Kobble.Actions that does it, and what it does.
struct Row {
    // Names the row to the view and is also what PetCommands::answer receives, so changing one
    // means changing it in all these places.
    std::string_view key;
    std::string_view words;
    std::string_view method;
    std::string_view detail;
};

// Looked up by key, where the first match wins, so keys must be unique; the order does not matter
// to the lookup. The details are stored untranslated and go through content::L in phrase().
constexpr std::array rows{
    Row{"whatsNext", "whats-next", "WhatsNext",
        content::LK("Tells you when your next meeting is. Only the time, never the meeting's name.")},
    Row{"howAreZida", "pets", "HowAreMyPets",
        content::LK("The latest episode the pets wrote, and how each pet is right now.")},
    Row{"score", "score", "Score",
        content::LK("The score of a game on now among the teams you follow, or when the next one is.")},
    Row{"treat", "treat {pet}", "GiveTreat", content::LK("A pet that is out on your desktop gets a treat.")},
    Row{"nap", "nap {pet}", "Nap", content::LK("A pet that is out settles down for a 15 minute nap.")},
    Row{"brb", "brb", "SayBrb", content::LK("Tells the pets you'll be right back.")},
    Row{"remind", "remind TEXT --in MINUTES", "RemindMe", content::LK("A pet reminds you at the time you choose.")},
    Row{"focus", "focus TASK", "StartFocus", content::LK("Starts a focus session. Tabs guards your window.")},
    Row{"showZida", "hide-pets", "ShowPets",
        content::LK("Puts the pets away, or show-pets brings them back, like Ctrl+Alt+P.")},
    Row{"say", "say TEXT", "Say",
        content::LK("Shows a card on your desktop, delivered by one of your pets.")},
    Row{"pat", "pat {pet}", "PetThePet", content::LK("Pet a pet")},
    Row{"home", "send-home {pet}", "SendPetHome", content::LK("Send a pet home")},
    Row{"back", "bring-back {pet}", "BringPetBack", content::LK("Bring a pet back")},
    Row{"surprise", "surprise", "SurpriseMe", content::LK("Surprise me")},
    Row{"agent", "agent --status start", "AgentStatus", content::LK("Agent status")},
    Row{"holdCopied", "hold-copied", "HoldCopied", content::LK("Hold what I copied")},
    Row{"holdNote", "hold-note TEXT", "HoldNote", content::LK("Hold a note")},
    Row{"sitUp", "sit-up", "SitUp", content::LK("Sit up with the computer")},
};

// The pointer leads into the constant table, so it stays valid for the whole run. Null means an
// unknown key, which callers must test.
const Row* rowOf(const QString& key) {
    const std::string wanted = stdUtf8(key);
    const auto found = std::ranges::find(rows, wanted, &Row::key);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

QVariantList CommandsGuide::pets() const {
    QVariantList out;
    for (const Pet& pet : commands_.pets()) out.append(QVariantMap{{"id", qUtf8(pet.id)}, {"name", qUtf8(pet.name)}});
    return out;
}

// Say the picked pet has left, and of the two that remain the first is in and the second is out:
// the result is the second.
QString CommandsGuide::example(const QString& picked) const {
    // One copy serves all the searches, since an iterator may only be compared with the end of its
    // own list.
    const auto pets = commands_.pets();
    const auto chosen = std::ranges::find(pets, stdUtf8(picked), &Pet::id);
    if (!picked.isEmpty() && chosen != pets.end()) return qUtf8(chosen->id);
    const auto out = std::ranges::find(pets, true, &Pet::out);
    if (out != pets.end()) return qUtf8(out->id);
    return pets.empty() ? QString() : qUtf8(pets.front().id);
}

// An unknown id or an empty household gives "Tabs", so the guide still shows a complete command,
// such as kobble treat Tabs.
std::string CommandsGuide::petName(const QString& pet) const {
    const auto pets = commands_.pets();
    const auto found = std::ranges::find(pets, stdUtf8(pet), &Pet::id);
    return found == pets.end() ? std::string("Tabs") : found->name;
}

QVariantMap CommandsGuide::phrase(const QString& key, const QString& pet) const {
    const Row* row = rowOf(key);
    if (!row) return {};
    std::string words(row->words);
    if (const auto at = words.find("{pet}"); at != std::string::npos) {
        // A name of several words goes in quotes, as the shell needs it.
        const std::string name = petName(pet);
        // 5 is the length of "{pet}". Tabs gives kobble nap Tabs, and Mr Paws gives kobble nap "Mr
        // Paws". Only the first placeholder is replaced, which is enough while no row has two.
        words.replace(at, 5, name.find(' ') == std::string::npos ? name : '"' + name + '"');
    }
    return {{"command", qUtf8("kobble " + words)},
            {"method", qUtf8("app.kobble.Kobble.Actions." + std::string(row->method))},
            {"detail", qUtf8(content::L(row->detail))}};
}

// An unknown key returns empty text and runs nothing. The refresh comes after the answer, because
// the command may have changed which pets are out.
QString CommandsGuide::tryIt(const QString& row, const QString& pet) {
    if (!rowOf(row)) return {};
    const QString text = qUtf8(commands_.answer(stdUtf8(row), stdUtf8(pet)));
    refresh();
    return text;
}

// Only "back" has to wait. Every other row runs at once and emits `answered` before this method
// returns, so the view must be connected before it calls.
void CommandsGuide::tryLater(const QString& row, const QString& pet) {
    if (row != QLatin1String("back")) {
        Q_EMIT answered(row, tryIt(row, pet));
        return;
    }
    // The guide may be gone by the time the friend answers.
    commands_.bringBack(stdUtf8(pet), [self = QPointer<CommandsGuide>(this), row](std::string text) {
        // QPointer turns null when the guide is destroyed. The row is captured by value because
        // the caller's reference ends with the call.
        if (!self) return;
        self->refresh();
        Q_EMIT self->answered(row, qUtf8(text));
    });
}

void CommandsGuide::openKeyboardSettings() { windows_.open(app::windows::Settings{"integrations"}); }

void CommandsGuide::close() { windows_.close(window); }

} // namespace kobble::ui

#include "moc_CommandsGuide.cpp"
