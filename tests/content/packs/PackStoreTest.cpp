#include "content/fixtures/SignedPacks.hpp"
#include "content/fixtures/TempContentFolder.hpp"
#include "content/packs/PackIndex.hpp"
#include "content/packs/PackStore.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using nlohmann::json;

const ContentBundle& shipped() {
    static const ContentBundle bundle =
        ContentBundle::load(ContentBundle::repoContentDirectory(__FILE__), Translations::english(), nullptr).value();
    return bundle;
}

// A packs folder of the test's own with a key that signs for it.
struct Packs {
    testing::TempContentFolder temp;
    test::PackSigner signer;
    PackStore store{temp.root() / "Packs", signer.keys.publicKey};

    void put(const std::string& file, const std::string& text) const {
        fs::create_directories(store.folder());
        std::ofstream(store.folder() / file) << text;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(store.folder(), error)) names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> found;
        for (const auto& [pack, file] : store.installed()) found.push_back(pack.id);
        return found;
    }
    PackStore::Applied apply(std::string_view version = "1.0") const {
        return store.apply(shipped(), [] { return shipped(); }, version, Translations::english(), nullptr);
    }
};

json coat(const std::string& id, const std::string& fur) {
    return {{"coats", {{{"kind", "cat"}, {"id", id}, {"name", "Coat " + id}, {"fur", fur}}}}};
}

TEST(PackStore, OnlyPacksThatVerifyStayAndOtherFilesAreLeftAlone) {
    Packs p;
    EXPECT_TRUE(p.store.installed().empty()) << "a folder not made yet";
    ASSERT_TRUE(p.store.save(p.signer.sign("a", 1), "a"));
    ASSERT_TRUE(p.store.save(p.signer.sign("a-b", 1), "a-b"));
    test::PackSigner stranger;
    p.put("forged.pack.json", stranger.signedText("forged", 1));
    p.put("broken.pack.json", "{\"pack\": ");
    p.put("notes.txt", "my notes about packs");

    EXPECT_EQ(p.ids(), (std::vector<std::string>{"a-b", "a"})) << "by file name: a-b.pack.json sorts first";
    EXPECT_EQ(p.files(), (std::vector<std::string>{"a-b.pack.json", "a.pack.json", "notes.txt"}));

    PackStore keyless(p.store.folder(), std::nullopt);
    EXPECT_TRUE(keyless.installed().empty());
    EXPECT_EQ(p.files(), std::vector<std::string>{"notes.txt"}) << "without a key no pack verifies";
}

TEST(PackStore, IdsThatCouldNameAnotherFileAreRefused) {
    Packs p;
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../escape", "a/b", "a\\b", "spr ing", "caf\u00e9",
                                                          std::string(65, 'x')}) {
        EXPECT_FALSE(PackStore::validId(id)) << id;
        EXPECT_FALSE(p.store.save(p.signer.sign("spring", 1), id)) << id;
    }
    for (const std::string& id : std::vector<std::string>{"spring", "Autumn_2026", "v1.2-extra", std::string(64, 'x')}) {
        EXPECT_TRUE(PackStore::validId(id)) << id;
    }
    EXPECT_TRUE(p.files().empty());
    EXPECT_FALSE(fs::exists(p.temp.root() / "escape.pack.json"));
}

TEST(PackStore, APackIsCheckedWithThoseBeforeItAndOneThatFailsIsDeleted) {
    struct Case {
        const char* what;
        json b;
        std::vector<std::string> labels;
        std::vector<std::string> files;
    };
    for (const auto& [what, b, labels, files] : std::vector<Case>{
             {"b over a", coat("cat.mint", "#00FF00"), {"Autumn friends v3", "Second v1"}, {"a.pack.json", "b.pack.json"}},
             {"b breaks the rules", coat("cat.mint", "green"), {"Autumn friends v3"}, {"a.pack.json"}},
         }) {
        Packs p;
        ASSERT_TRUE(p.store.save(p.signer.sign("a", 3, coat("cat.mint", "#A8E6CF"), "Autumn friends"), "a"));
        ASSERT_TRUE(p.store.save(p.signer.sign("b", 1, b, "Second"), "b"));
        const auto applied = p.apply();
        EXPECT_EQ(applied.labels, labels) << what;
        EXPECT_EQ(p.files(), files) << what;
        EXPECT_TRUE(applied.bundle.species.kind("cat")->coats.size() > shipped().species.kind("cat")->coats.size()) << what;
    }
}

