/*
 * Pins the text given to a language model for a pet's line, the facts about the pet that go into
 * it, and the choice between a generator and scripted lines. PetPromptFacts gathers traits,
 * memories and relationships from the brain, DialogueRules turns them into instructions and a
 * request into a situation sentence, and DialogueService answers the request. The expected
 * sentences are literal, so rewording a prompt means changing them here too.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"
#include "dialogue/DialogueRules.hpp"
#include "dialogue/DialogueService.hpp"

#include <gtest/gtest.h>

namespace kobble::dialogue {
namespace KOBBLE_TEST_UNIT {

// The parse result is dereferenced unchecked while globals are set up, so both ids must be
// well-formed.
const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

// Splits at line feeds and keeps empty lines, so a stray blank line in the instructions changes
// the counts checked below. Text without a line feed gives one entry, even when it is empty.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Only the language is set and no texts are filled in. The instructions therefore stay English and
// gain just the request to reply in French.
content::Translations french() {
    content::Translations texts;
    texts.language = "fr";
    return texts;
}

TEST(DialogueRules, InstructionsSayWhoThePetIsAndAddOnlyTheLinesItHasMaterialFor) {
    // With no memories or relationships, and English texts, the instructions have 7 lines. The
    // personality line stays even without traits, and reads "Personality: .".
    const auto bare = PetPromptFacts::make(kBo, "Bo", "cat", {}, "sus", {}, {});
    const auto lines = linesOf(DialogueRules::instructions(bare, content::Translations::english()));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "You are Bo, a small cartoon cat who lives on someone's computer desktop.");
    EXPECT_EQ(lines[1], "Personality: . Current mood: sus.");
    EXPECT_EQ(lines[2], "Reply with one line you say out loud. Lowercase, at most 60 characters, playful and short.");
    EXPECT_EQ(lines[6], "Tease the human gently. Never be mean, never about their body, work or worth, never guilt them.");

    const auto full = PetPromptFacts::make(kBo, "Bo", "dog", {"Calm", "Greedy"}, "happy",
                                           {"I won a squabble.", "I took a nap.", "I got a gift.", "I am dropped."},
                                           {"besties with Mo", "a beef with Zed"});
    EXPECT_EQ(full.memories.size(), PetPromptFacts::mostMemories);
    const auto more = linesOf(DialogueRules::instructions(full, french()));
    // The 7 basic lines plus one each for relationships, memories and the reply language. The
    // first two are inserted after the mood line and the last one goes at the end.
    ASSERT_EQ(more.size(), 10u);
    EXPECT_EQ(more[1], "Personality: Calm, Greedy. Current mood: happy.");
    EXPECT_EQ(more[2], "You have: besties with Mo; a beef with Zed.");
    EXPECT_EQ(more[3], "Recent things you remember: I won a squabble. I took a nap. I got a gift.");
    EXPECT_EQ(more[9], "Always reply in French, even though these instructions are in English.");
}

TEST(DialogueRules, EachRequestHasItsSituation) {
    const brain::PetNames names{{kBo, "Bo"}, {kMo, "Mo"}};
    const auto locale = brain::DisplayLocale::current();
    const std::string mo = "pet:" + kMo.text();
    // An "other" of the form "pet:" plus an id is replaced by that pet's name, plain text is used
    // as it stands, and a missing one becomes "another pet". Unknown reminders under "helper."
    // share one sentence. "petted.twice.more" does not borrow the wording of "petted": it gets the
    // general sentence, with its dots turned into spaces.
    const std::vector<std::pair<brain::LineRequest, std::string>> rows{
        {{"petted", {}}, "Your human just petted you."},
        {{"treat.more", {}}, "Your human just gave you a treat."},
        {{"jealous", {{"other", mo}}}, "Your human petted Mo much more than you today."},
        {{"jealous", {}}, "Your human petted another pet much more than you today."},
        {{"fight.taunt", {{"other", "the mailman"}}}, "You're squaring up for a cartoon squabble with the mailman."},
        {{"helper.", {}}, "You're helping your human with a reminder from their computer."},
        {{"helper.batt", {}}, "You're helping your human with a reminder from their computer."},
        {{"petted.twice.more", {}}, "Say something short that fits this moment: petted twice more."},
        {{"zoomies", {}}, "You have so much energy you need to run around."},
    };
    for (const auto& [request, text] : rows)
        EXPECT_EQ(DialogueRules::situation(request, names, locale, content::Translations::english()), text) << request.key;
}

TEST(PetPromptFacts, ThePetsFactsComeFromTheBrain) {
    brain::testing::BrainFixture f;
    const core::Uuid bo = f.add("Bo", {"calm", "zesty"});
    const core::Uuid mo = f.add("Mo");
    const core::Uuid zed = f.add("Zed");
    const core::Uuid boxed = f.add("Pip");
    // Pip likes Bo as much as Mo does, in both directions, but is in the box and so must be absent
    // from the relationships below.
    f.pet(boxed).status = brain::PetStatus::InBox{};
    for (const auto& [a, b] : {std::pair{bo, mo}, std::pair{mo, bo}, std::pair{bo, boxed}, std::pair{boxed, bo}})
        f.setAffinity(a, b, 100);
    f.setAffinity(bo, zed, -100);
    f.setAffinity(zed, bo, 100);
    // The crush is set only on the direction from Bo to Zed. Bo's affinity for Zed is -100, yet
    // the crush is what gets told; seen from Zed, the same pair is "a beef with Bo".
    for (brain::Relationship& r : f.brain.household.relationships)
        if (r.from == bo && r.to == zed) r.crush = true;
    // Two fights, then five treats since: only the fights are told.
    double at = 1000;
    // Each call moves the clock on by 10 seconds, so the order of calls is the order of age. The
    // facts list the newest first: "again" at 1020 comes before "first" at 1010.
    const auto remember = [&](brain::MemoryKind kind, std::string text) {
        f.brain.household.memories.push_back(
            {.owner = bo, .at = core::Date::fromSeconds(at += 10), .kind = kind, .templateText = std::move(text),
             .params = {{"other", "pet:" + mo.text()}}});
    };
    remember(brain::MemoryKind::fight, "I fought {other} first.");
    remember(brain::MemoryKind::fight, "I fought {other} again.");
    // These five are newer than both fights, so merely taking the newest three memories would
    // yield treats alone.
    for (int i = 0; i < 5; ++i) remember(brain::MemoryKind::treat, "A treat.");

    const auto facts = PetPromptFacts::from(f.pet(bo), f.brain, brain::DisplayLocale::current(), content::Translations::english());
    EXPECT_EQ(facts.petID, bo);
    EXPECT_EQ(facts.name, "Bo");
    EXPECT_EQ(facts.kind, "cat");
    // "calm" comes back as its label, while "zesty" is expected unchanged.
    EXPECT_EQ(facts.traits, (std::vector<std::string>{f.brain.traits->label("calm"), "zesty"}));
    EXPECT_EQ(facts.memories, (std::vector<std::string>{"I fought Mo again.", "I fought Mo first."}));
    EXPECT_EQ(facts.relationships, (std::vector<std::string>{"besties with Mo", "has a crush on Zed"}));
    // A crush only from the other side is the label's phrase.
    const auto zeds = PetPromptFacts::from(f.pet(zed), f.brain, brain::DisplayLocale::current(), content::Translations::english());
    EXPECT_NE(std::ranges::find(zeds.relationships, "a beef with Bo"), zeds.relationships.end());
}

// Ready at all times, so that only the service's own switch can make the model unavailable in the
// test below.
struct AlwaysThere final : PetLineGenerator {
    bool isAvailable() const override { return true; }
    std::optional<std::string> generate(const PetPromptFacts&, const std::string&) override { return "hi"; }
};

TEST(DialogueService, WithoutAGeneratorNoModelIsAvailableAndTheScriptedLineComesAtOnce) {
    auto bundle = std::make_shared<content::ContentBundle>();
    // With a single entry in the pool, the result does not depend on how a line is picked.
    bundle->lines.pools = {{"petted", {content::LineEntry{.text = "purr"}}}};
    EXPECT_EQ(OnDeviceModel::makeGenerator(), nullptr);
    // Built with the same first three arguments as the service below; only the generator is
    // absent, and that alone makes aiAvailable false.
    DialogueService plain(bundle, true, 1);
    EXPECT_FALSE(plain.aiAvailable());
    EXPECT_EQ(plain.line({"petted", {}}, nullptr, {}, 9), "purr");

    DialogueService modelled(bundle, true, 1, std::make_shared<AlwaysThere>());
    EXPECT_TRUE(modelled.aiAvailable());
    // Availability needs both a generator that is ready and the switch turned on.
    modelled.setAIEnabled(false);
    EXPECT_FALSE(modelled.aiAvailable());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::dialogue
