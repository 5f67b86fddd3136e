/*
 * Feeds damaged or extreme JSON to the content readers and checks that they refuse it with a
 * useful message or read it as something finite. A table pairs each catalog, line file and pack
 * with a text it accepts and a function that decodes and re-encodes it. The main test replaces the
 * first number of such a text with a bad literal and looks for the expected message in the
 * refusal. The remaining tests cover paths outside that table: free-form show settings, the app
 * configuration, translation files, and the translation pass on text and on trees built in memory.
 */
#include "content/bundle/AppConfig.hpp"
#include "content/bundle/ContentPack.hpp"
#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "content/catalogs/pets/SpeciesCatalog.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "content/catalogs/pets/TraitCatalog.hpp"
#include "content/catalogs/story/BeatCatalog.hpp"
#include "content/catalogs/wardrobe/BelongingCatalog.hpp"
#include "content/catalogs/story/CaseCatalog.hpp"
#include "content/catalogs/story/CelebrationCatalog.hpp"
#include "content/catalogs/wardrobe/CosmeticCatalog.hpp"
#include "content/catalogs/story/EventCatalog.hpp"
#include "content/catalogs/story/FactCatalog.hpp"
#include "content/catalogs/lines/LineFile.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/catalogs/story/SurpriseCatalog.hpp"
#include "content/text/TranslationPass.hpp"
#include "content/text/Translations.hpp"
#include "content/fixtures/TempContentFolder.hpp"
#include "core/codec/Json.hpp"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace kobble::content {
namespace {

// What a reader makes of a text: the error, or the value written back (which fails on anything
// that is not finite, so a success proves that nothing hostile got through).
using Reading = std::expected<std::string, core::DecodeError>;
using Reader = std::function<Reading(std::string_view)>;

// Fits types with a static decode that takes a text, and passes the decoder's own error on
// unchanged so that tests can look for the key it names.
template <class Catalog>
Reading readCatalog(std::string_view text) {
    auto catalog = Catalog::decode(text);
    if (!catalog) return std::unexpected(catalog.error());
    return core::encodeText(*catalog);
}

// Packs are read from bytes and have their own error type. The description is wrapped in a
// DecodeError so that packs fit the same Reader signature, and describe() then still contains the
// original message.
Reading readPack(std::string_view text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    auto pack = ContentPack::read(bytes);
    if (!pack) return std::unexpected(core::DecodeError{{}, pack.error().description()});
    return core::encodeText(*pack);
}

// The name is used in failure messages, the text must be one that the reader accepts, and it must
// hold at least one number for the splicing test.
struct Source {
    std::string name;
    std::string text;
    Reader read;
};

// Opened in binary mode so the bytes arrive as stored on any platform. A file that can't be opened
// gives an empty text here, and the failure shows up later, when that text is read.
std::string bundled(const std::string& file) {
    std::ifstream in(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// Every reader of outside JSON in content, each with a text it reads.
std::vector<Source> sources() {
    // A new reader of outside JSON belongs in this table, which is what brings it into the tests
    // that loop over the sources.
    return {
        {"alerts.json", bundled("alerts.json"), readCatalog<AlertStyleCatalog>},
        {"beats.json", bundled("beats.json"), readCatalog<BeatCatalog>},
        {"belongings.json", bundled("belongings.json"), readCatalog<BelongingCatalog>},
        {"cases.json", bundled("cases.json"), readCatalog<CaseCatalog>},
        {"celebrations.json", bundled("celebrations.json"), readCatalog<CelebrationCatalog>},
        {"cosmetics.json", bundled("cosmetics.json"), readCatalog<CosmeticCatalog>},
        {"deliveries.json", bundled("deliveries.json"), readCatalog<DeliveryCatalog>},
        {"events.json", bundled("events.json"), readCatalog<EventCatalog>},
        {"facts.json", bundled("facts.json"), readCatalog<FactCatalog>},
        {"helpers.json", bundled("helpers.json"), readCatalog<HelperCatalog>},
        {"motions.json", bundled("motions.json"), readCatalog<MotionCatalog>},
        {"services.json", bundled("services.json"), readCatalog<ServiceCatalog>},
        {"shows.json", bundled("shows.json"), readCatalog<ShowCatalog>},
        {"species.json", bundled("species.json"), readCatalog<SpeciesCatalog>},
        {"strays.json", bundled("strays.json"), readCatalog<StrayCatalog>},
        {"surprises.json", bundled("surprises.json"), readCatalog<SurpriseCatalog>},
        {"traits.json", bundled("traits.json"), readCatalog<TraitCatalog>},
        {"zida.json", bundled("zida.json"), readCatalog<DefaultZidaCatalog>},
        {"lines/life.json", bundled("lines/life.json"), readCatalog<LineFile>},
        {"pack", R"({"format": 1, "id": "p", "name": "P", "version": 2, "contents": {}})", readPack},
    };
}

// The brackets balance, so depth 3 gives "[[[]]]". The text is valid JSON, and only its depth can
// be the reason for a JSON parser to refuse it.
std::string deeplyNested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The JSON pointer of the first number in file order, if any.
std::optional<nlohmann::ordered_json::json_pointer> firstNumber(const nlohmann::ordered_json& tree) {
    using Pointer = nlohmann::ordered_json::json_pointer;
    // Walks depth first with its own stack. What is pushed last is visited first, so children go
    // on in reverse to come off in file order.
    std::vector<std::pair<const nlohmann::ordered_json*, Pointer>> stack{{&tree, Pointer()}};
    while (!stack.empty()) {
        // Must be a copy, because pop_back destroys the stack entry that a reference would point
        // to.
        auto [node, at] = stack.back();
        stack.pop_back();
        if (node->is_number()) return at;
        if (node->is_array()) {
            // Counts down from the last element to 0. The test happens before the decrement, so
            // the unsigned index doesn't wrap inside the body, and an empty array is skipped.
            for (std::size_t i = node->size(); i-- > 0;)
                stack.push_back({&(*node)[i], at / i});
        } else if (node->is_object()) {
            // Members are gathered going forward and then pushed in reverse. In {"a": {"x": "t"},
            // "b": [1]} that puts "a" on top: it is searched first, holds no number, and the
            // result is /b/0.
            std::vector<std::pair<const nlohmann::ordered_json*, Pointer>> members;
            for (const auto& [key, value] : node->items())
                members.push_back({&value, at / key});
            stack.insert(stack.end(), members.rbegin(), members.rend());
        }
    }
    return std::nullopt;
}

// Left empty when the source text has no number to replace.
struct Spliced {
    std::string text;
    std::string key; // the key or index of the replaced number
};

// The text with its first number written as `literal`, which is spliced in as raw JSON.
Spliced withFirstNumber(const std::string& text, const std::string& literal) {
    // The ordered type keeps members as the file has them. The plain json type would sort the
    // keys, and a different number could then come first.
    auto tree = nlohmann::ordered_json::parse(text);
    const auto at = firstNumber(tree);
    if (!at) return {};
    // The quotes are part of the marker, so the whole JSON string is swapped for the raw literal.
    // {"format": 1} becomes {"format":"@hostile@"} and then {"format":1e400}. A literal like 1e400
    // can't be placed in the tree itself, since no finite double holds it.
    constexpr std::string_view marker = "\"@hostile@\"";
    tree[*at] = "@hostile@";
    std::string out = tree.dump();
    // Replaces the first match, so the marker text must not occur earlier in a source.
    out.replace(out.find(marker), marker.size(), literal);
    return {out, at->back()};
}

// The baseline for the refusals below: with the original texts read successfully, a later failure
// can be put down to the spliced literal.
TEST(HostileJson, EveryReaderReadsItsOwnText) {
    for (const auto& source : sources()) {
        const auto read = source.read(source.text);
        EXPECT_TRUE(read.has_value()) << source.name << ": " << read.error().describe();
    }
}

// The message a refusal must carry; empty: the message must name the spoilt key.
struct Hostile {
    // Raw JSON, so a text has to bring its own quotes.
    std::string literal;
    std::string message;
};

TEST(HostileJson, DeepNestingNonFiniteAndHugeNumbersAreRefused) {
    // Each stands where the reader expects its first number.
    const std::vector<Hostile> refused{
        {deeplyNested(100'000), "nests deeper than 256 levels"},
        // No double holds these, so the text is refused as it is read.
        {"1e400", "not valid JSON"},
        {"-1e400", "not valid JSON"},
        {R"("nan")", ""},
        {R"("inf")", ""},
        {R"("-infinity")", ""},
        // No integer holds this one; where a fraction may stand it reads as a finite number.
        {"99999999999999999999999", ""},
    };
    // Tries each literal on each source, so a failure message has to name the source to be of use.
    for (const auto& source : sources()) {
        for (const auto& hostile : refused) {
            const auto spliced = withFirstNumber(source.text, hostile.literal);
            // Stops the test if a source has no number, as there would be nothing to spoil and the
            // empty key below could not be examined.
            ASSERT_FALSE(spliced.text.empty()) << source.name << " holds no number";
            const auto read = source.read(spliced.text);
            // Only the long integer in the list starts with 9. A new literal starting with that
            // digit would also be allowed to succeed.
            const bool mayRead = hostile.literal.starts_with('9');
            // Success is accepted for that literal alone, and a refusal of it still has to name
            // the key like the others.
            if (mayRead && read) continue;
            // The nested literal is 200,000 characters long, so only its start is printed.
            ASSERT_FALSE(read.has_value()) << source.name << " took " << hostile.literal.substr(0, 20);
            const std::string error = read.error().describe();
            // Tells an array index from a member name by its first character, because the error
            // writes them differently: key "0" is looked for as "[0]: " and key "seconds" as
            // "seconds: ". A member name starting with a digit would be taken for an index.
            const bool index = std::isdigit(static_cast<unsigned char>(spliced.key.front())) != 0;
            const std::string expected =
                !hostile.message.empty() ? hostile.message : (index ? "[" + spliced.key + "]" : spliced.key) + ": ";
            EXPECT_NE(error.find(expected), std::string::npos) << source.name << ": " << error;
        }
    }
}

TEST(HostileJson, TextNestedAtTheTopIsRefused) {
    for (const auto& source : sources()) {
        // An array is also the wrong type for a pack, but the message must be about the nesting,
        // so the depth has to be noticed before the types are.
        const auto read = source.read(deeplyNested(100'000));
        ASSERT_FALSE(read.has_value()) << source.name;
        EXPECT_NE(read.error().describe().find("nests deeper than 256 levels"), std::string::npos)
            << source.name << ": " << read.error().describe();
    }
}

// Show settings hold any JSON; a text in them reads as a number only when it is a finite one.
TEST(HostileJson, FreeFormShowSettingsNeverReadAsNumbersThatAreNotFinite) {
    // The settings are all quoted, so the JSON itself is valid and the pack must load. What is
    // tested is the later conversion from text to number.
    const std::string text = R"({"format": 1, "id": "p", "name": "P", "version": 2, "contents": {"shows": [
        {"id": "s", "name": "S", "blurb": "B", "category": "game", "piece": "quiz", "minCast": 2, "text": {},
         "params": {"a": "nan", "b": "-infinity", "c": "inf", "d": "1e400", "e": "99999999999999999999999"}}]}})";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const auto pack = ContentPack::read(bytes);
    ASSERT_TRUE(pack.has_value()) << pack.error().description();
    const ShowDefinition& show = pack->contents.shows->front();
    // The second argument is the fallback, and getting 7 back means the text wasn't taken as a
    // number.
    for (const char* key : {"a", "b", "c", "d"})
        EXPECT_EQ(show.number(key, 7), 7) << key;
    // This text is finite, so it is converted. Neighbouring doubles are 2^24 apart at this size,
    // so 23 nines round to the same double as 1e23.
    EXPECT_EQ(show.number("e", 7), 1e23);
}

TEST(HostileJson, ConfigRefusesDeepNestingAndReadsOnlyTexts) {
    // The nesting sits inside a member here, so the limit must hold below the top level as well.
    const auto deep = AppConfig::parse(R"({"domain": )" + deeplyNested(100'000) + "}");
    ASSERT_FALSE(deep.has_value());
    EXPECT_NE(deep.error().message.find("nests deeper"), std::string::npos);
    // Refuses the whole configuration, because the number can't be read at all, unlike the long
    // integer below, which is readable and merely not a text.
    EXPECT_FALSE(AppConfig::parse(R"({"domain": 1e400})").has_value());
    // Settings are texts: a number is passed over, and "nan" is just a text.
    const auto huge = AppConfig::parse(R"({"domain": 99999999999999999999999, "name": "nan"})");
    ASSERT_TRUE(huge.has_value());
    // Passed over means the setting is absent: the number isn't turned into text.
    EXPECT_EQ(huge->info("domain"), std::nullopt);
    EXPECT_EQ(huge->info("name"), "nan");
}

TEST(HostileJson, TranslationFilesNestedTooDeepAreNotUsed) {
    testing::TempContentFolder folder;
    folder.writeTranslation("fr", R"({"language": "fr", "strings": {"Hello": )" + deeplyNested(100'000) + "}}");
    // Loading doesn't report an error here: it falls back to English, which is recognised by the
    // language of the result.
    EXPECT_EQ(Translations::load(folder.content(), "fr").language, Translations::english().language);

    // A content file nested too deep passes the translation pass unread; its decoder reports it.
    Translations french;
    french.language = "fr";
    french.strings = {{"Hello", "Bonjour"}};
    const std::string deep = deeplyNested(100'000);
    // The result must equal the input character for character.
    EXPECT_EQ(TranslationPass::translateFile("helpers.json", deep, french, nullptr), deep);
}

TEST(HostileJson, TheTranslationPassRefusesTreesBuiltTooDeep) {
    // Builds the tree in memory, where the depth limit for JSON texts doesn't apply, so the pass
    // has to count levels itself.
    nlohmann::json tree = "Hello";
    // Wraps the text in 300 arrays, which is past the limit of 256.
    for (int i = 0; i < 300; ++i)
        tree = nlohmann::json::array({std::move(tree)});
    Translations french;
    french.language = "fr";
    french.strings = {{"Hello", "Bonjour"}};
    const auto translated = TranslationPass::translate(tree, french, {}, std::nullopt);
    ASSERT_FALSE(translated.has_value());
    // Nine characters cover the first three steps of the path. Each array has a single element, so
    // each step is index 0.
    EXPECT_EQ(translated.error().path.substr(0, 9), "[0][0][0]");
    EXPECT_NE(translated.error().message.find("256"), std::string::npos);
}

} // namespace
} // namespace kobble::content
