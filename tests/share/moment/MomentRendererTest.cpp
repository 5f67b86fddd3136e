/*
 * Checks the renderer that turns a recorded reel into frames and a sound track. Helpers build a
 * renderer, paint one frame into a picture and find the strongest difference from a plain
 * backdrop, which lets the tests see what was drawn without storing reference images. The tests
 * cover refusal of bad reels, length, posters, the overlays, painting from several threads and the
 * mix.
 */
#include "share/moment/MomentRenderer.hpp"
#include "share/moment/MomentReelCheck.hpp"

#include "share/fixtures/MomentReels.hpp"
#include "share/fixtures/ShareFixture.hpp"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

using test::kit;
using test::tom;

// Records a failure and returns null if the reel is refused. The error text is read only when the
// check fails, as it exists only then.
std::unique_ptr<MomentRenderer> renderer(std::shared_ptr<const audio::MomentReel> reel,
                                         MomentFormat format = MomentFormat::square,
                                         MomentOptions options = {}) {
    auto made = MomentRenderer::make(std::move(reel), format, std::move(options), test::shareTheme());
    EXPECT_TRUE(made.has_value()) << made.error();
    return made ? std::move(*made) : nullptr;
}

QImage frameOf(MomentRenderer& source, int n) {
    QImage picture(source.videoSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::magenta); // the renderer must paint over every pixel
    source.drawFrame(picture, n);
    return picture;
}

// The length is rounded up to whole frames with a minimum of 30: 2.01 s is 60.3 frames and becomes
// 61. At 20.0005 s a plain rounding up would give 601, yet the result stays at 600. Each frame
// takes 44,100 / 30 = 1,470 samples, so sound and picture end together.
TEST(MomentRenderer, LastsAtLeastASecondAndCoversTheReel) {
    struct Case {
        double reelSeconds; // negative: no frames at all
        int frames;
    };
    for (const Case c : {Case{-1, 30}, Case{0.4, 30}, Case{1, 30}, Case{2, 60}, Case{2.01, 61}, Case{20, 600},
                         Case{20.0005, 600}}) {
        test::ReelParts parts;
        // The time of the last frame sets the reel's length, even if that frame is empty.
        if (c.reelSeconds >= 0)
            parts.frames = {test::frame(0, {test::pet(kit, 0, 0)}), test::frame(c.reelSeconds, {})};
        const auto source = renderer(test::reel(parts));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->frameCount(), c.frames) << c.reelSeconds;
        EXPECT_DOUBLE_EQ(source->duration(), c.frames / 30.0) << c.reelSeconds;
        EXPECT_EQ(source->mixedAudio().size(), static_cast<std::size_t>(c.frames) * 1470) << c.reelSeconds;
    }
    EXPECT_EQ(renderer(test::reel({}), MomentFormat::story)->videoSize(), QSize(1080, 1920));
    EXPECT_EQ(renderer(test::reel({}), MomentFormat::square)->videoSize(), QSize(1080, 1080));
}

