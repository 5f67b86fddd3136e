/*
 * Paints one picture for people to look at and saves it as a PNG. The layout is worked out first
 * from the number of icons and tokens, so the image can be created at its final height. Each
 * appearance then gets its own half, icons above swatches, and the font samples follow beneath.
 * Colours come from the static tokens, asked for a given appearance, so the two Theme objects
 * serve only as sources of fonts.
 */
#include "render/theme/Icons.hpp"
#include "render/theme/Theme.hpp"

#include "render/fixtures/Canvas.hpp"

#include <QPainter>
#include <gtest/gtest.h>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

// A contact sheet to look at: the icon set and the token swatches in both appearances, and sample
// lines of the shipped fonts and their fallbacks.
TEST(ThemeSheet, WritesTheSheet) {
    // Qt needs a QGuiApplication before fonts are loaded or text is painted, so this comes first.
    test::ensureGuiApplication();
    const auto fonts = FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
    const Theme english(fonts, "en", nullptr, AppearanceChoice::light);
    const Theme japanese(fonts, "ja", nullptr, AppearanceChoice::light);

    struct Sample {
        QFont font;
        const char* label;
        const char* text;
    };
    const Sample samples[] = {
        {english.font(22, FontWeight::light), "interface light", "Tabs wants a snack. 0123456789"},
        {english.font(22, FontWeight::regular), "interface regular", "Tabs wants a snack. Zoë, façade, naïve"},
        {english.font(22, FontWeight::medium), "interface medium", "The quick brown fox jumps over the lazy dog"},
        {english.font(22, FontWeight::semibold), "interface semibold", "Start · Snooze 5 min · Done!"},
        {english.handwriting(28, FontWeight::regular), "handwriting", "Dear Barnaby, the garden misses you."},
        {english.handwriting(28, FontWeight::bold), "handwriting bold", "Postcard from the windowsill"},
        {japanese.font(22, FontWeight::regular), "ja fallback", "こんにちは、タブスです。漢字も読めます"},
        {english.petFont(22, FontWeight::regular, "ru"), "ru pet speech", "Привет! Хочу перекусить."},
        {english.petFont(22, FontWeight::regular, "ar"), "ar pet speech", "مرحبا! أريد وجبة خفيفة."},
        {english.petFont(22, FontWeight::regular, "hi"), "hi pet speech", "नमस्ते! मुझे नाश्ता चाहिए।"},
        {english.petFont(22, FontWeight::regular, "zh-Hant"), "zh-Hant pet speech", "你好！我想吃點心。"},
        {english.font(10, FontWeight::regular), "small print", "Small print at ten pixels: 0123456789, Zoë"},
    };
    constexpr int width = 1200;
    constexpr int half = width / 2;
    const auto names = Icons::names();
    const auto tokens = Theme::tokens();
    // Each part starts below the one above, however many icons and tokens there are.
    const int swatchesTop = 16 + static_cast<int>((names.size() + 5) / 6) * 64 + 12;
    // Rounds the rows up: 40 tokens make (40 + 3) / 4 = 10 rows, or 370 pixels, and a 41st would
    // start an eleventh row.
    const int appearancesBottom = swatchesTop + static_cast<int>((tokens.size() + 3) / 4) * 37 + 12;
    // Adds 37 pixels for each sample, the same step that y takes below; the 12 samples here need
    // 444, plus 30 above and 20 beneath.
    QImage sheet(width, appearancesBottom + 30 + static_cast<int>(std::size(samples)) * 37 + 20, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter context(&sheet);
    context.setRenderHint(QPainter::Antialiasing);
    const Painter painter(context);

    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        const int left = appearance == Appearance::light ? 0 : half;
        // Covers the whole half before anything is drawn on it; the sheet below appearancesBottom
        // stays white.
        context.fillRect(left, 0, half, appearancesBottom, Theme::background.in(appearance).qColor());
        // Icons: ink on the background, each with its name.
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int col = static_cast<int>(i % 6);
            const int row = static_cast<int>(i / 6);
            const double x = left + 20 + col * 96;
            const double y = 16 + row * 64;
            Icons::draw(painter, names[i], x + 30, y, 32, Theme::ink.in(appearance));
            context.setFont(english.font(9, FontWeight::regular));
            context.setPen(Theme::inkSecondary.in(appearance).qColor());
            // The label box is as wide as a column, so neighbouring boxes touch but do not
            // overlap. The length is passed along, so the name need not end in a zero byte.
            context.drawText(QRectF(x - 6, y + 34, 96, 14), Qt::AlignHCenter, QString::fromUtf8(names[i].data(), static_cast<qsizetype>(names[i].size())));
        }
        // Swatches: every token as it resolves here.
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const int col = static_cast<int>(i % 4);
            const int row = static_cast<int>(i / 4);
            // Four columns of 146 after a margin of 16 fill the 600 of one half exactly, and a 28
            // pixel square in a 37 pixel row leaves a gap of 9.
            const QRectF swatch(left + 16 + col * 146, swatchesTop + row * 37, 28, 28);
            context.setPen(QPen(Theme::line.in(appearance).qColor(), 1));
            context.setBrush(tokens[i].color.in(appearance).qColor());
            context.drawRoundedRect(swatch, 6, 6);
            context.setPen(Theme::ink.in(appearance).qColor());
            context.setFont(english.font(11, FontWeight::medium));
            // A point given to drawText is the baseline, so 4 pixels below the centre sets the
            // small text about level with the swatch.
            context.drawText(QPointF(swatch.right() + 6, swatch.center().y() + 4),
                             QString::fromUtf8(tokens[i].name.data(), static_cast<qsizetype>(tokens[i].name.size())));
        }
    }

    double y = appearancesBottom + 30;
    for (const Sample& sample : samples) {
        // The samples lie on the white fill, so they use the light values outright.
        context.setPen(Theme::inkSecondary.light.qColor());
        context.setFont(english.font(11, FontWeight::regular));
        context.drawText(QPointF(20, y + 18), QString::fromUtf8(sample.label));
        context.setPen(Theme::ink.light.qColor());
        context.setFont(sample.font);
        context.drawText(QPointF(190, y + 22), QString::fromUtf8(sample.text));
        y += 37;
    }
    // Painting has to finish before the image is saved, and the painter is still in scope here.
    context.end();

    const auto path = test::outputDir() / "theme-sheet.png";
    ASSERT_TRUE(test::savePicture(sheet, path));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
