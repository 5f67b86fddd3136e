/*
 * Builds prompt texts from fixed English sentences and the facts of one pet or request.
 * `instructions` collects its lines in order, facts before rules and the language request last,
 * and joins them. `situation` turns a request key into one sentence: it tries the two keys that
 * need another pet's name, then the table, then a sentence made from the key itself.
 */
#include "dialogue/DialogueRules.hpp"

#include "content/text/Translations.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::dialogue::DialogueRules {
namespace {

constexpr std::array<std::string_view, 5> kRules{
    "Reply with one line you say out loud. Lowercase, at most 60 characters, playful and short.",
    "No emoji, no hashtags, no quotes.",
    "Never mention holidays, birthdays, religion, spirituality, magic, zodiac, luck, ghosts, death, illness, injury or "
    "hunger.",
    "Crushes are cute and innocent only. No politics, real people, brands or app names.",
    "Tease the human gently. Never be mean, never about their body, work or worth, never guilt them.",
};

// A row matches its whole key, so "petted" does not catch "petted.cold" and the order of such rows
// does not matter. The last row is a prefix: every key that starts with "helper." gets the same
// sentence.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kSituations{{
    {"petted", "Your human just petted you."},
    {"petted.alot", "Your human has petted you three times in a minute."},
    {"petted.cold", "Your human tries to pet you, but you're still upset they took another pet's side."},
    {"treat", "Your human just gave you a treat."},
    {"treat.more", "Your human just gave you a treat."},
    {"picked.up", "Your human just picked you up with the mouse."},
    {"picked.up.dislike", "Your human picked you up. You don't like being picked up."},
    {"thrown", "Your human just tossed you across the screen."},
    {"landed", "You just landed after being tossed."},
    {"idle", "You're sitting on a window, thinking."},
    {"greeting.back", "Your human just came back to their computer."},
    {"greeting.morning", "It's morning and your human just started their day."},
    {"brb", "Your human said they'll be right back."},
    {"fight.gloat", "You just won a cartoon squabble."},
    {"sits.on.work", "You're sitting on the corner of your human's window, claiming it."},
    {"crush.blush", "You're sitting next to the pet you have a crush on."},
    {"zoomies", "You have so much energy you need to run around."},
    {"helper.", "You're helping your human with a reminder from their computer."},
}};

// The separator goes in only once `out` holds something, so "shy" and "lazy" with ", " give "shy,
// lazy", and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += between;
        out += part;
    }
    return out;
}

} // namespace

std::string instructions(const PetPromptFacts& facts, const content::Translations& petLanguage) {
    std::vector<std::string> lines{
        "You are " + facts.name + ", a small cartoon " + facts.kind + " who lives on someone's computer desktop.",
        "Personality: " + joined(facts.traits, ", ") + ". Current mood: " + facts.mood + ".",
    };
    // A pet without bonds or memories gets no such line, rather than a heading with nothing after
    // it.
    if (!facts.relationships.empty()) lines.push_back("You have: " + joined(facts.relationships, "; ") + ".");
    if (!facts.memories.empty()) lines.push_back("Recent things you remember: " + joined(facts.memories, " "));
    // `emplace_back` is needed because a string is built from a string view only explicitly.
    for (const std::string_view rule : kRules) lines.emplace_back(rule);
    if (petLanguage.language != "en")
        lines.push_back("Always reply in " + petLanguage.englishName() + ", even though these instructions are in English.");
    return joined(lines, "\n");
}

std::string situation(const brain::LineRequest& request, const brain::PetNames& names,
                      const brain::DisplayLocale& locale, const content::Translations& petTexts) {
    // The parameter holds a stored value such as "pet:<id>", which `renderParam` turns into
    // display text; a request without it speaks of "another pet".
    const auto other = request.params.find("other");
    const std::string otherPet =
        other == request.params.end() ? "another pet" : brain::Memory::renderParam(other->second, names, locale, petTexts);
    const std::string& key = request.key;
    if (key == "jealous") return "Your human petted " + otherPet + " much more than you today.";
    if (key == "fight.taunt") return "You're squaring up for a cartoon squabble with " + otherPet + ".";
    for (const auto& [row, text] : kSituations)
        if (key == row || (row == "helper." && key.starts_with(row))) return std::string(text);
    // A key without a row still gives a usable sentence: "nap.start" ends as "Say something short
    // that fits this moment: nap start."
    std::string spoken = key;
    std::ranges::replace(spoken, '.', ' ');
    return "Say something short that fits this moment: " + spoken + ".";
}

} // namespace kobble::dialogue::DialogueRules
