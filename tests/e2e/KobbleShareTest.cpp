#include "app/settings/AppSettings.hpp"
#include "e2e/fixtures/PortalDesktop.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// The video's picture size as ffprobe reads it from the file: "1080,1080".
std::string videoSize(const fs::path& file, const fs::path& log) {
    Program probe({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height",
                   "-of", "csv=p=0", file.string()},
                  {}, log);
    if (probe.waitForExit(waitSeconds) != 0) return {};
    std::string size = probe.output();
    while (!size.empty() && (size.back() == '\n' || size.back() == ','))
        size.pop_back();
    return size;
}

// A moment the stage offers is accepted from its toast (the debug verbs stand in for the offer
// and the click), made as a square video in its sheet and saved where the save panel says.
TEST(KobbleShare, AnOfferedMomentIsSavedAsASquareVideo) {
    auto* desktop = platform::test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    Desktop d;
    ChooserPortal portal(d.address(), QStringLiteral("SaveFile"));
    ASSERT_TRUE(portal.mock.started()) << "dbusmock did not start";
    {
        // The user keeps replays, so the stage records and offers moments.
        app::AppSettings settings;
        settings.offerMoments = true;
        const auto text = core::encodeText(settings);
        fs::create_directories(d.home.data());
        auto db = persistence::AppDatabase::open(d.home.data() / "zida.sqlite");
        ASSERT_TRUE(text && db && (*db)->values().set(*text, "settings"));
    }
    ASSERT_TRUE(d.start("moment")) << d.kobble->output();
    ASSERT_TRUE(portal.serve(d.kobble->pid()));

    // Offered once a pet has walked into view and the stage has recorded it.
    ASSERT_TRUE(pollUntil(
        [&] {
            return d.run({"debug", "moment", "bonk"}) == 0;
        },
        waitSeconds))
        << d.kobble->output();
    ASSERT_EQ(d.run({"debug", "moment", "save"}), 0);
    const xcb_window_t sheet = windowTitled(*desktop, "Save this moment");
    ASSERT_NE(sheet, 0u) << d.kobble->output();
    keep(*desktop, "moment-sheet");

    // "Square 1:1", taken once the preview is square, then "Save video…": the video is made, then
    // the panel asks where.
    const auto square = [&] {
        const auto video = d.item("Save this moment/video");
        return video && !video->isEmpty() && video->width() == video->height();
    };
    ASSERT_FALSE(square()) << "the sheet opens on the story's shape";
    ASSERT_TRUE(pressIn(sheet, {862, 155}, square)) << d.kobble->output();
    ASSERT_TRUE(pressIn(sheet, {772, 392}, [&] { return portal.asked(); })) << d.kobble->output();
    keep(*desktop, "moment-sheet-made");
    const fs::path target = d.home.root / "Videos" / "Our moment.mp4";
    fs::create_directories(target.parent_path());
    ASSERT_TRUE(portal.answer(target));
    ASSERT_TRUE(pollUntil([&] { return fs::exists(target) && fs::file_size(target) > 0; }, waitSeconds))
        << d.kobble->output();
    EXPECT_EQ(videoSize(target, d.home.root / "ffprobe.log"), "1080,1080");
    const fs::path renders = d.home.root / "runtime" / "Kobble" / "share";
    EXPECT_FALSE(fs::is_empty(renders)) << "the sheet keeps its video while it is open";

    EXPECT_EQ(d.stop(), 0) << d.kobble->output();
    EXPECT_TRUE(fs::is_empty(renders)) << "the sheet's files go with it";
    EXPECT_TRUE(fs::exists(target));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
