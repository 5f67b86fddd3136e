#include "content/bundle/ContentBundle.hpp"

#include "content/fixtures/TempContentFolder.hpp"
#include "content/text/Translations.hpp"
#include "core/codec/Json.hpp"
#include "core/Log.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using testing::TempContentFolder;
using Kind = ContentBundle::LoadError::Kind;

// A content folder whose eighteen catalog files are the empty catalogs, as written by the codec.
struct CatalogFolder {
    CatalogFolder() {
        const ContentBundle empty;
        catalog("helpers.json", empty.helpers);
        catalog("species.json", empty.species);
        catalog("traits.json", empty.traits);
        catalog("zida.json", empty.zida);
        catalog("events.json", empty.events);
        catalog("beats.json", empty.beats);
        catalog("surprises.json", empty.surprises);
        catalog("strays.json", empty.strays);
        catalog("cosmetics.json", empty.cosmetics);
        catalog("facts.json", empty.facts);
        catalog("alerts.json", empty.alerts);
        catalog("motions.json", empty.motions);
        catalog("celebrations.json", empty.celebrations);
        catalog("shows.json", empty.shows);
        catalog("belongings.json", empty.belongings);
        catalog("cases.json", empty.cases);
        catalog("deliveries.json", empty.deliveries);
        catalog("services.json", empty.services);
    }

    template <class Catalog>
    void catalog(const std::string& name, const Catalog& value) {
        write(name, core::encodeOrdered(value).dump(2));
    }
    void write(const std::string& name, std::string_view text) {
        TempContentFolder::write(content() / name, text);
    }
    fs::path content() const { return folder.content(); }
    void lineFile(const std::string& name, const std::string& pool, const std::string& line) {
        write("lines/" + name, R"({"version": 1, "pools": {")" + pool + R"(": [")" + line + R"("]}})");
    }

    std::expected<ContentBundle, ContentBundle::LoadError> load(const Translations* pets = nullptr) {
        return ContentBundle::load(folder.content(), Translations::english(), pets);
    }

    TempContentFolder folder;
};

struct ContentBundleTest : ::testing::Test, CatalogFolder {};

TEST_F(ContentBundleTest, LoadsWithoutALinesFolderAndSaysSo) {
    std::vector<std::string> logged;
    const auto previous = core::setLogSink(
        [&](core::LogLevel, std::string_view, std::string_view message) { logged.emplace_back(message); });
    const auto bundle = load();
    core::setLogSink(previous);
    ASSERT_TRUE(bundle) << bundle.error().description();
    EXPECT_TRUE(bundle->lines.pools.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("lines"), std::string::npos);
}

TEST_F(ContentBundleTest, MergesLineFilesInCodePointOrderAndIgnoresOtherFiles) {
    lineFile("a.json", "greeting.morning", "from a");
    lineFile("B.json", "greeting.morning", "from B");
    lineFile("c.json", "greeting.night", "from c");
    write("lines/notes.txt", "not json");
    write("lines/old.JSON", "not json");
    write("lines/README", "not json");
    const auto bundle = load();
    ASSERT_TRUE(bundle) << bundle.error().description();
    std::vector<std::string> morning;
    for (const auto& entry : bundle->lines.pools.at("greeting.morning"))
        morning.push_back(entry.text);
    EXPECT_EQ(morning, (std::vector<std::string>{"from B", "from a"}));
    EXPECT_EQ(bundle->lines.pools.at("greeting.night").size(), 1u);
}

