/*
 * Pins the ids, case order, JSON form and display names of the enums Kind, Mood and Pose. The id
 * string ties the checks together: lookup, JSON text and names are each compared with it. The last
 * test switches the current translations, which are shared state, and sets English again at its
 * end.
 */
#include "brain/pets/Kind.hpp"
#include "brain/pets/Mood.hpp"
#include "brain/pets/Pose.hpp"
#include "content/text/Localizer.hpp"
#include "core/codec/Json.hpp"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

TEST(KindMoodPose, CasesKeepTheirStoredOrder) {
    const auto kinds = core::allCases<Kind>();
    // The size is asserted first, so a shorter list stops the test before an index runs past its
    // end.
    ASSERT_EQ(kinds.size(), 18u);
    EXPECT_EQ(core::enumId(kinds[0]), "cat");
    EXPECT_EQ(core::enumId(kinds[1]), "dog");
    EXPECT_EQ(core::enumId(kinds[16]), "hedgehog");
    EXPECT_EQ(core::enumId(kinds[17]), "otter");

    const auto moods = core::allCases<Mood>();
    ASSERT_EQ(moods.size(), 6u);
    EXPECT_EQ(core::enumId(moods[0]), "neutral");
    EXPECT_EQ(core::enumId(moods[5]), "sus");

    const auto poses = core::allCases<Pose>();
    ASSERT_EQ(poses.size(), 19u);
    EXPECT_EQ(core::enumId(poses[16]), "run");
    EXPECT_EQ(core::enumId(poses[17]), "climb");
    EXPECT_EQ(core::enumId(poses[18]), "dance");
}

TEST(KindMoodPose, IdsMatchExactly) {
    EXPECT_EQ(core::enumFromId<Kind>("capybara"), Kind::capybara);
    EXPECT_EQ(core::enumFromId<Pose>("standoff"), Pose::standoff);
    EXPECT_EQ(core::enumFromId<Mood>("sus"), Mood::sus);
    // Lookup neither folds case nor trims spaces, and the empty string is no id.
    for (const char* bad : {"Capybara", " capybara", "capybara ", "", "CAT"}) {
        EXPECT_FALSE(core::enumFromId<Kind>(bad)) << '"' << bad << '"';
    }
}

TEST(KindMoodPose, JsonFormIsTheIdString) {
    EXPECT_EQ(core::encodeText(Kind::otter).value(), R"("otter")");
    EXPECT_EQ(core::encodeText(Mood::sus).value(), R"("sus")");
    EXPECT_EQ(core::encodeText(Pose::standoff).value(), R"("standoff")");
    EXPECT_EQ(core::decodeText<Kind>(R"("otter")"), Kind::otter);
    for (const char* bad : {R"("Otter")", R"(" otter")", R"("")", "3", "null", R"(["otter"])"}) {
        EXPECT_FALSE(core::decodeText<Kind>(bad)) << bad;
        EXPECT_FALSE(core::decodeText<Mood>(bad)) << bad;
    }
}

TEST(KindMoodPose, DisplayNameIsTheCapitalizedIdThroughTranslations) {
    content::Localizer::setCurrent(content::Translations::english());
    EXPECT_EQ(displayName(Kind::hedgehog), "Hedgehog");
    for (const Kind kind : core::allCases<Kind>()) {
        std::string expected(core::enumId(kind));
        // std::toupper is undefined for negative values other than EOF, hence the cast through
        // unsigned char.
        expected.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(expected.front())));
        EXPECT_EQ(displayName(kind), expected);
    }

    content::Translations german;
    german.language = "de";
    // The translation key is the English display name "Hedgehog", not the id "hedgehog".
    german.strings = {{"Hedgehog", "Igel"}};
    content::Localizer::setCurrent(german);
    EXPECT_EQ(displayName(Kind::hedgehog), "Igel");
    EXPECT_EQ(displayName(Kind::otter), "Otter") << "untranslated keys come back unchanged";
    // EXPECT failures don't leave the test, so this reset still runs after one and later tests see
    // English.
    content::Localizer::setCurrent(content::Translations::english());
}

} // namespace
} // namespace kobble::brain
