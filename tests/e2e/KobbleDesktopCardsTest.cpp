#include "e2e/fixtures/KobbleDesktop.hpp"
#include "e2e/fixtures/UserCalendar.hpp"
#include "helpers/memory/CentreMemory.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// A laptop whose battery runs low, as UPower tells it: a pet brings the battery card, and "Later"
// on it puts the card away for later; a reminder falling due comes the same way, run in, so that
// it stays until its pet is there: a walked-in card lives 20 s, which a slow walk across the
// display on a loaded machine can outlast.
TEST_F(KobbleDesktop, aLowBatteryAndADueReminderComeAsCards) {
    platform::test::UPowerMock power;
    ASSERT_TRUE(power.upower.started()) << "dbusmock's upower template did not start";
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    auto preferences = walkedInCards();
    preferences.update("remind", [](helpers::HelperSetting& s) { s.delivery = helpers::DeliveryStyle::runIn; });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    Kobble kobble(home, "helpers", session.address().toStdString(),
                  {"DBUS_SYSTEM_BUS_ADDRESS=" + power.bus.address().toStdString()});
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    ASSERT_TRUE(waitForScreen("8-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();
    const QRect top = cardStrip();
    ASSERT_EQ(drawnPixels(desktop->screenshot(), top), 0);

    power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "9-battery-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(logSays(home, "A card of batt is shown")) << home.diagnosticsLog();
    const auto card = drawnBounds(withCard, top);
    ASSERT_TRUE(card);
    // "Later", the card's one button, is filled with the primary colour.
    const auto later = filledWith(withCard, *card, QColor(0xFF, 0x9A, 0x62));
    ASSERT_TRUE(later) << "no filled button on the card";
    EXPECT_TRUE(clickUntil(*later, "10-battery-later", [&](const QImage& shot) { return drawnPixels(shot, top) == 0; }))
        << kobble.session.output();
    EXPECT_TRUE(logSays(home, "\"snooze\" pressed on a card of batt")) << home.diagnosticsLog();

    // A reminder due now, asked for on the program's session bus as `kobble remind` asks.
    ASSERT_TRUE(holdWhenBrought(debugVerb));
    const QString caller = QStringLiteral("kobble-e2e-remind");
    {
        QDBusConnection bus = QDBusConnection::connectToBus(session.address(), caller);
        QDBusMessage remind = QDBusMessage::createMethodCall(QStringLiteral("app.kobble.Kobble"),
                                                             QStringLiteral("/app/kobble/Kobble/Actions"),
                                                             QStringLiteral("app.kobble.Kobble.Actions"),
                                                             QStringLiteral("RemindMe"));
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch());
        remind.setArguments({QStringLiteral("Water the plants"), qlonglong(now.count())});
        const QDBusMessage answer = bus.call(remind, QDBus::Block, kobble::test::patienceMs);
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    }
    QDBusConnection::disconnectFromBus(caller);
    QImage withReminder;
    ASSERT_TRUE(restingCard(debugVerb, "11-reminder-card", withReminder)) << kobble.session.output();
    EXPECT_TRUE(waitForBringer(debugVerb, "11-reminder-brought")) << "no pet came to the card";
    EXPECT_TRUE(logSays(home, "A card of remind is shown")) << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The helper centre's record of an hour already full of cards, six of them shown in the last ten
// minutes, as the last run of the household left it.
::testing::AssertionResult storeAFullHour(const Home& home) {
    helpers::CentreMemory kept;
    const core::Date now = core::Date::now();
    for (int i = 0; i < 6; ++i) kept.shownThisHour.push_back(now.adding(-600 + 90.0 * i));
    const auto text = core::encodeText(kept);
    auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
    if (!text || !db || !(*db)->values().set(*text, helpers::CentreMemory::storeKey))
        return ::testing::AssertionFailure() << "the helper centre's hour was not stored";
    return ::testing::AssertionSuccess();
}

// A household whose hour is already full of cards asks `kobble remind "Stretch" --in 1`, and Kobble
// restarts before its time. The reminder falls due (the household's time moved on) while a
// message's card, sent with `kobble say`, is up: the full hour holds neither, and the reminder
// comes once that card is closed, saying it comes late.
TEST_F(KobbleDesktop, aReminderInAFullHourComesLateAndSaysSo) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    auto preferences = walkedInCards();
    preferences.delivery = helpers::DeliveryStyle::runIn; // cards stay until they are closed
    preferences.update("build", [](helpers::HelperSetting& s) { s.on = true; });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    ASSERT_TRUE(storeAFullHour(home));
    const std::string sessionBus = session.address().toStdString();
    const auto verb = typedVerbs(home, sessionBus);
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    auto kobble = std::make_unique<Kobble>(home, "full-hour", sessionBus);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    ASSERT_TRUE(waitForScreen("full-hour-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble->session.output();
    const auto asked = verb({"remind", "Stretch", "--in", "1"});
    ASSERT_EQ(asked.first, 0) << asked.second;
    ASSERT_EQ(kobble->terminate(), 0) << kobble->session.output();

    kobble = std::make_unique<Kobble>(home, "full-hour-again", sessionBus);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    ASSERT_TRUE(waitForScreen("full-hour-2-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble->session.output();
    EXPECT_NE(debugVerb({"helper-centre"}).second.find("shown this hour 6"), std::string::npos)
        << "the hour stays full across the restart";
    const auto said = verb({"say", "The build is green"});
    ASSERT_EQ(said.first, 0) << said.second;
    QImage withMessage;
    ASSERT_TRUE(restingCard(debugVerb, "full-hour-3-message", withMessage)) << kobble->session.output();
    EXPECT_TRUE(logSays(home, "A card of build is shown")) << home.diagnosticsLog();

    // Due after a minute, and then two more minutes go by behind the message's card.
    for (const char* seconds : {"61", "120"}) ASSERT_EQ(debugVerb({"household-on", seconds}).first, 0);
    ASSERT_TRUE(pollUntil([&] { return debugVerb({"helper-centre"}).second.find("queued remind") != std::string::npos; },
                          patience))
        << debugVerb({"helper-centre"}).second;
    const auto waiting = verb({"whats-next"});
    EXPECT_NE(waiting.second.find("A reminder was due at"), std::string::npos) << waiting.second;

    const std::string message = debugVerb({"helper-card"}).second;
    const auto close = pointAfter(message, "close at ");
    ASSERT_TRUE(close) << message;
    ASSERT_TRUE(holdWhenBrought(debugVerb));
    EXPECT_TRUE(press([&] { return QRect(*close, QSize(1, 1)); },
                      [&] { return debugVerb({"helper-card"}).second.rfind("build:", 0) != 0; }))
        << "the message's card never closed";
    QImage withReminder;
    ASSERT_TRUE(restingCard(debugVerb, "full-hour-4-reminder", withReminder)) << kobble->session.output();
    EXPECT_EQ(debugVerb({"helper-card"}).second.rfind("remind: Stretch,", 0), 0u) << debugVerb({"helper-card"}).second;
    EXPECT_TRUE(logSays(home, "A card of remind is shown, saying it comes late")) << home.diagnosticsLog();
    EXPECT_TRUE(waitForBringer(debugVerb, "full-hour-5-reminder-brought")) << "no pet came to the card";
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
}

// The panel open from the tray at the top right of the primary monitor, where cards come: a card
// said from the command line stands on the panel's left, drawn whole where the program says it
// rests, neither under nor over the panel, which stays open.
TEST_F(KobbleDesktop, aCardSaidWhileThePanelIsOpenStandsBesideIt) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    const std::string bus = session.address().toStdString();
    Home home;
    auto preferences = walkedInCards();
    preferences.update("build", [](helpers::HelperSetting& s) {
        s.on = true;
        s.delivery = helpers::DeliveryStyle::runIn; // it stays until closed, however long the look takes
    });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    Kobble kobble(home, "panel-card", bus);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto verb = typedVerbs(home, bus);
    const auto debugVerb = typedVerbs(home, bus, {"debug"});
    ASSERT_TRUE(waitForScreen("panel-card-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    const auto panelShown = [&] { return debugVerb({"view", "panelView"}).first == 0; };
    ASSERT_TRUE(pollUntil([&] { return panelShown() || (clickTray(session, kobble.pid, 1850) && pollUntil(panelShown, patience)); },
                          3 * startSeconds))
        << kobble.session.output();
    std::string said;
    std::optional<QRect> panel;
    ASSERT_TRUE(pollUntil(
        [&] {
            said = debugVerb({"view", "panelView/homeScroll"}).second;
            panel = said.find(" is at rest at ") != std::string::npos ? boundsAfter(said, "in its window at ") : std::nullopt;
            return panel.has_value();
        },
        patience))
        << said;
    ASSERT_TRUE(panel->intersects(cardStrip() & QRect(0, 0, 1920, 1080))) << "the panel is not where cards come: " << said;

    const auto [status, answer] = verb({"say", "The kettle has boiled"});
    ASSERT_EQ(status, 0) << answer;
    std::optional<QRect> card;
    ASSERT_TRUE(pollUntil([&] { return (card = restingBounds(said = debugVerb({"helper-card"}).second)).has_value(); }, patience))
        << said;
    EXPECT_LT(card->right(), panel->left()) << "the card at " << describe(*card) << ", the panel at " << describe(*panel);
    EXPECT_GT(card->left(), 0);
    // Looked for close around the card only: the panel stands a margin away.
    std::optional<QRect> drawn;
    EXPECT_TRUE(waitForScreen("panel-card-2-beside", [&](const QImage& shot) {
        drawn = drawnBounds(shot, card->adjusted(-8, -8, 8, 8) & screen());
        return drawn && sameBounds(*drawn, *card);
    })) << said << "; drawn at " << (drawn ? describe(*drawn) : std::string("nowhere"));
    EXPECT_TRUE(logSays(home, "A card of build is shown")) << home.diagnosticsLog();
    EXPECT_TRUE(panelShown()) << "the panel stayed open";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// "Later" on the battery card puts it off for an hour, and a restart within that hour keeps it put
// off: the next start, on the same low battery, brings no battery card.
TEST_F(KobbleDesktop, aBatteryCardPutOffStaysPutOffAcrossARestart) {
    platform::test::UPowerMock power;
    ASSERT_TRUE(power.upower.started()) << "dbusmock's upower template did not start";
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, ranInBatteryCards()));
    const std::string sessionBus = session.address().toStdString();
    const std::vector<std::string> buses{"DBUS_SYSTEM_BUS_ADDRESS=" + power.bus.address().toStdString()};
    auto kobble = std::make_unique<Kobble>(home, "later", sessionBus, buses);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    ASSERT_TRUE(waitForScreen("later-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble->session.output();

    power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "later-2-battery-card", withCard)) << kobble->session.output();
    const auto card = drawnBounds(withCard, cardStrip());
    ASSERT_TRUE(card);
    const auto later = filledWith(withCard, *card, QColor(0xFF, 0x9A, 0x62));
    ASSERT_TRUE(later) << "no filled button on the card";
    EXPECT_TRUE(clickUntil(*later, "later-3-put-off", [&](const QImage& shot) { return drawnPixels(shot, *card) == 0; }))
        << kobble->session.output();
    EXPECT_TRUE(logSays(home, "\"snooze\" pressed on a card of batt")) << home.diagnosticsLog();
    EXPECT_NE(debugVerb({"helper-centre"}).second.find("put off batt"), std::string::npos);
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();

    kobble = std::make_unique<Kobble>(home, "later-again", sessionBus, buses);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    const std::string again = centreLookedAt(debugVerb, "on battery at 12%");
    ASSERT_FALSE(again.empty()) << debugVerb({"helper-centre"}).second;
    EXPECT_NE(again.find("put off batt"), std::string::npos) << again;
    EXPECT_EQ(again.find("showing batt"), std::string::npos) << again;
    EXPECT_EQ(again.find("queued batt"), std::string::npos) << again;
    EXPECT_EQ(logCount(home, "A card of batt is shown"), 1u) << home.diagnosticsLog();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
}

// A stick in the laptop as UDisks2 tells it, and the charger unplugged: a pet brings the drive's
// card, and its Eject has UDisks2 unmount the stick and eject it.
TEST_F(KobbleDesktop, aDrivesCardEjectsTheStickThroughUDisks) {
    platform::test::UPowerMock power;
    ASSERT_TRUE(power.upower.started()) << "dbusmock's upower template did not start";
    const platform::test::UDisksMock disks(power.bus.address());
    ASSERT_TRUE(disks.udisks.started()) << "dbusmock did not start a UDisks2";
    const QString drive = QStringLiteral("/org/freedesktop/UDisks2/drives/stick");
    const QString block = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb1");
    disks.plugIn(drive, block, QStringLiteral("STICK"), QStringLiteral("/media/me/STICK"));
    disks.teachLeaving(block, drive, false);
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    auto preferences = ranInBatteryCards();
    preferences.update("drive", [](helpers::HelperSetting& s) {
        s.on = true;
        s.pet = "tabs";
    });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    const std::string sessionBus = session.address().toStdString();
    Kobble kobble(home, "helpers", sessionBus, {"DBUS_SYSTEM_BUS_ADDRESS=" + power.bus.address().toStdString()});
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("eject-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    // On the battery, well above any warning of its own.
    power.setOnline(false, 2, 80);
    QImage withCard;
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    ASSERT_TRUE(restingCard(debugVerb, "eject-2-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(logSays(home, "A card of drive is shown")) << home.diagnosticsLog();
    const auto card = drawnBounds(withCard, cardStrip());
    ASSERT_TRUE(card);
    // "Eject", the card's first button, is filled with the primary colour.
    const auto eject = filledWith(withCard, *card, QColor(0xFF, 0x9A, 0x62));
    ASSERT_TRUE(eject) << "no filled button on the card";
    EXPECT_TRUE(clickUntil(*eject, "eject-3-pressed", [&](const QImage& shot) { return drawnPixels(shot, cardStrip()) == 0; }))
        << kobble.session.output();
    EXPECT_TRUE(logSays(home, "\"eject\" pressed on a card of drive")) << home.diagnosticsLog();
    EXPECT_TRUE(pollUntil([&] { return disks.asked(drive, QStringLiteral("Eject")) == 1; }, patience))
        << "unmounted " << disks.asked(block, QStringLiteral("Unmount")) << " times\n" << home.diagnosticsLog();
    EXPECT_EQ(disks.asked(block, QStringLiteral("Unmount")), 1U);
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The battery card rests at the top right of the screen, and the pointer on its close button; the
// panel opens there, its header's gear under that button. The open panel stands over the card: it
// is drawn whole, and the click the user then makes reaches it and opens the settings, while the
// card, untouched, stays.
TEST_F(KobbleDesktop, theOpenPanelStandsOverACardAndTakesItsOwnClicks) {
    OnBattery run("over-card");
    ASSERT_TRUE(run.started());
    Kobble& kobble = *run.kobble;
    const auto verb = typedVerbs(run.home, run.sessionBus);
    const auto debugVerb = typedVerbs(run.home, run.sessionBus, {"debug"});
    ASSERT_TRUE(waitForScreen("over-card-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    run.power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "over-card-2-card", withCard)) << kobble.session.output();
    const std::string told = debugVerb({"helper-card"}).second;
    const auto close = pointAfter(told, "close at ");
    ASSERT_TRUE(close) << told;
    // Nothing but the card's overlay takes the pointer there before the panel opens.
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(close->x()), std::to_string(close->y())}));
    ASSERT_TRUE(pointerTakenAt(*close)) << "the card's close button never took the pointer";

    ASSERT_EQ(verb({"panel"}).first, 0);
    QImage withPanel;
    const auto panel = restingView(debugVerb, "panelView/homeScroll", QRect(0, 0, 1920, 1080), 150'000,
                                   "over-card-3-panel", withPanel);
    ASSERT_TRUE(panel) << kobble.session.output();
    // The header's last button, 36 pixels square, 18 in from the panel's top right.
    const QRect gear(panel->right() - 18 - 36, panel->top() + 28, 36, 36);
    ASSERT_TRUE(gear.contains(*close)) << told << "; the panel at " << describe(*panel);
    // The gear's face, a circle of the segment track's grey, is drawn whole: the card's close
    // button is a smaller one.
    EXPECT_TRUE(waitForScreen("over-card-3-gear", [&](const QImage& shot) {
        return pixelsOf(shot, gear, QColor(0xF1, 0xEF, 0xF4)) > 600;
    })) << "the card is drawn over the panel";

    EXPECT_TRUE(press([&] { return QRect(*close, QSize(1, 1)); },
                      [&] { return windowNamed(*desktop, "Settings", false) != XCB_NONE; }))
        << "the gear's click did not reach the panel";
    keepScreen("over-card-4-settings");
    const std::string after = debugVerb({"helper-card"}).second;
    EXPECT_NE(after.find("at rest at "), std::string::npos) << "the card took the click: " << after;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A meeting in the user's calendar, kept by Evolution Data Server: a few minutes before it starts,
// its heads-up comes as a card the way the battery's does.
TEST_F(KobbleDesktop, aMeetingSoonInTheCalendarComesAsACard) {
    Home home;
    const UserCalendar calendar(home);
    ASSERT_FALSE(calendar.session.address().isEmpty()) << "no session bus";
    ASSERT_TRUE(calendar.eds.calendar) << "Evolution Data Server did not start";
    const std::int64_t now = std::time(nullptr);
    ASSERT_TRUE(calendar.add("review", now + 240, now + 2040, "SUMMARY:Design review\r\n"));

    // Run in, the card stays until it is handled: a walked-in one lives 20 s, which a slow walk
    // across the display on a loaded machine can outlast.
    auto preferences = walkedInCards();
    preferences.delivery = helpers::DeliveryStyle::runIn;
    preferences.update("heads", [](helpers::HelperSetting& s) { s.on = true; });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    const std::string sessionBus = calendar.session.address().toStdString();
    Kobble kobble(home, "meeting", sessionBus, calendar.environment());
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    ASSERT_TRUE(holdWhenBrought(debugVerb));
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "12-meeting-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(waitForBringer(debugVerb, "12-meeting-brought")) << "no pet came to the card";
    EXPECT_TRUE(logSays(home, "A card of heads is shown")) << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A meeting added to the calendar while Kobble runs, three minutes ahead, as a calendar program
// adds it through Evolution Data Server: Kobble hears of it and its heads-up comes as a card.
TEST_F(KobbleDesktop, aMeetingAddedWhileKobbleRunsGetsItsHeadsUp) {
    Home home;
    const UserCalendar calendar(home);
    ASSERT_FALSE(calendar.session.address().isEmpty()) << "no session bus";
    ASSERT_TRUE(calendar.eds.calendar) << "Evolution Data Server did not start";
    auto preferences = walkedInCards();
    preferences.delivery = helpers::DeliveryStyle::runIn;
    preferences.update("heads", [](helpers::HelperSetting& s) { s.on = true; });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    const std::string sessionBus = calendar.session.address().toStdString();
    Kobble kobble(home, "meeting-added", sessionBus, calendar.environment());
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    ASSERT_FALSE(centreLookedAt(debugVerb, "0 calendar events").empty()) << debugVerb({"helper-centre"}).second;

    const std::int64_t now = std::time(nullptr);
    ASSERT_TRUE(calendar.add("added", now + 180, now + 1980, "SUMMARY:Budget sync\r\n"));
    ASSERT_TRUE(holdWhenBrought(debugVerb));
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "meeting-added-card", withCard)) << kobble.session.output();
    EXPECT_EQ(debugVerb({"helper-card"}).second.rfind("heads:", 0), 0u) << debugVerb({"helper-card"}).second;
    EXPECT_TRUE(waitForBringer(debugVerb, "meeting-added-brought")) << "no pet came to the card";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// On the household's second day the comfort pet asks "How's today?" once the user and the pet
// have been free for a minute and a half: its card comes to the top of the screen.
// About a minute and a half: the minute and a half of freedom is what the check-in waits for.
TEST_F(KobbleDesktop, theComfortPetAsksHowsTodayOnTheSecondDay) {
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    {
        Kobble first(home, "comfort-first");
        ASSERT_TRUE(waitForScreen("12-comfort-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
            << first.session.output();
        ASSERT_EQ(first.terminate(), 0) << first.session.output();
    }
    {
        // A day later, with the first pet as the comfort pet.
        SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE household SET day = 2, state = json_set(state, '$.day', 2, '$.comfortPetID', "
                "(SELECT id FROM pet ORDER BY position LIMIT 1))");
    }
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Kobble kobble(home, "comfort-second", session.address().toStdString());
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    ASSERT_TRUE(waitForScreen("13-comfort-back", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();
    // The user is at the computer: the check-in waits for someone to answer it.
    ASSERT_TRUE(xdotool({"mousemove", "900", "500"}));
    EXPECT_EQ(drawnPixels(desktop->screenshot(), cardStrip()), 0) << "no card before the minute and a half";
    // The household counts its free seconds in ticks: they pass at once, at any load.
    ASSERT_TRUE(householdOnUntil(debugVerb, 5, [&] {
        return home.diagnosticsLog().find("A card of comfort is shown") != std::string::npos;
    })) << home.diagnosticsLog();
    QImage card;
    EXPECT_TRUE(restingCard(debugVerb, "14-hows-today", card)) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A battery running low, as UPower tells it: the pet that brings its card acts it out beside it,
// out of steam, with its plug; the development verbs say so and picture the display.
TEST_F(KobbleDesktop, aLowBatteryCardsPetRunsOutOfSteamBesideIt) {
    OnBattery run("helpers");
    ASSERT_TRUE(run.started());
    Kobble& kobble = *run.kobble;
    ASSERT_TRUE(waitForScreen("steam-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    run.power.setOnline(false, 2, 12);
    QImage withCard;
    const auto debugVerb = typedVerbs(run.home, run.sessionBus, {"debug"});
    ASSERT_TRUE(restingCard(debugVerb, "steam-2-card", withCard)) << kobble.session.output();
    std::string said;
    // The pet walks over to the card first; once there it plays the reaction.
    EXPECT_TRUE(pollUntil(
        [&] {
            said = debugVerb({"reaction"}).second;
            return said.find("Playing outOfSteam.") != std::string::npos;
        },
        patience))
        << said << kobble.session.output();
    keepScreen("steam-3-out-of-steam");
    const auto [framed, path] = debugVerb({"display-frame", "out-of-steam.png"});
    ASSERT_EQ(framed, 0) << path;
    const QImage frame(QString::fromStdString((run.home.data() / "debug" / "out-of-steam.png").string()));
    EXPECT_FALSE(frame.isNull()) << path;
    frame.save(QString::fromStdString((artifacts() / "steam-4-display.png").string()));
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A followed flight on the service on loopback has just taken off: the pets come out and a plane
// leaves from the floor, and only once it has played does the flight's card peek in.
TEST_F(KobbleDesktop, aFollowedFlightServedOnLoopbackTakesOffBeforeItsCardPeeks) {
    LoopbackService service;
    const double now = core::Date::now().secondsSince1970;
    const std::string today = helpers::LocalDay::of(core::Date::now(), core::Calendar::current()).key();
    auto flight = *core::decodeText<signals::FlightStatus>(platform::test::recorded("flight-lh123.json").toStdString());
    flight.status = "departed";
    flight.date = today;
    flight.departure.scheduled = now - 900;
    flight.departure.actual = now - 300;
    flight.arrival.scheduled = now + 3 * 3600;
    service.answer("/api/v1/flights?number=LH123&date=" + today,
                   {.body = QByteArray::fromStdString(*core::encodeText(flight))});
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.update("flight", [&today](helpers::HelperSetting& setting) {
        setting.on = true;
        setting.options["trips"] =
            helpers::FlightTrip::encode({{.id = core::Uuid::random(), .number = "LH123", .date = today}});
    });
    BusRun run = servedRun("served-flight", service, preferences);
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "served-flight-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const int petsAlone = drawnPixels(desktop->screenshot(), bottom());
    // The plane on the floor among the pets come out to watch, while the card has not come yet.
    const std::string peek = "alert: LH123 took off";
    std::string island;
    EXPECT_TRUE(waitForScreen(
        "served-flight-2-takeoff",
        [&](const QImage& shot) {
            if (drawnPixels(shot, bottom()) <= petsAlone + 6000) return false;
            island = verb({"island"}).second;
            return true;
        },
        4 * startSeconds))
        << service.requests().size() << " requests\n" << home.diagnosticsLog();
    EXPECT_FALSE(island.starts_with(peek)) << island;
    // The card peeks in the island at the display's top, where no button is needed.
    EXPECT_TRUE(saysUntil(verb, {"island"}, peek, 2 * startSeconds, island)) << island;
    keepScreen("served-flight-3-peek");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// `kobble focus Essay` starts a focus session, whose card (the focus blue, under the header)
// shows on the panel's home page while it runs.
TEST_F(KobbleDesktop, aFocusStartedFromTheCommandLineShowsItsCardOnThePanel) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    const std::string sessionBus = session.address().toStdString();
    ASSERT_TRUE(firstRunStored(home, sessionBus, "focus"));
    Kobble kobble(home, "focus", sessionBus);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("focus-2-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();
    constexpr QRgb focusBlue = 0xFFEAF1FB;
    const auto cardShown = [&](const QImage& shot) { return !colourPatches(shot, focusBlue, 200).empty(); };
    const auto run = [&](const std::vector<std::string>& words, const char* log) {
        std::vector<std::string> command{KOBBLE_BINARY};
        command.insert(command.end(), words.begin(), words.end());
        Program verb(command, joined(home.environment(), {}, sessionBus), home.root / log);
        return verb.waitForExit(startSeconds) == 0 ? std::string() : verb.output();
    };
    EXPECT_FALSE(cardShown(desktop->screenshot())) << "no session yet: no card";
    ASSERT_EQ(run({"focus", "Essay"}, "focus.log"), "");
    ASSERT_EQ(run({"panel"}, "panel.log"), "");
    EXPECT_TRUE(waitForScreen("focus-3-card", cardShown)) << kobble.session.output();
    ASSERT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
