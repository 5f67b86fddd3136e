/*
 * Plays airport scenes (departures, arrivals and cruises) on a fake sports stage and checks what
 * is drawn, said, heard and announced at given seconds. An airport scene occupies the sports scene
 * slot, so `sports` tells whether one is running and whom it has cast. AirportWorld installs the
 * airport as a stage hook and has helpers that search the scene layers for the plane, bubbles and
 * props. Calls to play() add up, so each step's time counts from the start of the scene. A value
 * in `random.draws` settles which side the terminal stands on, and must be set before the scene is
 * played.
 */
#include "audio/names/SoundEffect.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/speech/SpeechBubbleView.hpp"
#include "stage/airport/AirportScene.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/hooks/StageOpps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Kind = AirportMoment::Kind;

struct BusyOpps final : StageOpps {
    bool oppRunning() const override { return true; }
};

// `pets` pets on the floor of one monitor `width` points wide, the airport installed over the
// sports stage, what the tower and the card announce kept.
struct AirportWorld : test::SportsWorld {
    // Declared before `airport`, which is handed a pointer to it.
    test::FakeScreenReader reader;
    AirportScene airport{
        parts(&reader), sports};

    explicit AirportWorld(double width = 1920, int pets = 3) : SportsWorld(width, pets) {
        test::ensureGui();
        stageHooks.install(airport);
    }
    // Runs before the members are destroyed, so the hooks never keep a pointer to a dead airport.
    ~AirportWorld() { stageHooks.remove(airport); }

    scene::StageScene& shown() const { return *stage.scene(1); }
    std::shared_ptr<scene::Node> aircraft() const {
        // Looks in both layers, because a scene may put its plane in either. Returns nullptr when
        // there is none, which the tests use to show that nothing was drawn.
        for (scene::Node* layer : {&shown().zida(), &shown().effects()})
            if (auto found = layer->childNamed("aircraft")) return found;
        return nullptr;
    }
    std::vector<std::string> bubbles() const {
        std::vector<std::string> texts;
        // Other overlay children fail one of the two casts and are skipped, so only speech bubbles
        // are read.
        for (const auto& child : shown().overlay().children())
            if (const auto host = std::dynamic_pointer_cast<scene::ViewHost>(child))
                if (const auto bubble = std::dynamic_pointer_cast<scene::SpeechBubbleView>(host->root()))
                    texts.push_back(bubble->text());
        return texts;
    }
    // The pets whose sprite carries a child that `has` picks out.
    int petsWith(const std::function<bool(const scene::Node&)>& has) const {
        int found = 0;
        // Counts a pet once, however many of its children match.
        for (const auto& [id, actor] : stage.actors())
            found += std::ranges::any_of(actor->sprite->children(), [&](const auto& child) { return has(*child); });
        return found;
    }
    int marshallers() const {
        // The baton is sought inside a child of the sprite, one level further down than the held
        // sign below.
        return petsWith([](const scene::Node& n) { return n.childNamed("batonL") != nullptr; });
    }
    int signHolders() const {
        return petsWith([](const scene::Node& n) { return n.name() == "heldProp"; });
    }
    long sounds(audio::SoundEffect effect) const { return std::ranges::count(app.sounds, effect); }
    bool spoke(std::string_view key) const { return std::ranges::find(app.spoken, key) != app.spoken.end(); }
    double width() const { return stage.displays().front().frame.width(); }
};

// A tower line is set for each kind; a test that wants none resets it.
AirportMoment flight(Kind kind) {
    AirportMoment moment{.kind = kind, .aircraft = AircraftType::b737, .title = "BA117", .fromCode = "LHR",
                         .toCode = "JFK", .tail = "#C8102E"};
    moment.towerLine = "BA117, cleared for take-off.";
    return moment;
}

