/*
 * Checks the pet roster and the cards beside it at two levels: the plain reads that turn a
 * household into cells and counts, and the model that offers them as QVariant maps and passes
 * clicks on. A test either changes the fixture world and asks the model again, or calls the model
 * and looks in the world's lists of recorded requests. Pets are named by their position in the
 * household, so index 4 is Duckworth and index 9 is Earl wherever the full world is used.
 * GoogleTest builds the fixture anew for each test, so no change to the world carries over.
 */
#include "ui/fixtures/HandClock.hpp"
#include "ui/fixtures/PetsWorld.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/pets/ZidaModel.hpp"
#include "ui/pets/ZidaReads.hpp"
#include "ui/router/WindowRouter.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PetsWorld;

// One household size with the placeholder count it must give. The pets field leaves the adopt cell
// out; the count under test adds it.
struct NotFoundCase {
    int total;
    int found;
    int pets;
    int cells;
};

// The not-found cells finish the last row of five, the adopt cell counted even when the
// household is full, and never exceed what is left to find.
TEST(Roster, NotFoundCellsFinishTheLastRow) {
    const NotFoundCase cases[] = {
        {40, 3, 0, 4},  // the adopt cell alone on its row
        {40, 3, 4, 0},  // four pets and the adopt cell fill the row
        {40, 3, 9, 0},  // the adopt cell ends the second row
        {40, 3, 10, 4}, // full: no adopt cell, a third row of four placeholders all the same
        {40, 3, 6, 3},
        {5, 3, 0, 2},   // only two entries left to find
        {3, 3, 2, 0},   // everything found
        {3, 7, 2, 0},   // more found than the content lists
    };
    // The expected numbers round pets plus one up to a multiple of five, then cap the gap at what
    // is left to find. Six pets use seven cells, so three complete the ten. With no pets the gap
    // is four, but five listed and three found leave only two. More found than listed gives zero,
    // not a negative count.
    for (const auto& c : cases) {
        EXPECT_EQ(zida::notFoundCells(c.total, c.found, c.pets), c.cells)
            << c.total << " to find, " << c.found << " found, " << c.pets << " pets";
    }
}

TEST(Roster, ListsEveryPetInHouseholdOrderInItsForm) {
    PetsWorld world;
    const zida::Roster roster = zida::roster(world.household(), 40);
    // An assertion rather than an expectation, because the loop below indexes the cells by pet
    // number and would read past the end of a shorter roster.
    ASSERT_EQ(roster.cells.size(), 10u);
    struct Row {
        int pet;
        zida::CellForm form;
        bool out;
        double opacity;
        std::string where;
    };
    const Row rows[] = {
        {0, zida::CellForm::here, true, 1, ""},        {1, zida::CellForm::here, true, 1, ""},
        {2, zida::CellForm::here, false, 1, ""},       {3, zida::CellForm::here, false, 0.45, ""}, // in the box
        {4, zida::CellForm::away, false, 0.5, "at Sam's"}, {5, zida::CellForm::here, true, 1, ""},
        {6, zida::CellForm::here, false, 1, ""},       // on vacation: here, not counted out
        {7, zida::CellForm::here, true, 1, ""},        {8, zida::CellForm::here, false, 1, ""},
        {9, zida::CellForm::away, false, 0.5, "at Lisbon"},
    };
    // The pet number serves as both the cell's position and the fixture's index, so a roster that
    // sorted or skipped pets would fail on the id before anything else.
    for (const Row& row : rows) {
        const zida::RosterCell& cell = roster.cells[static_cast<std::size_t>(row.pet)];
        EXPECT_EQ(cell.pet->id, world.id(row.pet)) << "household order";
        EXPECT_EQ(cell.form, row.form) << cell.pet->name;
        EXPECT_EQ(cell.out, row.out) << cell.pet->name;
        EXPECT_DOUBLE_EQ(cell.portraitOpacity, row.opacity) << cell.pet->name;
        EXPECT_EQ(cell.away ? zida::atShort(*cell.away) : std::string(), row.where) << cell.pet->name;
    }
    // Pets 0, 1, 5 and 7 are the four. Those on a trip, in the box, on vacation or at home do not
    // add to it.
    EXPECT_EQ(roster.outCount, 4);
    EXPECT_TRUE(roster.adoptCell) << "one of the ten is on vacation, so there is room for another";
    // Ten pets and the adopt cell take eleven places, so four placeholders complete the third row.
    EXPECT_EQ(roster.notFound, 4);
}

