#include "e2e/fixtures/AccessibilityBus.hpp"
#include "e2e/fixtures/ItemBounds.hpp"
#include "e2e/fixtures/KobbleDesktop.hpp"
#include "e2e/fixtures/UserCalendar.hpp"
#include "e2e/fixtures/WebSources.hpp"
#include "service/fixtures/UpstreamFormats.hpp"

#include <nlohmann/json.hpp>

#include <iostream>
#include <map>
#include <set>
#include <utility>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// The panel opens once for the newcomers, over the top of the screen where cards come and with
// its live parts moving: the user closes it from the tray. The overlays are named as the panel
// is, one per monitor of the fixture's two, so the panel is the one more.
bool closeWelcomePanel(XDesktop& desktop, const platform::test::PrivateBus& session, pid_t kobble) {
    constexpr std::size_t overlays = 2;
    const auto shown = [&] { return windowsNamed(desktop, "Kobble", false).size(); };
    return pollUntil([&] { return shown() > overlays; }, 3 * startSeconds) && clickTray(session, kobble, 1850) &&
           pollUntil([&] { return shown() == overlays; }, startSeconds);
}

// The middle of the first run down column `x` of at least `tallest` pixels of `colour`, from `top`:
// the track of a row of pill segments. None when there is no such run.
std::optional<QPoint> firstTrack(const QImage& shot, int x, int top, QRgb colour, int tallest) {
    int run = 0;
    for (int y = top; y < shot.height(); ++y) {
        if (shot.pixel(x, y) == colour) {
            ++run;
            continue;
        }
        if (run >= tallest) return QPoint(x, y - run / 2);
        run = 0;
    }
    return std::nullopt;
}

// Waits until the onboarding says it is on `step` (`kobble debug onboarding`: "Step 5 of 12,
// connection, can continue."), and can go on from it when `ready` holds; what it said last is
// kept in `said`.
bool onStep(const DebugVerb& debugVerb, const std::string& step, bool ready, std::string& said) {
    const std::string told = ", " + step + (ready ? ", can continue." : ", ");
    return pollUntil([&] { return (said = debugVerb({"onboarding"}).second).find(told) != std::string::npos; }, patience);
}

// What a user picks on the way besides the pets: the groups of helpers on the uses step, clicked
// with the pointer, what they follow on the follow step (false: it could not be picked), and the
// desktop's permissions allowed rather than skipped.
struct Picks {
    std::vector<std::string> groups;
    std::function<bool()> follow;
    bool allow = false;
};

// The shown item of that object name in the onboarding pressed until `done` holds, aimed each try
// where the program says it is once its window is at rest.
bool pressShown(KobbleDesktop& test, const DebugVerb& debugVerb, const std::string& item, const std::function<bool()>& done) {
    const auto resting = [&]() -> std::optional<QRect> {
        if (debugVerb({"view", item}).second.find(" is at rest at ") == std::string::npos) return std::nullopt;
        const auto [status, said] = debugVerb({"item", item});
        return itemBounds(status, said);
    };
    return test.press(resting, done);
}

// The onboarding walked through with the keyboard, three pets adopted, keeping a screenshot of the
// adopt step as `adopted` and of the connection step as `connection`; whether the window closed.
// Each key goes once the program says the step it is meant for is shown and takes it.
// `looking` looks at each step once it is shown and can go on, before the key that leaves it.
bool completeOnboarding(KobbleDesktop& test, XDesktop& desktop, xcb_window_t window, const DebugVerb& debugVerb,
                        const std::string& adopted, const std::string& connection, const Picks& picks = {},
                        const std::function<void()>& looking = [] {}) {
    std::string said;
    const auto fail = [&](const std::string& why) {
        ADD_FAILURE() << why << ": " << said;
        return false;
    };
    // Return continues; on the adopt step Tab moves between the cards and Space picks.
    if (!onStep(debugVerb, "welcome", true, said)) return fail("no welcome");
    looking();
    if (!typeInto(window, {"Return"})) return fail("no welcome");
    if (!onStep(debugVerb, "adopt", false, said) || !typeInto(window, {"Tab", "space", "Tab", "space", "Tab", "space"}))
        return fail("no adopt step");
    if (!onStep(debugVerb, "adopt", true, said)) return fail("the pets were not picked");
    test.keepScreen(adopted);
    // Names, comfort, then the connection step's usage question: Tab past the chosen mode to "Yes",
    // Space.
    for (const char* step : {"adopt", "names", "comfort"}) {
        if (!onStep(debugVerb, step, true, said)) return fail(std::string("stuck before ") + step);
        looking();
        if (!typeInto(window, {"Return"})) return fail(std::string("stuck before ") + step);
    }
    if (!onStep(debugVerb, "connection", false, said) || !typeInto(window, {"Tab", "Tab", "space"})) return fail("no connection step");
    if (!onStep(debugVerb, "connection", true, said)) return fail("the usage question stayed unanswered");
    looking();
    test.keepScreen(connection);
    // Uses, home, follow, feel, tricks and the login step's "Let them in", each once it can go on.
    const auto closed = [&] { return windowNamed(desktop, "Welcome to Kobble", false) == XCB_NONE; };
    for (int step = 0; step < 16 && !closed(); ++step) {
        if (!pollUntil([&] { return (said = debugVerb({"onboarding"}).second).find(", can continue.") != std::string::npos || closed(); },
                       patience))
            return fail("a step waits for an answer");
        if (closed()) break;
        const std::string before = said;
        if (said.find(", uses, ") != std::string::npos) {
            for (const std::string& group : picks.groups) {
                // A picked tile is filled with the primary colour.
                const auto chosen = [&] {
                    const auto [status, said] = debugVerb({"item", "group-" + group});
                    const auto bounds = itemBounds(status, said);
                    return bounds && filledWith(desktop.screenshot(), *bounds, QColor(0xFF, 0x9A, 0x62));
                };
                if (!pressShown(test, debugVerb, "group-" + group, chosen)) return fail("the group " + group + " was not picked");
            }
            test.keepScreen("onboarding-groups");
        }
        if (picks.follow && said.find(", follow, ") != std::string::npos && !picks.follow()) return fail("nothing was followed");
        if (picks.allow && said.find(", permissions ") != std::string::npos) {
            if (!pressShown(test, debugVerb, "allow", [&] { return debugVerb({"onboarding"}).second != before; }))
                return fail("no permission was allowed");
            continue;
        }
        looking();
        if (!typeInto(window, {"Return"})) return false;
        if (!pollUntil([&] { return closed() || debugVerb({"onboarding"}).second != before; }, patience))
            return fail("Return did not go on");
    }
    return pollUntil(closed, patience);
}