TEST(PackStore, APackForANewerVersionWaitsAndNothingIsAppliedWithoutPacks) {
    Packs p;
    const auto none = p.apply();
    EXPECT_TRUE(none.labels.empty());

    // A document naming a newer program, signed as the service signs it.
    const std::string document = json{{"format", 1}, {"id", "later"}, {"name", "Later"}, {"version", 1},
                                      {"minApp", "9.0"}, {"contents", coat("cat.mint", "#A8E6CF")}}
                                     .dump();
    const auto signature = core::ed25519::sign(p.signer.keys.privateKey, core::bytesOf(document));
    ASSERT_TRUE(p.store.save({.pack = core::base64Encode(core::bytesOf(document)), .signature = core::base64Encode(signature)},
                             "later"));
    EXPECT_TRUE(p.apply("1.0").labels.empty());
    EXPECT_EQ(p.files(), std::vector<std::string>{"later.pack.json"}) << "kept for a later version";
    EXPECT_EQ(p.apply("9.0").labels, std::vector<std::string>{"Later v1"});
}

TEST(PackStore, APacksTextsFillGapsInTheLanguageOrItsBase) {
    Packs p;
    const auto saved = Localizer::current();
    Translations portuguese;
    portuguese.language = "pt-BR";
    portuguese.strings = {{"Settings", "Ajustes do app"}};
    Localizer::setCurrent(portuguese);
    ASSERT_TRUE(p.store.save(p.signer.sign("words", 1,
                                           {{"l10n", {{"pt", {{"Settings", "Configurações"}, {"Backups", "Cópias"}}}}}}),
                             "words"));
    EXPECT_EQ(p.apply().labels.size(), 1u);
    EXPECT_EQ(Localizer::current()->strings.at("Backups"), "Cópias") << "pt-BR takes the pack's pt";
    EXPECT_EQ(Localizer::current()->strings.at("Settings"), "Ajustes do app") << "the program's own text stays";
    Localizer::setCurrent(*saved);
}

TEST(PackIndex, ReadsWholeVersionsWithinItsSizeAndRefusesTheRest) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<PackIndex> read;
    };
    using Entry = PackIndex::Entry;
    for (const auto& [what, text, read] : std::vector<Case>{
             {"two entries, other keys ignored", R"({"packs": [{"id": "a", "version": 3, "size": 9}, {"id": "b", "version": 1.0}], "note": 1})",
              PackIndex{{Entry{"a", 3}, Entry{"b", 1}}}},
             {"empty", R"({"packs": []})", PackIndex{}},
             {"no packs", R"({"pack": []})", std::nullopt},
             {"no version", R"({"packs": [{"id": "a"}]})", std::nullopt},
             {"a fraction", R"({"packs": [{"id": "a", "version": 2.5}]})", std::nullopt},
             {"a text version", R"({"packs": [{"id": "a", "version": "3"}]})", std::nullopt},
             {"an id that is a number", R"({"packs": [{"id": 7, "version": 3}]})", std::nullopt},
             {"broken", R"({"packs": [)", std::nullopt},
             {"too large", R"({"packs": [], "pad": ")" + std::string(PackIndex::maximumBytes, 'x') + "\"}", std::nullopt},
         }) {
        const auto index = PackIndex::read(text);
        EXPECT_EQ(index.has_value(), read.has_value()) << what;
        if (index && read) {
            EXPECT_EQ(*index, *read) << what;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