// Each reel breaks one rule and is otherwise acceptable, so a refusal can be put down to that
// rule. Besides values that are not finite, limits apply to finite ones as well, such as a
// position of 1e300. A refusal must also say why.
TEST(MomentRenderer, RefusesAReelTheStageCouldNotHaveRecorded) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Changes one field of a pet that would otherwise be accepted, within a reel one second long.
    const auto withPet = [](auto change) {
        audio::ReplayPet p = test::pet(kit, 0, 0);
        change(p);
        return test::ReelParts{.frames = {test::frame(0, {p}), test::frame(1, {})}};
    };
    audio::ReplayProp prop;
    prop.bounds.width = inf;
    audio::ReplayLedge ledge;
    ledge.rect.y = nan;
    std::vector<audio::ReplayFrame> tooMany(2001);
    // At 5 ms apart the last of the 2001 frames is at 10 s, so the reel is refused for their
    // number and not for its length.
    for (std::size_t i = 0; i < tooMany.size(); ++i)
        tooMany[i].time = static_cast<double>(i) * 0.005;
    struct Case {
        const char* name;
        test::ReelParts parts;
    };
    const Case cases[] = {
        {"a pet's place", withPet([](audio::ReplayPet& p) { p.position.x = nan; })},
        {"a pet's size", withPet([](audio::ReplayPet& p) { p.pointSize = inf; })},
        {"a pet's opacity", withPet([](audio::ReplayPet& p) { p.alpha = nan; })},
        {"a pet's turn", withPet([](audio::ReplayPet& p) { p.rotation = -inf; })},
        {"a pet far beyond any screen", withPet([](audio::ReplayPet& p) { p.position.y = 1e300; })},
        {"a prop", {.frames = {{0, {}, {prop}, {}}}}},
        {"a ledge", {.frames = {{0, {}, {}, {ledge}}}}},
        {"a frame's time", {.frames = {test::frame(nan, {})}}},
        {"a line's time", {.lines = {{nan, kit, "Kit", "hi"}}}},
        {"a sound's time", {.sounds = {{inf, audio::ReplaySound::Source(audio::replaysound::Effect{})}}}},
        {"more frames than the stage keeps", {.frames = tooMany}},
        {"more sounds than the stage keeps",
         {.sounds = std::vector<audio::ReplaySound>(
              MomentReelCheck::maxSounds + 1, {0, audio::ReplaySound::Source(audio::replaysound::Effect{})})}},
        {"longer than the stage keeps", {.frames = {test::frame(0, {}), test::frame(20.01, {})}}},
    };
    for (const Case& c : cases) {
        const auto made =
            MomentRenderer::make(test::reel(c.parts), MomentFormat::story, {}, test::shareTheme());
        ASSERT_FALSE(made.has_value()) << c.name;
        EXPECT_FALSE(made.error().empty()) << c.name;
    }
    EXPECT_FALSE(MomentRenderer::make(nullptr, MomentFormat::story, {}, test::shareTheme()).has_value());
}

// The fraction is multiplied by the frame count and kept within the frames: 0.6 * 60 is 36, and 1
// would be 60 but gives 59, the last one. NaN must be caught before it is turned into an integer,
// because C++ leaves that conversion undefined; it gives the first frame.
TEST(MomentRenderer, APosterIsTheFrameAtItsFraction) {
    const auto source = renderer(test::reel({.frames = test::walk(2)}));
    ASSERT_EQ(source->frameCount(), 60);
    struct Case {
        double fraction;
        int frame;
    };
    for (const Case c : {Case{0.6, 36}, Case{1, 59}, Case{0, 0}, Case{-0.5, 0},
                         Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        const auto poster = source->poster(c.fraction);
        ASSERT_TRUE(poster.has_value()) << c.fraction;
        EXPECT_EQ(*poster, frameOf(*source, c.frame)) << c.fraction;
    }
    // Each frame of the walk differs from the next, so the match above names one frame.
    EXPECT_NE(frameOf(*source, 35), frameOf(*source, 36));
    EXPECT_NE(frameOf(*source, 37), frameOf(*source, 36));
}

// The pixel of `picture` that differs most from `plain` within `area`, and by how much.
struct Change {
    // Stays an invalid colour when nothing differs, so the amount has to be checked before this is
    // used.
    QColor colour;
    int amount = 0;
};
// The amount adds up the differences in red, green and blue, from 0 to 765, and ignores opacity.
// The first pixel wins a tie. The area must lie within both pictures, and its bottom and right
// edges belong to it, since QRect counts them as its last row and column.
Change mostChanged(const QImage& picture, const QImage& plain, QRect area) {
    Change most;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor a = picture.pixelColor(x, y);
            const QColor b = plain.pixelColor(x, y);
            const int amount =
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            if (amount > most.amount) most = {a, amount};
        }
    }
    return most;
}

