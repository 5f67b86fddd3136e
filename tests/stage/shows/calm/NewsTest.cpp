/*
 * Plays whole news broadcasts and compares the panels, spoken lines, sounds and props with the
 * facts the plan was given. The fixture builds a plan whose texts can be told apart, the world it
 * inherits plays it and records what was shown and said, and the checks read those records
 * afterwards. Panels pile up from show to show, so a test that plays several has to clear them in
 * between. The last tests call the drawing and text helpers directly, with no show running.
 */
#include "stage/shows/calm/NewsProps.hpp"
#include "stage/shows/calm/PieceText.hpp"
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/LabelNode.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

// Anchor 0, weather 1, reporter 2, audience 3 and 4; every line list holds one line naming its key.
struct News : ::testing::Test, test::CalmShowWorld {
    brain::ShowPlan news(bool full, brain::ShowFacts facts, int segments = 7) const {
        content::ShowTable text{{"intro", JSONValue("Tonight")}, {"quietNight", JSONValue("All quiet")},
                                {"noWeather", JSONValue("No forecast")}, {"interviewCaption", JSONValue("On the street")},
                                {"finally", JSONValue(std::vector<JSONValue>{JSONValue("A duck crossed the road")})}};
        // With a single line in each list there is nothing to choose between, so a spoken line
        // names the list it came from and can be compared as plain text.
        for (const char* key : {"anchorSays", "dayAhSays", "weatherSays", "noWeatherSays", "segmentSays", "askSays",
                                "replySays", "sportsSays", "signOffSays"})
            text[key] = JSONValue(std::vector<JSONValue>{JSONValue(key)});
        std::vector<JSONValue> stories;
        for (int i = 0; i < segments; ++i)
            stories.push_back(JSONValue(JSONValue::Object{{"title", JSONValue("Story " + std::to_string(i))},
                                                          {"body", JSONValue("Body " + std::to_string(i))}}));
        text["segments"] = JSONValue(stories);
        return brain::ShowPlan{.id = core::Uuid::random(),
                               .show = {.id = "news.evening", .name = "Evening News", .category = "tv", .piece = "news",
                                        .minCast = 1, .text = text},
                               .full = full,
                               .roles = {{"anchor", pet(0)}, {"weather", pet(1)}, {"reporter", pet(2)}},
                               .audience = {pet(3), pet(4)},
                               .seed = 11,
                               .facts = std::move(facts)};
    }
    // A panel without a body gives an empty string instead of being skipped. An empty result
    // therefore means the caption never came up, while one empty string means it came up bare.
    std::vector<std::string> bodiesUnder(std::string_view caption) const {
        std::vector<std::string> out;
        for (const Panel& p : panels)
            if (p.caption == caption) out.push_back(p.body.value_or(""));
        return out;
    }
};

