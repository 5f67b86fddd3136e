#include "e2e/fixtures/KobbleDesktop.hpp"
#include "e2e/fixtures/StageTime.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

TEST_F(KobbleDesktop, theDebugVerbsStartAChaseAndWriteAFrameIntoThePrivateFolder) {
    BusRun run("debug");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "debug-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    const auto [listed, verbs] = verb({});
    EXPECT_EQ(listed, 0) << verbs;
    EXPECT_NE(verbs.find("chase TRICK"), std::string::npos) << verbs;
    const auto [unknown, named] = verb({"chase", "cartwheel"});
    EXPECT_EQ(unknown, 1);
    EXPECT_NE(named.find("sprint, juke"), std::string::npos) << named;
    const auto [outside, refusal] = verb({"project-frame", "../frame.png"});
    EXPECT_EQ(outside, 1) << refusal;

    const auto [chased, said] = takenOnceInView(verb, {"chase", "sprint"});
    EXPECT_TRUE(chased) << said;
    EXPECT_NE(said.find("A chase starts"), std::string::npos) << said;
    const auto [framed, path] = verb({"project-frame", "pets.png"});
    ASSERT_EQ(framed, 0) << path;
    const auto picture = home.data() / "debug" / "pets.png";
    EXPECT_NE(path.find(picture.string()), std::string::npos) << path;
    EXPECT_EQ(std::filesystem::status(picture.parent_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    const QImage frame(QString::fromStdString(picture.string()));
    ASSERT_FALSE(frame.isNull());
    frame.save(QString::fromStdString((artifacts() / "debug-2-frame.png").string()));
    int drawn = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) drawn += frame.pixelColor(x, y) != QColor("#CFE8F5") ? 1 : 0;
    EXPECT_GT(drawn, 300) << "a pet over the pale sky";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aFightPlayedFromTheDebugVerbsEndsWhenItsCardIsClicked) {
    BusRun run("surprise");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "surprise-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    EXPECT_EQ(verb({"surprise", "no.such.surprise"}).first, 1);
    // The user's "Step in on pet drama" is off at first: the verb offers the fight's choices anyway.
    const auto [played, cast] = verb({"surprise", "fight", "--choices"});
    ASSERT_EQ(played, 0) << cast;
    EXPECT_NE(cast.find("Playing fight"), std::string::npos) << cast;
    // The card comes with the script's first step, a tick or two later.
    std::string where;
    ASSERT_TRUE(pollUntil(
        [&] {
            const auto [found, said] = verb({"surprise-card"});
            where = said;
            return found == 0;
        },
        startSeconds))
        << where;
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(where.c_str(), "%d %d", &x, &y), 2) << where;
    const QRect around(x - 150, y - 80, 300, 160);
    ASSERT_TRUE(waitForScreen("surprise-2-card", [&](const QImage& shot) { return drawnPixels(shot, around) > 2000; }));
    // A click on the first choice ends the fight: its card leaves the screen.
    EXPECT_TRUE(clickUntil(QPoint(x, y), "surprise-3-picked", [&](const QImage&) { return verb({"surprise-card"}).first == 1; }))
        << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aSurpriseAskedForFromTheCommandLineIsPlayedByItsCast) {
    BusRun run("surprise-me");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "surprise-me-1-pets"));
    const auto verb = typedVerbs(home, sessionBus);
    std::string status;
    // The household picks the surprise and its cast; the stage plays it with those pets.
    ASSERT_TRUE(pollUntil(
        [&] {
            if (verb({"surprise"}).first != 0) return false;
            status = verb({"debug", "surprise-status"}).second;
            return status.find(" is a") != std::string::npos;
        },
        startSeconds))
        << status << home.diagnosticsLog();
    EXPECT_TRUE(waitForScreen("surprise-me-2-playing", [&](const QImage& shot) { return petsShown(shot, floor()); }));
    const auto [again, refused] = verb({"surprise"});
    EXPECT_NE(again, 0) << "one surprise at a time";
    // A fight is a surprise too, and the household names it first.
    const bool fight = status.starts_with("fight:");
    EXPECT_NE(refused.find(fight ? "The pets are in the middle of a fight." : "A surprise is already running."), std::string::npos)
        << status << "\n" << refused;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A visitor sent from the command line walks in, takes a pet's spot and, clicked, flees.
