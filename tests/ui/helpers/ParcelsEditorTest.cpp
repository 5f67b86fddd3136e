/*
 * Drives the parcel list through its model and through the panel a person types in. The model
 * tests add, remove and clear parcels on a HelperWorld, then read the answer back from the page
 * map, the stored preferences and the monthly allowance, which all hang off that one world.
 * Parcels of a chosen age are written straight into the preferences, because adding one by the
 * normal way dates it by the world's clock. The last test registers the world with a router before
 * the panel opens, then follows and stops a parcel by keyboard and mouse.
 */
#include "helpers/lists/OptionList.hpp"
#include "helpers/lists/ParcelEntry.hpp"
#include "ui/fixtures/FakeHelperWindows.hpp"
#include "ui/fixtures/FakeWindowHousehold.hpp"
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/helpers/HelpersAppViews.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui::KOBBLE_TEST_UNIT {

using test::HelperWorld;

// The page is read again on each call, so a row index holds only until the next add, remove or
// clear.
struct Parcels : ::testing::Test {
    HelperWorld w;
    QVariantList rows() const { return w.parcels.page().value("rows").toList(); }
    QStringList numbers() const {
        QStringList out;
        for (const auto& row : rows()) out.append(row.toMap().value("number").toString());
        return out;
    }
    QString status(int row) const { return rows()[row].toMap().value("status").toString(); }
    // A parcel followed `daysAgo` days before the world's day.
    void followed(const std::string& number, int daysAgo, std::optional<std::string> carrier = {}) {
        // Goes round add(), so neither the allowance nor the number check is involved. On the
        // first call nothing is stored yet and decode gives an empty list. New entries go to the
        // back, so rows come out in the order of the calls, whereas add() puts the newest first.
        auto entries = helpers::ParcelEntry::decode(w.prefs.setting("parcel").options["parcels"]);
        entries.push_back({.id = core::Uuid::random(), .number = number, .carrier = std::move(carrier),
                           .added = helpers::OptionList::day(w.now.adding(-86400.0 * daysAgo), *core::Calendar::inTimeZone("UTC"))});
        w.prefs.update("parcel", [&](auto& s) { s.options["parcels"] = helpers::ParcelEntry::encode(entries); });
    }
};

TEST_F(Parcels, ATrackingNumberIsFollowedInItsCanonicalFormOnce) {
    const QString notANumber = "That doesn't look like a tracking number. It has 8 to 36 letters and digits.";
    struct Case {
        QString typed;
        QString answer;
    };
    // The cases share one world and their order matters: the second is a duplicate only because
    // the first was stored. Spaces, dots and underscores are dropped and letters raised, so "ab
    // 12.34_56 78cd" becomes AB12345678CD. The refused ones each break one rule: no digit at all,
    // 7 characters, 37 characters, a slash, a letter outside A to Z, and nothing typed.
    for (const auto& [typed, answer] : std::initializer_list<Case>{
             {"ab 12.34_56 78cd", ""},
             {"ab12 345678CD", "You're already following that one."},
             {"AB12-345678CD", ""}, // the hyphen makes it another number
             {"ABCDEFGHIJ", notANumber},
             {"AB12345", notANumber},
             {QString(37, '7'), notANumber},
             {"AB12/345678", notANumber},
             {"AB12345É78", notANumber},
             {"", notANumber},
         })
        EXPECT_EQ(w.parcels.add(typed, "", ""), answer) << typed.toStdString();
    EXPECT_EQ(numbers(), (QStringList{"AB12-345678CD", "AB12345678CD"})) << "newest first";
    // Nine attempts were made; the duplicate and the six refusals cost nothing.
    EXPECT_EQ(w.allowance.used, 2) << "only the parcels followed count";
    EXPECT_TRUE(w.prefs.setting("parcel").on.value_or(false)) << "the first parcels switch the helper on";
}

TEST_F(Parcels, NamesAreCutAndTheListAndTheMonthHaveTheirLimits) {
    // An accented letter written as a letter and its accent counts once.
    const QString accented = QString::fromUtf8("e\u0301");
    EXPECT_EQ(w.parcels.add("AB10000001", "dhl", accented.repeated(50)), "");
    // The name is cut from 50 to 40 visible characters, which here are 80 UTF-16 units. Cutting by
    // units would keep only 20 of them, and an odd limit could part a letter from its accent.
    EXPECT_EQ(rows()[0].toMap().value("title").toString(), accented.repeated(40) + " · AB10000001");
    // Together with the first parcel this makes ten. The last round gives AB100000000, the others
    // AB10000002 to AB10000009, so none is a duplicate.
    for (int n = 2; n <= 10; ++n) EXPECT_EQ(w.parcels.add(QString("AB1000000%1").arg(n % 10) + (n == 10 ? "0" : ""), "", ""), "");
    QVariantMap page = w.parcels.page();
    EXPECT_TRUE(page.value("full").toBool());
    EXPECT_EQ(page.value("limitNote"), "You're following 10 parcels. Remove one to add another.");
    EXPECT_EQ(w.parcels.add("ZZ99999999", "", ""), "You're following 10 parcels. Remove one to add another.");

    for (int n = 0; n < 5; ++n) {
        // Row 0 is the parcel added last, so each round swaps the newest one and the list is back
        // at ten. The month's count still grows by one a round: 10 + 5 = 15, with the refused
        // ZZ99999999 not counted.
        w.parcels.remove(rows()[0].toMap().value("id").toString());
        EXPECT_EQ(w.parcels.add(QString("CD2000000%1").arg(n), "", ""), "");
    }
    EXPECT_EQ(w.allowance.used, 15);
    w.parcels.remove(rows()[0].toMap().value("id").toString());
    page = w.parcels.page();
    EXPECT_FALSE(page.value("full").toBool());
    EXPECT_EQ(page.value("left").toInt(), 0) << "a removed parcel gives no place back";
    // The list has room now, so the refusal comes from the month's allowance. The answer must be
    // the same text the page shows as its note.
    EXPECT_EQ(w.parcels.add("EF30000000", "", ""), page.value("limitNote").toString());
    // No month is longer than 31 days, so this lands in a later month whatever day the world
    // starts on.
    w.now = w.now.adding(31 * 86400.0);
    EXPECT_EQ(w.parcels.page().value("left").toInt(), 15) << "a new month";
}

TEST_F(Parcels, EachRowSaysWhatTheLatestLookupSaid) {
    // 61 and 60 days stand on either side of the limit: the first is past it, the second is still
    // followed.
    followed("OLD0000061", 61);
    followed("EDGE000060", 60, "royal-mail");
    followed("ODD0000001", 0, "dhl");
    followed("STALE00001", 0);
    followed("DONE000001", 0);
    // Lookups are matched to rows by number, not by position. EDGE000060 gets none, so its row
    // falls back on its saved carrier and a waiting text.
    w.parcelStatuses = {{.status = "teleported", .number = "ODD0000001", .carrier = "DPD"},
                        {.status = "customs", .number = "STALE00001", .stale = true},
                        {.status = "delivered", .number = "DONE000001"},
                        {.status = "delivered", .number = "OLD0000061"}};
    EXPECT_EQ(status(0), "Not followed any more: added over 60 days ago") << "whatever its last status";
    EXPECT_EQ(status(1), "Royal Mail · Checking soon");
    EXPECT_EQ(status(2), "DPD · Waiting for news") << "the lookup's carrier wins, an unknown stage waits";
    EXPECT_EQ(status(3), "In customs · Last known");
    EXPECT_EQ(status(4), "Delivered");
    EXPECT_TRUE(w.parcels.page().value("hasDelivered").toBool());
    // Goes by the lookup's status and not by the text of the row: OLD0000061 reads as no longer
    // followed, yet it leaves with DONE000001 because its lookup said delivered.
    w.parcels.clearDelivered();
    EXPECT_EQ(numbers(), (QStringList{"EDGE000060", "ODD0000001", "STALE00001"})) << "parcels without news stay";
    EXPECT_FALSE(w.parcels.page().value("hasDelivered").toBool());
}

TEST(ParcelsApp, AParcelTypedInThePanelIsFollowedAndStopped) {
    for (const auto& look : test::screenLooks) {
        HelperWorld w;
        test::PanelOnScreen screen{look.appearance, look.rightToLeft};
        w.registerWith(screen.router);
        test::FakeWindowHousehold door;
        app::AppSettings& settings = door.heldSettings;
        std::optional<helpers::HelperState::Focus> focus;
        test::FakeHelperWindows surroundings{{w.catalog, w.prefs, settings, focus, door.at}};
        HelpersAppModel apps{door, surroundings, screen.router};
        HelpersAppViews::registerWith(screen.router, apps, w.model);
        screen.open();
        screen.router.openApp(PanelApp::parcels);
        screen.settle();
        ASSERT_NE(screen.find("parcelsEditor"), nullptr) << look.name;
        EXPECT_NE(screen.find("noParcels"), nullptr);
        // Key events go to the item with focus, so the input needs it before the typing starts.
        screen.find("trackingNumberInput")->forceActiveFocus();
        for (const char c : std::string_view("ab 12.34_56 78cd")) QTest::keyClick(screen.window, c);
        screen.settle();
        QTest::keyClick(screen.window, Qt::Key_Return);
        screen.settle();
        ASSERT_NE(screen.find("parcel:AB12345678CD"), nullptr) << look.name;
        screen.keep("parcels-app-" + look.name);
        // The button is looked for inside this parcel's row, since its name does not say which
        // parcel it belongs to.
        ASSERT_TRUE(screen.click("stopFollowing", Qt::LeftButton, screen.find("parcel:AB12345678CD")));
        screen.settle();
        EXPECT_EQ(screen.find("parcel:AB12345678CD"), nullptr);
        // The models are declared after the screen and so are destroyed before it; the windows are
        // closed while the models still exist.
        screen.closeWindows();
    }
}

} // namespace kobble::ui::KOBBLE_TEST_UNIT
