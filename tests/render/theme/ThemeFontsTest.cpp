#include "render/theme/Theme.hpp"

#include "render/fixtures/Canvas.hpp"

#include <QFontDatabase>
#include <algorithm>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

const fs::path shippedDir = fs::path(KOBBLE_SOURCE_DIR) / "content" / "fonts";

std::shared_ptr<const FontLibrary> libraryFrom(const fs::path& dir) {
    test::ensureGuiApplication();
    return FontLibrary::load(dir);
}

// A fonts folder holding only the rounded face: the handwriting face is missing.
fs::path roundedOnlyDir() {
    const fs::path dir = test::outputDir() / "fonts-rounded-only";
    fs::create_directories(dir / "rounded");
    for (const auto& entry : fs::directory_iterator(shippedDir / "rounded")) {
        fs::copy_file(entry.path(), dir / "rounded" / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    return dir;
}

struct Face {
    QString family;
    int pixelSize;
    int weight;
};

Face describe(const QFont& font) {
    const QFontInfo info(font);
    return {info.family(), info.pixelSize(), info.weight()};
}

TEST(ThemeFonts, ShippedFacesForCoveredLanguages) {
    const Theme theme(libraryFrom(shippedDir), "en-GB", nullptr);
    ASSERT_TRUE(theme.hasFredoka());
    ASSERT_TRUE(theme.hasCaveat());
    EXPECT_TRUE(theme.useFredoka());

    const Face ui = describe(theme.font(15, FontWeight::semibold));
    EXPECT_EQ(ui.family, "Quicksand");
    EXPECT_EQ(ui.pixelSize, 15);
    EXPECT_EQ(ui.weight, QFont::Bold); // semibold takes the rounded face's bold

    const Face light = describe(theme.font(12, FontWeight::thin));
    EXPECT_EQ(light.family, "Quicksand Light");

    const Face hand = describe(theme.handwriting(20, FontWeight::regular));
    EXPECT_EQ(hand.family, "Dancing Script");
    EXPECT_EQ(hand.pixelSize, 20);
}

TEST(ThemeFonts, UncoveredLanguageFallsBack) {
    const Theme theme(libraryFrom(shippedDir), "ja", nullptr);
    EXPECT_TRUE(theme.hasFredoka());
    EXPECT_FALSE(theme.useFredoka());

    const QFont ui = theme.font(14, FontWeight::bold);
    EXPECT_EQ(ui.families().front(), "DejaVu Sans");
    EXPECT_TRUE(ui.families().contains("Noto Sans CJK JP"));
    EXPECT_EQ(ui.pixelSize(), 14);
    EXPECT_EQ(ui.weight(), QFont::Bold);

    const QFont hand = theme.handwriting(20, FontWeight::regular); // even with the face shipped
    EXPECT_EQ(hand.families().front(), "DejaVu Sans");
    EXPECT_EQ(hand.pixelSize(), 18);

    // Pets speaking English under a Japanese interface still get the rounded face, and back.
    EXPECT_EQ(describe(theme.petFont(13, FontWeight::regular, "en")).family, "Quicksand");
    const Theme english(libraryFrom(shippedDir), "en", nullptr);
    EXPECT_EQ(english.petFont(13, FontWeight::regular, "zh_Hant").families().front(), "DejaVu Sans");
    EXPECT_TRUE(english.petFont(13, FontWeight::regular, "zh_Hant").families().contains("Noto Sans CJK TC"));
}

TEST(ThemeFonts, MissingHandwritingFaceUsesTheRoundedFaceSmaller) {
    const Theme theme(libraryFrom(roundedOnlyDir()), "en", nullptr);
    EXPECT_TRUE(theme.hasFredoka());
    EXPECT_FALSE(theme.hasCaveat());
    const Face hand = describe(theme.handwriting(20, FontWeight::bold));
    EXPECT_EQ(hand.family, "Quicksand");
    EXPECT_EQ(hand.pixelSize, 17);
    EXPECT_EQ(hand.weight, QFont::Normal); // the weight is not applied
}

TEST(ThemeFonts, NoShippedFacesAtAll) {
    const fs::path empty = test::outputDir() / "fonts-none";
    fs::create_directories(empty);
    const Theme theme(libraryFrom(empty), "en", nullptr);
    EXPECT_FALSE(theme.hasFredoka());
    EXPECT_FALSE(theme.hasCaveat());
    for (const QFont& font : {theme.font(13, FontWeight::medium), theme.petFont(13, FontWeight::medium, "en")}) {
        EXPECT_EQ(describe(font).family, "DejaVu Sans");
    }
    EXPECT_EQ(theme.handwriting(20, FontWeight::bold).pixelSize(), 17);
}

// Qt gives a new font the first free place among the registered ones: a place freed before a
// second load is still free after it when that load registered no file again.
TEST(ThemeFonts, ALaterLoadRegistersNoFileAgain) {
    const auto first = libraryFrom(shippedDir);
    ASSERT_TRUE(first->has("Fredoka-Regular"));
    (void)first->fallbackFamilies("ja"); // registers the fallback files too
    const QString probe = QString::fromStdString((shippedDir / "rounded" / "Quicksand-Light.ttf").string());
    const int freed = QFontDatabase::addApplicationFont(probe);
    ASSERT_GE(freed, 0);
    ASSERT_TRUE(QFontDatabase::removeApplicationFont(freed));

    const auto second = libraryFrom(shippedDir);
    const Theme theme(second, "ja", nullptr);
    EXPECT_TRUE(second->has("Caveat-Bold"));
    EXPECT_TRUE(second->fallbackFamilies("ja").contains("Noto Sans CJK JP"));
    EXPECT_EQ(describe(theme.petFont(13, FontWeight::regular, "en")).family, "Quicksand");
    EXPECT_EQ(QFontDatabase::addApplicationFont(probe), freed);
}

// Hindi titles are set in bold: the Devanagari fallback has a bold face of its own, not a
// thickened regular one.
TEST(ThemeFonts, DevanagariTextHasABoldFace) {
    const auto library = libraryFrom(shippedDir);
    const QStringList families = library->fallbackFamilies("hi");
    const auto devanagari = std::ranges::find_if(families, [](const QString& family) {
        return QFontDatabase::writingSystems(family).contains(QFontDatabase::Devanagari);
    });
    ASSERT_NE(devanagari, families.end()) << families.join(", ").toStdString();
    EXPECT_TRUE(QFontDatabase::styles(*devanagari).contains("Bold")) << QFontDatabase::styles(*devanagari).join(", ").toStdString();
}

// A slanted text keeps the faces that cover the language and slants only a script that has
// italics: asked of faces that have no italic, Arabic or Japanese fell to a face without its letters.
TEST(ThemeFonts, SlantedTextSlantsOnlyTheScriptsThatHaveItalics) {
    const std::pair<const char*, bool> languages[] = {{"en", true},  {"ru", true},      {"pt-BR", true},
                                                      {"ar", false}, {"hi", false},     {"ja", false},
                                                      {"ko", false}, {"zh-Hans", false}};
    for (const auto& [language, italic] : languages) {
        const Theme theme(libraryFrom(shippedDir), language, nullptr);
        const QFont slanted = theme.slanted(13, FontWeight::regular);
        EXPECT_EQ(slanted.italic(), italic) << language;
        EXPECT_EQ(slanted.families(), theme.font(13, FontWeight::regular).families()) << language;
        EXPECT_EQ(slanted.pixelSize(), 13) << language;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
