#include "share/cards/EpisodeCardView.hpp"
#include "share/cards/ShareColors.hpp"
#include "share/cards/ShareRenderer.hpp"
#include "share/cards/WeeklyRecapView.hpp"
#include "share/fixtures/ShareFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

using test::keep;
using test::look;
using test::near;
using test::shareTheme;

constexpr double episodeScale = 3;
constexpr double recapScale = 2.7;
const render::RGB boltYellow = render::RGB::opaque(0xFFD23F);

QColor pixelAt(const QImage& picture, QPointF points, double scale) {
    return picture.pixelColor(static_cast<int>(points.x() * scale), static_cast<int>(points.y() * scale));
}

// Whether any pixel of `area` (points) differs from `background`.
bool inked(const QImage& picture, const QRectF& area, double scale, const render::RGB& background) {
    const QRect pixels(
        QPoint(static_cast<int>(area.left() * scale), static_cast<int>(area.top() * scale)),
        QPoint(static_cast<int>(area.right() * scale), static_cast<int>(area.bottom() * scale)));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (!near(picture.pixelColor(x, y), background, 24)) return true;
    return false;
}

EpisodeCardData episode() {
    return {.day = 12,
            .headline = "Biscuit steals the good cushion",
            .quote = "it was mine first",
            .left = {look(core::Kind::cat, "#F2A65A"), core::Mood::sus},
            .right = EpisodeCardData::Star{look(core::Kind::dog, "#8D6E63"), core::Mood::angry},
            .beefLevel = 3,
            .story =
                "Biscuit waited until Mochi stood up to stretch, then took the cushion and would not move.",
            .domain = "kobble.example",
            .showLink = true};
}

TEST(EpisodeCard, DrawsEachPartWhereItBelongsWhateverTheTexts) {
    const std::string words = "and then the whole household took sides over who had the cushion first ";
    struct Case {
        const char* name;
        EpisodeCardData data;
        bool bolt;
        bool link;
    };
    Case cases[] = {
        {"two-stars", episode(), true, true},  {"one-star", episode(), false, true},
        {"link-off", episode(), true, false},  {"no-domain", episode(), true, false},
        {"long-texts", episode(), true, true},
    };
    cases[1].data.right.reset();
    cases[2].data.showLink = false;
    cases[3].data.domain.clear();
    cases[4].data.headline = words + words + words;
    cases[4].data.story = words + words + words + words + words + words;
    cases[4].data.quote = words + words;
    const EpisodeCardView reference(episode(), shareTheme());
    // A point well inside the bolt's lower half, on its 18 by 40 grid.
    const auto insideBolt = [](const QRectF& bolt) {
        return QPointF(bolt.left() + 11 * bolt.width() / 18, bolt.top() + 22 * bolt.height() / 40);
    };

    for (const Case& c : cases) {
        const EpisodeCardView view(c.data, shareTheme());
        const auto picture = ShareRenderer::episodeCard(c.data, shareTheme());
        ASSERT_TRUE(picture.has_value()) << c.name;
        EXPECT_TRUE(keep(*picture, std::string("episode-") + c.name + ".png"));
        EXPECT_EQ(picture->size(), ShareRenderer::episodeSize) << c.name;
        EXPECT_FALSE(picture->hasAlphaChannel()) << c.name;

        const auto& at = view.layout();
        // The footer never moves, however long the texts: the headline shrinks and is cut after
        // three lines, the story after five or above the footer.
        EXPECT_EQ(at.footer, reference.layout().footer) << c.name;
        EXPECT_LE(at.footer.bottom(), EpisodeCardView::size.height() - 22 + 0.01) << c.name;
        EXPECT_LE(view.headline().lineCount(), 3) << c.name;
        EXPECT_LE(view.story().lineCount(), 5) << c.name;
        EXPECT_LE(at.story.bottom(), at.footer.top()) << c.name;
        EXPECT_TRUE(
            near(pixelAt(*picture, at.stage.topLeft() + QPointF(at.stage.width() - 12, 12), episodeScale),
                 ShareColors::stage))
            << c.name;
        EXPECT_TRUE(
            near(pixelAt(*picture, at.stage.center() + QPointF(0, at.stage.height() / 2 - 2), episodeScale),
                 ShareColors::hill))
            << c.name;

        const QRectF bolt = c.bolt ? at.bolt : reference.layout().bolt;
        EXPECT_EQ(near(pixelAt(*picture, insideBolt(bolt), episodeScale), boltYellow, 8), c.bolt) << c.name;
        EXPECT_EQ(at.rightStar.isEmpty(), !c.bolt) << c.name;
        // The rule above the footer is drawn on the dark card, with or without a link.
        EXPECT_TRUE(
            near(pixelAt(*picture, at.footer.topLeft() + QPointF(at.footer.width() / 2, 0.5), episodeScale),
                 ShareColors::hill))
            << c.name;
        const QRectF linkSide(at.footer.center().x() + 20, at.footer.top() + 4, at.footer.width() / 2 - 20,
                              at.footer.height() - 4);
        EXPECT_EQ(inked(*picture, linkSide, episodeScale, ShareColors::night), c.link) << c.name;
    }
}

