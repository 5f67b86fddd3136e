/*
 * Runs DialogueService on small in-memory bundles, and at the end on the content kept on disk. A
 * test builds its pools with linesOf, asks for a line by key through request, and checks the
 * returned text and often the list of recent lines. Draws depend on the seed given to the
 * constructor, so the tests either leave one possible answer or compare with a LinePicker fed from
 * an equal generator.
 */
#include "content/bundle/ContentBundle.hpp"
#include "dialogue/DialogueService.hpp"

#include "content/text/Translations.hpp"

#include <gtest/gtest.h>

namespace kobble::dialogue {
namespace KOBBLE_TEST_UNIT {

using content::LineEntry;

// Dereferenced as soon as it is parsed, so the literal has to stay a well-formed UUID.
const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
const brain::PetNames kNames{{kBo, "Bo"}, {kMo, "Mo"}};

std::shared_ptr<const content::ContentBundle> linesOf(std::map<std::string, std::vector<LineEntry>> pools) {
    auto bundle = std::make_shared<content::ContentBundle>();
    bundle->lines.pools = std::move(pools);
    return bundle;
}

brain::LineRequest request(std::string key, std::map<std::string, std::string> params = {}) {
    return brain::LineRequest{std::move(key), std::move(params)};
}

TEST(DialogueService, SeedsItsOwnStreamOfScriptedDraws) {
    // In PCG the increment selects the stream. The comparisons below take streamSequence from the
    // service itself, so only this fixed number notices when the constant changes.
    EXPECT_EQ(core::PCG32::seeded(42, DialogueService::streamSequence).increment, 0xb47c73972972b7b7ULL);
    // The same seed gives the same lines; the draws follow that one stream.
    std::map<std::string, std::vector<LineEntry>> pools;
    for (int i = 0; i < 10; ++i)
        pools["idle"].push_back(LineEntry{.text = "line " + std::to_string(i)});
    DialogueService first(linesOf(pools), false, 42);
    DialogueService second(linesOf(pools), false, 42);
    // Repeats the service's work by hand: same seed, stream and pools, with the history extended
    // after each pick. An extra draw in the service would put the two generators out of step.
    core::PCG32 rng = core::PCG32::seeded(42, DialogueService::streamSequence);
    const LinePicker picker(linesOf(pools));
    std::vector<std::string> recent;
    for (int i = 0; i < 5; ++i) {
        const auto expected = picker.pick(request("idle"), nullptr, 12, recent, rng);
        recent.push_back(*expected);
        EXPECT_EQ(first.line(request("idle"), nullptr, kNames, 12), expected);
        EXPECT_EQ(second.line(request("idle"), nullptr, kNames, 12), expected);
    }
}

TEST(DialogueService, RendersTheLineButRemembersItAsWritten) {
    DialogueService service(linesOf({{"jealous", {LineEntry{.text = "{other} again?"}}}}), true, 1);
    EXPECT_EQ(service.line(request("jealous", {{"other", brain::Memory::petParam(kMo)}}), nullptr, kNames, 9),
              "Mo again?");
    // The history has to hold the unfilled text, because the picker compares it with the entries.
    // "Mo again?" would not match "{other} again?", and the line would count as fresh.
    EXPECT_EQ(service.recent(), (std::vector<std::string>{"{other} again?"}));
}

TEST(DialogueService, NoLineLeavesNothingBehind) {
    // The one line asks for a happy pet and no speaker is given, so it neither fits nor serves as
    // a general fallback.
    DialogueService service(linesOf({{"petted", {LineEntry{.text = "purr", .moods = {{"happy"}}}}}}), false, 1);
    EXPECT_EQ(service.line(request("petted"), nullptr, kNames, 9), std::nullopt);
    EXPECT_EQ(service.line(request("unknown.key"), nullptr, kNames, 9), std::nullopt);
    EXPECT_TRUE(service.recent().empty());
}

TEST(DialogueService, ThirdRequestWithBothLinesRecentRepeatsTheFirstSaid) {
    // Seed 5 only decides which line comes first. The second pick avoids it, and by the third both
    // are recent, so the one said longest ago returns.
    DialogueService service(linesOf({{"treat", {LineEntry{.text = "yum"}, LineEntry{.text = "more?"}}}}), false, 5);
    const auto first = service.line(request("treat"), nullptr, kNames, 9);
    const auto second = service.line(request("treat"), nullptr, kNames, 9);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(service.line(request("treat"), nullptr, kNames, 9), first);
}

TEST(DialogueService, KeepsTheLastTwentyLines) {
    std::map<std::string, std::vector<LineEntry>> pools;
    for (int i = 0; i < 21; ++i)
        pools["say." + std::to_string(i)].push_back(LineEntry{.text = "line " + std::to_string(i)});
    DialogueService service(linesOf(pools), false, 1);
    for (int i = 0; i < 21; ++i)
        service.line(request("say." + std::to_string(i)), nullptr, kNames, 9);
    ASSERT_EQ(service.recent().size(), DialogueService::recentLimit);
    EXPECT_EQ(service.recent().front(), "line 1");
    EXPECT_EQ(service.recent().back(), "line 20");
}

TEST(DialogueService, ModelLinesAreNeverAvailableHere) {
    DialogueService service(linesOf({}), true, 1);
    EXPECT_TRUE(service.aiEnabled());
    EXPECT_FALSE(service.aiAvailable());
    service.setAIEnabled(false);
    EXPECT_FALSE(service.aiEnabled());
    EXPECT_FALSE(service.aiAvailable());
}

TEST(DialogueService, SpeaksTheBundledLines) {
    const auto bundle = content::ContentBundle::load(content::ContentBundle::repoContentDirectory(__FILE__),
                                                     content::Translations::english(), nullptr);
    ASSERT_TRUE(bundle.has_value()) << bundle.error().description();
    DialogueService service(std::make_shared<const content::ContentBundle>(*bundle), true, 1);
    brain::Pet bo;
    bo.id = kBo;
    bo.name = "Bo";
    for (const char* key : {"greeting.morning", "petted", "jealous", "helper.flight", "comfort.handover"}) {
        const auto said = service.line(request(key, {{"other", brain::Memory::petParam(kMo)}}), &bo, kNames, 8);
        ASSERT_TRUE(said.has_value()) << key;
        EXPECT_FALSE(said->empty()) << key;
        // A brace left over means a placeholder that was neither filled nor removed.
        EXPECT_EQ(said->find('{'), std::string::npos) << key << ": " << *said;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::dialogue
