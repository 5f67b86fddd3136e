#include "core/fixtures/Patience.hpp"
#include "platform/wayland/LayerOverlay.hpp"
#include "platform/wayland/WaylandClient.hpp"
#include "platform/wayland/fixtures/SwayDesktop.hpp"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

#include <wayland-client.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Hears whether the compositor configured the overlay.
struct Configured final : LayerOverlayListener {
    explicit Configured(bool& configured) : configured_(configured) {}
    void configured() override { configured_ = true; }
    void closed() override {}
    bool& configured_;
};

// What changes on the overlay in one step, over a picture cleared before it.
struct Step {
    const char* what;
    std::vector<std::pair<QRect, QColor>> drawn;
};

// An overlay on sway's output, driven as the stage drives one, and what sway shows of it.
class LayerOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        sway = test::SwayDesktop::start();
        if (!sway) GTEST_SKIP() << "sway or XWayland is not installed";
        client = WaylandClient::connect(sway->waylandDisplay());
        ASSERT_TRUE(client) << "sway offers no layer shell";
        ASSERT_EQ(client->outputs().size(), 1u);
        const WaylandClient::Output& output = *client->outputs().front();
        overlay = std::make_unique<LayerOverlay>(*client, output.output, output.scale, output.logicalSize(),
                                                 std::make_unique<Configured>(configured));
        ASSERT_TRUE(until([&] { return configured; })) << "sway never configured the overlay";
        overlay->reset(output.pixels);
        background = sway->screenshot(artifact("overlay-before.png"));
        ASSERT_FALSE(background.isNull());
    }

    // Dispatches what the compositor says until `done`, within the tests' patience.
    bool until(const std::function<bool()>& done) const {
        QDeadlineTimer deadline(kobble::test::patienceMs);
        while (!done()) {
            client->flush();
            if (deadline.hasExpired() || wl_display_roundtrip(client->display()) < 0) return false;
        }
        return true;
    }

    static std::filesystem::path artifact(const std::string& name) {
        return KOBBLE_TEST_OUTPUT_DIR "/platform/" + name;
    }

    // Draws `step` on a clear picture and presents the pixels that changed; answers them.
    QRegion show(const Step& step) {
        QImage& image = overlay->image();
        const QImage before = image.copy();
        QRegion drawn;
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(image.rect(), Qt::transparent);
            for (const auto& [rect, colour] : step.drawn) {
                painter.fillRect(rect, colour);
                drawn += rect;
            }
        }
        QRegion changed;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != before.pixel(x, y)) changed += QRect(x, y, 1, 1);
            }
        }
        overlay->present(changed, drawn);
        client->flush();
        return changed;
    }

    // The pixels of `area` where sway's output does not show the picture over what was there.
    int wrongPixels(const QImage& shot, const QRect& area) const {
        int wrong = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb drawn = overlay->image().pixel(x, y);
                const QRgb expected = qAlpha(drawn) == 255 ? drawn : background.pixel(x, y);
                wrong += shot.pixel(x, y) != expected;
            }
        }
        return wrong;
    }

    std::unique_ptr<test::SwayDesktop> sway;
    std::unique_ptr<WaylandClient> client;
    std::unique_ptr<LayerOverlay> overlay;
    bool configured = false;
    QImage background;
    QRegion lastDrawn;
};

// A pet's picture grows and shrinks from one corner as it turns and stretches, and a piece that
// keeps that corner keeps its buffers: the compositor is sent what changed and what the piece
// newly covers, and what it shows is the picture, whichever of the piece's two buffers shows it.
TEST_F(LayerOverlayTest, aPieceThatGrowsFromItsCornerIsSentOnlyWhatItNewlyCoversAndShowsThePicture) {
    const QPoint corner(200, 200);
    const auto at = [&](int x, int y, int w, int h) { return QRect(corner + QPoint(x, y), QSize(w, h)); };
    // Its buffers are made a little larger than the piece: the first steps stay within them, the
    // last needs larger ones.
    const Step steps[] = {
        {"a square", {{at(0, 0, 40, 40), Qt::red}}},
        {"grown down, a corner changed", {{at(0, 0, 40, 40), Qt::red}, {at(0, 0, 8, 8), Qt::green}, {at(0, 40, 40, 20), Qt::blue}}},
        {"grown right", {{at(0, 0, 40, 40), Qt::red}, {at(0, 0, 8, 8), Qt::green}, {at(0, 40, 40, 20), Qt::blue}, {at(40, 0, 20, 60), Qt::yellow}}},
        {"a small change inside", {{at(0, 0, 40, 40), Qt::red}, {at(0, 40, 40, 20), Qt::blue}, {at(40, 0, 20, 60), Qt::yellow}, {at(30, 30, 6, 6), Qt::white}}},
        {"shrunk back to the square", {{at(0, 0, 40, 40), Qt::red}}},
        {"grown again, in other colours", {{at(0, 0, 40, 40), Qt::red}, {at(0, 40, 60, 20), Qt::magenta}, {at(40, 0, 20, 40), Qt::cyan}}},
        {"shrunk to its corner, far smaller", {{at(0, 0, 12, 12), Qt::red}}},
        {"grown from that corner", {{at(0, 0, 12, 12), Qt::red}, {at(0, 12, 40, 28), Qt::blue}}},
        {"grown beyond its buffers", {{at(0, 0, 40, 40), Qt::red}, {at(0, 40, 104, 56), Qt::magenta}, {at(40, 0, 64, 40), Qt::cyan}}},
    };
    const QRect area(corner - QPoint(24, 24), QSize(160, 150));
    const auto pixelsIn = [](const QRegion& region) {
        std::uint64_t pixels = 0;
        for (const QRect& r : region) pixels += std::uint64_t(r.width()) * std::uint64_t(r.height());
        return pixels;
    };
    int index = 0;
    bool grewInPlace = false;
    for (const Step& step : steps) {
        const auto before = overlay->commits();
        const QRegion shownBefore = overlay->shown();
        const QRegion changed = show(step);
        ASSERT_TRUE(until([&] { return overlay->commits().framesDrawn > before.framesDrawn; })) << step.what;
        const std::string name = "overlay-step-" + std::to_string(++index) + ".png";
        QImage shot;
        EXPECT_TRUE(until([&] { return wrongPixels(shot = sway->screenshot(artifact(name)), area) == 0; }))
            << step.what << ": " << wrongPixels(shot, area) << " pixels wrong, see " << name;
        const QRegion shown = overlay->shown();
        const bool grown = shown != shownBefore && !shownBefore.isEmpty() &&
                           shown.boundingRect().topLeft() == shownBefore.boundingRect().topLeft() &&
                           overlay->commits().buffersMade == before.buffersMade;
        if (!grown) continue;
        grewInPlace = true;
        const std::uint64_t damaged = overlay->commits().pixelsDamaged - before.pixelsDamaged;
        EXPECT_LE(damaged, pixelsIn((changed & shown) + (shown - shownBefore))) << step.what;
        EXPECT_LT(damaged, pixelsIn(shown)) << step.what << ": sent whole";
    }
    EXPECT_TRUE(grewInPlace) << "no piece grew from its corner";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