// The form of a cell and its place have separate sources: with the trips gone the pet still reads
// as away, but there is nothing to name a place from. Code that shows the place must therefore
// check the optional first.
TEST(Roster, AVisitingPetTheTripsDoNotKnowIsAwayWithoutAPlace) {
    PetsWorld world;
    world.household().trips.reset();
    const zida::Roster roster = zida::roster(world.household(), 40);
    EXPECT_EQ(roster.cells[4].form, zida::CellForm::away);
    EXPECT_FALSE(roster.cells[4].away.has_value());
    EXPECT_TRUE(zida::awayZida(world.household()).empty());
}

// The declaration order matters. Members are initialised from top to bottom, and the model takes
// the world, the router and the clock in its constructor, so it has to stay last; it is then also
// destroyed before them.
struct ZidaApp : ::testing::Test {
    PetsWorld world;
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    test::HandClock time;
    ZidaModel model{world.door(), world.surroundings(), world.life, router, time.clock()};

    // Asks the model for a new roster on each call, so a test sees changes made to the world since
    // the last one. The index must be within the list, as QList::at does not return a default for
    // a bad one.
    QVariantMap cell(int index) const {
        return model.roster()["cells"].toList().at(index).toMap();
    }
};

TEST_F(ZidaApp, CellsSayWhoTheyAreAndWhatAClickDoes) {
    const QVariantMap roster = model.roster();
    // The ten is not the number of pets: a household without pets reads "0 of 10 out" in the last
    // test of this file.
    EXPECT_EQ(roster["header"].toString(), "4 of 10 out");
    EXPECT_EQ(cell(0)["tooltip"].toString(), "Click to send home");
    EXPECT_EQ(cell(0)["accessible"].toString(), "Tabs, Cat, Happy, on the desktop");
    EXPECT_EQ(cell(3)["tooltip"].toString(), "Click to bring out") << "in the box, like a pet at home";
    EXPECT_EQ(cell(3)["accessible"].toString().endsWith("at home"), true);
    EXPECT_TRUE(cell(7)["rare"].toBool());
    // Only the beginning is compared here, since a time of day follows; the away list test checks
    // the same sentence with its time.
    EXPECT_TRUE(cell(4)["accessible"].toString().startsWith("Duckworth, away at Sam's, back at "));
    EXPECT_EQ(cell(4)["tooltip"].toString(), "Duckworth is at Sam's. Call back is at the top of Pets.");
    EXPECT_EQ(cell(9)["tooltip"].toString(), "Earl is on vacation at Lisbon. Call back is at the top of Pets.");

    // Ids reach the model as text and arrive in the world as Uuids. The two clicks take different
    // routes: bringing a pet out is recorded in its own list, while a treat arrives as an engine
    // input wrapped around a brain input.
    model.toggleOut(world.idText(2));
    model.treat(world.idText(2));
    ASSERT_EQ(world.toggled.size(), 1u);
    EXPECT_EQ(world.toggled[0], world.id(2));
    ASSERT_EQ(world.acts.size(), 1u);
    EXPECT_EQ(world.acts[0], episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Treat{world.id(2)}}}));
}

TEST_F(ZidaApp, TheFarewellEntryFollowsTheFarewellUnderWay) {
    EXPECT_FALSE(cell(2)["leaving"].toBool());
    model.farewell(world.idText(2));
    ASSERT_EQ(world.farewells.size(), 1u) << "not leaving: asks to send it away";

    // The test puts the farewell into the household itself, and the cell's leaving flag is read
    // from there. The next press of the same entry must then leave the list of requests at one.
    world.household().farewell = brain::GreatFarewell{.pet = world.id(2), .name = "Barnaby"};
    EXPECT_TRUE(cell(2)["leaving"].toBool());
    model.farewell(world.idText(2));
    EXPECT_EQ(world.farewells.size(), 1u) << "leaving: lets it stay instead";
}