TEST(AirportScene, IsRefusedBeforeAnythingIsDrawnWhileTheStageCannotTakeIt) {
    const std::vector<std::pair<std::string, std::function<void(AirportWorld&)>>> cases{
        {"reduce motion", [](AirportWorld& w) { w.stage.reduceMotion = true; }},
        {"hidden", [](AirportWorld& w) { w.stage.setHidden(true, HideReason::fullScreen); }},
        {"surprise", [](AirportWorld& w) { w.hooks.surprise = true; }},
        {"opportunist", [](AirportWorld& w) {
             // Static because the hooks go on using it after this lambda has returned.
             static BusyOpps opps;
             w.stageHooks.install(opps);
         }},
    };
    for (const auto& [name, make] : cases)
        for (const Kind kind : {Kind::departure, Kind::arrival, Kind::cruise}) {
            // A fresh world for each pairing of cause and kind, since `make` leaves its change
            // behind.
            AirportWorld w;
            make(w);
            EXPECT_FALSE(w.airport.playAirportScene(flight(kind))) << name;
            EXPECT_EQ(w.aircraft(), nullptr) << name;
            EXPECT_FALSE(w.sports.sportsSceneRunning()) << name;
            // The request is noted once even though it was refused.
            EXPECT_EQ(w.count("airport " + std::string(core::EnumIds<Kind>::ids[std::size_t(kind)])), 1) << name;
        }
}

TEST(AirportScene, ASecondFlightWaitsForNoSceneAndTheFirstHoldsTheSlotPrivately) {
    AirportWorld w;
    ASSERT_TRUE(w.airport.playAirportScene(flight(Kind::departure)));
    EXPECT_TRUE(w.sports.sportsSceneRunning());
    EXPECT_TRUE(w.sports.sportsScenePrivate());
    // The second flight is turned down at once, not queued, and a cruise is refused just as an
    // arrival is.
    EXPECT_FALSE(w.airport.playAirportScene(flight(Kind::arrival)));
    EXPECT_FALSE(w.airport.playAirportScene(flight(Kind::cruise)));
}

TEST(AirportScene, MediumPetsNeedNinePetSizesOfFloor) {
    constexpr double inset = 16; // the floor stops short of the display's sides
    // Nine pets of 64 points need 9 * 64 = 576 points, so 575 is one too few and 576 just enough.
    for (const auto& [floor, plays] : {std::pair{575.0, false}, std::pair{576.0, true}}) {
        AirportWorld w(floor + inset, 2);
        // Confirms the inset first; otherwise a change to the floor's margins would look like a
        // change to the airport's rule.
        ASSERT_EQ(w.surface("floor-1").width(), floor);
        EXPECT_EQ(w.airport.playAirportScene(flight(Kind::departure)), plays) << floor;
    }
}

TEST(AirportScene, ADepartureBoardsTheClearedFlightAndFliesItOffTheFarEdge) {
    AirportWorld w;
    w.random.draws = {0.2}; // the terminal at the left
    ASSERT_TRUE(w.airport.playAirportScene(flight(Kind::departure)));
    const auto plane = w.aircraft();
    ASSERT_NE(plane, nullptr);
    // Unmirrored, the plane faces right, away from the terminal at the left.
    EXPECT_EQ(plane->xScale(), 1);
    EXPECT_EQ(w.marshallers(), 1);
    EXPECT_EQ(w.shown().zida().childNamed("terminal")->xScale(), 1);

    // 3.7 s in, the tower line is both shown and announced, and the pilot has spoken.
    w.play(3.7);
    EXPECT_EQ(w.bubbles(), std::vector<std::string>{"BA117, cleared for take-off."});
    EXPECT_EQ(w.reader.announced, (std::vector<std::pair<std::string, int>>{{"BA117, cleared for take-off.", AirportScene::towerPriority}}));
    EXPECT_TRUE(w.spoke("flight.pilot"));
    // At 6.9 s the bubble has gone.
    w.play(3.2);
    EXPECT_TRUE(w.bubbles().empty());

    w.play(5.9); // 12.8 s
    // The plane is past the right edge, yet the scene still runs for a moment.
    EXPECT_GT(plane->position().x(), w.width());
    EXPECT_EQ(w.sounds(audio::SoundEffect::whoosh), 2);
    EXPECT_TRUE(w.spoke("flight.bye"));
    EXPECT_TRUE(w.sports.sportsSceneRunning());

    // At 13.4 s the scene is over: the slot is free, the plane is removed and the pets are
    // released from their scripted mode.
    w.play(0.6);
    EXPECT_EQ(w.count("scene ended"), 1);
    EXPECT_FALSE(w.sports.sportsSceneRunning());
    EXPECT_EQ(w.aircraft(), nullptr);
    for (const auto& [id, actor] : w.stage.actors()) {
        EXPECT_FALSE(std::holds_alternative<mode::Scripted>(actor->mode));
        EXPECT_EQ(actor->sprite->alpha(), 1); // the pilot is back out of the plane
    }
}

