/*
 * Checks the two catalogs of ready-made pets, one under "zida" and one under "strays": both must
 * write back what they read and refuse an entry that lacks a key. The results of decode are tested
 * directly, without a helper, so each test asserts success before it dereferences. Lookup by id is
 * covered for the first catalog.
 */
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Both entries use the same id, and the second has an unknown kind, so this literal serves the
// lookup, the write-back and the kept-as-written checks.
constexpr const char* kZida = R"({
  "version": 1,
  "zida": [
    {"id": "mochi", "name": "Mochi", "kind": "cat", "coat": "ginger", "traits": ["nightOwl"], "line": "hi"},
    {"id": "mochi", "name": "Second", "kind": "notAKind", "coat": "moonCat", "traits": [], "line": "yo"}
  ]
})";

constexpr const char* kStrays = R"({
  "version": 1,
  "strays": [
    {"id": "patch", "name": "Patch", "kind": "dog", "fur": "#AABBCC", "traits": ["heist"], "line": "hey",
     "pronoun": "she", "likes": ["bones"], "dislikes": []}
  ]
})";

TEST(DefaultZidaCatalog, ReadsWritesBackAndFindsTheFirst) {
    const auto catalog = DefaultZidaCatalog::decode(kZida);
    // A fatal assertion is needed because the lines below dereference the result.
    ASSERT_TRUE(catalog) << catalog.error().describe();
    EXPECT_EQ(core::encodeOrdered(*catalog), core::OrderedJson::parse(kZida));
    ASSERT_NE(catalog->pet("mochi"), nullptr);
    EXPECT_EQ(catalog->pet("mochi")->name, "Mochi");
    EXPECT_EQ(catalog->pet("Mochi"), nullptr);
    // An unknown kind is kept as written: making the pet decides what it becomes.
    EXPECT_EQ(catalog->zida[1].kind, "notAKind");

    const auto empty = DefaultZidaCatalog::decode(R"({"version": 1, "zida": []})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->pet("mochi"), nullptr);
}

TEST(StrayCatalog, ReadsAndWritesBack) {
    const auto catalog = StrayCatalog::decode(kStrays);
    ASSERT_TRUE(catalog) << catalog.error().describe();
    EXPECT_EQ(core::encodeOrdered(*catalog), core::OrderedJson::parse(kStrays));
}

TEST(PetCatalogs, EveryKeyIsRequired) {
    for (const char* key : {"id", "name", "kind", "coat", "traits", "line"}) {
        // The JSON is parsed again for each key, so exactly one key is absent per round. The
        // second entry is edited, which puts index 1 in the expected path.
        auto j = core::Json::parse(kZida);
        j["zida"][1].erase(key);
        const auto result = DefaultZidaCatalog::decode(j.dump());
        ASSERT_FALSE(result) << key;
        EXPECT_EQ(result.error().path, std::string("zida[1].") + key);
    }
    // Strays carry "fur" where the other catalog has "coat", plus three keys of their own. An
    // empty list such as "dislikes" is fine, but leaving the key out is not.
    for (const char* key : {"id", "name", "kind", "fur", "traits", "line", "pronoun", "likes", "dislikes"}) {
        auto j = core::Json::parse(kStrays);
        j["strays"][0].erase(key);
        const auto result = StrayCatalog::decode(j.dump());
        ASSERT_FALSE(result) << key;
        EXPECT_EQ(result.error().path, std::string("strays[0].") + key);
    }
    auto j = core::Json::parse(kStrays);
    // A lone string is not taken as a list of one. The full text is compared here, so the wording
    // of the type error is pinned as well as the path.
    j["strays"][0]["likes"] = "bones";
    const auto result = StrayCatalog::decode(j.dump());
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().describe(), "strays[0].likes: Expected an array but found a string instead.");
}

} // namespace
} // namespace kobble::content
