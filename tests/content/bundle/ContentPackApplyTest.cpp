#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"
#include "core/text/Base64.hpp"
#include "core/Ed25519.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using nlohmann::json;
using PackError = ContentPack::PackError;

PackError rules(std::vector<std::string> texts) {
    return PackError{PackError::Rules{std::move(texts)}};
}

// The error of a refused check; none when the pack passed.
std::optional<PackError> refusal(const std::expected<void, PackError>& checked) {
    if (checked) return std::nullopt;
    return checked.error();
}

// A pack document with the given contents.
json document(json contents, std::optional<std::string> minApp = std::nullopt) {
    json pack = {{"format", 1},
                 {"id", "spring"},
                 {"name", "Spring pack"},
                 {"version", 1},
                 {"contents", std::move(contents)}};
    if (minApp) pack["minApp"] = *minApp;
    return pack;
}

ContentPack packOf(json contents) {
    const auto text = document(std::move(contents)).dump();
    auto pack = ContentPack::read(core::bytesOf(text));
    EXPECT_TRUE(pack) << pack.error().description();
    return pack.value_or(ContentPack{});
}

// The ids of a list of records, in order.
template <class List>
std::vector<std::string> idsOf(const List& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list)
        ids.push_back(entry.id);
    return ids;
}

const KindDefinition& kindOf(const ContentBundle& bundle, std::string_view id) {
    return *bundle.species.kind(id);
}

const AlertStyleCatalog::Style& styleOf(const ContentBundle& bundle, std::string_view id) {
    return *std::ranges::find(bundle.alerts.styles, id, &AlertStyleCatalog::Style::id);
}

const json springContents = json::parse(R"({
    "coats": [{"kind": "cat", "id": "cat.mint", "name": "Mint", "fur": "#A8E6CF"},
              {"kind": "cat", "id": "cat.orange", "name": "Orange again", "fur": "#FF9900"}],
    "zida": [{"id": "tabs", "name": "Tabs", "kind": "cat", "coat": "cat.orange",
              "traits": ["curious", "playful"], "line": "new season, new naps"},
             {"id": "pip", "name": "Pip", "kind": "cat", "coat": "cat.mint",
              "traits": ["friendly", "chill"], "line": "hello from the garden"}],
    "facts": [{"id": "gardens", "name": "Gardens", "facts": ["Sunflowers turn to follow the sun while they are young."]}],
    "alerts": [{"id": "hydrate", "helpers": ["water"], "accent": "#0EA5E9", "tint": "#E0F2FE", "ink": "#0C4A6E",
                "reaction": "sip"}],
    "celebrations": [{"team": "mossy-marsh-united", "name": "Mossy Marsh United", "do": "robot",
                      "party": {"win": "reed.wave"}}],
    "parties": [{"id": "garden.conga", "name": "Garden Conga", "seconds": 12, "formation": "conga",
                 "beat": "drums", "followers": {"move": "hop"}, "finale": "bow"}],
    "lines": {"helper": ["a fresh note for you"], "spring.bloom": ["the flowers are out"]}
})");

class ContentPackApply : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = ContentBundle::load(ContentBundle::repoContentDirectory(__FILE__),
                                          Translations::english(), nullptr);
        ASSERT_TRUE(loaded) << loaded.error().description();
        content = new ContentBundle(std::move(*loaded));
    }
    static void TearDownTestSuite() {
        delete content;
        content = nullptr;
    }

    static ContentBundle* content;
    core::ed25519::KeyPair keys = core::ed25519::generate();

    ContentPack::Signed seal(std::string_view text) const {
        const auto signature = core::ed25519::sign(keys.privateKey, core::bytesOf(text));
        return {core::base64Encode(core::bytesOf(text)), core::base64Encode(signature)};
    }

    // What the application does with a stored pack at start: verify, version test, check, apply.
    std::expected<ContentBundle, PackError> use(const ContentPack::Signed& envelope,
                                                std::string_view appVersion,
                                                std::span<const std::uint8_t> publicKey) const {
        auto pack = ContentPack::verify(envelope, publicKey);
        if (!pack) return std::unexpected(pack.error());
        if (!pack->runsOn(appVersion))
            return std::unexpected(PackError{PackError::NeedsNewerApp{*pack->minApp}});
        if (auto checked = content->check(*pack); !checked) return std::unexpected(checked.error());
        return content->applying(*pack, Translations::english(), nullptr);
    }
};