TEST(AirportScene, WithTheTerminalAtTheRightEverythingMirrors) {
    for (const Kind kind : {Kind::departure, Kind::arrival}) {
        AirportWorld w;
        // A draw of 0.8 puts the terminal at the right, where 0.2 puts it at the left.
        w.random.draws = {0.8};
        ASSERT_TRUE(w.airport.playAirportScene(flight(kind)));
        const auto plane = w.aircraft();
        EXPECT_EQ(w.shown().zida().childNamed("terminal")->xScale(), -1);
        if (kind == Kind::departure) {
            EXPECT_EQ(plane->xScale(), -1);
            w.play(12.8);
            // The departure now leaves past the left edge, at the same 12.8 s as in the test
            // above.
            EXPECT_LT(plane->position().x(), 0);
        } else {
            EXPECT_EQ(plane->xScale(), 1); // facing the terminal, coming in from the left
            // An arrival starts beyond the floor's left end and comes in towards the terminal.
            EXPECT_LT(plane->position().x(), w.surface("floor-1").minX);
        }
    }
}

TEST(AirportScene, AnArrivalTouchesDownOpensTheDoorAndIsWelcomed) {
    AirportWorld w;
    AirportMoment moment = flight(Kind::arrival);
    // Without a tower line there must be no bubble at 4.3 s and no announcement by the end.
    moment.towerLine.reset();
    moment.welcome = "Welcome, Sam!";
    ASSERT_TRUE(w.airport.playAirportScene(moment));
    EXPECT_EQ(w.signHolders(), 1);
    EXPECT_EQ(w.marshallers(), 1);
    w.play(3.3);
    // The thump marks the touchdown, which has happened by 3.3 s.
    EXPECT_EQ(w.sounds(audio::SoundEffect::thump), 1);
    w.play(1.0);
    EXPECT_TRUE(w.bubbles().empty()); // no tower line, no bubble
    // At 6.5 s the door is open, seen by its dark fill, and the welcome has been spoken.
    w.play(2.2);
    const auto door = std::dynamic_pointer_cast<scene::ShapeNode>(w.aircraft()->childNamed("door"));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->style().fill, scene::hexColour("#2B3346"));
    EXPECT_TRUE(w.spoke("flight.welcome"));
    // An arrival has ended by 12.7 s, while a departure is still running at 12.8 s.
    w.play(6.2); // 12.7 s
    EXPECT_EQ(w.count("scene ended"), 1);
    EXPECT_TRUE(w.reader.announced.empty());
}

TEST(AirportScene, RolesGoToTheFirstThreePetsAndTheWelcomeToTheFourth) {
    struct Row {
        Kind kind;
        int pets;
        std::size_t cast;
        int marshallers;
        int signs;
    };
    // A lone pet is cast but never marshals; on an arrival it holds the sign itself. Of five pets
    // only three are cast. A departure holds no sign even though the moment carries a welcome.
    for (const Row& row : {Row{Kind::departure, 1, 1, 0, 0}, Row{Kind::arrival, 1, 1, 0, 1},
                           Row{Kind::arrival, 5, 3, 1, 1}, Row{Kind::departure, 5, 3, 1, 0}}) {
        AirportWorld w(1920, row.pets);
        AirportMoment moment = flight(row.kind);
        moment.welcome = "Welcome back!";
        // Must succeed before the next line, which reads the running scene's cast through a
        // pointer.
        ASSERT_TRUE(w.airport.playAirportScene(moment));
        EXPECT_EQ(w.sports.scene()->cast.size(), row.cast) << row.pets;
        EXPECT_EQ(w.marshallers(), row.marshallers) << row.pets;
        EXPECT_EQ(w.signHolders(), row.signs) << row.pets;
    }
}

