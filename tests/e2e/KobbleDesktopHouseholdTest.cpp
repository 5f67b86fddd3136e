#include "e2e/fixtures/KobbleDesktop.hpp"
#include "e2e/fixtures/StageTime.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// Near-exact colour bounds of a filled area in `shot`: a drawn pill button of that colour.
std::optional<QRect> pillBounds(const QImage& shot, QColor colour, const QRect& within) {
    QRect bounds;
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 12) {
                bounds |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    return count < 100 ? std::nullopt : std::optional(bounds);
}

// A pet sent away for good from its menu, as a user does it: the menu's last row, then both
// questions. The first time "Let them stay" on the scene's card keeps it; the second time "Skip to
// the end…" and "Yes, skip" send it off at once, and after a restart the household has one pet less.
TEST_F(KobbleDesktop, aPetSentAwayForGoodCanStayOrSkipToItsTakeoffAndIsGoneAfterARestart) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    const std::string sessionBus = session.address().toStdString();
    Home home;
    // Quiet hours hold the farewell, and the test may run at night.
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    auto kobble = std::make_unique<Kobble>(home, "farewell-first", sessionBus);
    ASSERT_TRUE(waitForScreen("farewell-0-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble->session.output();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    const auto before = home.storedHousehold();
    ASSERT_GE(before.size(), 2u);
    kobble = std::make_unique<Kobble>(home, "farewell-second", sessionBus);
    ASSERT_TRUE(waitForScreen("farewell-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble->session.output();

    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const QRect screen(0, 0, 1920, 1080);
    const QColor primary(0xFF, 0x9A, 0x62);
    // The menu's last row is "Send away for good…"; both questions are answered with their first button.
    const auto sendAway = [&](const std::string& name, Misses& misses) {
        const auto pet = screenPets.widestFigure(desktop->screenshot(), paws());
        if (!pet || pet->width() < 20) return misses("no pet in view");
        const auto card = openCard(verb, pet->center(), name + "-menu", misses);
        if (!card || card->bounds.height() < 300) return misses("not the pet's own menu");
        if (card->rows.empty() || !chooseRow(verb, *card, card->rows.size() - 1, misses)) return false;
        for (const auto& [step, colour] : {std::pair{"continue", primary}, std::pair{"send", QColor(0xE5, 0x48, 0x4D)}}) {
            // The program says where the question's first button rests (`kobble debug view`); the
            // screen then shows it there in its colour, clear of a comeback's confetti elsewhere.
            std::optional<QRect> told;
            std::optional<QPoint> button;
            std::string said;
            const bool shown = pollUntil(
                [&] {
                    told = restingBounds(said = verb({"view", "button-0"}).second);
                    return told && (button = filledWith(desktop->screenshot(), *told, colour)).has_value();
                },
                patience);
            keepScreen(name + "-" + step);
            if (!shown) return misses(std::string("no question button: ") + step + ": " + said);
            // Pressed once the question's window takes the pointer there; answered, its button goes.
            if (!clickUntil(*button, name + "-" + step + "-answered",
                            [&](const QImage& shot) { return !filledWith(shot, *told, colour); }))
                return misses(std::string("the question stayed: ") + step);
        }
        return true;
    };
    // The scene's card stands over the floor, above the pets, its "Let them stay" in the primary colour.
    const auto stayButtonIn = [&](const QImage& shot) { return pillBounds(shot, primary, QRect(0, 0, shot.width(), 960)); };
    const auto stayButton = [&] { return stayButtonIn(desktop->screenshot()); };
    // The scene starts once the stage is free for it: the last goodbye's comeback, or a chase or
    // scene the leaver is busy in, plays out first, slower the busier the machine. The stage's time
    // is moved on until the card shows, which plays those through at any load, a screenshot a
    // step; a case the household called meanwhile, a scene of its own, takes many such steps on a
    // busy machine. What is on the stage is said when it never shows.
    std::optional<QRect> stay;
    const auto cardShown = [&](const std::string& name) {
        if (steppedToScreen(
                verb, name, [&](const QImage& shot) { return (stay = stayButtonIn(shot)).has_value(); }, 2,
                3 * patience))
            return true;
        ADD_FAILURE() << "no farewell card: " << verb({"surprise-status"}).second << "; " << verb({"chase"}).second << "; "
                      << verb({"trouble"}).second << "\n" << kobble->session.output();
        return false;
    };
    // Each of its buttons is pressed where the screen shows it as each try begins: the card rides
    // over the walking pets and may still be settling.

    Misses misses;
    ASSERT_TRUE(pollUntil([&] { return sendAway("farewell-2", misses); }, 3 * patience)) << misses.report() << kobble->session.output();
    ASSERT_TRUE(cardShown("farewell-3-card"));
    // The pet stays: the card loses its buttons and goes with the comeback.
    ASSERT_TRUE(press(stayButton, [&] { return !stayButton(); })) << kobble->session.output();
    EXPECT_TRUE(waitForScreen("farewell-4-stayed", [&](const QImage&) { return !stayButton(); }, patience))
        << kobble->session.output();

    ASSERT_TRUE(pollUntil([&] { return sendAway("farewell-5", misses); }, 3 * patience)) << misses.report() << kobble->session.output();
    ASSERT_TRUE(cardShown("farewell-6-card"));
    // "Skip to the end…" stands right of "Let them stay", in the quiet pill colour; both are looked
    // for in the same picture, as the card may still be settling.
    const auto skipButton = [&]() -> std::optional<QRect> {
        const QImage shot = desktop->screenshot();
        const auto stays = pillBounds(shot, primary, QRect(0, 0, shot.width(), 960));
        if (!stays) return std::nullopt;
        return pillBounds(shot, QColor(0xEB, 0xE7, 0xEF), QRect(stays->right() + 2, stays->top(), 200, stays->height()));
    };
    ASSERT_TRUE(waitForScreen("farewell-7-skip", [&](const QImage& shot) {
        stay = pillBounds(shot, primary, QRect(0, 0, shot.width(), 960));
        return stay && skipButton();
    }));
    // Asked first: "Keep watching" in the primary colour, now behind "Yes, skip" where "Let them
    // stay" began the row.
    std::optional<QRect> keep;
    const auto asked = [&] {
        keep = stayButton();
        return keep && keep->left() > stay->left() + 40;
    };
    ASSERT_TRUE(press(skipButton, asked)) << kobble->session.output();
    keepScreen("farewell-8-asked");
    // "Yes, skip": the plane takes off at once and leaves the display; the household lets the pet go.
    const auto yesSkip = [&]() -> std::optional<QRect> {
        if (!asked()) return std::nullopt;
        return QRect(keep->left() - 48, keep->center().y() - 4, 9, 9);
    };
    EXPECT_TRUE(press(yesSkip, [&] { return home.storedHousehold().size() == before.size() - 1; }))
        << kobble->session.output();
    keepScreen("farewell-9-gone");
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();

    kobble = std::make_unique<Kobble>(home, "farewell-third", sessionBus);
    EXPECT_TRUE(waitForScreen("farewell-10-restarted", [&](const QImage& shot) { return petsShown(shot, bottom(), 200); }))
        << kobble->session.output();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_EQ(home.storedHousehold().size(), before.size() - 1) << "gone for good";
}

TEST_F(KobbleDesktop, aCaseSentToTimeOutSeatsThePetUntilItsCardLetsItOut) {
    // Without quiet hours: at night the hearing would let the pet off with a warning.
    BusRun run("case", walkedInCards());
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "case-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    EXPECT_EQ(verb({"case", "fight"}).first, 1);
    const auto [asked, said] = verb({"case", "case.sent.timeout"});
    ASSERT_EQ(asked, 0) << said;
    // The hearing plays, its verdict settles in the household and the accused walks to its stool.
    std::string sitting;
    ASSERT_TRUE(moveOnUntil(verb, 2, [&] {
        sitting = verb({"timeouts"}).second;
        return sitting.find("stool") != std::string::npos;
    })) << sitting << home.diagnosticsLog();
    // The card rides over the walking pet: held, it stands where the verb says while the pointer
    // goes to its button, as a user's would, and the click lands once the overlay takes the pointer
    // there (the stage takes clicks only on what it draws). "Let them out" asks the household,
    // which ends the time-out once the stage goes on: the stool and its card go.
    std::string where;
    QPoint button;
    ASSERT_TRUE(holdOnceReady(
        verb,
        [&] {
            const auto [found, said] = verb({"timeout-card"});
            where = said;
            int x = 0, y = 0;
            if (found != 0 || std::sscanf(said.c_str(), "%d %d", &x, &y) != 2) return false;
            button = QPoint(x, y);
            return true;
        },
        startSeconds))
        << where << home.diagnosticsLog();
    keepScreen("case-2-card");
    const bool letOut = press([&] { return QRect(button, QSize(1, 1)); },
                              [&] { return verb({"timeouts"}).second.starts_with("No pet is in time-out."); });
    verb({"hold", "off"});
    EXPECT_TRUE(letOut) << where << " " << verb({"timeouts"}).second << kobble.session.output();
    keepScreen("case-3-let-out");
    EXPECT_EQ(verb({"timeout-card"}).first, 1);
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A hearing with the police: the patrol car drives in, its officers step out and sit around the
// accused, and at the scene's end they walk back and the car drives off.
TEST_F(KobbleDesktop, aPoliceCarBringsItsOfficersAndDrivesOffAfterTheHearing) {
    BusRun run("crew");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "crew-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    EXPECT_TRUE(verb({"crews"}).second.starts_with("No police crew is on the stage."));
    const auto [asked, said] = verb({"case", "case.sent.warning"});
    ASSERT_EQ(asked, 0) << said;
    std::string crew;
    ASSERT_TRUE(pollUntil(
        [&] {
            crew = verb({"crews"}).second;
            return crew.starts_with("car ");
        },
        60))
        << crew << home.diagnosticsLog();
    keepScreen("crew-2-car-coming");
    ASSERT_TRUE(moveOnUntil(verb, 1, [&] {
        crew = verb({"crews"}).second;
        return crew.find("parked") != std::string::npos && crew.find(", 2 out") != std::string::npos;
    })) << crew;
    ASSERT_TRUE(waitForScreen("crew-3-officers-out", [&](const QImage& shot) { return petsShown(shot, bottom()); }));
    ASSERT_TRUE(moveOnUntil(verb, 2, [&] {
        crew = verb({"crews"}).second;
        return crew.find("leaving") != std::string::npos;
    })) << crew;
    keepScreen("crew-4-leaving");
    EXPECT_TRUE(moveOnUntil(verb, 2, [&] { return verb({"crews"}).second.starts_with("No police crew is on the stage."); }))
        << verb({"crews"}).second;
    keepScreen("crew-5-gone");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The service retires this version: the pets leave the desktop and "Update required" opens. The
// verdict is kept, so the next start holds them at home too, until the service's newer policy
// allows the version again and brings them back.
TEST_F(KobbleDesktop, aRetiringPolicyHidesThePetsUntilANewerOneAllowsTheVersion) {
    LoopbackService service;
    const versiongate::test::StatusSigner signer;
    const std::string status = "/api/v1/app/status";
    const auto policy = [&](const std::string& payload) {
        return LoopbackService::Answer{.body = QByteArray::fromStdString(signer.body({.policy = payload}))};
    };
    service.answer(status, policy(R"({"minimumVersion": "999", "message": "Kobble 999 is out.", "issued": 1})"));
    const std::string config = R"({"KLDomain": "kobble.test", "KLFriendsAPI": ")" + service.base() + R"(", "KLPacksKey": ")" +
                               signer.publicKeyText() + "\"}";
    BusRun run("version-retired", walkedInCards(), {}, R"({"connectionChosen": true})", config);
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_FALSE(windowsNamed(*desktop, "Update required").empty()) << service.requests().size() << " requests\n"
                                                                     << kobble.session.output();
    // The window drawn in the middle of the first display, and no pet on the floor.
    const QRect middle(960 - 200, 540 - 180, 400, 360);
    EXPECT_TRUE(waitForScreen("version-1-retired", [&](const QImage& shot) {
        return drawnPixels(shot, middle) > 100'000 && drawnPixels(shot, floor()) == 0;
    })) << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();

    service.answer(status, policy(R"({"issued": 2})"));
    Kobble again(home, "version-allowed", sessionBus, session.environment());
    EXPECT_TRUE(waitForScreen("version-2-allowed", [&](const QImage& shot) { return petsShown(shot, floor()); }))
        << again.session.output();
    EXPECT_TRUE(pollUntil([&] { return windowsNamed(*desktop, "Update required", false).empty(); }, startSeconds));
    EXPECT_EQ(std::ranges::count(service.requests(), "GET " + status + " HTTP/1.1"), 2);
    EXPECT_EQ(again.terminate(), 0) << again.session.output();
}

// The household as stored, where a test reads what the run kept.
std::unique_ptr<brain::Household> storedHousehold(const Home& home) {
    auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
    if (!db) return nullptr;
    auto household = (*db)->household().load();
    return household && *household ? std::make_unique<brain::Household>(std::move(**household)) : nullptr;
}

// A pet that moves out walks to its box at the first display's left and becomes it; a click on
// the box opens its letter, where the tuna, the first win-back step, is done with a click and
// kept by the household, the pet still in its box.
TEST_F(KobbleDesktop, aMovedOutPetsBoxClickedOpensItsLetterAndAWinBackStep) {
    BusRun run("boxletter");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "boxletter-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto [moved, said] = verb({"move-out"});
    ASSERT_EQ(moved, 0) << said;
    EXPECT_EQ(verb({"move-out"}).first, 1) << "one pet lives in the box at a time";

    const xcb_window_t letter = letterFromTheBox(verb, "boxletter-2");
    ASSERT_NE(letter, XCB_NONE) << kobble.session.output();
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(letter)}));
    const QPoint origin = windowOrigin(*desktop, letter);
    // The win-back card, right of the letter; its first step's row turns mint once done.
    const QRect card(origin + QPoint(390, 32), QSize(340, 560));
    const QColor doneFill(0xE9, 0xF8, 0xF4);
    // Clicked once the program says the letter has laid itself out and stands still.
    std::string laidOut;
    ASSERT_TRUE(saysUntil(verb, {"view", "A letter"}, "A letter is at rest at ", patience, laidOut)) << laidOut;
    ASSERT_TRUE(waitForScreen("boxletter-3-letter", [&](const QImage& shot) {
        return pixelsOf(shot, card, QColor(Qt::white)) > 20'000 && pixelsOf(shot, card, doneFill) == 0;
    })) << kobble.session.output();
    // Its "Do it", at the right of the step's row under "Win <name> back".
    const QPoint tunaDoIt = origin + QPoint(680, 242);
    EXPECT_TRUE(clickUntil(tunaDoIt, "boxletter-4-tuna", [&](const QImage& shot) { return pixelsOf(shot, card, doneFill) > 2000; }))
        << kobble.session.output();
    ASSERT_EQ(kobble.terminate(), 0) << kobble.session.output();

    const auto household = storedHousehold(home);
    ASSERT_TRUE(household);
    const brain::Pet* boxed = household->petInBox();
    ASSERT_NE(boxed, nullptr) << "one step is not enough to win it back";
    EXPECT_EQ(said, boxed->name + " moves out into the box.\n");
    EXPECT_EQ(boxed->winBackSteps, std::set<std::string>{"tuna"});
}

// A pet that lived in its box when Kobble quit walks in to it at the next start and becomes it
// again, its letter a click away.
TEST_F(KobbleDesktop, aPetInItsBoxAtTheStartIsItsBoxAgain) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    const std::string sessionBus = session.address().toStdString();
    ASSERT_TRUE(firstRunStored(home, sessionBus, "boxed"));
    {
        auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
        ASSERT_TRUE(db);
        auto household = storedHousehold(home);
        ASSERT_TRUE(household && !household->outZida().empty());
        const core::Uuid boxed = household->outZida().front().id;
        const core::Date now = core::Date::now();
        // The others stay home, so that none sleeps in front of the box where the click goes.
        for (brain::Pet& pet : household->zida) {
            if (pet.id != boxed && pet.status.is<brain::PetStatus::Out>()) pet.status = brain::PetStatus{brain::PetStatus::Home{}};
        }
        brain::Pet& pet = household->zida[*household->index(boxed)];
        pet.status = brain::PetStatus{brain::PetStatus::InBox{now.adding(-600), now.adding(86'400)}};
        pet.trust = 1;
        ASSERT_TRUE((*db)->household().save(*household, brain::Rep::fair));
    }
    Kobble kobble(home, "boxed", sessionBus);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    EXPECT_NE(letterFromTheBox(typedVerbs(home, sessionBus, {"debug"}), "boxed-2"), XCB_NONE) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