TEST_F(News, TheHeadlineBeatsFollowTheFactsAndTheShowsLength) {
    struct Case {
        const char* name;
        std::vector<std::string> headlines;
        bool quietNight;
        bool full;
        std::vector<std::string> top, also;
    };
    const std::vector<std::string> five{"One", "Two", "Three", "Four", "Five"};
    const Case cases[] = {
        {"nothing to tell", {}, false, false, {}, {}},
        {"a quiet night", {}, true, false, {"All quiet"}, {}},
        {"five in a short show", five, true, false, {"One"}, {"Two"}},
        {"five in a full show", five, true, true, {"One"}, {"Two", "Three"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panels.clear();
        auto plan = news(c.full, {.headlines = c.headlines});
        // The first two cases both have no headlines. Only the missing text separates skipping the
        // headline beats altogether from showing "All quiet" as the top story.
        if (!c.quietNight) plan.show.text.erase("quietNight");
        ASSERT_TRUE(play(plan));
        playToEnd();
        EXPECT_EQ(bodiesUnder("Top story"), c.top);
        EXPECT_EQ(bodiesUnder("Also tonight"), c.also);
        ASSERT_FALSE(captions().empty());
        // Straight from the opening to the weather when there is nothing to tell.
        const auto all = captions();
        const auto weather = std::ranges::find(all, "Weather");
        ASSERT_NE(weather, all.end());
        // The opening takes index 0, and each kind of headline beat adds one caption whatever its
        // number of panels. In the full show with five headlines, Tonight, Top story and Also
        // tonight come first, so 1 + 1 + 1 = 3, even though two stories ran under Also tonight.
        EXPECT_EQ(weather - all.begin(), 1 + !c.top.empty() + !c.also.empty());
    }
}

TEST_F(News, AFullBroadcastTellsTheUsersDayInOrderAndClearsItsProps) {
    const std::string longHeadline =
        "BIG {name} News: The Town Council Votes To Paint Every Bench Yellow Before The Summer Fair Opens";
    const std::size_t before = propsOnStage();
    ASSERT_TRUE(play(news(true, {.headlines = {longHeadline, "Two", "Three", "Four"},
                                 .weather = "Light DRIZZLE",
                                 .meetings = 0,
                                 .scoreline = "Rovers 2–1 City",
                                 .scorer = "Ana"})));
    const double length = shows.run()->length;
    // Opening 1.6, news 61.5 (the audience, three headlines, the day, five segments, interview,
    // sports), the reel of the three presenters, curtain call 5, all stretched for a full show.
    EXPECT_NEAR(length, (1.6 + 61.5 + bloopers(true, 61.5, 3) + 5) * 1.2, 1e-9);
    playFor(10);
    EXPECT_EQ(propsOnStage(), before + 1) << "the desk is up";
    playFor(30);
    EXPECT_TRUE(keepStrip("news-strip")) << "the weather, the desk behind";
    playToEnd();

    std::vector<std::string> fixed, stories;
    // Which stories are aired, and in what order, is left open. They are parted from the fixed
    // captions, which are compared in order, and are checked only for their number and for
    // repeats.
    for (const std::string& caption : captions()) (caption.starts_with("Story ") ? stories : fixed).push_back(caption);
    EXPECT_EQ(fixed, (std::vector<std::string>{"Tonight", "Top story", "Also tonight", "Your day", "Weather",
                                               "Out and about", "Sports", "And finally", "Blooper reel",
                                               "Thanks for watching!"}));
    // Five of the seven segments, each once.
    EXPECT_EQ(stories.size(), 5u);
    EXPECT_EQ(std::set(stories.begin(), stories.end()).size(), 5u);
    // A headline is shown whole and as it came, but read as the bubble's first 58 characters.
    EXPECT_EQ(bodiesUnder("Top story"), std::vector{longHeadline});
    const auto anchor = saidBy(0);
    ASSERT_GE(anchor.size(), 2u);
    EXPECT_EQ(anchor[0], "anchorSays");
    // Checked against the helper and against the literal result, so a change in the helper can't
    // go unnoticed. The text up to the space after "every" is 55 characters long, which leaves
    // room for "ben" out of "bench". The {name} in a headline is not filled in.
    EXPECT_EQ(anchor[1], calm::bubbleCut(longHeadline, 58));
    EXPECT_EQ(anchor[1], "big {name} news: the town council votes to paint every ben");
    // "Your day" with a known count of none and no classes.
    EXPECT_EQ(bodiesUnder("Your day"), std::vector<std::string>{"0 meetings today"});
    EXPECT_EQ(bodiesUnder("Weather"), std::vector<std::string>{"Light DRIZZLE"});
    EXPECT_EQ(bodiesUnder("Sports"), std::vector<std::string>{"Rovers 2–1 City · Ana"});
    EXPECT_EQ(bodiesUnder("And finally"), std::vector<std::string>{"A duck crossed the road"});
    // Segments alternate between the anchor and the reporter; the reporter asks, the first of the
    // audience answers.
    EXPECT_EQ(std::ranges::count(anchor, "segmentSays"), 3);
    const auto reporter = saidBy(2);
    // Five segments in turns that start with the anchor: the first, third and fifth are the
    // anchor's, the second and fourth the reporter's.
    EXPECT_EQ(std::ranges::count(reporter, "segmentSays"), 2);
    EXPECT_NE(std::ranges::find(reporter, "askSays"), reporter.end());
    EXPECT_EQ(saidBy(3), (std::vector<std::string>{"replySays"}));
    EXPECT_EQ(std::ranges::count(saidBy(1), "weatherSays"), 1);
    EXPECT_EQ(std::ranges::count(saidBy(1), "noWeatherSays"), 0);
    EXPECT_NE(std::ranges::find(reporter, "a duck crossed the road"), reporter.end());
    for (const auto effect : {audio::SoundEffect::tune, audio::SoundEffect::chime})
        EXPECT_NE(std::ranges::find(app.sounds, effect), app.sounds.end());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].finished);
    EXPECT_EQ(propsOnStage(), before) << "every prop is taken down with the show";
}

TEST_F(News, AShortShowHasNoInterviewAndTheAnchorStandsInForMissingPresenters) {
    auto plan = news(false, {});
    plan.roles = {{"anchor", pet(0)}};
    ASSERT_TRUE(play(plan));
    playToEnd();
    EXPECT_EQ(panelCaptioned("Out and about"), nullptr);
    EXPECT_EQ(panelCaptioned("Sports"), nullptr);
    // The facts leave the meetings unset here, unlike the zero in the full broadcast, which is a
    // known count and gets its panel.
    EXPECT_EQ(panelCaptioned("Your day"), nullptr);
    EXPECT_EQ(bodiesUnder("Weather"), std::vector<std::string>{"No forecast"});
    const auto anchor = saidBy(0);
    EXPECT_NE(std::ranges::find(anchor, "noWeatherSays"), anchor.end());
    EXPECT_EQ(std::ranges::count(anchor, "segmentSays"), 2);
    EXPECT_EQ(std::ranges::count(anchor, "signOffSays"), 1);
}