ContentBundle* ContentPackApply::content = nullptr;

TEST_F(ContentPackApply, ASignedPackIsCheckedAndMergedIntoACopy) {
    const ContentBundle before = *content;
    const auto merged = use(seal(document(springContents).dump()), "1.0", keys.publicKey);
    ASSERT_TRUE(merged) << merged.error().description();

    // The new coat joins its kind and the counts; the coat the kind already has is passed over.
    const auto& cats = kindOf(*merged, "cat");
    EXPECT_EQ(cats.coats.size(), kindOf(before, "cat").coats.size() + 1);
    EXPECT_EQ(cats.coats.back(), (CoatDefinition{"cat.mint", "Mint", "#A8E6CF"}));
    EXPECT_EQ(merged->species.kind("cat")->coats.front(), kindOf(before, "cat").coats.front());
    EXPECT_EQ(merged->species.collection.regular, before.species.collection.regular + 1);
    EXPECT_EQ(merged->species.collection.total, before.species.collection.total + 1);
    EXPECT_EQ(merged->species.collection.strays, before.species.collection.strays);

    // A known id is replaced where it stands, a new one appended.
    auto zidaIDs = idsOf(before.zida.zida);
    zidaIDs.push_back("pip");
    EXPECT_EQ(idsOf(merged->zida.zida), zidaIDs);
    EXPECT_EQ(merged->zida.pet("tabs")->line, "new season, new naps");
    EXPECT_EQ(idsOf(merged->facts.topics).back(), "gardens");
    EXPECT_EQ(idsOf(merged->celebrations.parties.value()).back(), "garden.conga");

    // The new style takes its helper from the style that had it.
    EXPECT_EQ(styleOf(*merged, "hydrate").helpers, std::vector<std::string>{"water"});
    EXPECT_EQ(styleOf(*merged, "sip").helpers, (std::vector<std::string>{"lunch", "longlive"}));

    // Lines go after the pool's own; a new key makes a pool.
    const auto& helperPool = merged->lines.pools.at("helper");
    EXPECT_EQ(helperPool.size(), before.lines.pools.at("helper").size() + 1);
    EXPECT_EQ(helperPool.back().text, "a fresh note for you");
    EXPECT_EQ(merged->lines.pools.at("spring.bloom").at(0).text, "the flowers are out");

    // The team is replaced and moves to the end; the others keep their order.
    const auto& teams = merged->celebrations.teams;
    ASSERT_EQ(teams.size(), before.celebrations.teams.size());
    EXPECT_EQ(teams.back().team, "mossy-marsh-united");
    EXPECT_EQ(teams.back().does, "robot");
    EXPECT_EQ(teams.front().team, before.celebrations.teams.front().team);

    // Catalogs the pack does not touch stay as they were, and so does the bundle it was merged into.
    EXPECT_EQ(merged->cosmetics, before.cosmetics);
    EXPECT_EQ(merged->motions, before.motions);
    EXPECT_EQ(merged->shows, before.shows);
    EXPECT_EQ(content->species, before.species);
    EXPECT_EQ(content->zida, before.zida);
    EXPECT_EQ(content->lines, before.lines);
    EXPECT_EQ(content->alerts, before.alerts);
}

TEST_F(ContentPackApply, PacksThatMayNotBeUsedAreRefusedAndChangeNothing) {
    const std::string text = document(springContents).dump();
    const auto envelope = seal(text);

    auto flipped = text;
    flipped[text.find("Mint")] = 'm';
    const auto otherKeys = core::ed25519::generate();
    const json strangers = {{"zida", json::parse(R"([{"id": "rex", "name": "Rex", "kind": "dragon",
        "coat": "dragon.red", "traits": ["curious"], "line": "rawr"}])")}};

    struct Case {
        const char* name;
        ContentPack::Signed envelope;
        std::string appVersion;
        std::span<const std::uint8_t> publicKey;
        PackError error;
    };
    const Case cases[] = {
        {"one byte changed",
         {core::base64Encode(core::bytesOf(flipped)), envelope.signature},
         "1.0",
         keys.publicKey,
         PackError{PackError::BadSignature{}}},
        {"another key", envelope, "1.0", otherKeys.publicKey, PackError{PackError::BadSignature{}}},
        {"newer version", seal(document(springContents, "1.3").dump()), "1.2.9", keys.publicKey,
         PackError{PackError::NeedsNewerApp{"1.3"}}},
        {"new issues", seal(document(strangers).dump()), "1.0", keys.publicKey,
         rules({"zida.json › rex: unknown kind dragon", "zida.json › rex: unknown coat dragon.red"})},
        {"unknown kind",
         seal(document({{"coats",
                         {{{"kind", "dragon"}, {"id", "dragon.red"}, {"name", "Red"}, {"fur", "#FF0000"}}}}})
                  .dump()),
         "1.0", keys.publicKey, rules({"coat dragon.red: unknown kind dragon"})},
    };
    const ContentBundle before = *content;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto merged = use(c.envelope, c.appVersion, c.publicKey);
        ASSERT_FALSE(merged);
        EXPECT_EQ(merged.error(), c.error);
    }
    EXPECT_EQ(content->species, before.species);
    EXPECT_EQ(content->zida, before.zida);
}