TEST(AirportScene, AnArrivalWithoutAWelcomeHoldsNoSign) {
    AirportWorld w(1920, 1);
    ASSERT_TRUE(w.airport.playAirportScene(flight(Kind::arrival)));
    EXPECT_EQ(w.signHolders(), 0);
    w.play(6.5);
    // The welcome is spoken at the door even when the moment has no text for a sign.
    EXPECT_TRUE(w.spoke("flight.welcome"));
}

TEST(AirportCruise, TheCardShowsTheShareFlownAndTheTrackIsHalfANarrowDisplay) {
    struct Row {
        double width;
        std::optional<double> progress;
        double track;
        double share;
    };
    // The track is 9 * 64 = 576 points, or half the display where that is less: 800 / 2 = 400. An
    // unknown progress counts as 0.5.
    for (const Row& row : {Row{1920, 0.0, 9 * 64, 0}, Row{1920, 1.0, 9 * 64, 1}, Row{1920, std::nullopt, 9 * 64, 0.5},
                           Row{800, 0.25, 400, 0.25}}) {
        AirportWorld w(row.width, 1);
        AirportMoment moment = flight(Kind::cruise);
        moment.progress = row.progress;
        ASSERT_TRUE(w.airport.playAirportScene(moment));
        const auto card = w.shown().effects().childNamed("route-card");
        ASSERT_NE(card, nullptr);
        // The track is centred on the card's origin. At 800 points and a share of 0.25 the glyph
        // stands at -200 + 100 = -100.
        EXPECT_NEAR(card->childNamed("glyph")->position().x(), -row.track / 2 + row.share * row.track, 1e-9);
        // The looser tolerance leaves room for bounds slightly wider than the share, such as at a
        // share of 0.
        EXPECT_NEAR(card->childNamed("progress")->contentBounds().width(), row.share * row.track, 1.5);
    }
}

TEST(AirportCruise, ThePlaneCrossesTheSkyAPetCheersAndItEndsAfterNineAndAHalfSeconds) {
    // A cruise needs no pets. Without one it plays the same, only nobody speaks.
    for (const int pets : {1, 0}) {
        AirportWorld w(1920, pets);
        AirportMoment moment = flight(Kind::cruise);
        moment.left = "3h 10m to go";
        ASSERT_TRUE(w.airport.playAirportScene(moment));
        const auto plane = w.aircraft();
        ASSERT_NE(plane, nullptr);
        // In the air the landing gear is hidden.
        EXPECT_TRUE(plane->childNamed("gear")->hidden());
        EXPECT_LT(plane->position().x(), 0);
        // The announcement joins the title and the time left, and has a priority of its own.
        EXPECT_EQ(w.reader.announced, (std::vector<std::pair<std::string, int>>{{"BA117, 3h 10m to go", AirportScene::cruisePriority}}));
        EXPECT_EQ(w.spoke("flight.enroute"), pets > 0);
        // At 9.4 s the plane is past the right edge but the scene is still on; 0.2 s later, past
        // the nine and a half seconds, it is over.
        w.play(9.4);
        EXPECT_GT(plane->position().x(), w.width());
        EXPECT_TRUE(w.sports.sportsSceneRunning());
        w.play(0.2);
        EXPECT_FALSE(w.sports.sportsSceneRunning());
    }
}

TEST(AirportPictures, DepartureArrivalAndCruise) {
    struct Shot {
        Kind kind;
        double at;
        std::string file;
    };
    // Each time is a moment worth seeing: 3.8 s has the tower's bubble, 6.8 s the open door.
    for (const Shot& shot : {Shot{Kind::departure, 3.8, "airport-departure.png"}, Shot{Kind::departure, 7.6, "airport-takeoff.png"},
                             Shot{Kind::arrival, 6.8, "airport-arrival.png"}, Shot{Kind::cruise, 3, "airport-cruise.png"}}) {
        AirportWorld w(1000, 4);
        w.random.draws = {0.2};
        // Each kind gets the same full set of fields and uses those that apply to it.
        AirportMoment moment = flight(shot.kind);
        moment.welcome = "Welcome, Sam!";
        moment.progress = 0.4;
        moment.left = "3h 10m to go";
        ASSERT_TRUE(w.airport.playAirportScene(moment));
        w.play(shot.at);
        // Passes once a picture was made; its content is not compared with anything.
        EXPECT_FALSE(test::keepSheet(w.shown(), QColor("#C9D6E3"), shot.file).isNull());
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
