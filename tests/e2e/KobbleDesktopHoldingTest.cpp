#include "e2e/fixtures/KobbleDesktop.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// The clipboard peer, another program on the test's display: "copy TEXT" owns the clipboard until
// its input closes; "read" prints "plain" or "concealed", then the text. It is told to use the
// display even where CTest asks the tests for none (QT_QPA_PLATFORM=offscreen).
struct ClipboardPeer {
    QProcess process;
    static QProcessEnvironment onTheDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }
    explicit ClipboardPeer(const QStringList& args) {
        process.setProcessEnvironment(onTheDisplay());
        process.start(KOBBLE_CLIPBOARD_PEER, args);
        process.waitForStarted(kobble::test::patienceMs);
    }
    ~ClipboardPeer() {
        process.closeWriteChannel();
        process.waitForFinished();
    }
    bool ready() { return process.waitForReadyRead(kobble::test::patienceMs) && process.readLine().trimmed() == "ready"; }
    static QString read() {
        QProcess reader;
        reader.setProcessEnvironment(onTheDisplay());
        reader.start(KOBBLE_CLIPBOARD_PEER, {"read"});
        reader.waitForFinished(kobble::test::patienceMs);
        return QString::fromUtf8(reader.readAllStandardOutput());
    }
};

// Text another program copied: the hold hot key gives it to a pet, which carries it over its head;
// a right click on what it carries opens its menu, and "Copy it back to the clipboard" puts the
// text back where the other program reads it.
TEST_F(KobbleDesktop, aPetHoldsWhatAnotherProgramCopiedAndGivesItBack) {
    BusRun run("hold");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("hold-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    const std::string copied = "Buy oat milk on the way home";
    ClipboardPeer copier({"copy", QString::fromStdString(copied)});
    ASSERT_TRUE(copier.ready());
    // What the pet holds: a text's paper sheet, in its own colour.
    const QRgb sheetFill = 0xffFAF8F2;
    // The widest patch of paper in view: a click at its middle finds the sheet, where a thin one at
    // the screen's edge or half behind the pet may miss it.
    const auto holder = [&](const QImage& shot) -> std::optional<QRect> {
        const auto found = colourPatches(shot, sheetFill, 30);
        if (found.empty()) return std::nullopt;
        return *std::ranges::max_element(found, {}, &QRect::width);
    };
    // The paper in view, read every second pixel.
    const auto sheetPixels = [&](const QImage& shot) {
        int count = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) count += shot.pixel(x, y) == sheetFill;
        return count;
    };
    // The hot key may come before Kobble's grab of it is in place: it is pressed again until a pet
    // holds the text. The stored list says so as soon as it does, while a sheet can take longer to
    // show on a loaded machine or stay out of view at the screen's edge: pressed again then, the key
    // would give a second pet a copy.
    // The items held, one title each.
    const auto heldCount = [&] {
        const std::string items = storedValue(home, "heldItems");
        std::size_t count = 0;
        for (auto at = items.find("\"title\""); at != std::string::npos; at = items.find("\"title\"", at + 1)) ++count;
        return count;
    };
    ASSERT_TRUE(pollUntil([&] { return xdotool({"key", "ctrl+alt+c"}) && pollUntil([&] { return heldCount() > 0; }, patience); },
                          4 * startSeconds))
        << kobble.session.output();
    ASSERT_EQ(heldCount(), 1u) << storedValue(home, "heldItems");
    ASSERT_NE(storedValue(home, "heldItems").find(copied), std::string::npos) << storedValue(home, "heldItems");
    // A pet that took it at the screen's edge shows only its tag until it walks back into view.
    ASSERT_TRUE(waitForScreen("hold-2-carried", [&](const QImage& shot) { return sheetPixels(shot) > 0; }, 4 * startSeconds))
        << kobble.session.output();

    // Right-click what the pet carries. The menu of what it holds is the shorter; a click that found
    // the pet itself opens its longer menu. The row "Copy it back to the clipboard" is chosen once it
    // lights up under the pointer, as a user would wait to see. A pet that walked off with its card
    // closes it: a click elsewhere, and the whole is tried again.
    copier.process.closeWriteChannel();
    Misses misses;
    // The sheet given back goes, counted against what was in view when it was clicked. Paper of that
    // colour elsewhere can show more of itself than it did then (upright after a tilt, or out from
    // behind a pet), so one sheet fewer shows it as well as less paper does.
    const auto sheets = [&](const QImage& shot) { return colourPatches(shot, sheetFill, 30).size(); };
    int held = 0;
    std::size_t sheetsHeld = 0;
    const auto giveBack = [&] {
        const QImage seen = desktop->screenshot();
        const auto sheet = holder(seen);
        if (!sheet) return misses("nothing held in view");
        held = sheetPixels(seen);
        sheetsHeld = sheets(seen);
        const auto card = openCard(verb, sheet->center(), "hold-3-menu", misses);
        if (!card) return false;
        // What it holds has a menu of at most seven rows; the pet's own menu has those and its own.
        if (card->bounds.height() >= 300) return misses("the pet's own menu opened");
        // The second row under the card's header, below "Open".
        if (!chooseRow(verb, *card, 1, misses)) return false;
        if (pollUntil([&] { return ClipboardPeer::read() == QString::fromStdString("plain\n" + copied); }, patience)) return true;
        return misses("nothing came back to the clipboard");
    };
    EXPECT_TRUE(pollUntil([&] { return giveBack() || (closeAnyCard(verb), false); }, 4 * startSeconds))
        << misses.report() << ClipboardPeer::read().toStdString() << kobble.session.output();
    EXPECT_TRUE(pollUntil([&] { return heldCount() == 0; }, patience)) << storedValue(home, "heldItems");
    int left = held;
    EXPECT_TRUE(waitForScreen("hold-4-given-back", [&](const QImage& shot) {
        left = sheetPixels(shot);
        return left < held * 3 / 4 || sheets(shot) < sheetsHeld;
    })) << "the pet carries it no more: " << left << " of " << held << " points of paper still show, in "
        << sheets(desktop->screenshot()) << " of " << sheetsHeld << " sheets\n"
        << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A second program dragging a file, as a file manager does: it starts the drag once the pointer
// has moved 40 pixels with the button down, and says how the drag ended.
struct DragPeer {
    QProcess process;
    QStringList lines;
    DragPeer(QRect window, const fs::path& file) {
        process.setProcessEnvironment(ClipboardPeer::onTheDisplay());
        process.start(KOBBLE_DRAG_PEER, {QString::number(window.x()), QString::number(window.y()),
                                         QString::number(window.width()), QString::number(window.height()),
                                         QString::fromStdString(file.string())});
        process.waitForStarted(kobble::test::patienceMs);
    }
    ~DragPeer() {
        process.kill();
        process.waitForFinished();
    }
    bool said(const QString& line) {
        while (process.canReadLine() || process.waitForReadyRead(0))
            while (process.canReadLine()) lines.push_back(QString::fromUtf8(process.readLine()).trimmed());
        return lines.contains(line);
    }
};

// A file another program drags across the desktop: as the pointer comes near the pets, targets
// rise over them with "Hold this?"; the one under the pointer lights up, and at the release over it
// the targets go and the pet holds the file, even where it walked on after its ring lit up.
TEST_F(KobbleDesktop, aFileDraggedFromAnotherProgramBringsTheDropTargets) {
    Home home;
    const fs::path file = home.root / "Boarding pass.pdf";
    std::ofstream(file) << "%PDF-1.4\n% a boarding pass\n";
    Kobble kobble(home, "drop");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("drop-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    const QRect window(100, 300, 300, 120);
    const QPoint press(130, 360);
    // The lit target's outline and pill, drawn in the theme's primary colour.
    const QRgb litOutline = QColor("#FF9A62").rgb();
    const auto lit = [&](const QImage& shot) {
        const auto outline = colourBounds(shot, litOutline);
        return outline && outline->width() > 40;
    };
    const auto move = [&](QPoint to) { return xdotool({"mousemove", std::to_string(to.x()), std::to_string(to.y())}); };
    std::map<std::string, int> misses; // why attempts failed, for the report
    const auto report = [&] {
        std::string text;
        for (const auto& [why, count] : misses) text += why + ": " + std::to_string(count) + "\n";
        return text;
    };

    const auto dragOntoAPet = [&] {
        DragPeer peer(window, file);
        if (!pollUntil([&] { return peer.said("ready"); }, startSeconds)) return ++misses["the peer showed no window"], false;
        if (!move(press) || !xdotool({"mousedown", "1"})) return ++misses["xdotool failed"], false;
        // Moved a few pixels at a time, as a hand would, until the peer's drag begins.
        QPoint at = press;
        while (!peer.said("dragging") && at.x() < window.right() - 10) {
            at += QPoint(3, 0);
            if (!move(at)) return ++misses["xdotool failed"], false;
        }
        if (!peer.said("dragging")) return xdotool({"mouseup", "1"}), ++misses["the peer did not drag"], false;

        // Toward a pet on the floor until its target lights up under the pointer; a pet that walks
        // on is followed, and a few points' wiggle keeps the drag telling the overlay where it is.
        const bool reached = pollUntil(
            [&] {
                const QImage shot = desktop->screenshot();
                if (lit(shot)) return render::test::savePicture(shot, artifacts() / "drop-3-lit.png"), true;
                render::test::savePicture(shot, artifacts() / "drop-2-targets.png");
                const auto pet = screenPets.widestFigure(shot, paws());
                if (!pet) return false;
                const QPoint onPet = pet->center() + QPoint(at.x() % 2 ? 2 : -2, -8);
                for (QPoint step = at; step != onPet;) {
                    const QPoint left = onPet - step;
                    step += QPoint(std::clamp(left.x(), -120, 120), std::clamp(left.y(), -120, 120));
                    if (!move(step)) return false;
                }
                at = onPet;
                return false;
            },
            startSeconds);
        if (!xdotool({"mouseup", "1"})) return ++misses["xdotool failed"], false;
        if (!reached) return ++misses["no target lit up under the pointer"], false;
        if (!waitForScreen("drop-4-released", [&](const QImage& shot) { return !lit(shot); }))
            return ++misses["the targets stayed after the release"], false;
        // The pet took the file: the drag ends copied, and the file is among what is held.
        if (!pollUntil([&] { return peer.said("copied"); }, startSeconds)) return ++misses["the drop was refused"], false;
        return pollUntil([&] { return storedValue(home, "heldItems").find("Boarding pass.pdf") != std::string::npos; },
                         startSeconds) ||
               (++misses["the pet held nothing"], false);
    };
    ASSERT_TRUE(pollUntil(dragOntoAPet, 6 * startSeconds)) << report() << kobble.session.output();
    EXPECT_TRUE(logSays(home, "drop target shown")) << home.diagnosticsLog();
    // A drop the dragging program was told a lit ring takes goes to its pet, every time.
    EXPECT_FALSE(misses.contains("the pet held nothing")) << report();
    // Kept to look at: the pet with the file in its arms.
    const auto holding = [&](const QImage& shot) {
        const auto pet = screenPets.widestFigure(shot, floor());
        if (!pet) return false;
        const QRect around = pet->adjusted(-120, -160, 120, 20).intersected(shot.rect());
        return render::test::savePicture(shot.copy(around), artifacts() / "drop-5-held-close.png");
    };
    EXPECT_TRUE(waitForScreen("drop-5-held", holding));
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// With a screenshots folder chosen, a screenshot the desktop's tool saves there is caught by a
// pet, who holds it; another picture saved there before it is left alone.
TEST_F(KobbleDesktop, aScreenshotSavedInTheChosenFolderIsHeld) {
    Home home;
    const fs::path shots = home.root / "Shots";
    fs::create_directories(shots);
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    {
        auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
        ASSERT_TRUE(db) << db.error().describe();
        // As the folder chooser leaves it: the folder's name in the settings, its path kept apart.
        ASSERT_TRUE((*db)->values().set(R"({"screenshotsFolder": "Shots"})", "settings"));
        const std::string path = shots.string();
        ASSERT_TRUE(
            (*db)->bookmarks().save(std::vector<std::uint8_t>(path.begin(), path.end()), "screenshots"));
    }
    Kobble kobble(home, "screenshot");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("screenshot-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    const QImage picture = desktop->screenshot().copy(bottom());
    ASSERT_TRUE(picture.save(QString::fromStdString((shots / "Holiday.png").string())));
    ASSERT_TRUE(picture.save(QString::fromStdString((shots / "Screenshot from 2027-01-04 10-12-31.png").string())));
    EXPECT_TRUE(pollUntil(
        [&] { return storedValue(home, "heldItems").find("Screenshot from 2027-01-04 10-12-31.png") != std::string::npos; },
        startSeconds))
        << storedValue(home, "heldItems") << kobble.session.output();
    EXPECT_EQ(storedValue(home, "heldItems").find("Holiday.png"), std::string::npos) << storedValue(home, "heldItems");
    keepScreen("screenshot-2-held");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
