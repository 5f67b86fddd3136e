/*
 * Checks the wardrobe from the inside out: the functions that word an outfit and choose the pet to
 * dress, the model behind the tiles, the window on screen, and the drawn pet. The shared world
 * holds the pets and logs in asked what the model requests, so a tap can be checked both as a
 * request and by the outfit it leaves. Tests that open the window must take it down before the
 * world goes, because its bindings read the world's model. Several tables of cases run on one
 * household, so the order of their rows matters.
 */
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "render/fixtures/PictureFile.hpp"
#include "render/pet/PetArtwork.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/WardrobeWorld.hpp"
#include "ui/wardrobe/WardrobeViews.hpp"

#include <QCoreApplication>
#include <QLineF>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

brain::PetStatus inBox() { return brain::PetStatus{brain::PetStatus::InBox{}}; }
brain::PetStatus home() { return brain::PetStatus{brain::PetStatus::Home{}}; }
brain::PetStatus vacation() { return brain::PetStatus{brain::PetStatus::Vacation{}}; }

using Wardrobe = test::WardrobeWorld;

QString idOf(const core::Uuid& id) { return QString::fromStdString(id.text()); }

// Keeps the order of the tiles, so front() is the first one offered. With onOnly just the marked
// tiles remain, and an empty result means that nothing in the group is marked.
std::vector<std::string> tileIds(const QVariantList& tiles, bool onOnly = false) {
    std::vector<std::string> ids;
    for (const auto& tile : tiles) {
        const auto map = tile.toMap();
        if (!onOnly || map["on"].toBool()) ids.push_back(map["id"].toString().toStdString());
    }
    return ids;
}

TEST(WardrobeReads, TheWearingLineNamesWhatTheCatalogueKnowsInOutfitOrder) {
    Wardrobe w;
    const auto id = w.f.add("Miso");
    // Ids the catalogue does not know are left out, so an outfit made only of them reads like an
    // empty one. Two names are joined by and alone, three take commas as well. Two kits share the
    // words match kit and are still both named.
    const struct {
        std::vector<std::string> outfit;
        std::string line;
    } cases[] = {
        {{}, "Wearing nothing in particular."},
        {{"no-such-thing", "neither"}, "Wearing nothing in particular."},
        {{"kit:home", "beanie", "hoodie"}, "Wearing: match kit, Beanie, and Hoodie"},
        {{"kit:home", "kit:away"}, "Wearing: match kit and match kit"},
    };
    for (const auto& c : cases) {
        w.pet(id).outfit = c.outfit;
        EXPECT_EQ(wardrobe::wearingLine(w.pet(id), w.f.brain.content->cosmetics), c.line);
    }
}