TEST_F(ContentBundleTest, TheFirstBadFileInLoadOrderStopsTheLoad) {
    struct Case {
        const char* name;
        void (*spoil)(CatalogFolder&);
        Kind kind;
        const char* file;
    };
    const std::vector<Case> cases = {
        {"missing catalog", [](auto& t) { fs::remove(t.content() / "beats.json"); }, Kind::missing,
         "beats.json"},
        {"earlier file wins",
         [](auto& t) {
             fs::remove(t.content() / "cases.json");
             fs::remove(t.content() / "beats.json");
         },
         Kind::missing, "beats.json"},
        {"not json", [](auto& t) { t.write("shows.json", "{"); }, Kind::invalid, "shows.json"},
        {"wrong key type", [](auto& t) { t.write("traits.json", R"({"version": "1", "traits": []})"); },
         Kind::invalid, "traits.json"},
        {"a folder named like the file",
         [](auto& t) {
             fs::remove(t.content() / "services.json");
             fs::create_directory(t.content() / "services.json");
         },
         Kind::missing, "services.json"},
        {"hidden line file is read", [](auto& t) { t.write("lines/._x.json", "\x00\x05garbage"); },
         Kind::invalid, "lines/._x.json"},
        {"line file before catalogs",
         [](auto& t) {
             t.write("lines/bad.json", R"({"version": 1, "pools": {"a": [3]}})");
             fs::remove(t.content() / "helpers.json");
         },
         Kind::invalid, "lines/bad.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogFolder fresh;
        c.spoil(fresh);
        const auto bundle = fresh.load();
        ASSERT_FALSE(bundle);
        EXPECT_EQ(bundle.error().kind, c.kind);
        EXPECT_EQ(bundle.error().file, c.file);
        const std::string prefix =
            c.kind == Kind::missing ? "Missing content file " : "Invalid content file ";
        EXPECT_EQ(bundle.error().description().rfind(prefix + c.file, 0), 0u) << bundle.error().description();
    }
}

TEST_F(ContentBundleTest, PetVoicedFilesTakeThePetsTranslations) {
    lineFile("a.json", "greeting.morning", "hello");
    Translations pets;
    pets.language = "fr";
    pets.strings = {{"hello", "salut"}};
    const auto bundle = load(&pets);
    ASSERT_TRUE(bundle) << bundle.error().description();
    EXPECT_EQ(bundle->lines.pools.at("greeting.morning").front().text, "salut");
}

TEST_F(ContentBundleTest, BundledFolderAndNames) {
    EXPECT_EQ(ContentBundle::bundledDirectory(folder.root()), folder.content());
    EXPECT_FALSE(ContentBundle::bundledDirectory(folder.content()));
    const auto missing = ContentBundle::bundled(folder.content(), Translations::english(), nullptr);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().description(), "Missing content file content (bundle resource)");
    EXPECT_TRUE(ContentBundle::bundled(folder.root(), Translations::english(), nullptr));

    ContentBundle bundle;
    const auto pet = [](std::string id, std::string name) {
        DefaultPetDefinition definition;
        definition.id = std::move(id);
        definition.name = std::move(name);
        return definition;
    };
    bundle.zida.zida = {pet("tabs", "Tabs"), pet("void", "Pretzel")};
    RareDefinition ghost;
    ghost.id = "cat.golden";
    ghost.name = "Ghost";
    bundle.species.rare = {ghost};
    StrayDefinition pretzel;
    pretzel.id = "pretzel";
    pretzel.name = "Pretzel";
    bundle.strays.strays = {pretzel};
    EXPECT_EQ(bundle.petNames(), (std::set<std::string>{"Tabs", "Pretzel", "Ghost"}));
    EXPECT_EQ(bundle.deliverablePetIDs(), (std::set<std::string>{"tabs", "void", "ghost"}));
}

TEST_F(ContentBundleTest, RepoContentDirectoryFindsTheNearestTreeWithContent) {
    const fs::path top = folder.root() / "a";
    TempContentFolder::write(top / "content" / "helpers.json", "{}");
    fs::create_directories(top / "b" / "c");
    EXPECT_EQ(ContentBundle::repoContentDirectory(top / "b" / "c" / "Source.cpp"), top / "content");
    EXPECT_EQ(ContentBundle::repoContentDirectory("/Source.cpp"), fs::current_path() / "content");
}

} // namespace
} // namespace kobble::content