TEST_F(ContentPackApply, CoatsAreTestedForKindFirstThenForColour) {
    const auto coat = [](const char* kind, const char* id, const char* fur) {
        return json{{"kind", kind}, {"id", id}, {"name", "Coat"}, {"fur", fur}};
    };
    struct Case {
        const char* name;
        json coats;
        std::optional<std::string> broken; // none: the pack applies
    };
    const Case cases[] = {
        {"missing kind wins over an earlier bad colour",
         json::array({coat("cat", "cat.mint", "mint"), coat("dragon", "dragon.red", "#FF0000")}),
         "coat dragon.red: unknown kind dragon"},
        {"a coat passed over still has its colour tested", json::array({coat("cat", "cat.orange", "orange")}),
         "coat cat.orange: fur orange"},
        {"three digits", json::array({coat("dog", "dog.gold", "#FC0")}), "coat dog.gold: fur #FC0"},
        {"a trailing line break", json::array({coat("dog", "dog.gold", "#FFCC00\n")}),
         "coat dog.gold: fur #FFCC00\n"},
        {"not hexadecimal", json::array({coat("dog", "dog.gold", "#FFCC0G")}), "coat dog.gold: fur #FFCC0G"},
        {"either case", json::array({coat("dog", "dog.gold", "#ffCC00")}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto merged = content->applying(packOf({{"coats", c.coats}}), Translations::english(), nullptr);
        if (c.broken) {
            ASSERT_FALSE(merged);
            EXPECT_EQ(merged.error(), rules({*c.broken}));
        } else {
            EXPECT_TRUE(merged);
        }
    }

    // The same new coat twice: added once, counted once.
    const auto twice = content->applying(
        packOf({{"coats", {coat("dog", "dog.gold", "#FFCC00"), coat("dog", "dog.gold", "#FFDD00")}}}),
        Translations::english(), nullptr);
    ASSERT_TRUE(twice);
    EXPECT_EQ(kindOf(*twice, "dog").coats.size(), kindOf(*content, "dog").coats.size() + 1);
    EXPECT_EQ(kindOf(*twice, "dog").coats.back().fur, "#FFCC00");
    EXPECT_EQ(twice->species.collection.total, content->species.collection.total + 1);
}

TEST_F(ContentPackApply, RepeatedIdsTeamsAndHelperClaims) {
    ContentBundle base = *content;
    base.celebrations.teams.push_back(base.celebrations.teams.front());
    base.celebrations.parties.reset();
    const std::string doubled = base.celebrations.teams.front().team;

    const json contents = {
        {"facts", json::parse(R"([{"id": "moons", "name": "Moons", "facts": ["One."]},
                                 {"id": "moons", "name": "Moons", "facts": ["Two."]}])")},
        {"alerts", json::parse(R"([
            {"id": "heat", "helpers": ["water", "hot"], "accent": "#F97316", "tint": "#FFEDD5", "ink": "#5A2303",
             "reaction": "fanSelf"},
            {"id": "drinks", "helpers": ["lunch"], "accent": "#F97316", "tint": "#FFEDD5", "ink": "#5A2303",
             "reaction": "sip"},
            {"id": "meals", "helpers": ["lunch"], "accent": "#F97316", "tint": "#FFEDD5", "ink": "#5A2303",
             "reaction": "sip"}])")},
        {"celebrations", {{{"team", doubled}, {"do", "robot"}}}},
    };
    const auto merged = base.applying(packOf(contents), Translations::english(), nullptr);
    ASSERT_TRUE(merged);

    // Two pack entries with one new id: the second replaces the first where it was appended.
    ASSERT_EQ(merged->facts.topics.size(), base.facts.topics.size() + 1);
    EXPECT_EQ(merged->facts.topics.back().facts, std::vector<std::string>{"Two."});

    // A team the bundle lists twice: both go, the pack's is last.
    const auto& teams = merged->celebrations.teams;
    EXPECT_EQ(std::ranges::count(teams, doubled, &CelebrationCatalog::Team::team), 1);
    EXPECT_EQ(teams.back().does, "robot");
    EXPECT_EQ(teams.size(), base.celebrations.teams.size() - 1);

    // An absent party list is present afterwards, even from a pack without parties.
    EXPECT_EQ(merged->celebrations.parties, std::vector<PartyPiece>{});

    // A replaced style keeps its place and strips its helpers from every other style; two pack
    // styles that list the same helper take it from each other.
    EXPECT_EQ(idsOf(merged->alerts.styles).at(1), "heat");
    EXPECT_EQ(styleOf(*merged, "heat").helpers, (std::vector<std::string>{"water", "hot"}));
    EXPECT_EQ(styleOf(*merged, "sip").helpers, std::vector<std::string>{"longlive"});
    EXPECT_TRUE(styleOf(*merged, "drinks").helpers.empty());
    EXPECT_TRUE(styleOf(*merged, "meals").helpers.empty());
    for (const auto& style : merged->alerts.styles)
        EXPECT_EQ(std::ranges::count(style.helpers, "lunch"), 0) << style.id;
}

TEST_F(ContentPackApply, TextsTakeTheCallersTablesWithThePacksOwnFillingGaps) {
    const Translations app{
        "pt-BR", {{"Gardens", "Jardins (app)"}, {"Leaves fall.", "Folhas caem."}, {"Pip", "Pipo"}}, {}};
    const Translations pets{"pt-BR", {{"hello there", "olá (pets)"}}, {}};
    const Translations emptyPets{"pt-BR", {}, {}};
    const json fullTable = {{"Gardens", "Jardins (pack)"},
                            {"Roots drink.", "Raízes bebem."},
                            {"the flowers are out", "as flores saíram"}};
    const json baseTable = {{"Roots drink.", "Raízes bebem (pt)."}};

    const auto contentsWith = [](json l10n) {
        json contents = {
            {"facts", json::parse(R"([{"id": "gardens", "name": "Gardens",
                                       "facts": ["Leaves fall.", "Roots drink."]}])")},
            {"zida", json::parse(R"([{"id": "pip", "name": "Pip", "kind": "cat", "coat": "cat.black",
                                      "traits": ["chill"], "line": "Gardens"}])")},
            {"lines", {{"spring", {"hello there", "the flowers are out"}}}},
        };
        if (!l10n.is_null()) contents["l10n"] = std::move(l10n);
        return contents;
    };
    struct Case {
        const char* name;
        json l10n;
        const Translations* app;
        const Translations* pets;
        std::vector<std::string> facts;
        std::string petLine;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"full code table alone, the app's entries win",
         {{"pt-BR", fullTable}, {"pt", baseTable}},
         &app,
         &pets,
         {"Folhas caem.", "Raízes bebem."},
         "Jardins (app)",
         {"olá (pets)", "as flores saíram"}},
        {"base code table when there is no full one",
         {{"pt", baseTable}},
         &app,
         &pets,
         {"Folhas caem.", "Raízes bebem (pt)."},
         "Jardins (app)",
         {"olá (pets)", "the flowers are out"}},
        {"lines with the app's table when no pets' table",
         {{"pt-BR", fullTable}},
         &app,
         nullptr,
         {"Folhas caem.", "Raízes bebem."},
         "Jardins (app)",
         {"hello there", "as flores saíram"}},
        {"empty pets' table keeps lines English",
         nullptr,
         &app,
         &emptyPets,
         {"Folhas caem.", "Roots drink."},
         "Jardins (app)",
         {"hello there", "the flowers are out"}},
        {"English with no table of its own",
         {{"pt", baseTable}},
         &Translations::english(),
         nullptr,
         {"Leaves fall.", "Roots drink."},
         "Gardens",
         {"hello there", "the flowers are out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto merged = content->applying(packOf(contentsWith(c.l10n)), *c.app, c.pets);
        ASSERT_TRUE(merged);
        const auto& topic = merged->facts.topics.back();
        EXPECT_EQ(topic.name, "Gardens"); // names are never translated in a pack
        EXPECT_EQ(topic.facts, c.facts);
        EXPECT_EQ(merged->zida.pet("pip")->name, "Pip");
        EXPECT_EQ(merged->zida.pet("pip")->line, c.petLine);
        std::vector<std::string> lines;
        for (const auto& entry : merged->lines.pools.at("spring"))
            lines.push_back(entry.text);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(ContentPackApply, OnlyNewIssueTextsRefuseAPack) {
    const json ghost = json::parse(R"({"id": "ghost", "name": "Ghost", "kind": "cat", "coat": "cat.black",
                                       "traits": ["spooky"], "line": "boo"})");
    ContentBundle flawed = *content;
    flawed.zida.zida.push_back(core::decode<DefaultPetDefinition>(ghost).value());

    // Merged again, the pet repeats an issue the bundle already has.
    EXPECT_TRUE(flawed.check(packOf({{"zida", {ghost}}})));
    // The same pack brings a new issue to a bundle without it.
    EXPECT_EQ(refusal(content->check(packOf({{"zida", {ghost}}}))),
              rules({"zida.json › ghost: unknown trait spooky"}));

    // Seven new issues are all reported; the description shows five.
    json pets = json::array();
    std::vector<std::string> expected;
    for (int i = 1; i <= 7; ++i) {
        json pet = ghost;
        pet["id"] = "ghost" + std::to_string(i);
        pets.push_back(pet);
        expected.push_back("zida.json › ghost" + std::to_string(i) + ": unknown trait spooky");
    }
    const auto refused = content->check(packOf({{"zida", pets}}));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), rules(expected));
    const std::string shown = refused.error().description();
    EXPECT_NE(shown.find("ghost5: unknown trait"), std::string::npos);
    EXPECT_EQ(shown.find("ghost6"), std::string::npos);

    // A broken coat fails the check before the validator runs.
    EXPECT_EQ(refusal(content->check(packOf(
                  {{"coats", {{{"kind", "cat"}, {"id", "cat.x"}, {"name", "X"}, {"fur", "green"}}}}}))),
              rules({"coat cat.x: fur green"}));
}