TEST(MomentRenderer, TheMarkTakesTheBackdropsInkAndTheLinkShowsOnlyWhenAsked) {
    // After the tag and with no frames, the mark and its link are all that is drawn on the backdrop.
    // Top left: the mark's baseline 98 pixels below the top edge, the link's 138.
    const QRect mark(64, 98 - 36, 200, 40);
    // This starts at y 114 and the mark's area ends at 101, so a change can be put down to one or
    // the other.
    const QRect link(64, 138 - 24, 320, 30);
    for (const scene::Backdrop backdrop :
         {scene::Backdrop::meadow, scene::Backdrop::sunset, scene::Backdrop::paper, scene::Backdrop::night,
          scene::Backdrop::green}) {
        // The dark backdrops take light ink and the others dark ink.
        const bool light = backdrop == scene::Backdrop::night || backdrop == scene::Backdrop::green;
        // Brought to the same format as the frames, so that the comparison finds drawing and not a
        // difference in how pixels are stored.
        const QImage plain = scene::BackdropArt::image(backdrop, {1080, 1080}, 1)
                                 ->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        struct Link {
            bool show;
            std::string domain;
            bool drawn;
        };
        for (const Link& asked : {Link{false, "kobble.example", false}, Link{true, "kobble.example", true},
                                  Link{true, "", false}}) {
            const auto source =
                renderer(test::reel({.frames = {test::frame(0, {})}}), MomentFormat::square,
                         {.backdrop = backdrop, .showLink = asked.show, .domain = asked.domain});
            // One reel frame at time 0 gives the shortest clip, 30 frames, so 29 is the last.
            const QImage frame = frameOf(*source, 29);
            const Change inMark = mostChanged(frame, plain, mark);
            // A strong change is required first, because the colour of a faint edge pixel would
            // say little about the ink.
            ASSERT_GT(inMark.amount, 100) << core::enumId(backdrop);
            EXPECT_EQ(inMark.colour.lightness() > 128, light) << core::enumId(backdrop);
            const Change inLink = mostChanged(frame, plain, link);
            if (!asked.drawn) {
                // Exactly zero: not one pixel of the link's area may differ from the backdrop.
                EXPECT_EQ(inLink.amount, 0) << core::enumId(backdrop) << " " << asked.show;
            } else {
                EXPECT_GT(inLink.amount, 100) << core::enumId(backdrop);
                EXPECT_EQ(inLink.colour.lightness() > 128, light) << core::enumId(backdrop);
            }
        }
    }
}

// The tag is still invisible on frame 0, can be seen by frame 6 and is gone at frame 72, which is
// 2.4 s. Any change at all counts, so a faint remainder on frame 72 would fail.
TEST(MomentRenderer, TheTitleTagShowsForTheFirstSeconds) {
    // The pets stand on the floor, far below the tag's pill around 170 pixels below the top.
    const auto source = renderer(test::reel({.frames = test::walk(3, 0)}), MomentFormat::square,
                                 {.backdrop = scene::Backdrop::paper});
    const QImage plain = scene::BackdropArt::image(scene::Backdrop::paper, {1080, 1080}, 1)
                             ->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect tag(340, 130, 400, 80);
    struct Case {
        int frame;
        bool shown;
    };
    for (const Case c :
         {Case{0, false}, Case{6, true}, Case{36, true}, Case{71, true}, Case{72, false}, Case{89, false}})
        EXPECT_EQ(mostChanged(frameOf(*source, c.frame), plain, tag).amount > 0, c.shown) << c.frame;
}

// Painting must not depend on which frames were drawn before or are being drawn at the same time.
// The reference comes from a second renderer that has only ever been used by one thread.
TEST(MomentRenderer, FramesPaintedOnSeveralThreadsAtOnceAreTheSame) {
    const auto reel = test::reel({.frames = test::walk(2)});
    const auto alone = renderer(reel);
    const auto shared = renderer(reel);
    // Sized before the threads start, so the vector never reallocates and each thread writes to
    // elements no other one touches.
    std::vector<QImage> painted(static_cast<std::size_t>(shared->frameCount()));
    {
        // A jthread joins when it is destroyed, so leaving this block guarantees that all frames
        // are finished before they are read.
        std::vector<std::jthread> painters;
        for (int t = 0; t < 4; ++t)
            painters.emplace_back([&, t] {
                for (int n = t; n < shared->frameCount(); n += 4)
                    painted[static_cast<std::size_t>(n)] = frameOf(*shared, n);
            });
    }
    // Steps of 7 across threads that took every fourth frame reach the work of all four: frames 0,
    // 7, 14 and 21 come from threads 0, 3, 2 and 1.
    for (int n = 0; n < alone->frameCount(); n += 7)
        EXPECT_EQ(painted[static_cast<std::size_t>(n)], frameOf(*alone, n)) << n;
}

