/*
 * Builds the data of an episode's share card. The actors of the most dramatic beat supply up to
 * two pets, the label between them sets the beef level, the quote's key and sometimes the moods,
 * and the headline, quote and story are then written from the same episode. Without an episode, or
 * without a pet to show, there is no card.
 */
#include "app/share/EpisodeCard.hpp"

#include "brain/random/Seed.hpp"
#include "content/text/Localization.hpp"
#include "dialogue/DialogueService.hpp"
#include "dialogue/LinePicker.hpp"

#include <algorithm>

namespace kobble::app {
namespace {

using brain::RelationshipLabel;

// What the label between the card's two pets sets.
struct PairLook {
    int beefLevel;
    const char* quoteKey;
    std::optional<core::Mood> leftMood; // none: the pet's own
    std::optional<core::Mood> rightMood;
};

PairLook pairLook(RelationshipLabel label, bool second) {
    // A lone pet gets the middle look whatever the label says.
    if (!second) return {1, "petted.alot", {}, {}};
    switch (label) {
    case RelationshipLabel::besties:
    case RelationshipLabel::friends:
        return {0, "petted.alot", {}, {}};
    case RelationshipLabel::neutral:
        return {1, "petted.alot", {}, {}};
    case RelationshipLabel::tension:
        return {3, "cold.shoulder", {}, {}};
    case RelationshipLabel::beef:
        // Beef is the one label that overrides moods: the lead looks sus and the second angry,
        // whatever the pets feel.
        return {4, "cold.shoulder", core::Mood::sus, core::Mood::angry};
    }
    return {1, "petted.alot", {}, {}};
}

const episodes::EpisodeBeat* topBeat(const episodes::Episode& episode) {
    // max_element keeps the first of equals.
    const auto top = std::ranges::max_element(episode.beats, std::less<>(), &episodes::EpisodeBeat::drama);
    return top == episode.beats.end() ? nullptr : &*top;
}

std::string quoteOf(const ShareReads& reads, const episodes::Episode& episode, const brain::Pet& lead,
                    const brain::Pet* second, const char* key, const brain::PetNames& names) {
    // Seeding from the episode's id starts the same random stream each time, so rebuilding the
    // card does not by itself reroll the quote.
    core::PCG32 rng = core::PCG32::seeded(brain::Seed::hash({episode.id.text()}),
                                          dialogue::DialogueService::streamSequence);
    const auto line =
        dialogue::LinePicker(reads.content).pick({.key = key, .params = {}}, &lead, 12, {}, rng);
    // The picker may find no line for this key and lead; the card then shows a fixed quote.
    if (!line) return content::L("you know what you did.");
    return dialogue::LinePicker::render(*line, {{"other", second ? brain::Memory::petParam(second->id) : ""}},
                                        names);
}

// Joins at most the first two beats with a space: three beats give the first two, one stands
// alone, and none gives an empty story.
std::string storyOf(const episodes::Episode& episode, const brain::PetNames& names) {
    std::string story;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, episode.beats.size()); ++i)
        story += (i ? " " : "") + episode.beats[i].text(names);
    return story;
}

} // namespace

std::string headlineText(const brain::Household& household, const episodes::Episode& episode,
                         const brain::Pet& lead, const brain::Pet* second, RelationshipLabel label) {
    const auto title = [&] { return episode.shortTitle(household.names()); };
    if (!second) return title();
    const content::TextValues pair{{"lead", lead.name}, {"second", second->name}};
    // Besties, tension and beef decide the headline at once, so a crush shows only between friends
    // or neutral pets.
    switch (label) {
    case RelationshipLabel::besties:
        return content::L("{lead} and {second} are inseparable.", pair);
    case RelationshipLabel::tension:
        return content::L("{lead} and {second}: it's tense.", pair);
    case RelationshipLabel::beef:
        return content::L("{lead} never forgave {second}.", pair);
    case RelationshipLabel::friends:
    case RelationshipLabel::neutral:
        break;
    }
    const brain::Relationship* between = household.relationship(lead.id, second->id);
    // The pair may have no relationship record, hence the null check before the crush is read.
    if (between && between->crush)
        return content::L("{lead} has a crush on {second}.", pair);
    return title();
}

std::optional<share::EpisodeCardData>
episodeCardData(const ShareReads& reads, const std::optional<episodes::Episode>& given, bool showLink) {
    const auto episode = reads.episode(given);
    if (!episode) return std::nullopt;
    const auto& household = reads.household();
    const brain::PetNames names = episode->names(household.names());

    std::vector<const brain::Pet*> involved;
    if (const auto* top = topBeat(*episode))
        for (const core::Uuid& actor : top->actors)
            if (const brain::Pet* pet = household.pet(actor)) involved.push_back(pet);
    const auto present = household.presentZida();
    // This must come before the lead is chosen, since front() on an empty list is undefined.
    if (involved.empty() && present.empty()) return std::nullopt;
    // The lead may refer into present, so that list stays a named local until the card is built.
    const brain::Pet& lead = involved.empty() ? present.front() : *involved.front();
    const brain::Pet* second = involved.size() >= 2 ? involved[1] : nullptr;
    // The label is looked up only for a real pair; a lone pet counts as neutral.
    const RelationshipLabel label =
        second ? reads.brain.label(lead.id, second->id) : RelationshipLabel::neutral;
    const PairLook look = pairLook(label, second != nullptr);

    share::EpisodeCardData card{
        .day = static_cast<int>(episode->day),
        .headline = headlineText(household, *episode, lead, second, label),
        .quote = quoteOf(reads, *episode, lead, second, look.quoteKey, names),
        .left = {.look = reads.lookFor(lead), .mood = look.leftMood.value_or(lead.mood)},
        .beefLevel = look.beefLevel,
        .story = storyOf(*episode, names),
        .domain = reads.domain.value_or(""),
        .showLink = reads.linkShown(showLink),
        .title = episode->shortTitle(names),
    };
    // With fewer than two known actors the right side is left unset.
    if (second)
        card.right = share::EpisodeCardData::Star{.look = reads.lookFor(*second),
                                                  .mood = look.rightMood.value_or(second->mood)};
    // The card lists every beat, while its story stops after two.
    for (const auto& beat : episode->beats)
        card.beats.push_back({.tag = beat.tag, .text = beat.text(names)});
    return card;
}

} // namespace kobble::app