TEST_F(KobbleDesktop, aVisitorSentByTheDebugVerbIsClickedAndFlees) {
    BusRun run("opp");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "opp-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    const auto [refused, why] = verb({"opp", "Lion", "spot"});
    EXPECT_EQ(refused, 1) << why;
    // Sent once a pet has walked into view, it takes its spot: "lion spot lingering at X Y", its
    // feet in screen pixels. Held there, it stays while the pointer goes over it and the overlay
    // takes the pointer; clicked, it flees once the stage goes on.
    std::string said, state;
    bool taken = false;
    std::tie(taken, said) = takenOnceInView(verb, {"opp", "lion", "spot"});
    ASSERT_TRUE(taken) << said;
    EXPECT_NE(said.find("lion spot approaching"), std::string::npos) << said;
    const auto lingering = [&] {
        state = verb({"opp"}).second;
        return state.find("lingering at") != std::string::npos;
    };
    ASSERT_TRUE(holdOnceReady(verb, lingering, patience)) << state;
    keepScreen("opp-2-in-the-spot");
    std::istringstream words(state.substr(state.find(" at ") + 4));
    int x = 0, y = 0;
    words >> x >> y;
    // The held stage is stepped on after the click until the lion says it flees.
    const auto flees = [&] {
        verb({"move-on", "0.25"});
        state = verb({"opp"}).second;
        return state.find("fleeing") != std::string::npos || state.find("No visitor") != std::string::npos;
    };
    const bool fled = press([&] { return QRect(QPoint(x, y - 30), QSize(1, 1)); }, flees);
    verb({"hold", "off"});
    EXPECT_TRUE(fled) << state;
    keepScreen("opp-3-fleeing");
    EXPECT_TRUE(pollUntil([&] { return verb({"opp"}).second.find("No visitor") != std::string::npos; }, patience));
    keepScreen("opp-4-gone");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// Where `kobble debug chase` says the first chase's two pets stand, their feet in screen pixels:
// "Max chases Bella: chaser at 700 1080, runner at 830 1080".
struct ChaseSeen {
    QPoint chaser, runner;
};

std::optional<ChaseSeen> chaseSeen(const std::string& said) {
    const auto point = [&](const std::string& label) -> std::optional<QPoint> {
        const auto at = said.find(label);
        if (at == std::string::npos) return std::nullopt;
        std::istringstream words(said.substr(at + label.size()));
        int x = 0, y = 0;
        if (!(words >> x >> y)) return std::nullopt;
        return QPoint(x, y);
    };
    const auto chaser = point("chaser at ");
    const auto runner = point("runner at ");
    if (!chaser || !runner) return std::nullopt;
    return ChaseSeen{*chaser, *runner};
}

TEST_F(KobbleDesktop, aChaserRunsAfterThePetItChasesUntilTheChaseEnds) {
    BusRun run("chase");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "chase-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    EXPECT_NE(verb({"chase"}).second.find("No chase."), std::string::npos);
    auto [chased, said] = takenOnceInView(verb, {"chase", "sprint"});
    ASSERT_TRUE(chased) << said;

    // The chaser's every position while the chase runs, beside where the runner stood then.
    std::vector<ChaseSeen> seen;
    QImage running;
    // Before its first leg the chase is not told yet.
    const bool ended = pollUntil(
        [&] {
            said = verb({"chase"}).second;
            if (said.find("No chase.") != std::string::npos) return !seen.empty();
            if (const auto now = chaseSeen(said)) {
                seen.push_back(*now);
                if (seen.size() == 2) running = desktop->screenshot();
            }
            return false;
        },
        60);
    // The two pets as the screen showed them early in the chase, close up.
    if (!running.isNull() && seen.size() >= 2) {
        const int left = std::max(0, std::min(seen[1].chaser.x(), seen[1].runner.x()) - 300);
        const QRect around(left, running.height() - 160, 900, 160);
        render::test::savePicture(running.copy(around), artifacts() / "chase-2-running.png");
        EXPECT_GT(drawnPixels(running, around), 300) << "both pets in view";
    }
    std::string track;
    for (const ChaseSeen& look : seen)
        track += std::to_string(look.chaser.x()) + " after " + std::to_string(look.runner.x()) + "; ";
    ASSERT_GE(seen.size(), 2u) << said;
    EXPECT_TRUE(ended) << "a chase ends, caught or given up: " << track;
    // Following: between two looks the chaser covered a pet's length or more toward where the
    // runner had been.
    const auto followed = [&] {
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (std::size_t j = i + 1; j < seen.size(); ++j) {
                const int moved = seen[j].chaser.x() - seen[i].chaser.x();
                const int toward = seen[i].runner.x() - seen[i].chaser.x();
                if (std::abs(moved) >= 48 && (moved > 0) == (toward > 0)) return true;
            }
        return false;
    }();
    EXPECT_TRUE(followed) << track;
    keepScreen("chase-3-over");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// One pet of the giggles as `kobble debug giggles` tells it ("Max laughing at 700 1080, free at
// 694 1052, under the pointer"): its name, what it does, its feet and a point where a press lands
// on it (none while others cover all of it), in desktop pixels, and whether a press at the pointer
// would land on it.
struct Giggler {
    std::string name;
    std::string doing;
    QPoint feet;
    std::optional<QPoint> free;
    bool pointed = false;
};

std::vector<Giggler> gigglers(const std::string& said) {
    std::vector<Giggler> found;
    std::istringstream entries(said);
    for (std::string entry; std::getline(entries, entry, ';');) {
        const auto at = entry.find(" at ");
        const auto feet = pointAfter(entry, " at ");
        const auto start = entry.find_first_not_of(' ');
        const auto space = entry.rfind(' ', at - 1);
        if (!feet || start == std::string::npos || space == std::string::npos || space < start) continue;
        found.push_back({.name = entry.substr(start, space - start),
                         .doing = entry.substr(space + 1, at - space - 1),
                         .feet = *feet,
                         .free = pointAfter(entry, ", free at "),
                         .pointed = entry.find(", under the pointer") != std::string::npos});
    }
    return found;
}

// The first pet of the giggles that does `doing`, and, when `free` holds, that a press can reach.
std::optional<Giggler> gigglerDoing(const std::string& said, const std::string& doing, bool free = false) {
    for (Giggler& pet : gigglers(said))
        if (pet.doing == doing && (!free || pet.free)) return std::move(pet);
    return std::nullopt;
}

TEST_F(KobbleDesktop, aLaughingPetClickedInTheGigglesRunsOffAndComesBack) {
    BusRun run("giggles");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "giggles-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    std::string said;
    // Held while they laugh, the pets stand still where the verb says, and a click on one catches
    // it at once. Where the pets crowd (at a display's edge, say) one out of the scene may stand
    // over part of a laughing pet: the click goes where the program says a press lands on the
    // laughing pet, once it says the pointer is there.
    const auto reachable = [&] {
        said = verb({"giggles"}).second;
        return gigglerDoing(said, "laughing", true);
    };
    // Asked for once the pets have walked into view; the cast gathers and whispers before the fit.
    // Should the fit end before a laughing pet stands free of the crowd, it is asked for again.
    const auto laughingHeld = [&] {
        if (verb({"giggles"}).second.starts_with("No giggles")) {
            bool taken = false;
            std::tie(taken, said) = takenOnceInView(verb, {"surprise", "chat.giggles"});
            if (!taken) return false;
        }
        const bool laughing = moveOnUntil(verb, 2, [&] {
            said = verb({"giggles"}).second;
            return gigglerDoing(said, "laughing").has_value();
        });
        if (laughing) keepScreen("giggles-2-laughing");
        return laughing && holdOnceReady(verb, [&] { return reachable().has_value(); }, startSeconds);
    };
    ASSERT_TRUE(pollUntil(laughingHeld, 3 * patience)) << said << home.diagnosticsLog();
    std::string aimed, name;
    const auto aim = [&]() -> std::optional<QRect> {
        const auto pet = reachable();
        if (!pet) return std::nullopt;
        aimed = pet->name;
        return QRect(*pet->free, QSize(1, 1));
    };
    const auto pointed = [&] {
        said = verb({"giggles"}).second;
        return std::ranges::any_of(gigglers(said), [&](const Giggler& pet) { return pet.name == aimed && pet.pointed; });
    };
    const auto caught = [&] {
        said = verb({"giggles"}).second;
        const auto running = gigglerDoing(said, "running");
        const auto hiding = gigglerDoing(said, "hiding");
        if (running || hiding) name = (running ? running : hiding)->name;
        return running || hiding;
    };
    const bool clicked = press(aim, caught, pointed);
    verb({"hold", "off"});
    ASSERT_TRUE(clicked) << said;
    const auto ranFrom = gigglerDoing(said, "running");
    keepScreen("giggles-3-caught");
    if (ranFrom) {
        // Off it runs, away from the others.
        EXPECT_TRUE(pollUntil(
            [&] {
                said = verb({"giggles"}).second;
                const auto now = gigglerDoing(said, "running");
                return !now || std::abs(now->feet.x() - ranFrom->feet.x()) > 60;
            },
            patience))
            << said;
        keepScreen("giggles-4-running");
    }
    // It hides behind its paws, comes back, and the scene ends.
    EXPECT_TRUE(moveOnUntil(verb, 2, [&] {
        said = verb({"giggles"}).second;
        return said.find(name + " back") != std::string::npos || said.find("No giggles.") != std::string::npos;
    })) << said;
    keepScreen("giggles-5-back");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A lion sent to chase among the household's pets plays the household's scare: it hunts its
// victim while the others take their parts; a click on it sends it off, and once the friends have
// comforted the victim the scare is over.
TEST_F(KobbleDesktop, aChaseSentByTheDebugVerbAmongPetsPlaysAScareThatAClickEnds) {
    BusRun run("scare");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "scare-1-pets"));
    // Three pets or more wholly in view on the floor, told apart by the blank columns between them.
    const auto figuresInView = [&](const QImage& shot) {
        const QRect band = floor();
        int figures = 0, blank = 0;
        bool inFigure = false, touchesEdge = false;
        for (int x = band.left(); x <= band.right(); ++x) {
            bool drawn = false;
            for (int y = band.top(); y <= band.bottom() && !drawn; ++y) drawn = screenPets.drawn(shot, {x, y});
            if (drawn) {
                if (!inFigure) touchesEdge = x == band.left();
                inFigure = true;
                blank = 0;
            } else if (inFigure && ++blank > 6) {
                figures += touchesEdge ? 0 : 1;
                inFigure = false;
            }
        }
        return figures;
    };
    ASSERT_TRUE(waitForScreen("scare-1-pets", [&](const QImage& shot) { return figuresInView(shot) >= 3; }))
        << kobble.session.output();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    std::string said, state;
    // The feet of the visitor in screen pixels, from what `debug opp` said last.
    const auto visitorFeet = [&] {
        const auto at = state.find(" at ");
        QPoint feet;
        if (at == std::string::npos) return feet;
        std::istringstream words(state.substr(at + 4));
        int x = 0, y = 0;
        words >> x >> y;
        return QPoint(x, y);
    };
    // Held in its standoff, the lion stands where it says until the click has landed on it, and
    // is shooed off once the stage goes on.
    const auto clickTheLion = [&] {
        const QPoint feet = visitorFeet();
        const bool shooed = !feet.isNull() && press([&] { return QRect(feet - QPoint(0, 30), QSize(1, 1)); },
                                                    [&] {
                                                        state = verb({"opp"}).second;
                                                        return state.find("outcome shooed") != std::string::npos;
                                                    });
        verb({"hold", "off"});
        return shooed;
    };
    // The pets may send a lion off by themselves before it stands off: another one is sent once
    // that scare is over.
    const auto sendAndClick = [&](bool first) {
        bool taken = false;
        std::tie(taken, said) = takenOnceInView(verb, {"opp", "lion", "chase"});
        EXPECT_TRUE(taken) << said;
        EXPECT_NE(said.find("lion chase approaching"), std::string::npos) << said;
        EXPECT_NE(said.find("scare stalk victim 1/"), std::string::npos) << "the household planned a scare: " << said;
        // The hunt: the lion closes in on its victim and stands off, while pets take their parts,
        // unless they send it off first. The stage is held and moved on a quarter of a second at a
        // time, shorter than the lion's standoff, so that the hunt takes its course at any load.
        std::optional<bool> standsOff;
        verb({"hold"});
        (void)moveOnUntil(verb, 0.25, [&] {
            state = verb({"opp"}).second;
            if (state.find("scare retreat") != std::string::npos || state.find("No visitor") != std::string::npos)
                standsOff = false;
            else if (state.find(" at ") != std::string::npos &&
                     (state.find("scare standoff") != std::string::npos || state.find("scare cornered") != std::string::npos))
                standsOff = true;
            return standsOff.has_value();
        });
        if (first) keepScreen("scare-2-standoff");
        if (standsOff == true && clickTheLion()) return true;
        EXPECT_TRUE(moveOnUntil(verb, 1, [&] { return verb({"opp"}).second.find("No visitor") != std::string::npos; }));
        verb({"hold", "off"});
        return false;
    };
    bool clicked = false;
    for (int sent = 0; sent < 3 && !clicked; ++sent) clicked = sendAndClick(sent == 0);
    ASSERT_TRUE(clicked) << state;
    keepScreen("scare-3-sent-off");
    EXPECT_TRUE(pollUntil(
        [&] {
            state = verb({"opp"}).second;
            return state.find("scare aftermath") != std::string::npos;
        },
        patience))
        << state;
    keepScreen("scare-4-comeback");
    EXPECT_TRUE(pollUntil([&] { return verb({"opp"}).second.find("No visitor") != std::string::npos; }, patience));
    keepScreen("scare-5-over");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
