#include "app/helpers/Helpers.hpp"
#include "app/helpers/runs/SitUpQuestion.hpp"
#include "app/held/ClipboardReader.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "content/text/Localization.hpp"
#include "episodes/generator/EpisodeGenerator.hpp"
#include "share/fixtures/MomentReels.hpp"
#include "ui/fixtures/AtlasWorld.hpp"
#include "ui/fixtures/FakeLeaving.hpp"
#include "ui/fixtures/GuideDesk.hpp"
#include "ui/fixtures/LetterDesk.hpp"
#include "ui/fixtures/NoteWindowDesk.hpp"
#include "ui/fixtures/Numbered.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/Recovering.hpp"
#include "ui/fixtures/SheetsDesk.hpp"
#include "ui/fixtures/ShippedVisitors.hpp"
#include "ui/fixtures/StoryDesk.hpp"
#include "ui/fixtures/TextFit.hpp"
#include "ui/helpers/HelpersAppViews.hpp"
#include "ui/leaving/LeavingViews.hpp"
#include "ui/panel/HeldPeekModel.hpp"
#include "ui/panel/PanelViews.hpp"
#include "ui/settings/PasswordPrompt.hpp"
#include "ui/visitors/VisitorsViews.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The windows the panel, the apps and the settings do not lead to: the visitors, the story's
// recap and talk, the letter and the small windows, the share sheets, the commands guide, the peek
// at a held note, a question, the atlas's own window, the backup password, the recovery of a
// household that cannot be opened and a note from someone nearby, each with something in it.
namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PanelOnScreen;
using test::TextFit;
using test::opened;

// A stray at the door, fed once, and an event with its finalists, the day's check-in to claim.
TEST_P(TextFit, TheVisitorsWindow) {
    test::ShippedVisitors v;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    VisitorsViews::registerWith(p.router, v.model, v);
    p.router.door().open(app::windows::Visitors{});
    ASSERT_TRUE(opened(p, "visitors"));
    ASSERT_TRUE(p.find(QStringLiteral("strayLine")));
    ASSERT_TRUE(p.find(QStringLiteral("runningEvent")));
    look(p, "visitors");
    p.closeWindows();
    expectAllFit();
}

// The first recap, of the household's first hours, played to its teaser; then Miso wanting to talk.
TEST_P(TextFit, TheRecapAndTheTalk) {
    test::StoryDesk d;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    d.registerViews(p.router);
    d.cliffhanger(d.miso);
    const auto first = episodes::EpisodeGenerator::sample(d.f.brain);
    ASSERT_TRUE(first);
    p.router.door().open(app::windows::Recap{*first, content::L("MOVING DAY"), content::L("Your first hours together"),
                                             content::L("Settling in")});
    ASSERT_TRUE(opened(p, "recap"));
    d.now = d.now.adding(60);
    d.recap.tick();
    p.settle();
    ASSERT_TRUE(p.find(QStringLiteral("teaser")));
    look(p, "recap");
    p.router.door().open(app::windows::Talk{});
    ASSERT_TRUE(opened(p, "talk"));
    ASSERT_TRUE(p.find(QStringLiteral("resolve")));
    look(p, "talk");
    p.closeWindows();
    expectAllFit();
}

// Miso's letter from the box, a postcard from the first place of the atlas, tomorrow's three,
// the focus's task and the remind-me sheet with two reminders coming.
TEST_P(TextFit, TheLetterAndTheSmallWindows) {
    test::LetterDesk d;
    app::Helpers helpers;
    TopThreeModel topThree{d.doors.doors(), helpers};
    QuickInputModel quickInput{d.doors.doors(), helpers};
    test::FakeLeaving remindersAround;
    remindersAround.at = d.f.clock->now();
    const core::Uuid card = *core::Uuid::parse("00000000-0000-4000-8000-0000000000C1");
    d.f.brain.household.farewellLog = brain::FarewellLog{.postcards = {
        {.id = card, .name = "Bo", .kind = core::Kind::dog, .place = std::string(content::atlas::Place::all().front().id), .line = 1}}};
    for (int n = 1; n <= 2; ++n)
        remindersAround.reminders.push_back({.id = test::numbered(n), .text = "Water the plants",
                                             .dueAt = remindersAround.at.adding(n * 3600.0),
                                             .repeats = n == 1 ? std::optional<std::string>("daily") : std::nullopt});
    ReminderModel reminders{remindersAround.household, remindersAround};
    PostcardModel postcards{d.doors.doors().household};
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    const auto aCat = [](std::string_view) {
        return std::optional(AvatarPet{{.kind = core::Kind::cat, .fur = "#9A8F86"}, core::Mood::sad, render::RGB::opaque(0xE8E2F0)});
    };
    LeavingViews::registerWith(p.router, {d.model, topThree, quickInput, reminders, postcards}, aCat, aCat);

    p.router.door().open(app::windows::Letter{d.boxed});
    ASSERT_TRUE(opened(p, "letter"));
    ASSERT_TRUE(p.find(QStringLiteral("step:tuna")));
    look(p, "letter");
    p.router.door().open(app::windows::Postcard{card});
    ASSERT_TRUE(opened(p, "postcard"));
    look(p, "postcard");
    p.router.door().open(app::windows::Top3{});
    ASSERT_TRUE(opened(p, "top3"));
    look(p, "top-three");
    for (const char* kind : {"focus", "remind"}) {
        p.router.door().open(app::windows::QuickInput{kind});
        ASSERT_TRUE(opened(p, "quick")) << kind;
        look(p, std::string("quick-") + kind);
        p.router.close("quick");
    }
    p.closeWindows();
    expectAllFit();
}