// A pack's story show is read by the same piece as the bundled ones: a riddle whose answer is no
// text is refused before any show could offer it.
TEST_F(ContentPackApply, AStoryShowWithKeysOfTheWrongKindIsRefused) {
    const json giant = json::parse(R"({"id": "giant.more", "name": "More Riddles", "blurb": "Another giant.",
        "category": "story", "piece": "giant", "minCast": 2,
        "text": {"intro": "A giant again", "riddles": [{"q": "What has a neck but no head?", "answer": "a bottle"}]}})");
    EXPECT_TRUE(content->check(packOf({{"shows", {giant}}})));
    json spoilt = giant;
    spoilt["text"]["riddles"].push_back(json::parse(R"({"q": "Two?", "answer": ["no"]})"));
    spoilt["params"] = {{"detour", 1}};
    EXPECT_EQ(refusal(content->check(packOf({{"shows", {spoilt}}}))),
              rules({"shows.json › shows.giant.more.riddles: [1].answer must be a text"}));
}

TEST_F(ContentPackApply, APacksPartyPieceOutOfRangeOrOfUnknownNamesIsRefused) {
    const json piece = json::parse(R"({"id": "wild.party", "name": "Wild Party", "seconds": 1e308, "formation": "blob",
                                       "bpm": 0, "effects": [{"at": 2, "do": "smoke"}], "finale": "vanish"})");
    const auto refused = refusal(content->check(packOf({{"parties", {piece}}})));
    ASSERT_TRUE(refused);
    const auto* found = std::get_if<PackError::Rules>(&refused->reason);
    ASSERT_NE(found, nullptr);
    for (const std::string_view wrong : {"seconds must be", "unknown formation blob", "bpm must be", "unknown effect smoke",
                                         "effect at must be", "unknown finale vanish"})
        EXPECT_TRUE(std::ranges::any_of(found->broken, [&](const std::string& t) { return t.find(wrong) != std::string::npos; }))
            << wrong;
    // A number past the largest double never reaches the rules: the pack does not read.
    std::string text = document({{"parties", {piece}}}).dump();
    text.replace(text.find("1e+308"), 6, "1e999");
    EXPECT_FALSE(ContentPack::read(core::bytesOf(text)));
}

} // namespace
} // namespace kobble::content
