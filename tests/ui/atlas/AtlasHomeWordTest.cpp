#include "brain/fixtures/BrainFixture.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "ui/atlas/AtlasDirectory.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// "Home" is the panel's Home and where the pets live: the map's home pin takes the second
// meaning in every ready language, so the German pin reads "Zuhause" while the panel says "Start".
TEST(AtlasDirectory, TheHomePinIsWhereThePetsLiveNotThePanelsHome) {
    brain::testing::BrainFixture f;
    f.add("Miso");
    for (const auto& file : std::filesystem::directory_iterator(KOBBLE_SOURCE_DIR "/content/l10n")) {
        if (file.path().extension() != ".json") continue;
        const std::string language = file.path().stem().string();
        const auto texts = content::Translations::load(KOBBLE_SOURCE_DIR "/content", language);
        content::Localizer::setCurrent(texts);
        const auto found = atlas::entries(f.brain.household, {}, atlas::AtlasFilter::all, "");
        content::Localizer::setCurrent(content::Translations::english());
        ASSERT_FALSE(found.empty()) << language;
        EXPECT_EQ(found.front().title, texts("place|Home")) << language;
        EXPECT_NE(found.front().title, texts("Home")) << language << ": one word for both meanings";
        if (language == "de") { EXPECT_EQ(found.front().title, "Zuhause"); }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
