#include "render/theme/Icons.hpp"

#include "content/atlas/AtlasPlaces.hpp"

#include "core/fixtures/HeapInUse.hpp"
#include "render/fixtures/Canvas.hpp"

#include <QPainter>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <vector>
#include <sstream>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

const RGB ink = RGB::opaque(0x241F2B);

// Symbol names the views ask for: the fixed ones, every atlas place's and every icon the alert
// styles name.
std::set<std::string> namesInUse() {
    std::set<std::string> names{"xmark", "phone.fill", "circle.fill", "shield.lefthalf.filled", "cloud.sun"};
    for (const content::atlas::Place& place : content::atlas::Place::all()) names.emplace(place.symbol);
    std::ifstream file(std::string(KOBBLE_SOURCE_DIR) + "/content/alerts.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::string content = text.str();
    const std::regex icon(R"re("icon"\s*:\s*"([^"]+)")re");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), icon); it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1]);
    }
    return names;
}

int inkedPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

TEST(Icons, EveryNameInUseIsDrawn) {
    const auto inUse = namesInUse();
    ASSERT_GT(inUse.size(), 20U);
    for (const std::string& name : inUse) EXPECT_TRUE(Icons::has(name)) << name;
}

TEST(Icons, EachIconStaysInItsSquareAndShows) {
    test::ensureGuiApplication();
    for (std::string_view name : Icons::names()) {
        SCOPED_TRACE(std::string(name));
        // The icon's 48-pixel square in the middle of a 96-pixel canvas: nothing may spill out.
        QImage canvas(96, 96, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter context(&canvas);
            Icons::draw(Painter(context), name, 24, 24, 48, ink, FontWeight::bold);
        }
        const QRect square(24, 24, 48, 48);
        const int inside = inkedPixels(canvas, square);
        EXPECT_GT(inside, 48 * 48 / 25); // at least 4 % of the square is inked
        EXPECT_EQ(inkedPixels(canvas, canvas.rect()), inside);
    }
}

TEST(Icons, TakesTheColourAndWeight) {
    test::ensureGuiApplication();
    const RGB accent = RGB::opaque(0xE5484D);
    const QImage regular = Icons::image("xmark", 48, accent, FontWeight::regular);
    const QImage bold = Icons::image("xmark", 48, accent, FontWeight::bold);
    EXPECT_EQ(regular.pixelColor(24, 24).rgb(), accent.qColor().rgb()); // the cross's centre
    EXPECT_GT(inkedPixels(bold, bold.rect()), inkedPixels(regular, regular.rect()));
}

TEST(Icons, UnknownNameDrawsNothing) {
    test::ensureGuiApplication();
    for (const char* name : {"", "bolt.slash.fill", "XMARK", "xmark "}) {
        EXPECT_FALSE(Icons::has(name)) << name;
        const QImage image = Icons::image(name, 32, ink);
        EXPECT_EQ(inkedPixels(image, image.rect()), 0) << name;
        EXPECT_EQ(Icons::svg(name, 32, ink).find("<path"), std::string::npos) << name;
    }
}

// The views' image cache keeps the icons a panel asked for after their view went: each must hold
// its pixels, not the paint engine that drew it, several times their size.
TEST(Icons, AKeptIconHoldsItsPixelsAndLittleElse) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own count";
#endif
    test::ensureGuiApplication();
    // Drawn once first, so what drawing keeps for good (parsed paths) is already there.
    for (const int pixels : {24, 40}) Icons::image("wifi.slash", pixels, ink);
    std::vector<QImage> kept;
    kept.reserve(20);
    std::size_t pixels = 0;
    const std::size_t before = core::testing::heapInUse();
    for (int n = 0; n < 20; ++n) {
        kept.push_back(Icons::image("wifi.slash", n % 2 == 0 ? 24 : 40, ink));
        pixels += static_cast<std::size_t>(kept.back().sizeInBytes());
    }
    const std::size_t held = core::testing::heapInUse() - before;
    EXPECT_LT(held, pixels + pixels / 5) << "pixels " << pixels << ", held " << held;
}

TEST(Icons, SvgForQml) {
    const std::string svg = Icons::svg("wifi.slash", 20, RGB::opaque(0x5D5866));
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\""));
    EXPECT_TRUE(svg.ends_with("</svg>"));
    EXPECT_NE(svg.find("#5D5866"), std::string::npos);
    EXPECT_NE(svg.find("stroke-linecap=\"round\""), std::string::npos);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