TEST(EpisodeCard, FillsAMeterSegmentForEachPointOfBeefUpToFive) {
    const std::pair<int, int> levels[] = {{-2, 0}, {0, 0}, {1, 1}, {3, 3}, {5, 5}, {8, 5}};
    for (const auto& [level, filled] : levels) {
        EpisodeCardData data = episode();
        data.beefLevel = level;
        const EpisodeCardView view(data, shareTheme());
        const auto picture = ShareRenderer::episodeCard(data, shareTheme());
        ASSERT_TRUE(picture.has_value());
        for (int i = 0; i < EpisodeCardView::meterSegments; ++i) {
            const QColor pixel = pixelAt(*picture, view.layout().segments[i].center(), episodeScale);
            EXPECT_TRUE(near(pixel, i < filled ? ShareColors::beef : ShareColors::hill))
                << "level " << level << ", segment " << i;
        }
    }
}

TEST(EpisodeCardData, TheSameEpisodeTextIsTheSameCard) {
    const EpisodeCardData base = episode();
    struct Case {
        const char* name;
        void (*change)(EpisodeCardData&);
        bool same;
    };
    const Case cases[] = {
        {"stars",
         [](EpisodeCardData& d) {
             d.right.reset();
             d.left.mood = core::Mood::happy;
         },
         true},
        {"link",
         [](EpisodeCardData& d) {
             d.showLink = false;
             d.domain = "other.example";
         },
         true},
        {"beats and title",
         [](EpisodeCardData& d) {
             d.beats = {{"HEIST", "x"}};
             d.title = "t";
         },
         true},
        {"day", [](EpisodeCardData& d) { ++d.day; }, false},
        {"headline", [](EpisodeCardData& d) { d.headline += "!"; }, false},
        {"quote", [](EpisodeCardData& d) { d.quote += "!"; }, false},
        {"story", [](EpisodeCardData& d) { d.story += "!"; }, false},
        {"beef", [](EpisodeCardData& d) { ++d.beefLevel; }, false},
    };
    for (const Case& c : cases) {
        EpisodeCardData changed = base;
        c.change(changed);
        EXPECT_EQ(changed == base, c.same) << c.name;
    }
}

WeeklyRecapData week() {
    return {.dateRange = "3 – 9 March",
            .fights = 1,
            .heists = 4,
            .crushes = 0,
            .makeUps = 1,
            .mvp = WeeklyRecapData::Award{look(core::Kind::frog, "#7CB342"), core::Mood::happy,
                                          "Pip kept the peace"},
            .villain = WeeklyRecapData::Award{look(core::Kind::raccoon, "#8E8E93"), core::Mood::sus,
                                              "Bandit took every last snack from the kitchen shelf"},
            .couple = WeeklyRecapData::Award{look(core::Kind::bunny, "#F5F5F5"), core::Mood::love,
                                             "Clover and Mochi"},
            .domain = "kobble.example",
            .showLink = true};
}

TEST(WeeklyRecap, ShowsTheCountsAndARowForEachAwardOfTheWeek) {
    struct Case {
        const char* name;
        WeeklyRecapData data;
        std::vector<render::RGB> badges;
    };
    Case cases[] = {
        {"all-awards",
         week(),
         {render::RGB::opaque(0xDDF4F1), render::RGB::opaque(0xFFE1E1), render::RGB::opaque(0xFFE3EE)}},
        {"no-awards", week(), {}},
        {"only-couple", week(), {render::RGB::opaque(0xFFE3EE)}},
    };
    cases[1].data.mvp.reset();
    cases[1].data.villain.reset();
    cases[1].data.couple.reset();
    cases[1].data.showLink = false;
    cases[2].data.mvp.reset();
    cases[2].data.villain.reset();

    for (const Case& c : cases) {
        const WeeklyRecapView view(c.data, shareTheme());
        const auto picture = ShareRenderer::weeklyRecap(c.data, shareTheme());
        ASSERT_TRUE(picture.has_value()) << c.name;
        EXPECT_TRUE(keep(*picture, std::string("recap-") + c.name + ".png"));
        EXPECT_EQ(picture->size(), ShareRenderer::recapSize) << c.name;
        EXPECT_FALSE(picture->hasAlphaChannel()) << c.name;

        std::vector<QString> labels;
        for (const auto& tile : view.tiles())
            labels.push_back(tile.label.shownText());
        EXPECT_EQ(labels, (std::vector<QString>{"fight", "heists", "new crushes", "make-up"})) << c.name;

        ASSERT_EQ(view.awards().size(), c.badges.size()) << c.name;
        for (std::size_t i = 0; i < c.badges.size(); ++i) {
            const auto& row = view.awards()[i];
            const QPointF insideBadge(row.badgeFrame.left() + 3, row.badgeFrame.center().y());
            EXPECT_TRUE(near(pixelAt(*picture, insideBadge, recapScale), c.badges[i]))
                << c.name << " row " << i;
            EXPECT_LE(row.textFrame.right(), WeeklyRecapView::size.width() - 22 + 0.01) << c.name;
        }
        if (!view.awards().empty()) {
            EXPECT_LT(view.awards().back().portrait.bottom(), view.footerFrame().top());
        }
        const QRectF linkSide(view.footerFrame().center().x() + 20, view.footerFrame().top(),
                              view.footerFrame().width() / 2 - 20, view.footerFrame().height());
        EXPECT_EQ(inked(*picture, linkSide, recapScale, ShareColors::cream), c.data.showLink) << c.name;
    }
}

TEST(ShareRenderer, EncodesAPictureAsPngThatReadsBackTheSame) {
    const auto card = ShareRenderer::weeklyRecap(week(), shareTheme());
    ASSERT_TRUE(card.has_value());

    const auto bytes = ShareRenderer::png(*card);

    ASSERT_TRUE(bytes.has_value());
    const QImage back = QImage::fromData(*bytes, "PNG");
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), card->convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(ShareRenderer::png(QImage()).has_value());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
