#include "e2e/fixtures/ItemBounds.hpp"
#include "e2e/fixtures/KobbleDesktop.hpp"
#include "content/text/Translations.hpp"

#include <algorithm>
#include <regex>

namespace kobble::e2e {
namespace {

// Where `kobble debug item NAME` says a shown item is ("1540 40 360 180"); none while it is not shown.
std::optional<QRect> shownBounds(const DebugVerb& debugVerb, const std::string& name) {
    const auto [status, said] = debugVerb({"item", name});
    return itemBounds(status, said);
}

// The German texts that differ from their English, each as a pattern of what it shows once
// filled: a placeholder any words. Texts that are mostly placeholders would match anything.
class GermanTexts {
public:
    explicit GermanTexts(const content::Translations& german) {
        static const std::regex special(R"([.^$|()\[\]*+?\\{}])");
        static const std::regex placeholder(R"(\\\{[A-Za-z0-9_]+\\\})");
        static const std::regex bare(R"(\{[A-Za-z0-9_]+\})");
        for (const auto& [english, text] : german.strings) {
            if (text == english || text.find(", plural,") != std::string::npos) continue;
            if (std::regex_replace(text, bare, "").size() < 8) continue;
            const std::string escaped = std::regex_replace(text, special, R"(\$&)");
            patterns_.emplace_back(std::regex_replace(escaped, placeholder, ".+"));
        }
    }
    bool said(const std::string& words) const {
        return std::ranges::any_of(patterns_, [&](const std::regex& pattern) { return std::regex_match(words, pattern); });
    }

private:
    std::vector<std::regex> patterns_;
};

// The glyphs drawn in `area` of `shot`: the ink (pixels far from the area's commonest colour) cut
// into cells at the columns with none.
std::vector<QImage> glyphCells(const QImage& shot, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
    const QColor paper(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
    const auto ink = [&](int x, int y) {
        const QColor c(shot.pixel(x, y));
        return std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) + std::abs(c.blue() - paper.blue()) > 200;
    };
    std::vector<QImage> cells;
    for (int x = area.left(); x <= area.right();) {
        const auto inked = [&](int column) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (ink(column, y)) return true;
            return false;
        };
        if (!inked(x)) { ++x; continue; }
        const int from = x;
        while (x <= area.right() && inked(x)) ++x;
        QImage cell(x - from, area.height(), QImage::Format_Mono);
        cell.fill(0);
        for (int cx = from; cx < x; ++cx)
            for (int y = area.top(); y <= area.bottom(); ++y) cell.setPixel(cx - from, y - area.top(), ink(cx, y) ? 1 : 0);
        cells.push_back(cell);
    }
    return cells;
}

// Whether the glyphs are the boxes a font draws for characters it lacks: all alike, each an outline
// round an empty middle.
bool boxes(const std::vector<QImage>& cells) {
    const auto hollow = [](const QImage& cell) {
        int edge = 0, edgeInk = 0, inside = 0, insideInk = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const bool onEdge = x == 0 || x == cell.width() - 1;
                (onEdge ? edge : inside) += 1;
                (onEdge ? edgeInk : insideInk) += cell.pixelIndex(x, y);
            }
        return edge > 0 && edgeInk * 10 > edge * 6 && insideInk * 10 < inside;
    };
    return std::ranges::all_of(cells, [&](const QImage& cell) { return cell == cells.front(); }) ||
           std::ranges::all_of(cells, hollow);
}

} // namespace

class KobbleLanguages : public KobbleDesktop {
protected:
    // A user's Kobble on a laptop whose power the desktop's services tell, and the verbs typed to it.
    struct Run {
        OnBattery laptop;
        DebugVerb verb;
        DebugVerb debugVerb;
        explicit Run(const std::string& name)
            : laptop(name), verb(typedVerbs(laptop.home, laptop.sessionBus)),
              debugVerb(typedVerbs(laptop.home, laptop.sessionBus, {"debug"})) {}
    };