TEST(MomentRenderer, ThePetsDrawnAreThoseTheArtCanMake) {
    // A pet far larger than the art draws is left out; the frame still shows the rest.
    test::ReelParts parts{.frames = test::walk(1)};
    for (audio::ReplayFrame& frame : parts.frames) {
        audio::ReplayPet giant = test::pet(tom, frame.zida[0].position.x, 0, 100'000);
        // In front of the other pet, so it would cover the view if it were drawn.
        giant.z = 10;
        frame.zida.push_back(giant);
    }
    // Tom stays out of the cast, so the giant does not widen the camera's view. Otherwise the two
    // pictures would differ even with it left out.
    parts.cast = {kit};
    const auto withGiant = renderer(test::reel(parts));
    const auto without = renderer(test::reel({.frames = test::walk(1), .cast = {kit}}));
    EXPECT_EQ(frameOf(*withGiant, 10), frameOf(*without, 10));
}

// A reel with one frame at 0 lasts one second, so every mix here is 44,100 samples long. Effects
// go in at full level and voices at 0.8 of it, with the result kept between -1 and 1.
TEST(MomentRenderer, TheSoundIsMixedFromTheReel) {
    const audio::ReplaySound::Source pop(audio::replaysound::Effect{audio::SoundEffect::pop});
    const audio::ReplaySound::Source call(
        audio::replaysound::Voice{audio::PetVoice::fromMood(core::Kind::cat, core::Mood::happy, 1, false)});
    const audio::Samples popSamples = audio::ReplaySound{0, pop}.samples();
    const audio::Samples callSamples = audio::ReplaySound{0, call}.samples();
    // With no samples the loops below would check nothing and pass.
    ASSERT_FALSE(popSamples.empty());
    ASSERT_FALSE(callSamples.empty());
    const auto mixOf = [](std::vector<audio::ReplaySound> sounds) {
        return renderer(test::reel({.frames = {test::frame(0, {})}, .sounds = std::move(sounds)}))
            ->mixedAudio();
    };

    EXPECT_EQ(mixOf({{1.0, pop}, {5, pop}}),
              std::vector<float>(44'100, 0.0f)); // both start at or after the end

    // Half of the pop fits before the end: if it had 10,000 samples, it would start at 39,100 and
    // its last 5,000 would be dropped.
    const std::size_t start = 44'100 - popSamples.size() / 2; // runs past the end
    const auto cut = mixOf({{static_cast<double>(start) / 44'100, pop}});
    ASSERT_EQ(cut.size(), 44'100u);
    for (std::size_t i = 0; i < cut.size(); ++i)
        ASSERT_EQ(cut[i], i < start ? 0.0f : popSamples[i - start]) << i;

    const auto voice = mixOf({{0, call}});
    for (std::size_t i = 0; i < std::min(callSamples.size(), voice.size()); ++i)
        ASSERT_FLOAT_EQ(voice[i], std::clamp(callSamples[i] * 0.8f, -1.0f, 1.0f)) << i;

    // Four pops at once clip instead of wrapping or growing.
    const auto loud = mixOf({{0, pop}, {0, pop}, {0, pop}, {0, pop}});
    // Shows that the limit was really reached, as a quiet pop would pass the comparison without
    // any clipping.
    bool clipped = false;
    for (std::size_t i = 0; i < popSamples.size() && i < loud.size(); ++i) {
        ASSERT_EQ(loud[i], std::clamp(4 * popSamples[i], -1.0f, 1.0f)) << i;
        clipped = clipped || std::abs(loud[i]) == 1.0f;
    }
    EXPECT_TRUE(clipped);
}

TEST(MomentRenderer, PostersOfBothFormatsLookRight) {
    const test::ReelParts parts = test::chase(3);
    for (const auto& [format, name] : {std::pair{MomentFormat::story, "moment-story.png"},
                                       std::pair{MomentFormat::square, "moment-square.png"}}) {
        const auto source =
            renderer(test::reel(parts), format,
                     {.backdrop = scene::Backdrop::sunset, .showLink = true, .domain = "kobble.example"});
        // Dividing by the duration turns a moment into a fraction, so both formats show 1.5 s,
        // which is frame 45.
        const auto poster = source->poster(1.5 / source->duration());
        ASSERT_TRUE(poster.has_value());
        EXPECT_EQ(poster->size(), source->videoSize());
        EXPECT_TRUE(test::keep(*poster, name));
        // The pets are in the middle of the view: something not of the backdrop is drawn there.
        const QImage plain = scene::BackdropArt::image(scene::Backdrop::sunset, source->videoSize(), 1)
                                 ->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QSize size = source->videoSize();
        // Looks at the middle half of the width and the middle third of the height, for the square
        // 270 to 809 across and 360 to 719 down. The high threshold asks for a clear contrast with
        // the backdrop and not a slight tint.
        EXPECT_GT(mostChanged(*poster, plain,
                              QRect(size.width() / 4, size.height() / 3, size.width() / 2, size.height() / 3))
                      .amount,
                  200);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