TEST_F(ZidaApp, TheStrayCardFollowsTheVisit) {
    // A map from the model is a snapshot. It has to be fetched again after each change to the
    // stray, as the lines below do.
    QVariantMap stray = model.visitors()["stray"].toMap();
    EXPECT_EQ(stray["name"].toString(), "Pretzel");
    EXPECT_EQ(stray["status"].toString(), "Stray · today");
    EXPECT_EQ(stray["feed"].toString(), "Feed 1/3");
    EXPECT_TRUE(stray["canFeed"].toBool());
    EXPECT_EQ(stray["portrait"].toString().left(9), "look/fox/");

    // Feeding is allowed at one of three and refused at three of three, so the limit itself is
    // already too many.
    world.household().stray->feeds = 3;
    stray = model.visitors()["stray"].toMap();
    EXPECT_FALSE(stray["canFeed"].toBool()) << "fed three times: the button stays, disabled";
    world.household().stray->askedToMoveIn = true;
    EXPECT_EQ(model.visitors()["stray"].toMap()["status"].toString(), "asked to move in");

    // Each flag is put back before the next one changes, so every missing card has a single cause:
    // not arrived, gone, or an id without a catalogue entry.
    world.household().stray->arrived = false;
    EXPECT_FALSE(model.visitors().contains("stray")) << "planned, not here yet";
    world.household().stray->arrived = true;
    world.household().stray->gone = true;
    EXPECT_FALSE(model.visitors().contains("stray"));
    world.household().stray->gone = false;
    world.household().stray->strayID = "nobody";
    EXPECT_FALSE(model.visitors().contains("stray")) << "a stray the catalogue does not know";
}

TEST_F(ZidaApp, TheCheckInOffersTodaysRewardUntilClaimed) {
    const QVariantMap visit = model.visitors();
    // Looks the event up with the world's own clock and calendar, so the expected title holds on
    // any date: the event's name when one is active, the plain title otherwise.
    const auto event = world.engine->events().active(world.clock->now(), world.clock->calendar());
    EXPECT_EQ(visit["title"].toString().toStdString(), event ? event->event.name : "Daily check-in");
    EXPECT_TRUE(visit["claimable"].toBool());
    EXPECT_TRUE(visit["status"].toString().startsWith("Today: ")) << visit["status"].toString().toStdString();
    model.claimCheckIn();
    ASSERT_EQ(world.acts.size(), 1u);
    EXPECT_EQ(world.acts[0], episodes::EngineInput(episodes::input::ClaimCheckIn{}));
}

TEST_F(ZidaApp, TheComfortCardFollowsTheComfortPet) {
    QVariantMap card = model.comfort();
    EXPECT_EQ(card["name"].toString(), "Yuzu");
    EXPECT_EQ(card["subtitle"].toString(), "Your comfort pet");
    EXPECT_TRUE(card["out"].toBool());

    // One method both starts and stops. The first call stores the comfort pet, number 5, as the
    // one breathing, and the second clears it.
    model.breathe();
    EXPECT_EQ(world.breathing, world.id(5));
    EXPECT_TRUE(model.comfort()["breathing"].toBool());
    model.breathe();
    EXPECT_FALSE(world.breathing.has_value()) << "the same button stops it";

    world.breathing = world.id(0); // another pet breathes: the card offers, and starts nothing
    EXPECT_FALSE(model.comfort()["breathing"].toBool());

    model.gentleDay();
    EXPECT_TRUE(world.gentle);
    card = model.comfort();
    EXPECT_TRUE(card["gentle"].toBool());
    EXPECT_EQ(card["subtitle"].toString(), "Gentle day: the others are keeping it calm until tomorrow.");

    world.pet(5).status = brain::PetStatus::Home{};
    EXPECT_FALSE(model.comfort()["out"].toBool()) << "at home: asking and breathing are disabled";

    // A random id matches no pet in the household, so the stored id alone is not enough for a
    // card. Callers recognise "no card" by an empty map, here and when no comfort pet is set.
    world.household().comfortPetID = core::Uuid::random();
    EXPECT_TRUE(model.comfort().isEmpty()) << "a comfort pet that is gone shows no card";
    world.household().comfortPetID.reset();
    EXPECT_TRUE(model.comfort().isEmpty());
}