TEST_F(News, AStoppedBroadcastPlaysNoFurtherAndTakesItsPropsDown) {
    const std::size_t before = propsOnStage();
    ASSERT_TRUE(play(news(true, {.headlines = {"One"}})));
    // The opening of 1.6 and another 0.3, both stretched by 1.2, plus 3 clock seconds: 1.92 + 0.36
    // + 3 = 5.28, with most of the broadcast still to come.
    playFor(1.6 * 1.2 + 0.3 * 1.2 + 3);
    EXPECT_GT(propsOnStage(), before);
    const std::size_t panelsSoFar = panels.size();
    shows.stopShow();
    playFor(120);
    EXPECT_EQ(panels.size(), panelsSoFar);
    EXPECT_EQ(propsOnStage(), before);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].finished);
}

TEST(NewsProps, TheMapRainsWhenTheForecastSpeaksOfRainInAnyLanguageOrCase) {
    // Lowering ASCII letters alone would do for DRIZZLE and LLUVIA, but ДОЖДЬ needs a comparison
    // that knows Cyrillic capitals. Showers and Regenschauer show that the word may carry an
    // ending or sit inside a longer one. A missing forecast and an empty one both count as dry.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"Light DRIZZLE", true}, {"Showers later", true}, {"LLUVIA", true},     {"Pluie fine", true},
        {"Regenschauer", true},  {"ДОЖДЬ", true},         {"小雨", true},       {"Sunny", false},
        {"Clear skies", false},  {std::nullopt, false},   {"", false},
    };
    for (const auto& [weather, wet] : cases) {
        EXPECT_EQ(calm::rainy(weather), wet) << weather.value_or("(none)");
        // A cloud and three streaks over the board and land, or the sun.
        EXPECT_EQ(calm::weatherMap(weather, 64)->children().size(), wet ? 6u : 3u) << weather.value_or("(none)");
    }
}

TEST(NewsProps, TheDeskTitleFitsItsPlateAndTheSheetsAreDrawn) {
    const ShowProps props(test::theme());
    constexpr double s = 64;
    // The title has to be the desk's third child, since both the lookup and the cast to a
    // reference throw otherwise. A label's own bounds leave out its transform, so they are mapped
    // through it to get the width as drawn on the desk.
    const auto titleOf = [](const std::shared_ptr<scene::Node>& desk) {
        const auto& label = dynamic_cast<const scene::LabelNode&>(*desk->children().at(2));
        return label.localTransform().mapRect(label.contentBounds());
    };
    // With s at 64 the limit is 89.6. A title too long for it is brought to exactly that width,
    // while a short one stays narrower and is not stretched.
    EXPECT_NEAR(titleOf(calm::newsDesk(props, "THE EVENING NEWS WITH EVERYONE AT HOME TONIGHT", s)).width(), 1.4 * s,
                1e-6);
    EXPECT_LT(titleOf(calm::newsDesk(props, "NEWS", s)).width(), 1.4 * s);
    EXPECT_EQ(calm::sun(s)->children().size(), 9u);

    // The sheet has four columns of 2.2 s with a prop at the middle of each. The lambda runs once
    // for each desktop and has to build new props every time, because each sheet takes the nodes
    // as its own children.
    EXPECT_TRUE(test::keepPropSheets("news-props", QSizeF(4 * 2.2 * s, 2 * s), [&props] {
        return test::PropDrawings{{calm::newsDesk(props, "THE NEWS", s), {1.1 * s, 0.3 * s}},
                                  {calm::weatherMap("Rain", s), {3.3 * s, 0.3 * s}},
                                  {calm::weatherMap("Sunny", s), {5.5 * s, 0.3 * s}},
                                  {calm::sun(s), {7.7 * s, s}}};
    }));
}

TEST(PieceText, ABubbleCutCountsCharactersAndLowersInThePetsLanguage) {
    struct Case {
        std::string text;
        std::int64_t limit;
        std::string cut;
    };
    // A thumb with its skin tone is one character.
    const Case cases[] = {{"Hello There", 58, "hello there"},
                          {"ÉCOLE", 58, "école"},
                          {"\U0001F44D\U0001F3FDAB", 2, "\U0001F44D\U0001F3FDa"},
                          {"ÅNGSTRÖM", 3, "ång"}};
    // The limit counts neither bytes nor code points. The thumb and its tone are two code points,
    // so a limit of 2 code points would lose the "a"; Å takes two bytes in UTF-8, so three bytes
    // would end after "ån".
    for (const Case& c : cases) EXPECT_EQ(calm::bubbleCut(c.text, c.limit), c.cut) << c.text;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
