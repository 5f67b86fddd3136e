#include "brain/household/Household.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "ui/fixtures/FakeLeaving.hpp"
#include "ui/fixtures/IdleLeavingModels.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/leaving/LeavingViews.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(PostcardModel, TheMessageFollowsTheLinesRemainderByFourWithItsSign) {
    const std::string window = "Found a window with a view. Tell the others hi!";
    const std::string snacks = "The snacks here are excellent. I thought of you all.";
    const std::string plane = "Made a new friend on the plane. I'm doing well!";
    const std::string happy = "I'm happy here. Look after the desktop for me!";
    const struct {
        int line;
        std::string message;
    } rows[] = {{0, window}, {1, snacks}, {2, plane}, {3, happy}, {4, window}, {5, snacks}, {6, plane}, {7, happy},
                {-1, happy}, {-2, happy}, {-3, happy}, {-4, window}, {-8, window}};
    for (const auto& row : rows) EXPECT_EQ(PostcardModel::kindLine(row.line), row.message) << row.line;
}

// A household that keeps two postcards: one from the first atlas place, one from a place the
// atlas does not know.
struct PostcardDesk {
    app::test::FakeDoors doors;
    brain::Household& household = doors.f.brain.household;
    core::Uuid known = *core::Uuid::parse("00000000-0000-4000-8000-0000000000C1");
    core::Uuid lost = *core::Uuid::parse("00000000-0000-4000-8000-0000000000C2");
    content::atlas::Place place = content::atlas::Place::all().front();
    PostcardModel model{doors.doors().household};
    PostcardDesk() {
        household.farewellLog = brain::FarewellLog{
            .postcards = {{.id = known, .name = "Momo", .kind = core::Kind::cat, .place = std::string(place.id), .line = 5},
                          {.id = lost, .name = "Bo", .kind = core::Kind::dog, .place = "nowhere", .line = -4}}};
    }
    QVariantMap card(const core::Uuid& id) const { return model.card(QString::fromStdString(id.text())); }
};

TEST(PostcardModel, APlaceTheAtlasDoesNotKnowIsFarAwayInGreenWithoutASymbol) {
    PostcardDesk d;
    const QVariantMap known = d.card(d.known);
    EXPECT_EQ(known["greeting"].toString(), QString::fromStdString("Greetings from " + d.place.name() + "!"));
    EXPECT_EQ(known["tint"].toString(), QString::fromUtf8(d.place.tint.data(), static_cast<int>(d.place.tint.size())));
    EXPECT_EQ(known["stamp"].toString(), QString::fromStdString(d.place.name()));
    EXPECT_NE(known["symbol"].toString(), "");
    EXPECT_EQ(known["signature"].toString(), QString::fromUtf8("\u2014 Momo"));

    const QVariantMap lost = d.card(d.lost);
    EXPECT_EQ(lost["greeting"].toString(), "Greetings from far away!");
    EXPECT_EQ(lost["tint"].toString(), "#74C69A");
    EXPECT_EQ(lost["symbol"].toString(), "");
    EXPECT_EQ(lost["stamp"].toString(), "");
    EXPECT_EQ(lost["accessible"].toString(), "A postcard from Bo, from far away. Found a window with a view. Tell the others hi!");

    EXPECT_FALSE(d.model.card("00000000-0000-4000-8000-0000000000C3")["found"].toBool());
    EXPECT_FALSE(d.model.card("not a card")["found"].toBool());
    d.household.farewellLog.reset();
    EXPECT_FALSE(d.card(d.known)["found"].toBool());
}

struct PostcardWindow : ::testing::TestWithParam<test::ScreenLook> {
    PostcardDesk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    test::IdleLeavingModels idle;
    test::FakeLeaving remindersAround;
    ReminderModel reminders{remindersAround.household, remindersAround};
    ~PostcardWindow() override {
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QQuickWindow* show(const core::Uuid& card) {
        const LeavingViews::Models models{idle.letter, idle.topThree, idle.quickInput, reminders, d.model};
        LeavingViews::registerWith(screen.router, models, {}, [](std::string_view) {
            return std::optional(AvatarPet{{.kind = core::Kind::cat, .fur = "#9A8F86"}, core::Mood::happy, render::RGB::opaque(0xE8E2F0)});
        });
        screen.router.door().open(app::windows::Postcard{card});
        screen.window = screen.router.window("postcard");
        if (screen.window) screen.settle();
        return screen.window;
    }
    QString text(const char* name) const {
        QQuickItem* item = screen.find(name);
        return item ? item->property("text").toString() : QString();
    }
};

TEST_P(PostcardWindow, ShowingAnotherCardReusesTheWindow) {
    ASSERT_TRUE(show(d.known));
    EXPECT_EQ(text("message"), "The snacks here are excellent. I thought of you all.");
    EXPECT_NE(screen.find("placeSymbol"), nullptr);
    screen.keep("postcard-" + GetParam().name);
    QQuickWindow* first = screen.window;
    ASSERT_TRUE(show(d.lost));
    EXPECT_EQ(screen.window, first);
    EXPECT_EQ(text("greeting"), "Greetings from far away!");
    EXPECT_EQ(screen.find("placeSymbol"), nullptr);
    screen.keep("postcard-far-away-" + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Looks, PostcardWindow, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