// Each row says where the pet is, then since when and when it is back as times of day only,
// though Earl's vacation ends the next day.
TEST_F(ZidaApp, TheAwayListSaysWhereSinceWhenAndWhenBack) {
    const QVariantList away = model.away();
    ASSERT_EQ(away.size(), 2);
    const auto since = QString::fromStdString(zida::shortTime(PetsWorld::start));
    // Takes hours after the world's start and turns them into seconds: 5 becomes 18,000 and 26
    // becomes 93,600, which is past a full day. The expected text uses the same formatter as the
    // page, so it does not depend on how a time is written.
    const auto time = [](double hours) { return QString::fromStdString(zida::shortTime(PetsWorld::start.adding(hours * 3600))); };
    const QVariantMap duckworth = away[0].toMap();
    EXPECT_EQ(duckworth["name"].toString(), "Duckworth");
    EXPECT_EQ(duckworth["isAt"].toString(), "Duckworth is at Sam's");
    EXPECT_EQ(duckworth["when"].toString(), "since " + since + " · back at " + time(5));
    EXPECT_EQ(duckworth["spoken"].toString(), "Duckworth is away at Sam's, back at " + time(5));
    const QVariantMap earl = away[1].toMap();
    EXPECT_EQ(earl["isAt"].toString(), "Earl is on vacation at Lisbon");
    EXPECT_EQ(earl["when"].toString(), "since " + since + " · back at " + time(26));
    EXPECT_EQ(earl["spoken"].toString(), "Earl is on vacation at Lisbon, back at " + time(26));
}

// Of the ten pets, number 6 is the one on vacation. Taking out 6 itself, 3 in the box and the
// travellers 4 and 9 leaves the six expected swaps in household order.
TEST_F(ZidaApp, APetOnVacationSwapsPlacesWithAPetAtHomeOrOut) {
    const QVariantList rows = model.vacation();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap row = rows[0].toMap();
    EXPECT_EQ(row["id"].toString(), world.idText(6));
    std::vector<QString> swaps;
    for (const QVariant& swap : row["swaps"].toList()) swaps.push_back(swap.toMap()["id"].toString());
    // Not the pet in the box, nor those away on a trip.
    EXPECT_EQ(swaps, (std::vector{world.idText(0), world.idText(1), world.idText(2), world.idText(5), world.idText(7),
                                  world.idText(8)}));
    // Position 2 is pet 2 because the first three swaps are pets 0, 1 and 2.
    EXPECT_EQ(row["swaps"].toList()[2].toMap()["label"].toString(),
              "Send " + QString::fromStdString(world.pet(2).name) + " instead");

    model.swapVacation(world.idText(6), world.idText(2));
    model.swapVacation(world.idText(6), world.idText(6)); // a pet never swaps with itself
    model.swapVacation(world.idText(6), "not an id");
    // Three calls leave one entry. The pair holds the pet coming back from vacation first and the
    // one sent in its place second.
    EXPECT_EQ(world.swapped, (std::vector<std::pair<core::Uuid, core::Uuid>>{{world.id(6), world.id(2)}}));
}

TEST_F(ZidaApp, ACallBackShowsHowItWentUntilClosed) {
    EXPECT_FALSE(model.calling()->outcome().isValid());
    model.callBack(world.idText(4));
    ASSERT_EQ(world.calledBack.size(), 1u);
    // The model was built with this hand-driven clock, which is moved on before the outcome is
    // read.
    time.advance(1);
    const QVariantMap outcome = model.calling()->outcomeFor(world.idText(4)).toMap();
    EXPECT_EQ(outcome["kind"].toString(), "failure");
    EXPECT_EQ(outcome["detail"].toString(), "That pet isn't away.");
    EXPECT_FALSE(model.calling()->outcomeFor(world.idText(9)).isValid()) << "the other row's button keeps its label";
    model.calling()->close();
    EXPECT_FALSE(model.calling()->outcome().isValid());
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F under one suite name, and
// because this household starts with no pets.
TEST(ZidaAppEmpty, ANewHouseholdHasTheAdoptCellAndPlaceholders) {
    PetsWorld world(0);
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    ZidaModel model{world.door(), world.surroundings(), world.life, router};
    const QVariantMap roster = model.roster();
    EXPECT_EQ(roster["header"].toString(), "0 of 10 out");
    EXPECT_TRUE(roster["adopt"].toBool());
    EXPECT_EQ(roster["notFound"].toInt(), 4);
    EXPECT_TRUE(model.away().isEmpty());
    EXPECT_TRUE(model.comfort().isEmpty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
