
#include "ui/router/WindowRouter.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "core/Uuid.hpp"
#include "core/watch/Watchers.hpp"
#include "episodes/record/Episode.hpp"
#include "render/fixtures/Canvas.hpp"
#include "render/paint/Painter.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/openers/WindowOpeners.hpp"
#include "ui/router/PanelHost.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

struct CountingPanel : PanelHost {
    void showPanel() override { ++opened; }
    void closePanel() override { ++closed; }
    void dropViews() override { ++dropped; }
    bool shown() const override { return false; }
    int dropped = 0;
    int opened = 0;
    int closed = 0;
};

const core::Uuid momo = *core::Uuid::parse("00000000-0000-0000-0000-0000000000A1");
const core::Uuid pip = *core::Uuid::parse("00000000-0000-0000-0000-0000000000B2");

// The router with every window's opener on its door, as the windows module makes them.

struct Routed {
    Routed() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        lookups.petNames = {{momo, "Momo"}};
        registerWindowOpeners(door, router, lookups);
        router.setPanel(&panel);
        // Every view the tests open shows the same stand-in.
        for (const char* view : {"SettingsView", "ProfileView", "LetterView", "PoliceView", "HouseholdView",
                                 "RecapView", "QuickInputView", "ReminderView"}) {
            router.registerView(view, QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/router/RoutedView.qml")));
        }
    }

    ~Routed() { door.clear(); }

    // Lets a closed window's deletion run.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Delivers what the window system said about the windows, as a minimizing.
    static void flush() { QCoreApplication::processEvents(); }

    bool applicationReady = (render::test::ensureGuiApplication(), true);
    test::FakeLookups lookups;
    CountingPanel panel;
    app::WindowDoor door;
    WindowRouter router{door};
};

QQuickItem* contentOf(QQuickWindow* window) {
    const auto children = window->contentItem()->childItems();
    return children.isEmpty() ? nullptr : children.front();
}