// The share sheet on the first episode, and a kept chase on the moment sheet.
TEST_P(TextFit, TheShareSheets) {
    test::SheetsDesk s(render::AppearanceChoice::light, rightToLeft(), GetParam());
    s.episode = *episodes::EpisodeGenerator::sample(s.household.brain);
    ASSERT_TRUE(s.showShare(s.episode.id));
    look(s.screen, "share");
    s.closeAll();
    ASSERT_TRUE(s.showMoment(share::test::reel(share::test::chase(2))));
    look(s.screen, "moment");
    s.closeAll();
    expectAllFit();
}

// Each step of the commands guide, a note Miso holds up, and the question of sitting up.
TEST_P(TextFit, TheGuideAPeekAndAQuestion) {
    test::GuideDesk g;
    app::HeldItem note{.id = test::numbered(1), .pet = test::numbered(2), .kind = app::HeldItem::Kind::note,
                       .title = "Shopping", .text = "Oat milk, lemons, the good bread"};
    note.detail = app::clipboard::charactersText(32);
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    p.world.held = {note};
    p.world.holder = "Miso";
    HeldPeekModel peek(p.world.panel(), p.router);
    HelpersAppViews::registerGuide(p.router, g.guide);
    p.router.provide(QStringLiteral("heldPeek"), &peek);
    p.router.registerView("HeldPeekView", PanelViews::view(QStringLiteral("panel/HeldPeek.qml")));

    p.router.door().open(app::windows::Commands{});
    ASSERT_TRUE(opened(p, "commands"));
    for (int step = 1; step < 10; ++step) {
        look(p, "commands-" + std::to_string(step));
        if (p.text(QStringLiteral("guideNext")) == QString::fromStdString(content::L("Done"))) break;
        ASSERT_TRUE(p.click(QStringLiteral("guideNext")));
        p.settle();
    }
    p.router.door().open(app::windows::HeldPeek{note.id});
    ASSERT_TRUE(opened(p, std::string(HeldPeekModel::window)));
    look(p, "held-peek");
    p.routed.door.open(app::windows::Question{app::SitUpQuestion::question("Miso"), [](app::QuestionAnswer) {}});
    ASSERT_TRUE(opened(p, "question"));
    look(p, "question");
    p.closeWindows();
    expectAllFit();
}

// The atlas's window on a pin; the backup password asked in each of its ways.
TEST_P(TextFit, TheAtlasWindowAndThePasswordPrompt) {
    test::AtlasWorld a;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    a.registerViews(p.router);
    p.router.door().open(app::windows::Atlas{"place.pebble-lake"});
    ASSERT_TRUE(opened(p, "atlas"));
    a.map->works()->drain();
    p.settle();
    ASSERT_TRUE(p.find(QStringLiteral("placeCard")));
    look(p, "atlas-window");
    p.closeWindows();

    PasswordPrompt prompt{p.router};
    using Prompt = app::BackupPasswordPrompt;
    const std::pair<const char*, Prompt> modes[] = {
        {"set", {Prompt::Set{content::L("The two passwords weren't the same.")}}},
        {"unlock", {Prompt::Unlock{"8 Jan 2024, 12:00", true}}},
        {"reenter", {Prompt::Reenter{true}}},
    };
    for (const auto& [name, mode] : modes) {
        prompt.ask(mode, [](std::optional<std::string>) {});
        ASSERT_TRUE(opened(p, std::string(PasswordPrompt::window))) << name;
        look(p, std::string("password-") + name);
        p.closeWindows();
    }
    expectAllFit();
}

// The household that could not be opened, with backups to restore from, one of them asking for a
// yes, and the sheet that brings a household over.
TEST_P(TextFit, TheRecoveryWindows) {
    test::Recovering r(render::AppearanceChoice::light, test::Recovering::website, rightToLeft(), GetParam());
    r.surroundings.household.storageProblem = content::L(*r.surroundings.household.storageProblem);
    r.backups.files = test::backups(3);
    ASSERT_TRUE(r.show(RecoveryViews::recoveryWindow));
    look(r.settings.screen, "recovery");
    ASSERT_TRUE(r.settings.screen.click(QStringLiteral("restore"), Qt::LeftButton,
                                        r.settings.screen.find(QStringLiteral("backup-1"))));
    r.settings.screen.settle();
    look(r.settings.screen, "recovery-confirm");
    ASSERT_TRUE(r.show(RecoveryViews::bringWindow));
    look(r.settings.screen, "recovery-bring");
    expectAllFit();
}

// A note from someone nearby in each of its kinds: a friend's words, a wave, a treat, a preset
// and an invitation.
TEST_P(TextFit, TheNearbyNote) {
    test::NoteWindowDesk d(render::AppearanceChoice::light, rightToLeft(), GetParam());
    using Kind = app::NearbySaid::Kind;
    const struct {
        const char* name;
        bool isFriend;
        app::NearbySaid said;
    } notes[] = {{"note", true, {.kind = Kind::note, .text = "lunch at noon?"}},
                 {"wave", false, {.kind = Kind::wave}},
                 {"treat", false, {.kind = Kind::treat}},
                 {"preset", false, {.kind = Kind::preset, .text = "goodluck"}},
                 {"invite", false, {.kind = Kind::invite, .text = "ABC123"}}};
    for (const auto& shown : notes) {
        const auto from = test::peer("Ana", shown.isFriend);
        d.service.peers = {from};
        d.service.notes = {test::noteFrom(from, shown.said, d.now.adding(-120))};
        ASSERT_TRUE(d.show(d.service.notes[0])) << shown.name;
        look(d.screen, std::string("nearby-note-") + shown.name);
    }
    expectAllFit();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