// A start with pets backs the household up by itself; when the household can no longer be opened,
// the next start shows only the recovery window, with that backup listed in it, and no pet comes
// out over the damaged household.
TEST_F(KobbleDesktop, aDamagedHouseholdShowsOnlyTheRecoveryWindow) {
    Home home;
    {
        Kobble first(home, "before-damage");
        ASSERT_TRUE(waitForScreen("recovery-0-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
            << first.session.output();
        EXPECT_EQ(first.terminate(), 0);
    }
    // The first start adopted the pets; the second finds them and makes the day's backup.
    {
        Kobble second(home, "daily-backup");
        EXPECT_TRUE(pollUntil([&] { return home.daysBackup().has_value(); }, startSeconds)) << second.session.output();
        EXPECT_EQ(second.terminate(), 0);
    }
    ASSERT_TRUE(home.daysBackup()) << "a start with pets makes the day's backup";
    for (const char* companion : {"-wal", "-shm"}) fs::remove(home.data() / (std::string("zida.sqlite") + companion));
    std::ofstream(home.data() / "zida.sqlite", std::ios::trunc) << "this was a household once";

    Kobble damaged(home, "damaged");
    ASSERT_GT(damaged.pid, 0) << damaged.session.output();
    const xcb_window_t window = windowNamed(*desktop, "Recover your household");
    ASSERT_NE(window, xcb_window_t(XCB_NONE)) << damaged.session.output();
    // The backup is listed once the folder has been read off the main thread.
    EXPECT_TRUE(waitForScreen("recovery-1-window", [&](const QImage& shot) {
        const QPoint at = windowOrigin(*desktop, window);
        // The row's card, in the light theme's soft fill, stands where an empty list has its note.
        return filledWith(shot, QRect(at.x(), at.y(), 640, 620), QColor(0xF6, 0xF4, 0xF8)).has_value();
    })) << damaged.session.output();
    EXPECT_EQ(windowNamed(*desktop, "Welcome to Kobble", false), xcb_window_t(XCB_NONE));
    EXPECT_LT(drawnPixels(desktop->screenshot(), bottom()), 300) << "no pet over a damaged household";
    {
        std::ifstream kept(home.data() / "zida.sqlite");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "this was a household once")
            << "nothing is written over it";
    }

    // "Restore…" on the backup's row, then "Restore and restart": the program starts anew and
    // its pets come out of the backup.
    const QPoint at = windowOrigin(*desktop, window);
    std::optional<QPoint> yes;
    // The question's button, in the primary colour, where the popup stands over the window.
    const auto asked = [&](const QImage& shot) {
        yes = filledWith(shot, QRect(at.x() + 200, at.y() + 100, 330, 300), QColor(0xFF, 0x9A, 0x62));
        return yes.has_value();
    };
    ASSERT_TRUE(clickUntil(at + QPoint(559, 262), "recovery-2-confirm", asked)) << damaged.session.output();
    // Found while the popup may still be coming in: pressed again until the window goes.
    ASSERT_TRUE(clickUntil(*yes, "recovery-2-confirmed",
                           [&](const QImage&) { return windowNamed(*desktop, "Recover your household", false) == XCB_NONE; }))
        << damaged.session.output();
    EXPECT_TRUE(waitForScreen("recovery-3-restored", [&](const QImage& shot) { return petsShown(shot, bottom()); },
                              2 * startSeconds))
        << damaged.session.output();
    EXPECT_EQ(windowNamed(*desktop, "Recover your household", false), xcb_window_t(XCB_NONE));
    EXPECT_EQ(damaged.terminate(), 0) << damaged.session.output();
    EXPECT_GE(home.storedHousehold().size(), 2u) << "the backup's household, with its pets, is the stored one";
}

// A new user's first start: the onboarding window asks before any pet comes; it is walked through
// with the keyboard, and the adopted pets then walk in and introduce themselves, and a pet brings
// the first coaching card.
TEST_F(KobbleDesktop, aFirstStartOnboardsAndThePetsArriveWithTheirCoaching) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    Kobble kobble(home, "onboarding", session.address().toStdString(), {}, true);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    const xcb_window_t window = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(window, XCB_NONE) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("13-onboarding-welcome", [&](const QImage& shot) {
        return drawnPixels(shot, QRect(0, 0, 1920, 1080)) > 200'000;
    })) << kobble.session.output();
    EXPECT_EQ(drawnPixels(desktop->screenshot(), floor()), 0) << "no pet comes before the user has chosen";
    ASSERT_TRUE(completeOnboarding(*this, *desktop, window, debugVerb, "14-onboarding-adopted", "15-onboarding-connection"))
        << "the onboarding window stayed";

    ASSERT_TRUE(waitForScreen("16-arrived", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();
    // Each pet introduces itself in a bubble over the floor, a few seconds in, under where the
    // panel opens.
    EXPECT_TRUE(waitForScreen("17-introduced", [&](const QImage& shot) {
        return screenPets.flatPixels(shot, QRect(0, screen().height() - 200, screen().width(), 140)) > 1500;
    })) << kobble.session.output();
    EXPECT_TRUE(closeWelcomePanel(*desktop, session, kobble.pid)) << "the panel for the newcomers";
    ASSERT_TRUE(holdWhenBrought(debugVerb));
    // 25 s after the arrival a pet brings the helpers' card: the household's time moves on to it.
    EXPECT_TRUE(householdOnUntil(debugVerb, 5, [&] {
        return home.diagnosticsLog().find("A card of intro is shown") != std::string::npos;
    })) << home.diagnosticsLog();
    QImage withCard;
    EXPECT_TRUE(restingCard(debugVerb, "18-coaching-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(waitForBringer(debugVerb, "18-coaching-brought")) << "no pet came to the card";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
    EXPECT_EQ(home.storedHousehold().size(), 4u) << "the household and its three adopted pets";
}

// The welcome panel left open where cards come: the first run's intro cards come beside it, one
// after the other, each drawn where the program says it rests, and each counts as seen only once
// it came, as the stored settings say.
TEST_F(KobbleDesktop, theFirstRunsIntroCardsComeBesideTheWelcomePanel) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    Kobble kobble(home, "intro-cards", session.address().toStdString(), {}, true);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    const xcb_window_t window = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(window, XCB_NONE) << kobble.session.output();
    ASSERT_TRUE(completeOnboarding(*this, *desktop, window, debugVerb, "intro-1-adopted", "intro-2-connection"))
        << "the onboarding window stayed";
    ASSERT_TRUE(waitForScreen("intro-3-arrived", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    // The welcome panel, the one window named Kobble beside the two overlays, at the top right of
    // the primary monitor.
    ASSERT_TRUE(pollUntil([&] { return windowsNamed(*desktop, "Kobble", false).size() > 2; }, 3 * startSeconds))
        << kobble.session.output();
    const QRect top(0, 0, 1920, 700);
    std::optional<QRect> panel;
    ASSERT_TRUE(waitForScreen("intro-4-welcome-panel", [&](const QImage& shot) {
        panel = drawnBounds(shot, top);
        return drawnPixels(shot, top) > 150'000;
    })) << kobble.session.output();
    const std::string seen = "A card of intro is shown";
    for (const std::size_t card : {1u, 2u}) {
        SCOPED_TRACE(card);
        // The household's time moves on to the card, the one before it let go by the stage's.
        EXPECT_TRUE(moveOnUntil(debugVerb, 5, [&] { return debugVerb({"helper-card"}).first != 0; }));
        EXPECT_TRUE(householdOnUntil(debugVerb, 5, [&] { return logCount(home, seen) == card; })) << home.diagnosticsLog();
        std::string said;
        std::optional<QRect> bounds;
        ASSERT_TRUE(pollUntil([&] { return (bounds = restingBounds(said = debugVerb({"helper-card"}).second)).has_value(); },
                              patience))
            << said;
        EXPECT_FALSE(bounds->intersects(*panel)) << "the card at " << describe(*bounds) << ", the panel at " << describe(*panel);
        std::optional<QRect> drawn;
        EXPECT_TRUE(waitForScreen("intro-5-card-" + std::to_string(card), [&](const QImage& shot) {
            drawn = drawnBounds(shot, bounds->adjusted(-8, -8, 8, 8) & screen());
            return drawn && sameBounds(*drawn, *bounds);
        })) << said << "; drawn at " << (drawn ? describe(*drawn) : std::string("nowhere"));
    }
    EXPECT_EQ(windowsNamed(*desktop, "Kobble", false).size(), 3u) << "the welcome panel stayed open";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
    const std::string settings = storedValue(home, "settings");
    EXPECT_NE(settings.find("\"helperIntroShown\":true"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"holdIntroShown\":true"), std::string::npos) << settings;
}

// A new user whose config.json names the service, who has not joined Friends: the onboarding's
// follow step lists the Premier League's teams as the service read them from football-data.org
// (the helpers registering with the service for themselves), and a click on one with the pointer
// follows it.
TEST_F(KobbleDesktop, theOnboardingsTeamPickerListsALeaguesTeamsFromTheService) {
    WebService web;
    web.upstreams.server.answer("/fd/v4/competitions/PL/teams",
                                {.status = 200, .body = service::test::scores::footballDataTeams, .headers = {}});
    ASSERT_TRUE(web.loopback.start());
    ServiceHome household;
    ASSERT_TRUE(household.configure(web.loopback));
    Kobble kobble(household.home, "onboarding-teams", household.sessionBus, household.session.environment(), true);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(household.home, household.sessionBus, {"debug"});
    const xcb_window_t window = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(window, XCB_NONE) << kobble.session.output();
    const std::string arsenal = "team-fd-57";
    Picks picks;
    // The chip's text, as the program says it on a line.
    const auto named = [&](const std::string& chip) {
        std::string said = debugVerb({"text", chip}).second;
        if (said.ends_with('\n')) said.pop_back();
        return said;
    };
    picks.follow = [&] {
        if (!pollUntil([&] { return named(arsenal) == "Arsenal"; }, patience)) {
            ADD_FAILURE() << "the picker never listed Arsenal: " << named(arsenal);
            return false;
        }
        EXPECT_EQ(named("team-fd-65"), "Man City");
        // A picked chip is filled with the primary colour.
        const auto picked = [&] {
            const auto [status, said] = debugVerb({"item", arsenal});
            const auto bounds = itemBounds(status, said);
            return bounds && filledWith(desktop->screenshot(), *bounds, QColor(0xFF, 0x9A, 0x62));
        };
        const bool followed = pressShown(*this, debugVerb, arsenal, picked);
        keepScreen("onboarding-teams-2-picked");
        return followed;
    };
    ASSERT_TRUE(completeOnboarding(*this, *desktop, window, debugVerb, "onboarding-teams-1-adopted", "onboarding-teams-1-connection",
                                   picks))
        << web.loopback.service.log();
    EXPECT_EQ(web.answered("/v1/scores/teams"), 1u) << web.loopback.service.log();
    const std::string stored(helpers::HelperPreferences::storeKey);
    EXPECT_TRUE(pollUntil([&] { return storedValue(household.home, stored).find("fd-57") != std::string::npos; }, patience))
        << "the team followed";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The service of an operator without a football-data.org key serves the two German leagues alone:
// the follow step offers those, opens on the Bundesliga with its teams as OpenLigaDB listed them,
// and a team of it is followed.
TEST_F(KobbleDesktop, theOnboardingOffersOnlyTheLeaguesTheServiceServes) {
    WebService web(Upstreams::FootballData::keyless);
    // The season OpenLigaDB is asked for: the one that began last July.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    const int season = today.month() >= 7 ? today.year() : today.year() - 1;
    web.upstreams.server.answer("/oldb/getavailableteams/bl1/" + std::to_string(season),
                                {.status = 200, .body = service::test::scores::openLigaDbTeams, .headers = {}});
    ASSERT_TRUE(web.loopback.start());
    ServiceHome household;
    ASSERT_TRUE(household.configure(web.loopback));
    Kobble kobble(household.home, "onboarding-leagues", household.sessionBus, household.session.environment(), true);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(household.home, household.sessionBus, {"debug"});
    const xcb_window_t window = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(window, XCB_NONE) << kobble.session.output();
    const std::string bayern = "team-oldb-40";
    const auto said = [&](const std::vector<std::string>& words) {
        std::string answer = debugVerb(words).second;
        if (answer.ends_with('\n')) answer.pop_back();
        return answer;
    };
    Picks picks;
    picks.follow = [&] {
        if (!pollUntil([&] { return said({"text", "leagueMenu/menuButton"}) == "Bundesliga"; }, patience)) {
            ADD_FAILURE() << "the step did not open on the Bundesliga: " << said({"text", "leagueMenu/menuButton"});
            return false;
        }
        if (!pollUntil([&] { return said({"text", bayern}).find("Bayern") != std::string::npos; }, patience)) {
            ADD_FAILURE() << "the picker never listed Bayern: " << said({"text", bayern});
            return false;
        }
        const bool opened = pressShown(*this, debugVerb, "leagueMenu/menuButton",
                                       [&] { return debugVerb({"item", "menuItem-BL2"}).first == 0; });
        EXPECT_TRUE(opened) << "the league menu opens";
        keepScreen("onboarding-leagues-menu");
        EXPECT_EQ(said({"text", "menuItem-PL"}), "Nothing named menuItem-PL is shown.") << "a league not served is not offered";
        EXPECT_TRUE(pressShown(*this, debugVerb, "menuItem-BL1", [&] { return debugVerb({"item", "menuItem-BL2"}).first != 0; }));
        // A picked chip is filled with the primary colour.
        return pressShown(*this, debugVerb, bayern, [&] {
            const auto [status, where] = debugVerb({"item", bayern});
            const auto bounds = itemBounds(status, where);
            return bounds && filledWith(desktop->screenshot(), *bounds, QColor(0xFF, 0x9A, 0x62));
        });
    };
    ASSERT_TRUE(completeOnboarding(*this, *desktop, window, debugVerb, "onboarding-leagues-1-adopted",
                                   "onboarding-leagues-1-connection", picks))
        << web.loopback.service.log();
    const std::string stored(helpers::HelperPreferences::storeKey);
    EXPECT_TRUE(pollUntil([&] { return storedValue(household.home, stored).find("oldb-40") != std::string::npos; }, patience))
        << "the team followed";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The helper card on show once it has come to rest, as `kobble debug helper-card` tells it, when it
// is one of `helper`'s; empty when none of its comes.
std::string restingCardOf(const DebugVerb& debugVerb, const std::string& helper) {
    std::string said;
    return pollUntil([&] {
        said = debugVerb({"helper-card"}).second;
        return said.starts_with(helper + ": ") && restingBounds(said).has_value();
    }, patience) ? said : std::string();
}

// A new user who works and studies, picking Work and School, with a meeting in the calendar: the
// meeting comes once, as the meeting helper's card and never as a class; closed, it does not come
// again after a restart while it is still ahead. The class helper looks at the same calendar from
// the start, so a class it took the meeting for would be let in before the meeting's card came.
TEST_F(KobbleDesktop, aWorkingStudentsMeetingComesOnceFromTheMeetingHelperAndStaysClosed) {
    Home home;
    const UserCalendar calendar(home);
    ASSERT_FALSE(calendar.session.address().isEmpty()) << "no session bus";
    ASSERT_TRUE(calendar.eds.calendar) << "Evolution Data Server did not start";
    // The meeting five and a half minutes ahead: within the class helper's lead from the start, and
    // within the meeting helper's a little after the onboarding.
    const std::int64_t now = std::time(nullptr);
    ASSERT_TRUE(calendar.add("standup", now + 330, now + 1230, "SUMMARY:Team standup\r\n"));
    const auto& session = calendar.session;
    const std::string sessionBus = session.address().toStdString();
    const std::vector<std::string> environment = calendar.environment();
    auto kobble = std::make_unique<Kobble>(home, "work-school", sessionBus, environment, true);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    const xcb_window_t welcome = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(welcome, XCB_NONE) << kobble->session.output();
    ASSERT_TRUE(completeOnboarding(*this, *desktop, welcome, debugVerb, "standup-1-adopting", "standup-2-connection",
                                   {.groups = {"work", "school"}, .allow = true}))
        << "the onboarding window stayed";
    ASSERT_TRUE(waitForScreen("standup-3-arrived", [&](const QImage& shot) { return petsShown(shot, floor()); }))
        << kobble->session.output();
    ASSERT_TRUE(closeWelcomePanel(*desktop, session, kobble->pid)) << "the panel for the newcomers";

    const std::string card = restingCardOf(debugVerb, "heads");
    ASSERT_FALSE(card.empty()) << debugVerb({"helper-card"}).second << "\n" << debugVerb({"helper-centre"}).second << "\n"
                               << storedValue(home, "helperPrefs") << "\n" << home.diagnosticsLog();
    keepScreen("standup-4-card");
    const std::string centre = centreLookedAt(debugVerb, "1 calendar events");
    EXPECT_NE(centre.find("let in heads-"), std::string::npos) << centre;
    EXPECT_EQ(centre.find("class"), std::string::npos) << "the meeting came as a class too: " << centre;

    const auto close = pointAfter(card, "close at ");
    ASSERT_TRUE(close) << card;
    EXPECT_TRUE(clickUntil(*close, "standup-5-closed", [&](const QImage&) {
        return !debugVerb({"helper-card"}).second.starts_with("heads: ");
    })) << kobble->session.output();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();

    kobble = std::make_unique<Kobble>(home, "work-school-again", sessionBus, environment, true);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    const std::string again = centreLookedAt(debugVerb, "1 calendar events");
    ASSERT_FALSE(again.empty()) << debugVerb({"helper-centre"}).second;
    EXPECT_EQ(again.find("showing heads"), std::string::npos) << again;
    EXPECT_EQ(again.find("queued heads"), std::string::npos) << again;
    EXPECT_EQ(logCount(home, "A card of heads is shown"), 1u) << home.diagnosticsLog();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
}

// The height of the tallest figure standing on the floor of `shot`: the drawn run of each column
// up from the screen's bottom edge, where the pets' feet are, so bubbles above them do not count.
int tallestOnTheFloor(const QImage& shot) {
    int tallest = 0;
    for (int x = 0; x < shot.width(); ++x) {
        int y = shot.height() - 1;
        while (y >= 0 && screenPets.drawn(shot, {x, y})) --y;
        tallest = std::max(tallest, shot.height() - 1 - y);
    }
    return tallest;
}

// The pets' height on the floor as most screenshots of the next second or so show it: a single
// shot may catch one mid-stretch, taller than the size a later one is compared with.
int usualTallestOnTheFloor(XDesktop& desktop) {
    std::vector<int> heights;
    pollUntil([&] {
        heights.push_back(tallestOnTheFloor(desktop.screenshot()));
        return heights.size() == 21;
    }, startSeconds);
    const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
    std::ranges::nth_element(heights, middle);
    return *middle;
}

// Another application on the display that copies `text` and keeps it on the clipboard until it
// goes, as an editor does.
struct Copier {
    QProcess process;
    explicit Copier(const QString& text) {
        // On the test's display, whatever platform the test itself runs Qt on.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        process.start(KOBBLE_CLIPBOARD_PEER, {"copy", text});
    }
    ~Copier() {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000)) process.kill();
    }
    // Whether it said it owns the clipboard.
    bool copied() {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(int(startSeconds * 1000))) return false;
        return process.readLine().trimmed() == "ready";
    }
};

// The clipboard's plain text as another application pastes it (after its line "plain", which Qt's
// warnings may come before).
std::string pasted() {
    Program reader({KOBBLE_CLIPBOARD_PEER, "read"}, {"QT_QPA_PLATFORM=xcb"}, artifacts() / "clipboard-read.log");
    if (reader.waitForExit(startSeconds) != 0) return {};
    const std::string output = reader.output();
    const auto plain = output.find("plain\n");
    return plain == std::string::npos ? std::string() : output.substr(plain + 6);
}

// A user's day in one run of Kobble, on a laptop whose power and network the desktop's services
// tell: the first start's onboarding, the adopted pets' arrival, a low battery brought as a card,
// the panel from the tray and an app page in it, a bigger pet size from the settings window, a
// copied text held and given back; then the session ends and the next start brings back the pets,
// the size and what a pet still holds.
TEST_F(KobbleDesktop, aUsersDayFromTheOnboardingToTheNextStart) {
    platform::test::UPowerMock power;
    ASSERT_TRUE(power.upower.started()) << "dbusmock's upower template did not start";
    platform::test::BusMock network(power.bus.address(), true, QStringLiteral("org.freedesktop.NetworkManager"),
                                    {QStringLiteral("--template"), QStringLiteral("networkmanager")});
    ASSERT_TRUE(network.started()) << "dbusmock's networkmanager template did not start";
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, ranInBatteryCards()));
    const std::string sessionBus = session.address().toStdString();
    const std::vector<std::string> buses{"DBUS_SYSTEM_BUS_ADDRESS=" + power.bus.address().toStdString()};
    auto kobble = std::make_unique<Kobble>(home, "day", sessionBus, buses, true);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    const auto verb = typedVerbs(home, sessionBus);
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});

    // Morning: the onboarding, three pets adopted with the keyboard, and their arrival.
    const xcb_window_t welcome = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(welcome, XCB_NONE) << kobble->session.output();
    ASSERT_TRUE(waitForScreen("day-01-onboarding", [&](const QImage& shot) {
        return drawnPixels(shot, QRect(0, 0, 1920, 1080)) > 200'000;
    })) << kobble->session.output();
    ASSERT_TRUE(completeOnboarding(*this, *desktop, welcome, debugVerb, "day-02-adopting", "day-03-connection"))
        << "the onboarding window stayed";
    ASSERT_TRUE(waitForScreen("day-04-arrived", [&](const QImage& shot) { return petsShown(shot, floor()); }))
        << kobble->session.output();
    std::vector<std::string> household;
    ASSERT_TRUE(pollUntil([&] { return (household = home.storedHousehold()).size() == 4; }, startSeconds))
        << "the household and its three adopted pets";
    const auto [asked, answer] = verb({"pets"});
    EXPECT_EQ(asked, 0) << answer;
    for (std::size_t i = 1; i < household.size(); ++i)
        EXPECT_NE(answer.find(household[i].substr(household[i].find(' ') + 1)), std::string::npos) << answer;

    ASSERT_TRUE(closeWelcomePanel(*desktop, session, kobble->pid)) << "the panel for the newcomers";

    // The battery runs low: a pet brings its card, and "Later" puts it away.
    ASSERT_TRUE(holdWhenBrought(debugVerb));
    power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "day-05-battery-card", withCard)) << kobble->session.output();
    ASSERT_TRUE(logSays(home, "A card of batt is shown")) << home.diagnosticsLog();
    EXPECT_TRUE(waitForBringer(debugVerb, "day-06-battery-brought")) << "no pet came to the card";
    const auto card = drawnBounds(withCard, cardStrip());
    ASSERT_TRUE(card);
    const auto later = filledWith(withCard, *card, QColor(0xFF, 0x9A, 0x62));
    ASSERT_TRUE(later) << "no filled button on the card";
    EXPECT_TRUE(clickUntil(*later, "day-07-battery-later",
                           [&](const QImage& shot) { return drawnPixels(shot, *card) < card->width() * card->height() / 4; }))
        << kobble->session.output();

    // Midday: the tray opens the panel, clicked at the right end of the right-hand monitor's top bar.
    const auto activate = [&] { return clickTray(session, kobble->pid, 3800); };
    const QRect rightTop(1920, 0, 1920, 700);
    // Clicked while the program says the panel is not as wanted (a click may land as the panel still
    // closes, or the panel may lose the focus as it opens and close again), then looked for on the
    // screen.
    const auto panelShown = [&] { return debugVerb({"view", "panelView"}).first == 0; };
    const auto trayUntil = [&](const std::string& name, bool open) {
        const bool told = pollUntil(
            [&] {
                if (panelShown() == open) return true;
                return activate() && pollUntil([&] { return panelShown() == open; }, patience);
            },
            3 * startSeconds);
        return told && waitForScreen(
                           name,
                           [&](const QImage& shot) {
                               return open ? drawnPixels(shot, rightTop) > 150'000
                                           : drawnPixels(shot, rightTop) == 0;
                           },
                           patience);
    };
    ASSERT_TRUE(trayUntil("day-08-panel", true)) << kobble->session.output();

    // An app page: the Sports tile, found by its colour, opens its page in the panel.
    QImage withPanel = desktop->screenshot();
    const auto panel = drawnBounds(withPanel, rightTop);
    ASSERT_TRUE(panel);
    const QColor sports(0x1E, 0x8A, 0x4C);
    const auto sportsTile = filledWith(withPanel, *panel, sports);
    ASSERT_TRUE(sportsTile) << "no Sports tile on the panel's home page";
    // Clicked once the page has begun to come: a second click would land on the page.
    ASSERT_TRUE(clickUntil(*sportsTile, "day-09-app-page-coming", [&](const QImage& shot) {
        return !filledWith(shot, QRect(*sportsTile - QPoint(30, 30), QSize(60, 60)), sports);
    })) << kobble->session.output();
    QImage appPage;
    EXPECT_TRUE(restingView(debugVerb, "panelView/appPage", *panel, panel->width() * panel->height() * 9 / 10, "day-09-app-page",
                            appPage));
    EXPECT_FALSE(filledWith(appPage, QRect(*sportsTile - QPoint(30, 30), QSize(60, 60)), sports)) << "the home page stayed";
    // The tray again closes the panel, and once more opens it on its home page. A panel closes as it
    // loses the focus, as a popover does: should the focus go elsewhere before its page comes to
    // rest, what the program and the desktop said is told, and the tray opens it again.
    const auto homeAtRest = [&] {
        return pollUntil(
            [&] { return debugVerb({"view", "panelView/homeScroll"}).second.find(" is at rest at ") != std::string::npos; },
            patience);
    };
    bool homeCame = false;
    for (int opening = 1; opening <= 3 && !homeCame; ++opening) {
        ASSERT_TRUE(trayUntil("day-10-panel-closed", false));
        ASSERT_TRUE(trayUntil("day-11-panel-home", true));
        homeCame = homeAtRest();
        if (!homeCame)
            std::cerr << "Opening " << opening << " of the panel never showed its home page at rest: "
                      << debugVerb({"view", "panelView"}).second << " The keyboard is on window " << inputFocus()
                      << "; the program's windows named Kobble: " << windowsNamed(*desktop, "Kobble", false).size() << ".\n";
    }
    ASSERT_TRUE(homeCame) << kobble->session.output();
    QImage homePage;
    ASSERT_TRUE(restingView(debugVerb, "panelView/homeScroll", *panel, 150'000, "day-11-panel-home", homePage));

    // The header's last button opens the settings window.
    const QPoint gear(panel->left() + 544, panel->top() + 46);
    ASSERT_TRUE(clickUntil(gear, "day-12-settings-asked", [&](const QImage&) { return windowNamed(*desktop, "Settings", false) != XCB_NONE; }))
        << kobble->session.output();
    const xcb_window_t settingsWindow = windowNamed(*desktop, "Settings");
    QImage settings;
    ASSERT_TRUE(restingView(debugVerb, "Settings", QRect(0, 0, 1920, 880), 400'000, "day-12-settings", settings))
        << kobble->session.output();

    // The first row of pill segments on General is the pets' size, found down the track's right
    // end, clear of the labels; "Large" is its last third.
    const QPoint inside = windowOrigin(*desktop, settingsWindow);
    constexpr QRgb segmentTrack = 0xfff1eff4;
    auto sizes = firstTrack(settings, inside.x() + 864, inside.y() + 60, segmentTrack, 36);
    ASSERT_TRUE(sizes) << "no pet size row in the settings window";
    sizes->rx() = inside.x() + 821;
    const int medium = usualTallestOnTheFloor(*desktop);
    const auto stored = [&] {
        const std::string record = storedValue(home, "settings");
        return record.find("\"petSize\":\"large\"") != std::string::npos;
    };
    ASSERT_TRUE(clickUntil(*sizes, "day-13-large-chosen", [&](const QImage&) { return stored(); })) << storedValue(home, "settings");
    // Once the program says it draws the pets large, the stage moves on until one stands on the
    // floor taller than they were: the pets take their poses on the stage's time, at any load.
    std::string sized;
    ASSERT_TRUE(pollUntil([&] { return (sized = debugVerb({"pet-size"}).second).starts_with("The pets are large,"); }, patience))
        << sized;
    QImage largePets;
    const bool grown = moveOnUntil(debugVerb, 1, [&] { return tallestOnTheFloor(largePets = desktop->screenshot()) >= medium * 115 / 100; });
    render::test::savePicture(largePets, artifacts() / "day-14-large-pets.png");
    ASSERT_TRUE(grown) << "the pets stayed " << medium << " pixels tall";
    const int large = tallestOnTheFloor(largePets);

    // Afternoon: a text copied in another application is held with the hot key, and given back
    // from the panel's "Holding for you" card; it is on the clipboard again.
    const std::string copiedText = "Buy oat milk on the way home";
    const auto holding = [&](const std::string& text, double seconds = startSeconds) {
        return pollUntil([&] { return storedValue(home, "heldItems").find(text) != std::string::npos; }, seconds);
    };
    {
        Copier copier(QString::fromStdString(copiedText));
        ASSERT_TRUE(copier.copied()) << "the other application did not copy";
        // A pet busy with a card says so and takes nothing: the user presses the keys again.
        ASSERT_TRUE(pollUntil([&] { return xdotool({"key", "ctrl+alt+c"}) && holding(copiedText, patience); }, 2 * startSeconds))
            << home.diagnosticsLog();
    }
    keepScreen("day-15-held");
    const auto takeBack = [&](const std::string& name) {
        // The panel opened afresh on its home page, the card's one primary button under the header.
        if (drawnPixels(desktop->screenshot(), rightTop) > 0 && !trayUntil(name + "-closed", false)) return false;
        QImage withHolding;
        if (!trayUntil(name + "-panel", true) ||
            !restingView(debugVerb, "panelView/homeScroll", rightTop, 150'000, name + "-panel", withHolding))
            return false;
        const auto button = filledWith(withHolding, QRect(panel->left(), 80, panel->width(), 180), QColor(0xFF, 0x9A, 0x62));
        if (!button) return false;
        return clickUntil(*button, name, [&](const QImage&) { return storedValue(home, "heldItems").find("\"title\"") == std::string::npos; });
    };
    ASSERT_TRUE(takeBack("day-16-given-back")) << storedValue(home, "heldItems");
    EXPECT_EQ(pasted(), copiedText);

    // Evening: one more thing to hold, a note, and the session ends. SIGTERM saves, and the next
    // start brings back the pets at their size, no onboarding, and the note, still held.
    const std::string note = "Call Sam about Saturday";
    const auto [noted, said] = verb({"hold-note", note});
    EXPECT_EQ(noted, 0) << said;
    ASSERT_TRUE(holding(note));
    keepScreen("day-17-note-held");
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_TRUE(home.diagnosticsLog().ends_with(" quit\n")) << home.diagnosticsLog();

    kobble = std::make_unique<Kobble>(home, "day-again", sessionBus, buses, true);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    EXPECT_TRUE(waitForScreen("day-18-next-start", [&](const QImage& shot) { return tallestOnTheFloor(shot) >= large * 9 / 10; }))
        << "the pets came back smaller than " << large << " pixels";
    EXPECT_EQ(windowNamed(*desktop, "Welcome to Kobble", false), XCB_NONE) << "the onboarding came again";
    EXPECT_EQ(home.storedHousehold(), household);
    EXPECT_TRUE(stored()) << storedValue(home, "settings");
    ASSERT_TRUE(takeBack("day-19-note-given-back")) << storedValue(home, "heldItems");
    EXPECT_EQ(pasted(), note);
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
}

// The panel the program opens for newcomers once the onboarding is done: the window of the panel's
// view, where the program says that view rests. None when it does not come.
xcb_window_t welcomePanel(XDesktop& desktop, const DebugVerb& debugVerb) {
    std::optional<QRect> panel;
    if (!pollUntil([&] { return (panel = restingBounds(debugVerb({"view", "panelView"}).second)).has_value(); },
                   3 * startSeconds))
        return XCB_NONE;
    for (const xcb_window_t id : windowsNamed(desktop, "Kobble", false))
        if ((windowOrigin(desktop, id) - panel->topLeft()).manhattanLength() <= 2) return id;
    return XCB_NONE;
}

// Settings opened from the panel with the keyboard: Tab past the header's two other buttons to its
// Settings, then Return. None when the window does not open.
xcb_window_t settingsFromPanel(XDesktop& desktop, xcb_window_t panel) {
    if (!typeInto(panel, {"Tab", "Tab", "Tab", "Return"})) return XCB_NONE;
    return windowNamed(desktop, "Settings");
}

// Whether the Settings pane of `tab` is the one shown, as the program says: in sight or scrolled
// past its top.
bool paneShown(const DebugVerb& debugVerb, const std::string& tab) {
    const auto [status, said] = debugVerb({"item", "pane-" + tab});
    return itemBounds(status, said).has_value() || said.ends_with(" is out of sight.\n") || said.ends_with(" is out of sight.");
}

// A keyboard user's first day: the onboarding to its end, Settings from the panel that opens for
// newcomers, the Privacy tab by Ctrl+Tab and the connection turned offline by an arrow, each key
// once the program says it took the one before.
TEST_F(KobbleDesktop, theKeyboardAloneOnboardsOpensSettingsFromThePanelAndChangesASetting) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    Kobble kobble(home, "keyboard", session.address().toStdString(), {}, true);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    const xcb_window_t window = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(window, XCB_NONE) << kobble.session.output();
    ASSERT_TRUE(completeOnboarding(*this, *desktop, window, debugVerb, "keys-1-adopted", "keys-2-connection"));

    const xcb_window_t panel = welcomePanel(*desktop, debugVerb);
    ASSERT_NE(panel, XCB_NONE) << "no panel for the newcomers";
    const xcb_window_t settings = settingsFromPanel(*desktop, panel);
    ASSERT_NE(settings, XCB_NONE) << "Return on the panel's Settings opened no window";
    ASSERT_TRUE(pollUntil([&] { return paneShown(debugVerb, "general"); }, patience));
    keepScreen("keys-3-settings");

    const auto networkMode = [&] {
        const auto stored = nlohmann::json::parse(storedValue(home, "settings"), nullptr, false);
        return stored.is_object() ? stored.value("networkMode", std::string()) : std::string();
    };
    ASSERT_EQ(networkMode(), "online") << "the onboarding's choice";
    ASSERT_TRUE(typeInto(settings, {"ctrl+Tab", "ctrl+Tab"}));
    ASSERT_TRUE(pollUntil([&] { return paneShown(debugVerb, "privacy"); }, patience)) << "Ctrl+Tab turned no tab";
    // The tab bar is one stop, the connection's chosen card the next; an arrow takes the other.
    ASSERT_TRUE(typeInto(settings, {"Tab", "Tab", "Right"}));
    EXPECT_TRUE(pollUntil([&] { return networkMode() == "offline"; }, patience)) << storedValue(home, "settings");
    keepScreen("keys-4-offline");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The controls and headings of `frame` that a screen reader finds showing and without a name,
// each as its role and the names of the nodes above it.
std::vector<std::string> unnamedIn(const AccessibleNode& frame) {
    static const std::set<std::string> named{"push button", "toggle button", "check box", "radio button", "combo box",
                                             "text", "menu item", "page tab", "link", "heading", "slider"};
    std::vector<std::string> found;
    const std::function<void(const AccessibleNode&, const std::string&)> walk = [&](const AccessibleNode& node,
                                                                                  const std::string& path) {
        const std::string here = path + "/" + (node.name.empty() ? node.role : node.name);
        if (node.has("showing") && named.contains(node.role) && node.name.empty()) found.push_back(here);
        for (const AccessibleNode& child : node.children) walk(child, here);
    };
    walk(frame, "");
    return found;
}

// A screen reader over the accessibility bus, as a user's session runs one: every control and
// heading of each onboarding step, of the panel and of every Settings tab has a name.
TEST_F(KobbleDesktop, aScreenReaderFindsEveryControlOfTheOnboardingThePanelAndSettingsNamed) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    const AccessibilityBus reader(session.address().toStdString(), home.root / "accessibility");
    ASSERT_TRUE(reader.ready()) << "no accessibility bus";
    Kobble kobble(home, "named", session.address().toStdString(), AccessibilityBus::environment(), true);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});

    std::map<std::string, std::vector<std::string>> unnamed;
    // The window whose frame `which` takes, read off the bus, its unnamed controls kept by `where`.
    const auto look = [&](const std::string& where, const std::function<bool(const AccessibleNode&)>& which) {
        std::optional<AccessibleNode> frame;
        reader.treeOnce(
            kobble.pid,
            [&](const AccessibleNode& application) {
                const auto found = std::ranges::find_if(application.children, which);
                if (found == application.children.end()) return false;
                frame = *found;
                return true;
            },
            patience);
        if (!frame) return unnamed[where].push_back("the window is not on the bus");
        if (auto found = unnamedIn(*frame); !found.empty()) unnamed[where] = std::move(found);
    };
    const auto titled = [](const std::string& title) { return [title](const AccessibleNode& frame) { return frame.name == title; }; };
    const auto holding = [](const std::string& name) {
        return [name](const AccessibleNode& frame) {
            return !frame.findAll([&](const AccessibleNode& node) { return node.name == name; }).empty();
        };
    };

    const xcb_window_t window = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(window, XCB_NONE) << kobble.session.output();
    ASSERT_TRUE(completeOnboarding(*this, *desktop, window, debugVerb, "named-1-adopted", "named-2-connection", {},
                                   [&] {
                                       std::string step = debugVerb({"onboarding"}).second;
                                       look(step.substr(0, step.find('\n')), titled("Welcome to Kobble"));
                                   }));
    const xcb_window_t panel = welcomePanel(*desktop, debugVerb);
    ASSERT_NE(panel, XCB_NONE) << "no panel for the newcomers";
    look("the panel", holding("Quit"));
    const auto told = [&] {
        std::string all;
        for (const auto& [where, controls] : std::exchange(unnamed, {}))
            for (const std::string& control : controls) all += where + ": " + control + "\n";
        return all;
    };
    EXPECT_EQ(told(), "") << "in the onboarding and the panel";

    const xcb_window_t settings = settingsFromPanel(*desktop, panel);
    ASSERT_NE(settings, XCB_NONE);
    for (const char* tab : {"general", "integrations", "privacy", "backups", "about"}) {
        ASSERT_TRUE(pollUntil([&] { return paneShown(debugVerb, tab); }, patience)) << tab;
        look(std::string("Settings, ") + tab, titled("Settings"));
        ASSERT_TRUE(typeInto(settings, {"ctrl+Tab"}));
    }
    EXPECT_EQ(told(), "") << "in Settings";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