// A view left open while an object it reads goes reads it as null at its next change: the
// program closes every view first, and nothing is read after.
TEST(WindowRouter, ClosingAllLeavesNoViewToReadTheProvidedObjects) {
    Routed routed;
    auto first = std::make_unique<QObject>();
    QObject second;
    first->setObjectName("one");
    second.setObjectName("two");
    routed.router.provide("first", first.get());
    routed.router.provide("second", &second);
    routed.router.registerView("SettingsView", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/router/ProvidedView.qml")));
    routed.door.open(app::windows::Settings{"general"});
    QQuickWindow* settings = routed.router.window("settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(contentOf(settings)->property("text").toString(), "one and two");

    routed.router.closeAll();
    EXPECT_EQ(routed.router.window("settings"), nullptr);
    EXPECT_EQ(routed.panel.dropped, 1) << "the panel's views go too";
    first.reset();
    second.setObjectName("three"); // no view is left to read the first one gone
    Routed::settle();
}

TEST(WindowRouter, ReusesAnOpenWindowAsTheUserLeftItWithNewContent) {
    Routed routed;
    routed.door.open(app::windows::Settings{"general"});
    QQuickWindow* settings = routed.router.window("settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->size(), QSize(900, 760));
    EXPECT_EQ(settings->title(), "Settings");
    QQuickItem* firstContent = contentOf(settings);

    EXPECT_EQ(settings->minimumSize(), QSize(860, 700));
    settings->resize(1000, 800); // the user's doing
    settings->setPosition(40, 30);
    settings->setTitle("Left as it was");
    routed.door.open(app::windows::Settings{"privacy"});

    EXPECT_EQ(routed.router.window("settings"), settings);
    EXPECT_EQ(settings->size(), QSize(1000, 800));
    EXPECT_EQ(settings->position(), QPoint(40, 30));
    EXPECT_EQ(settings->title(), "Left as it was");
    EXPECT_EQ(settings->contentItem()->childItems().size(), 1);
    EXPECT_NE(contentOf(settings), firstContent);
    EXPECT_EQ(contentOf(settings)->size(), QSizeF(1000, 800)); // the new content fills it
    EXPECT_EQ(routed.router.state().settingsTab(), SettingsTab::privacy);
}

TEST(WindowRouter, ClosedWindowIsForgottenAndMadeAgainAtItsSize) {
    Routed routed;
    routed.door.open(app::windows::Police{});
    QQuickWindow* police = routed.router.window("police");
    ASSERT_NE(police, nullptr);
    police->resize(300, 300);
    const QPointer<QQuickItem> content = contentOf(police);
    routed.router.close("police");
    Routed::settle();
    EXPECT_EQ(routed.router.window("police"), nullptr);
    EXPECT_TRUE(content.isNull()); // the view went with its window

    routed.router.close("police"); // nothing open: nothing happens
    routed.door.open(app::windows::Police{});
    ASSERT_NE(routed.router.window("police"), nullptr);
    EXPECT_EQ(routed.router.window("police")->size(), QSize(520, 740));
}

// Escape and Ctrl+W close a window as they close the panel; a view that takes Escape itself keeps
// its window open.
TEST(WindowRouter, EscapeAndControlWCloseAWindowUnlessItsViewTakesTheKey) {
    Routed routed;
    const auto press = [](QQuickWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(window, &event);
        Routed::settle();
    };
    for (const auto& [key, modifiers] : {std::pair{int(Qt::Key_Escape), Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{int(Qt::Key_W), Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        routed.door.open(app::windows::Settings{});
        ASSERT_NE(routed.router.window("settings"), nullptr);
        press(routed.router.window("settings"), Qt::Key_W); // a plain letter closes nothing
        ASSERT_NE(routed.router.window("settings"), nullptr);
        press(routed.router.window("settings"), key, modifiers);
        EXPECT_EQ(routed.router.window("settings"), nullptr) << QKeySequence(key | modifiers).toString().toStdString();
    }

    routed.router.registerView("PoliceView",
                               QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/router/EscapeTakingView.qml")));
    routed.door.open(app::windows::Police{});
    QQuickWindow* police = routed.router.window("police");
    ASSERT_NE(police, nullptr);
    contentOf(police)->forceActiveFocus();
    press(police, Qt::Key_Escape);
    EXPECT_EQ(routed.router.window("police"), police);

    // A menu open over the view: Escape is the menu's, never the window's.
    routed.router.registerView("CommandsGuideView",
                               QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/router/PopupOpenView.qml")));
    routed.door.open(app::windows::Commands{});
    QQuickWindow* guide = routed.router.window("commands");
    ASSERT_NE(guide, nullptr);
    press(guide, Qt::Key_Escape);
    press(guide, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(routed.router.window("commands"), guide);
}

// The views' watches read again at once while a window can be seen; with every window minimized
// or closed they wait, and each reads once when a window comes back into sight.
TEST(WindowRouter, ViewsReadAgainOnlyWhileAWindowCanBeSeen) {
    Routed routed;
    InSight& inSight = routed.router.inSight();
    int read = 0;
    const core::Watch watch = inSight.watch([&read] { ++read; });
    (*watch)();
    EXPECT_EQ(read, 0) << "no window yet";

    routed.door.open(app::windows::Police{});
    QQuickWindow* police = routed.router.window("police");
    ASSERT_NE(police, nullptr);
    EXPECT_TRUE(inSight.any());
    EXPECT_EQ(read, 1) << "read once on coming into sight, though told before";
    (*watch)();
    EXPECT_EQ(read, 2);

    routed.door.open(app::windows::Settings{"general"});
    QQuickWindow* settings = routed.router.window("settings");
    ASSERT_NE(settings, nullptr);
    police->showMinimized();
    Routed::flush();
    EXPECT_TRUE(inSight.any()) << "the settings still show";
    settings->showMinimized();
    Routed::flush();
    EXPECT_FALSE(inSight.any());
    (*watch)();
    (*watch)();
    EXPECT_EQ(read, 2);
    settings->showNormal();
    Routed::flush();
    EXPECT_EQ(read, 3);

    // Closed windows count no more; a watch let go is never read.
    int dropped = 0;
    core::Watch other = inSight.watch([&dropped] { ++dropped; });
    routed.router.close("settings");
    routed.router.close("police");
    Routed::settle();
    EXPECT_FALSE(inSight.any());
    (*watch)();
    (*other)();
    other.reset();
    routed.door.open(app::windows::Police{});
    EXPECT_EQ(read, 4);
    EXPECT_EQ(dropped, 0);
}

// Once closed and its memory given back, a window's view is read afresh when the window opens
// again: the engine kept nothing of it.
TEST(WindowRouter, AClosedWindowsViewIsReadAfreshWhenItOpensAgain) {
    Routed routed;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Changing.qml"));
    // Each version a minute newer, so that no cache of the file's compiled form takes it for the last.
    int version = 0;
    const auto write = [&](const char* name) {
        QFile qml(file);
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly | QIODevice::Truncate));
        qml.write(QByteArray("import QtQuick\nItem { objectName: \"") + name + "\" }\n");
        ASSERT_TRUE(qml.setFileTime(QDateTime::currentDateTime().addSecs(60 * ++version),
                                    QFileDevice::FileModificationTime));
    };
    const auto shown = [&routed] {
        QQuickWindow* police = routed.router.window("police");
        return police ? contentOf(police)->objectName() : QString();
    };
    write("first");
    routed.router.registerView("PoliceView", QUrl::fromLocalFile(file));
    routed.door.open(app::windows::Police{});
    EXPECT_EQ(shown(), "first");

    routed.router.close("police");
    Routed::settle();
    routed.router.giveBackMemory();
    Routed::settle();
    QCoreApplication::processEvents();
    write("second");
    routed.door.open(app::windows::Police{});
    EXPECT_EQ(shown(), "second");
}

// Once no view is left, the views' engine goes with all it made, the panel's spare view among
// them, and so do the images Qt Quick kept from its views; the next view makes it again, with
// every image provider, and reads its images anew.
TEST(WindowRouter, WithNoViewLeftTheEngineGoesAndTheNextViewMakesItAgain) {
    Routed routed;
    struct Images final : QQuickImageProvider {
        explicit Images(int& asked) : QQuickImageProvider(QQmlImageProviderBase::Image), asked_(asked) {}
        QImage requestImage(const QString&, QSize* size, const QSize&) override {
            ++asked_;
            QImage star(8, 8, QImage::Format_ARGB32_Premultiplied);
            star.fill(Qt::yellow);
            *size = star.size();
            return star;
        }
        int& asked_;
    };
    int providersMade = 0;
    int imagesAsked = 0;
    routed.router.provideImages(QStringLiteral("counted"), [&providersMade, &imagesAsked] {
        ++providersMade;
        return new Images(imagesAsked);
    });
    routed.router.registerView("SettingsView", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/router/ImageView.qml")));
    routed.door.open(app::windows::Settings{"general"});
    QPointer<QQmlEngine> engine = qmlEngine(contentOf(routed.router.window("settings")));
    ASSERT_TRUE(engine);
    EXPECT_EQ(providersMade, 1);
    EXPECT_EQ(imagesAsked, 1);

    routed.router.restViews();
    EXPECT_TRUE(engine) << "a window is open";
    routed.router.close("settings");
    Routed::settle();
    routed.router.restViews();
    EXPECT_FALSE(engine);
    EXPECT_EQ(routed.panel.dropped, 1);
    Routed::settle();
    routed.router.giveBackMemory(); // a second later

    routed.door.open(app::windows::Settings{"general"});
    QQuickWindow* again = routed.router.window("settings");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(qmlEngine(contentOf(again)), nullptr);
    EXPECT_EQ(providersMade, 2);
    EXPECT_EQ(imagesAsked, 2) << "no image was kept from the views gone";
}

// The font engines the views' texts were drawn with go with the views too: a font asked for
// after gets an engine made anew, while a text that holds one still draws with it.
TEST(WindowRouter, WithNoViewLeftTheFontsTheViewsUsedGoToo) {
    Routed routed;
    routed.door.open(app::windows::Settings{"general"});
    ASSERT_NE(routed.router.window("settings"), nullptr);
    QFont font;
    font.setPixelSize(22);
    const QRawFont held = QRawFont::fromFont(font);
    ASSERT_TRUE(held.isValid());
    EXPECT_EQ(QRawFont::fromFont(font), held) << "the same engine while a view is there";

    routed.router.close("settings");
    Routed::settle();
    routed.router.restViews();
    Routed::settle();
    routed.router.giveBackMemory(); // a second later
    const QRawFont after = QRawFont::fromFont(font);
    EXPECT_TRUE(after.isValid());
    EXPECT_NE(after, held);
    EXPECT_TRUE(held.isValid());
    EXPECT_EQ(held.pixelSize(), 22);
}

// The pictures Qt kept in its pixmap cache for the windows (their icons drawn at each size) go
// with the views too.
TEST(WindowRouter, WithNoViewLeftThePixmapsKeptForThemGoToo) {
    Routed routed;
    routed.door.open(app::windows::Settings{"general"});
    ASSERT_NE(routed.router.window("settings"), nullptr);
    QPixmap drawn(24, 24);
    drawn.fill(Qt::yellow);
    const QString key = QStringLiteral("kept for a window");
    ASSERT_TRUE(QPixmapCache::insert(key, drawn));

    routed.router.close("settings");
    Routed::settle();
    routed.router.restViews();
    Routed::settle();
    routed.router.giveBackMemory(); // a second later
    QPixmap found;
    EXPECT_FALSE(QPixmapCache::find(key, &found));
}

// The outlines the views' icons parsed into the painters' shared cache go with the views too: a
// path still held stays whole, and the text asked for again is parsed anew.
TEST(WindowRouter, WithNoViewLeftThePathsTheIconsParsedGoToo) {
    Routed routed;
    routed.door.open(app::windows::Settings{"general"});
    ASSERT_NE(routed.router.window("settings"), nullptr);
    const std::string outline = "M2 2 L20 2 L20 20 Z";
    const auto held = render::Painter::cache().path(outline);
    ASSERT_EQ(render::Painter::cache().path(outline), held);

    routed.router.close("settings");
    Routed::settle();
    routed.router.restViews();
    Routed::settle();
    routed.router.giveBackMemory(); // a second later
    EXPECT_EQ(render::Painter::cache().size(), 0u);
    const auto again = render::Painter::cache().path(outline);
    EXPECT_NE(again, held);
    EXPECT_EQ(held->size(), again->size());
}

// The pictures the views showed go with them: nothing of Qt's keeps one once no view is left.
TEST(WindowRouter, WithNoViewLeftNoPictureTheyShowedIsKept) {
    Routed routed;
    struct Images final : QQuickImageProvider {
        Images() : QQuickImageProvider(QQmlImageProviderBase::Image) {
            star.fill(Qt::yellow);
        }
        QImage requestImage(const QString&, QSize* size, const QSize&) override {
            *size = star.size();
            return star;
        }
        QImage star{8, 8, QImage::Format_ARGB32_Premultiplied};
    };
    Images* images = nullptr;
    routed.router.provideImages(QStringLiteral("counted"), [&images] { return images = new Images; });
    routed.router.registerView("SettingsView", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/router/ImageView.qml")));
    routed.door.open(app::windows::Settings{"general"});
    QQuickWindow* shown = routed.router.window("settings");
    ASSERT_NE(shown, nullptr);
    const QImage drawn = shown->grabWindow();
    ASSERT_FALSE(drawn.isNull());
    ASSERT_NE(images, nullptr);
    const QImage star = images->star;

    routed.router.close("settings");
    Routed::settle();
    routed.router.restViews();
    Routed::settle();
    routed.router.giveBackMemory(); // a second later
    EXPECT_TRUE(star.isDetached()) << "a copy of the picture is still kept";
}

TEST(WindowRouter, OneWindowPerPetProfileAndOneForEveryLetter) {
    Routed routed;
    routed.door.open(app::windows::Profile{momo});
    routed.door.open(app::windows::Profile{pip});
    routed.door.open(app::windows::Profile{momo});
    ASSERT_NE(routed.router.window("profile-" + momo.text()), nullptr);
    ASSERT_NE(routed.router.window("profile-" + pip.text()), nullptr);
    EXPECT_EQ(routed.router.window("profile-" + momo.text())->title(), "Momo");
    EXPECT_EQ(routed.router.window("profile-" + pip.text())->title(), "Profile"); // not in the household

    routed.door.open(app::windows::Letter{momo});
    QQuickWindow* letter = routed.router.window("letter");
    routed.door.open(app::windows::Letter{pip});
    EXPECT_EQ(routed.router.window("letter"), letter);
    EXPECT_EQ(contentOf(letter)->property("pet").toString().toStdString(), pip.text());
}

TEST(WindowRouter, RefusesAWindowWhoseViewIsNotThere) {
    Routed routed;
    routed.door.open(app::windows::Adopt{});
    routed.router.registerView("TalkView", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/router/Missing.qml")));
    routed.door.open(app::windows::Talk{});
    EXPECT_EQ(routed.router.window("adopt"), nullptr);
    EXPECT_EQ(routed.router.window("talk"), nullptr);
    EXPECT_EQ(routed.panel.closed, 0);
}

TEST(WindowRouter, OpeningAWindowClosesThePanelFirst) {
    Routed routed;
    routed.door.open(app::windows::QuickInput{"focus"});
    EXPECT_EQ(routed.panel.closed, 1);
    QQuickWindow* quick = routed.router.window("quick");
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(quick->minimumSize(), quick->maximumSize()); // not resizable
    routed.door.open(app::windows::QuickInput{"remind"});
    EXPECT_EQ(routed.router.window("quick"), quick);
    EXPECT_EQ(quick->title(), "Start focus"); // a reused window keeps its title
}

TEST(WindowRouter, ScreenNamesOpenWindowsAppsOrThePanel) {
    Routed routed;
    routed.door.open(app::windows::Screen{"kpd"});
    EXPECT_NE(routed.router.window("police"), nullptr);
    routed.door.open(app::windows::Screen{"map"});
    EXPECT_NE(routed.router.window("household"), nullptr);
    EXPECT_EQ(routed.router.state().panelApp(), std::nullopt);

    routed.door.open(app::windows::Screen{"backups"});
    EXPECT_EQ(routed.router.state().settingsTab(), SettingsTab::backups);

    routed.door.open(app::windows::Screen{"scores"});
    EXPECT_EQ(routed.router.state().panelApp(), PanelApp::sports);
    EXPECT_EQ(routed.panel.opened, 1);

    routed.door.open(app::windows::Screen{"Settings"}); // not the settings row: only the panel
    EXPECT_EQ(routed.panel.opened, 2);
    EXPECT_EQ(routed.router.state().panelApp(), PanelApp::sports);

    routed.door.open(app::windows::Screen{"recap"}); // no episode, no sample: nothing
    EXPECT_EQ(routed.router.window("recap"), nullptr);
    episodes::Episode episode;
    episode.beats.resize(7);
    routed.lookups.recap = episode;
    routed.door.open(app::windows::Screen{"episode"});
    ASSERT_NE(routed.router.window("recap"), nullptr);
    EXPECT_EQ(routed.router.window("recap")->width(), 1548);
}

TEST(WindowRouter, PanelNavigation) {
    Routed routed;
    routed.router.showHelperScreen(HelperScreen::ofTile(HelperTile::day));
    EXPECT_FALSE(routed.router.state().helperScreenFromHub()); // the hub was not showing
    routed.router.showHelperScreen(HelperScreen{HelperScreen::Kind::files});
    EXPECT_TRUE(routed.router.state().helperScreenFromHub());
    EXPECT_EQ(routed.router.state().panelApp(), PanelApp::helpers);

    routed.router.openSportsGame("g7");
    routed.router.openNotes("friend-1");
    EXPECT_EQ(routed.router.state().panelApp(), PanelApp::notes);
    routed.router.goHome();
    EXPECT_EQ(routed.router.state().panelApp(), std::nullopt);
    EXPECT_EQ(routed.router.state().sportsGame(), std::nullopt);
    EXPECT_EQ(routed.router.state().notesFriend(), std::nullopt);
    EXPECT_EQ(routed.router.state().helperScreen(), std::nullopt);
    EXPECT_TRUE(routed.router.state().helperScreenFromHub()); // left as it was

    routed.router.openApp(PanelApp::settings);
    EXPECT_EQ(routed.router.state().settingsTab(), SettingsTab::general);
    EXPECT_NE(routed.router.window("settings"), nullptr);
}

// What the model asks for by name opens through the router: a settings tab by its id, the quick
// input by its kind, the panel on its home page.
TEST(WindowOpeners, RequestsByNameOpenTheRoutersWindows) {
    Routed routed;
    app::WindowDoor& windows =routed.door;
    windows.open(app::windows::Settings{"privacy"});
    EXPECT_EQ(routed.router.state().settingsTab(), SettingsTab::privacy);
    EXPECT_NE(routed.router.window("settings"), nullptr);
    windows.open(app::windows::Settings{"no such tab"});
    EXPECT_EQ(routed.router.state().settingsTab(), SettingsTab::general);
    windows.close("settings");
    Routed::settle();
    EXPECT_EQ(routed.router.window("settings"), nullptr);

    windows.open(app::windows::QuickInput{"tea"});
    EXPECT_EQ(routed.router.window("quick"), nullptr);
    windows.open(app::windows::QuickInput{"remind"});
    ASSERT_NE(routed.router.window("quick"), nullptr);
    EXPECT_EQ(routed.router.window("quick")->title(), "Remind me");

    routed.router.openApp(PanelApp::sports);
    const int shown = routed.panel.opened;
    windows.open(app::windows::Panel{});
    EXPECT_EQ(routed.panel.opened, shown + 1);
    EXPECT_EQ(routed.router.state().panelApp(), std::nullopt);
}

// Until an app's own window is built, its page in the panel says what it will hold; a tap never
// comes to nothing. The settings' tab and a helper's name are kept for when they come.
TEST(WindowRouter, AnAppWithoutItsWindowYetShowsItsPageInThePanel) {
    Routed routed;
    struct Case {
        std::function<void(WindowRouter&)> open;
        PanelApp page;
    };
    const Case cases[] = {
        {[](WindowRouter& r) { r.openApp(PanelApp::phones); }, PanelApp::phones},
        {[](WindowRouter& r) { r.openApp(PanelApp::wardrobe); }, PanelApp::wardrobe},
        {[](WindowRouter& r) { r.door().open(app::windows::Planner{"exams"}); }, PanelApp::planner},
        {[](WindowRouter& r) { r.door().open(app::windows::HelperOptions{"news"}); }, PanelApp::helpers},
    };
    for (const Case& c : cases) {
        routed.router.goHome();
        const int shown = routed.panel.opened;
        c.open(routed.router);
        EXPECT_EQ(routed.router.state().panelApp(), c.page) << core::enumId(c.page);
        EXPECT_EQ(routed.panel.opened, shown + 1) << core::enumId(c.page);
        EXPECT_EQ(routed.panel.closed, 0) << core::enumId(c.page);
    }
    EXPECT_EQ(routed.router.state().helperOptions(), "news");

    // Once it is there, the window opens, at the tab asked for, and the panel closes.
    routed.router.goHome();
    routed.router.registerView("PlannerView", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/router/RoutedView.qml")));
    routed.door.open(app::windows::Planner{"exams"});
    ASSERT_NE(routed.router.window("planner"), nullptr);
    EXPECT_EQ(contentOf(routed.router.window("planner"))->property("tab").toString(), QStringLiteral("exams"));
    EXPECT_EQ(routed.router.state().panelApp(), std::nullopt);
    EXPECT_EQ(routed.panel.closed, 1);
}

// The quick inputs' hot keys, before their windows are built, open the panel's app for them.
TEST(WindowRouter, AQuickInputWithoutItsWindowYetOpensItsAppInThePanel) {
    bool ready = (render::test::ensureGuiApplication(), true);
    ASSERT_TRUE(ready);
    CountingPanel panel;
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    router.setPanel(&panel);
    const std::pair<std::string, PanelApp> cases[] = {{"focus", PanelApp::focus},
                                                     {"remind", PanelApp::reminders}};
    for (const auto& [kind, app] : cases) {
        router.goHome();
        const int shown = panel.opened;
        routed.door.open(app::windows::QuickInput{kind});
        EXPECT_EQ(router.window("quick"), nullptr);
        EXPECT_EQ(router.state().panelApp(), app) << core::enumId(app);
        EXPECT_EQ(panel.opened, shown + 1) << core::enumId(app);
    }
}

// A picture to look at: the settings window as the router makes it, its view reading the state.
TEST(WindowRouter, WritesASettingsWindow) {
    Routed routed;
    routed.door.open(app::windows::Settings{"integrations"});
    routed.door.open(app::windows::Profile{momo});
    QQuickWindow* settings = routed.router.window("settings");
    ASSERT_NE(settings, nullptr);
    const QImage picture = settings->grabWindow();
    ASSERT_EQ(picture.size(), QSize(900, 760));
    EXPECT_EQ(contentOf(settings)->size(), QSizeF(900, 760));
    EXPECT_TRUE(
        render::test::savePicture(picture, std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "router-settings-window.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