TEST(WardrobeReads, TheDressedPetIsTheChosenOneWhileItCanBeDressedElseTheFirstOutOrAtHome) {
    Wardrobe w;
    const auto miso = w.f.add("Miso");
    const auto bean = w.f.add("Bean");
    const auto stray = w.f.add("Stray");
    w.pet(stray).isStray = true;
    // The cases share one household and each starts from the state the earlier ones left. Bean,
    // put in the box by the third case, stays there until the sixth sends everyone on vacation,
    // and the last case relies on that vacation.
    const struct {
        const char* name;
        std::function<void()> set;
        std::optional<core::Uuid> chosen;
        // Empty when no pet can be picked unasked. A pet on vacation is passed over when nobody is
        // chosen, yet the last case dresses Miso there because Miso was chosen.
        std::optional<std::string> dressed;
        // Listing follows its own rule: the stray is missing from every list, even while it is the
        // one being dressed. Bean is absent while in the box and listed again on vacation.
        std::vector<std::string> listed;
    } cases[] = {
        {"the chosen pet", [] {}, bean, "Bean", {"Miso", "Bean"}},
        {"nobody chosen: the first out", [] {}, std::nullopt, "Miso", {"Miso", "Bean"}},
        {"the chosen pet in the box: the first out", [&] { w.pet(bean).status = inBox(); }, bean, "Miso", {"Miso"}},
        {"a stray is dressed when asked for, never listed", [] {}, stray, "Stray", {"Miso"}},
        {"nobody out: the first at home", [&] { w.pet(miso).status = home(); w.pet(stray).status = home(); },
         std::nullopt, "Miso", {"Miso"}},
        {"everyone away: nobody, and the pets on vacation are listed",
         [&] {
             for (auto& pet : w.f.brain.household.zida) pet.status = vacation();
         },
         std::nullopt, std::nullopt, {"Miso", "Bean"}},
        {"a pet on vacation chosen is dressed", [] {}, miso, "Miso", {"Miso", "Bean"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        const auto dressed = wardrobe::dressedPet(w.f.brain.household, c.chosen);
        EXPECT_EQ(dressed ? std::optional(dressed->name) : std::nullopt, c.dressed);
        std::vector<std::string> listed;
        for (const auto& pet : wardrobe::listedPets(w.f.brain.household)) listed.push_back(pet.name);
        EXPECT_EQ(listed, c.listed);
    }
}

TEST(WardrobeModel, TilesMarkWhatIsWornAndATapPutsItOnOrTakesItOff) {
    Wardrobe w;
    const auto miso = w.f.add("Miso");
    const QString pet = idOf(miso);
    const auto hats = w.model.tiles(pet, "head");
    ASSERT_FALSE(hats.isEmpty());
    EXPECT_EQ(tileIds(hats).front(), "none");
    EXPECT_EQ(tileIds(hats, true), std::vector<std::string>{"none"}) << "nothing on the head: None is marked";
    const auto listed = tileIds(hats);
    EXPECT_NE(std::ranges::find(listed, "beanie"), listed.end());
    EXPECT_EQ(std::ranges::find(listed, "chefhat"), listed.end()) << "an unclaimed check-in piece is not offered";

    // The steps build on one outfit. The cap takes the beanie's place, the hoodie joins it, and
    // tapping the cap again leaves the hoodie alone. Putting on the Pilot set then replaces the
    // hoodie too.
    const struct {
        const char* name;
        QString slot;
        QString tile;
        // The request as the world logs it: piece@slot, with a dash for a slot being emptied, or
        // on: and off: before a job's name. The clothes group of tiles is requested as the slot
        // body.
        std::string asked;
        std::vector<std::string> outfit;
        // The tiles marked in the tapped group afterwards. An emptied head marks its none tile,
        // while the jobs group marks nothing once the job is off.
        std::vector<std::string> on;
    } steps[] = {
        {"a hat goes on", "head", "beanie", "beanie@head", {"beanie"}, {"beanie"}},
        {"another hat replaces it", "head", "cap", "cap@head", {"cap"}, {"cap"}},
        {"clothes go on beside it", "clothes", "hoodie", "hoodie@body", {"cap", "hoodie"}, {"hoodie"}},
        {"a marked tile empties its slot", "head", "cap", "-@head", {"hoodie"}, {"none"}},
        {"None on an empty slot still asks the model", "head", "none", "-@head", {"hoodie"}, {"none"}},
        {"a job puts on its whole set", "jobs", "Pilot", "on:Pilot", {"job.pilot.shirt", "job.pilot.cap", "job.pilot.shades"}, {"Pilot"}},
        {"a worn job comes off, and only its pieces", "jobs", "Pilot", "off:Pilot", {}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Set back to true before each tap, so every step has to turn it off again, even the one
        // that taps none on an empty slot.
        w.pet(miso).dressesThemselves = true;
        // One call both puts on and takes off, depending on whether the tile is marked at that
        // moment: the cap goes on in the second step and comes off in the fourth.
        w.model.tap(pet, step.slot, step.tile);
        ASSERT_FALSE(w.asked.empty());
        EXPECT_EQ(w.asked.back(), step.asked);
        EXPECT_EQ(w.pet(miso).outfit, step.outfit);
        EXPECT_EQ(w.pet(miso).dressesThemselves, false) << "dressing by hand turns its own picking off";
        EXPECT_EQ(tileIds(w.model.tiles(pet, step.slot), true), step.on);
    }
}

TEST(WardrobeModel, SurpriseAlwaysDressesTheBodyAndHeadFaceAndNeckOnACoin) {
    Wardrobe w;
    const auto miso = w.f.add("Miso");
    w.pet(miso).outfit = {"tie"};
    const struct {
        const char* name;
        // Tossed in the order head, face, neck; the body takes no coin. True, false, true
        // therefore adds a beanie and a lanyard and leaves the face alone.
        std::vector<bool> coins;
        std::vector<std::string> asked;
        // A false coin leaves its slot as it is and does not empty it: the tie stays through the
        // first case, and goes in the second, where the lanyard takes the neck.
        std::vector<std::string> outfit;
    } cases[] = {
        {"every coin false: the body alone", {false, false, false}, {"hoodie@body"}, {"tie", "hoodie"}},
        {"head and neck", {true, false, true}, {"hoodie@body", "beanie@head", "lanyard@neck"}, {"hoodie", "beanie", "lanyard"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the log is cleared, so it can be compared whole; the outfit carries over from one
        // case to the next.
        w.asked.clear();
        w.coins = c.coins;
        w.indexes = {0};
        w.model.surprise(idOf(miso));
        EXPECT_EQ(w.asked, c.asked);
        EXPECT_EQ(w.pet(miso).outfit, c.outfit);
    }
    // Nothing to wear at all: no change is asked for.
    content::CosmeticDefinition onlyJob;
    onlyJob.id = "job.x";
    onlyJob.job = "X";
    // With every coin true, the empty result comes from the catalogue and not from the tosses: its
    // only piece belongs to a job, and such a piece is not picked by itself.
    w.coins = {true, true, true};
    w.indexes = {0};
    EXPECT_TRUE(wardrobe::surprise({onlyJob}, w).empty());
}

struct WardrobeWindow : ::testing::TestWithParam<render::AppearanceChoice> {
    // Before the screen, so the window and its portraits go first.
    Wardrobe w;
    test::PanelOnScreen screen{GetParam()};
    // Runs even when an ASSERT has ended the test early, and before any member is destroyed. The
    // screen's pointer is cleared first, so that it does not keep pointing at a closed window.
    ~WardrobeWindow() override {
        // The window goes before the theme and the model its bindings read.
        screen.window = nullptr;
        screen.router.close("wardrobe");
        // An object given to deleteLater goes only when its DeferredDelete event is delivered.
        // Sending those events here, for any receiver, lets such deletions happen while the model
        // is still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string look() const { return GetParam() == render::AppearanceChoice::dark ? "dark" : "light"; }
    // Call it after the pets are set up. It returns null when the router has no such window, so
    // callers assert on the result before they look for items. An empty pet leaves the choice to
    // the wardrobe.
    QQuickWindow* open(const std::optional<core::Uuid>& pet) {
        WardrobeViews::registerWith(screen.router, w.model);
        screen.router.door().open(app::windows::Wardrobe{pet});
        screen.window = screen.router.window("wardrobe");
        if (screen.window) screen.settle();
        return screen.window;
    }
    // The window must be open and hold an item of this name, since the found item is used
    // directly.
    QString text(const char* name) { return screen.find(name)->property("text").toString(); }
};

TEST_P(WardrobeWindow, DressingAPetShowsItInItsOutfitWithTheTileMarked) {
    const auto miso = w.f.add("Miso");
    w.f.add("Bean");
    w.pet(miso).templateID = "miso";
    ASSERT_TRUE(open(miso));
    EXPECT_EQ(text("petName"), "Miso");
    EXPECT_EQ(text("wearing"), "Wearing nothing in particular.");
    EXPECT_FALSE(screen.find("takeAllOff")->isEnabled());
    screen.keep("wardrobe-empty-" + look());

    ASSERT_TRUE(screen.click("tile:hoodie"));
    // The click changes the household; the model then reads it again and the window settles, so
    // the texts below are the new ones.
    w.model.refresh();
    screen.settle();
    EXPECT_EQ(w.asked, std::vector<std::string>{"hoodie@body"});
    EXPECT_EQ(text("wearing"), "Wearing: Hoodie");
    EXPECT_TRUE(screen.find("takeAllOff")->isEnabled());
    screen.keep("wardrobe-dressed-" + look());

    ASSERT_TRUE(screen.click("profile"));
    EXPECT_EQ(w.asked.back(), "profile:Miso");
}

TEST_P(WardrobeWindow, AHouseholdWithNobodyToDressSaysSo) {
    const auto away = w.f.add("Away");
    w.pet(away).status = vacation();
    // Nobody is chosen and the only pet is on vacation, so none is picked. Opened with that pet's
    // id, the wardrobe could still dress it, as the table of cases above shows.
    ASSERT_TRUE(open(std::nullopt));
    EXPECT_TRUE(screen.find("noPet")->isVisible());
    screen.keep("wardrobe-nobody-" + look());
}

// A black cat in the column of pets stands on its pale tint, light or dark: on the dark column
// alone it was a dark shape on dark.
TEST_P(WardrobeWindow, ADarkCoatInTheColumnOfPetsStandsOnALightBackdrop) {
    const auto midnight = w.f.add("Void");
    w.pet(midnight).coat = "cat.black";
    w.pet(midnight).templateID = "void";
    ASSERT_TRUE(open(midnight));
    const QImage shot = screen.keep("wardrobe-black-cat-" + look());
    const QQuickItem* row = screen.find("petRow");
    ASSERT_NE(row, nullptr);
    const qreal scale = shot.width() / screen.window->width();
    // The portrait's round: the pet, and what it stands on.
    const QRectF portrait = row->mapRectToScene(QRectF(row->width() / 2 - 27, 7, 54, 54));
    int light = 0;
    int dark = 0;
    int all = 0;
    for (int y = int(portrait.top() * scale); y < int(portrait.bottom() * scale); ++y)
        for (int x = int(portrait.left() * scale); x < int(portrait.right() * scale); ++x) {
            // Leaves out the corners and a rim 2 wide, as the square reaches 27 from its centre
            // and only 25 counts. Adding 0.5 measures from the middle of a pixel.
            if (QLineF(QPointF(x + 0.5, y + 0.5), portrait.center() * scale).length() > 25 * scale) continue;
            // Lightness runs from 0 to 255. Pixels from 80 to 170 are neither light nor dark, and
            // count only in the total.
            const int lightness = shot.pixelColor(x, y).lightness();
            light += lightness > 170;
            dark += lightness < 80;
            ++all;
        }
    // At a scale of 1 the round holds about 1960 pixels, so more than 490 must be light and more
    // than 98 dark. The first bound fails for a dark pet on a dark column, the second when no pet
    // is drawn. An empty round fails as well, since 0 is not greater than 0.
    EXPECT_GT(light, all / 4) << "a light backdrop around the pet";
    EXPECT_GT(dark, all / 20) << "the black cat on it";
}

INSTANTIATE_TEST_SUITE_P(Looks, WardrobeWindow,
                         ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark));

// Right to left the window mirrors whole: the column of pets on the right, the preview at the
// right of the content, and the footer's note beside the Profile button rather than under it.
TEST(WardrobeRightToLeft, TheWindowMirrorsWithoutOverlaps) {
    Wardrobe w;
    // The second argument turns on right to left. The world is declared first, so it outlives the
    // screen.
    test::PanelOnScreen screen{render::AppearanceChoice::light, true};
    const auto miso = w.f.add("Miso");
    WardrobeViews::registerWith(screen.router, w.model);
    screen.router.door().open(app::windows::Wardrobe{miso});
    screen.window = screen.router.window("wardrobe");
    ASSERT_TRUE(screen.window);
    screen.settle();
    // Gives the item's rectangle in the window's scene, so that items with different parents can
    // be compared. A missing item gives an empty rectangle at the origin.
    const auto box = [&](const char* name) {
        QQuickItem* item = screen.find(QLatin1String(name));
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const QRectF pets = box("petRow");
    const QRectF preview = box("previewPortrait");
    const QRectF tiles = box("tileScroll");
    // Needed before the comparisons: a missing tile area would have its right edge at 0, and
    // nearly any position of the pets would pass.
    ASSERT_FALSE(pets.isEmpty() || preview.isEmpty() || tiles.isEmpty());
    EXPECT_GT(pets.left(), tiles.right()) << "the column of pets on the right";
    EXPECT_GT(preview.center().x(), tiles.center().x()) << "the preview on the content's right";
    const QRectF note = box("outfitsNote");
    const QRectF profile = box("profile");
    EXPECT_GE(note.left(), profile.right()) << "the note beside the button";
    screen.keep("wardrobe-rtl");
    // The same steps as in the window fixture's destructor, done by hand because this test has no
    // fixture.
    screen.window = nullptr;
    screen.router.close("wardrobe");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the stage draws of a pet is its look from the household; dressed through the wardrobe, the
// same pet is drawn in its new clothes.
TEST(WardrobeOnStage, APetDressedInTheWardrobeIsDrawnDressed) {
    Wardrobe w;
    const auto miso = w.f.add("Miso");
    // Reads the look anew at each call and keeps pose, mood and size the same, so two pictures
    // differ only through what the pet wears. The picture is returned by value, so the earlier one
    // is not touched by later drawing.
    const auto drawn = [&] {
        return *render::PetArtwork::image(w.lookOf(w.pet(miso)), core::Pose::sit, core::Mood::happy, 0, 120, 2.0);
    };
    const QImage before = drawn();
    w.model.tap(idOf(miso), "clothes", "hoodie");
    w.model.tap(idOf(miso), "head", "beanie");
    const QImage after = drawn();
    EXPECT_NE(before, after);
    // From here on nothing is asserted: the two pictures are put side by side, undressed on the
    // left, and saved for people to look at.
    QImage sheet(before.width() * 2, before.height(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, before);
    painter.drawImage(before.width(), 0, after);
    // Ends the drawing before the sheet is saved; otherwise the painter would stay active on it
    // until the end of the test.
    painter.end();
    const auto folder = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "ui";
    std::filesystem::create_directories(folder);
    render::test::savePicture(sheet, folder / "wardrobe-on-stage.png");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