    // Where a shown item is, for `press`.
    static Aim aimAt(const Run& run, const std::string& name) {
        return [&run, name] { return shownBounds(run.debugVerb, name); };
    }
    // Opens Settings from the panel's gear until a window titled `title` shows.
    bool openSettings(const Run& run, const std::string& title) {
        return run.verb({"panel"}).first == 0 &&
               press(aimAt(run, "settingsButton"), [&] { return windowNamed(*desktop, title, false) != XCB_NONE; });
    }
    // The App language menu in Settings, the language `code` in it, and Restart now, until the
    // program has started again; screenshots kept as `<name>-2-settings` and on.
    ::testing::AssertionResult restartedIn(const Run& run, const std::string& code, const std::string& name) {
        const auto shown = [&](const std::string& item) { return [&run, item] { return shownBounds(run.debugVerb, item).has_value(); }; };
        if (!openSettings(run, "Settings")) return ::testing::AssertionFailure() << "Settings never opened";
        keepScreen(name + "-2-settings");
        if (!press(aimAt(run, "appLanguage/languageButton"), shown("languageItem-" + code)))
            return ::testing::AssertionFailure() << "the language menu never opened";
        keepScreen(name + "-3-menu");
        if (!press(aimAt(run, "languageItem-" + code), shown("restartNow")))
            return ::testing::AssertionFailure() << "no restart was offered";
        keepScreen(name + "-4-restart-offered");
        const std::size_t starts = logCount(run.laptop.home, "The stage's first frame");
        if (!press(aimAt(run, "restartNow"), [&] { return logCount(run.laptop.home, "The stage's first frame") == starts + 1; }))
            return ::testing::AssertionFailure() << "it never restarted\n" << run.laptop.home.diagnosticsLog();
        if (!waitForScreen(name + "-5-restarted", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
            return ::testing::AssertionFailure() << "no pets after the restart\n" << run.laptop.kobble->session.output();
        return ::testing::AssertionSuccess();
    }
    // Whether Kobble started on `run` and its pets came out; the screenshot kept as `<name>-1-pets`.
    ::testing::AssertionResult started(const Run& run, const std::string& name) {
        if (const auto started = run.laptop.started(); !started) return started;
        if (!waitForScreen(name + "-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
            return ::testing::AssertionFailure() << run.laptop.kobble->session.output();
        return ::testing::AssertionSuccess();
    }
};

// A user who reads German opens Settings from the panel's gear, picks Deutsch as the app's
// language and restarts through the prompt: the panel's home, the settings window, a helper card a
// pet brings and the pets' bubbles are in German from then on.
TEST_F(KobbleLanguages, germanPickedInSettingsSpeaksAfterTheRestart) {
    Run run("german");
    ASSERT_TRUE(started(run, "german"));
    ASSERT_TRUE(restartedIn(run, "de", "german"));

    ASSERT_EQ(run.verb({"panel"}).first, 0);
    // The pinned Pets tile, named as the German panel names it.
    std::string tile;
    EXPECT_TRUE(pollUntil([&] { return (tile = run.debugVerb({"text", "tile-app-zida/tileTitle"}).second) == "Tiere\n"; }, patience))
        << "the Pets tile says " << tile;
    keepScreen("german-6-panel");
    ASSERT_TRUE(openSettings(run, "Einstellungen")) << "the settings window is not titled in German";

    const auto german = content::Translations::load(KOBBLE_SOURCE_DIR "/content", "de");
    ASSERT_TRUE(holdWhenBrought(run.debugVerb));
    run.laptop.power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(restingCard(run.debugVerb, "german-7-battery-card", withCard)) << run.laptop.kobble->session.output();
    const std::string title = content::Translations::fill(german("Battery at {level}%"), {{"level", "12"}}, "de");
    const std::string card = run.debugVerb({"helper-card"}).second;
    EXPECT_TRUE(card.starts_with("batt: " + title + ",")) << card;
    EXPECT_TRUE(waitForBringer(run.debugVerb, "german-8-battery-brought")) << "no pet came to the card";
    // The bringer's line, as whatever a pet says from now on, is one of the German texts.
    const GermanTexts germanTexts(german);
    std::string bubbles;
    const bool spoke = pollUntil(
        [&] {
            bubbles = run.debugVerb({"bubbles"}).second;
            const auto says = bubbles.find(" says \"");
            if (says == std::string::npos) return false;
            const auto line = bubbles.substr(says + 7, bubbles.find("\" at ", says) - says - 7);
            return germanTexts.said(line);
        },
        3 * patience);
    EXPECT_TRUE(spoke) << bubbles;
    keepScreen("german-9-bubble");
    EXPECT_EQ(run.laptop.kobble->terminate(), 0) << run.laptop.kobble->session.output();
}

// A first start on a Russian desktop: the starting pets keep the names they have in every
// language, though "Tabs" is also a word of the panel's that Russian translates.
TEST_F(KobbleLanguages, aRussianHouseholdsCatIsStillCalledTabs) {
    UserSession session;
    Home home;
    Kobble kobble(home, "russian", session.address(), session.environment({"LANG=ru_RU.UTF-8", "LANGUAGE=ru"}));
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto verb = typedVerbs(home, session.address());
    const auto debugVerb = typedVerbs(home, session.address(), {"debug"});
    ASSERT_TRUE(pollUntil([&] { return logCount(home, "The stage's first frame") == 1; }, patience)) << home.diagnosticsLog();
    // The stage's first frame goes out before the program offers its verbs.
    ASSERT_TRUE(pollUntil([&] { return verb({"panel"}).first == 0; }, patience)) << home.diagnosticsLog();
    const auto russian = content::Translations::load(KOBBLE_SOURCE_DIR "/content", "ru");
    ASSERT_NE(russian("Tabs"), "Tabs") << "the panel's word is translated";
    std::string tile;
    EXPECT_TRUE(pollUntil([&] { return (tile = debugVerb({"text", "tile-app-zida/tileTitle"}).second) == russian("Pets") + "\n"; },
                          patience))
        << "the panel speaks Russian: " << tile;
    keepScreen("russian-panel");
    const auto stored = home.storedHousehold();
    EXPECT_TRUE(std::ranges::any_of(stored, [](const std::string& row) { return row.ends_with(" Tabs"); }))
        << testing::PrintToString(stored);
    std::string said;
    EXPECT_TRUE(pollUntil([&] { return (said = verb({"pets"}).second).find("Tabs") != std::string::npos; }, patience)) << said;
    EXPECT_EQ(said.find(russian("Tabs")), std::string::npos) << said;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// 日本語 picked the same way: the panel's tiles are named in Japanese, drawn in a face that has
// the glyphs rather than the boxes of one that lacks them.
TEST_F(KobbleLanguages, japanesePickedInSettingsIsDrawnInItsOwnGlyphs) {
    Run run("japanese");
    ASSERT_TRUE(started(run, "japanese"));
    ASSERT_TRUE(restartedIn(run, "ja", "japanese"));
    ASSERT_EQ(run.verb({"panel"}).first, 0);
    const auto japanese = content::Translations::load(KOBBLE_SOURCE_DIR "/content", "ja");
    std::string tile;
    ASSERT_TRUE(pollUntil([&] { return (tile = run.debugVerb({"text", "tile-app-zida/tileTitle"}).second) == japanese("Pets") + "\n"; },
                          patience))
        << "the Pets tile says " << tile;
    std::optional<QRect> title;
    QImage shot;
    ASSERT_TRUE(pollUntil([&] {
        title = shownBounds(run.debugVerb, "tile-app-zida/tileTitle");
        return title && run.debugVerb({"view", "panelView/homeScroll"}).second.find(" is at rest at ") != std::string::npos;
    }, patience));
    std::vector<QImage> cells;
    EXPECT_TRUE(waitForScreen("japanese-6-panel", [&](const QImage& now) {
        cells = glyphCells(now, *title & screen());
        return cells.size() >= 2 && !boxes(cells);
    })) << cells.size() << " glyphs drawn in " << describe(*title);
    EXPECT_EQ(run.laptop.kobble->terminate(), 0) << run.laptop.kobble->session.output();
}

// العربية picked the same way: the panel is laid out right to left, the resident pet at the
// header's right end and its buttons at the left, where an English panel has them the other way,
// and so are a helper card, a pet's menu and the settings window.
TEST_F(KobbleLanguages, arabicPickedInSettingsMirrorsThePanelAndTheCards) {
    Run run("arabic");
    ASSERT_TRUE(started(run, "arabic"));
    // Which of the resident pet and the gear stands further right, once the panel shows both.
    const auto residentRightOfGear = [&]() -> std::optional<bool> {
        if (run.verb({"panel"}).first != 0) return std::nullopt;
        std::optional<QRect> resident, gear;
        if (!pollUntil([&] {
                resident = shownBounds(run.debugVerb, "resident");
                gear = shownBounds(run.debugVerb, "settingsButton");
                return resident && gear;
            }, patience))
            return std::nullopt;
        return resident->center().x() > gear->center().x();
    };
    EXPECT_EQ(residentRightOfGear(), std::optional(false)) << "the English panel";
    ASSERT_TRUE(restartedIn(run, "ar", "arabic"));

    // A helper card a pet brings reads right to left: its close button at its left end.
    run.laptop.power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(restingCard(run.debugVerb, "arabic-6-battery-card", withCard)) << run.laptop.kobble->session.output();
    const std::string card = run.debugVerb({"helper-card"}).second;
    const auto bounds = restingBounds(card);
    const auto close = pointAfter(card, "close at ");
    ASSERT_TRUE(bounds && close) << card;
    EXPECT_LT(close->x(), bounds->center().x()) << card;

    // So does a pet's menu: each row's icon at its right end, before the words. A row under the
    // pointer lights up and its icon with it, so the icons are looked for on every row, on the
    // screen as it comes to show them; a menu whose pet walked off closes, and another is opened.
    const QColor iconFill(0xF6, 0xEC, 0xDA);
    // An icon's disc is well over a hundred pixels of its fill; a word's edge may hold a few.
    const int icon = 100;
    const int stray = 20;
    Misses misses;
    std::optional<MenuCard> menu;
    QImage withMenu;
    const auto iconsAtRight = [&](const QImage& shot) {
        return std::ranges::any_of(menu->rows, [&](const QRect& row) {
            const QRect left(row.topLeft(), QSize(row.width() / 2, row.height()));
            return pixelsOf(shot, left.translated(row.width() / 2, 0), iconFill) > icon && pixelsOf(shot, left, iconFill) < stray;
        });
    };
    ASSERT_TRUE(pollUntil([&] {
        const auto pet = screenPets.widestFigure(desktop->screenshot(), paws());
        if (!pet || pet->width() < 20) return misses("no pet in view");
        menu = openCard(run.debugVerb, pet->center(), "arabic-7-menu", misses);
        if (!menu || menu->rows.empty()) return false;
        bool closed = false;
        (void)pollUntil([&] {
            withMenu = desktop->screenshot();
            closed = run.debugVerb({"menu-card"}).first != 0;
            return closed || iconsAtRight(withMenu);
        }, patience);
        if (closed) return misses("the menu closed before its icons were seen");
        return iconsAtRight(withMenu) || misses("no row with its icon at its right end");
    }, 3 * patience)) << misses.report();
    render::test::savePicture(withMenu, artifacts() / "arabic-7-menu-icons.png");
    for (const QRect& row : menu->rows)
        EXPECT_LT(pixelsOf(withMenu, QRect(row.topLeft(), QSize(row.width() / 2, row.height())), iconFill), stray)
            << "an icon at a row's left end";
    // A click on the bare desktop closes the menu.
    ASSERT_TRUE(pollUntil([&] { return xdotool({"mousemove", "400", "500", "click", "1"}) && run.debugVerb({"menu-card"}).first != 0; },
                          patience));

    EXPECT_EQ(residentRightOfGear(), std::optional(true)) << "the Arabic panel";
    keepScreen("arabic-8-panel");
    const auto arabic = content::Translations::load(KOBBLE_SOURCE_DIR "/content", "ar");
    EXPECT_EQ(run.debugVerb({"text", "tile-app-zida/tileTitle"}).second, arabic("Pets") + "\n");

    // The settings window too: the language row's menu at the window's left end.
    ASSERT_TRUE(openSettings(run, arabic("Settings"))) << "the settings window is not titled in Arabic";
    const xcb_window_t settings = windowNamed(*desktop, arabic("Settings"));
    std::optional<QRect> language;
    ASSERT_TRUE(pollUntil([&] { return (language = shownBounds(run.debugVerb, "appLanguage/languageButton")).has_value(); },
                          patience));
    keepScreen("arabic-9-settings");
    EXPECT_LT(language->center().x() - windowOrigin(*desktop, settings).x(), 450) << describe(*language);
    EXPECT_EQ(run.laptop.kobble->terminate(), 0) << run.laptop.kobble->session.output();
}

} // namespace kobble::e2e
