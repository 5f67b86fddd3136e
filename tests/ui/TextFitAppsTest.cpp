#include "brain/travel/Travel.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "content/text/Localization.hpp"
#include "render/atlas/AtlasTerrainWorks.hpp"
#include "ui/deliveries/DeskAppViews.hpp"
#include "ui/fixtures/AtlasWorld.hpp"
#include "ui/fixtures/BerlinDays.hpp"
#include "ui/fixtures/KeptDeliveries.hpp"
#include "ui/fixtures/NotesWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/StoryDesk.hpp"
#include "ui/fixtures/TextFit.hpp"
#include "ui/fixtures/VisitsWorld.hpp"
#include "ui/router/PanelApp.hpp"

#include <gtest/gtest.h>

#include <string>

// The panel's apps that show what the household holds, each with something in it.
namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PanelOnScreen;
using test::TextFit;

bool openApp(PanelOnScreen& p, PanelApp app, const char* page) {
    if (!p.open()) return false;
    p.router.openApp(app);
    p.settle();
    return p.find(QString::fromLatin1(page)) != nullptr;
}

// Pip waiting to talk, an episode, rumours, a late loan and a truce.
TEST_P(TextFit, TheStoryApp) {
    test::StoryDesk d;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    d.aStoryToTell();
    d.registerViews(p.router);
    ASSERT_TRUE(openApp(p, PanelApp::story, "storyApp"));
    look(p, "app-story-household");
    p.closeWindows();
    expectAllFit();
}

// Three deliveries kept from Sam's Pip, and one to Sam that failed for good, with its Delete and
// Send again.
TEST_P(TextFit, TheDeskApp) {
    test::DeskAppWorld w(test::inBerlin(2027, 1, 13, 15, 30));
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    DeskAppViews::registerWith(p.router, w.desk, inboxPetsOf(w.services.deliveries, w.content));
    for (std::uint8_t n = 1; n <= 3; ++n) w.keep(n);
    w.deliveries.unsent = app::UnsentDelivery{
        .friendName = "Sam",
        .answer = {.sent = false, .title = content::L("Not sent"), .detail = content::L("Pick a friend to send it to.")}};
    ASSERT_TRUE(openApp(p, PanelApp::desk, "deskApp"));
    look(p, "app-desk-inbox");
    p.closeWindows();
    expectAllFit();
}

// Two guests staying, one of them for longer already, and a friend to send a pet to.
TEST_P(TextFit, TheVisitsApp) {
    test::VisitsWorld w;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    w.registerViews(p.router);
    w.service.list = {test::accepted("ann", "Ann", {{"Biscuit", "Rex", "Ana", "crush"}})};
    w.service.incoming = {test::guestStaying("v1", 89 * 60 + 30, false), test::guestStaying("v2", 20 * 60, true)};
    ASSERT_TRUE(openApp(p, PanelApp::visits, "visitsApp"));
    look(p, "app-visits-guests");
    p.closeWindows();
    expectAllFit();
}

// The list of who can be written to, then a thread with Mo.
TEST_P(TextFit, TheNotesApp) {
    test::NotesWorld w;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    w.registerViews(p.router);
    w.threeFriends();
    ASSERT_TRUE(openApp(p, PanelApp::notes, "notesApp"));
    look(p, "app-notes-list");
    w.service.threads["mo"] = test::threadOf("mo", 6);
    p.router.state().setNotesFriend("mo");
    w.notes.refresh();
    w.time.advance(1);
    p.settle();
    ASSERT_TRUE(p.find(QStringLiteral("noteThread")));
    look(p, "app-notes-thread");
    p.closeWindows();
    expectAllFit();
}

// The map and its places with Miso away at the lake, then the lake's card.
TEST_P(TextFit, TheAtlasApp) {
    test::AtlasWorld a;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    a.registerViews(p.router);
    brain::travel::beginVacation(a.f.brain, a.miso, *content::atlas::Place::withID("pebble-lake"),
                                 brain::VacationLength::fourHours);
    ASSERT_TRUE(openApp(p, PanelApp::atlas, "atlasApp"));
    a.map->works()->drain();
    p.settle();
    look(p, "app-atlas-away");
    ASSERT_TRUE(p.press(QStringLiteral("atlasEntry-place.pebble-lake")));
    ASSERT_TRUE(p.find(QStringLiteral("placeCard")));
    look(p, "app-atlas-place");
    p.closeWindows();
    expectAllFit();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
