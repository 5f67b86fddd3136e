#include "ui/PillLook.hpp"
#include "ui/router/ViewEnums.hpp"

#include "render/fixtures/Canvas.hpp"
#include "render/theme/Theme.hpp"

#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using render::PillButtonStyle;
using Kind = PillButtonStyle::Kind;

struct Pills {
    Pills() {
        registerViewEnums();
        fonts = render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
        theme = std::make_unique<render::Theme>(fonts, "en", nullptr, render::AppearanceChoice::dark);
        component = std::make_unique<QQmlComponent>(
            &engine, QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/src/ui/qml/PillButton.qml")));
    }

    // A pill made with `properties` besides its look; null (with the errors reported) when it fails.
    std::unique_ptr<QQuickItem> make(PillButtonStyle style, const QString& text, QVariantMap properties = {}) {
        properties.insert(QStringLiteral("look"), pillLook(style, *theme));
        properties.insert(QStringLiteral("text"), text);
        QObject* made = component->createWithInitialProperties(properties);
        if (made == nullptr) ADD_FAILURE() << component->errorString().toStdString();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(made));
    }

    // The engine needs the application first.
    bool applicationReady = (render::test::ensureGuiApplication(), true);
    QQmlEngine engine;
    std::shared_ptr<const render::FontLibrary> fonts;
    std::unique_ptr<render::Theme> theme;
    std::unique_ptr<QQmlComponent> component;
};

TEST(PillButton, NeverLowerThanItsMinimum) {
    Pills pills;
    for (bool compact : {false, true}) {
        const auto pill = pills.make({Kind::quiet, compact}, QString());
        ASSERT_TRUE(pill);
        EXPECT_EQ(pill->implicitHeight(), compact ? 28 : 36);
        EXPECT_EQ(pill->implicitWidth(), compact ? 24 : 32); // the insets alone
    }
}

TEST(PillButton, PressedDisabledAndReducedMotion) {
    Pills pills;
    struct Case {
        QVariantMap properties;
        double opacity;
        double scale;
    };
    const Case cases[] = {
        {{}, 1, 1},
        {{{"down", true}}, 0.8, 0.97},
        {{{"down", true}, {"reduceMotion", true}}, 0.8, 1},
        {{{"enabled", false}}, 0.4, 1},
    };
    for (const auto& c : cases) {
        const auto pill = pills.make({Kind::primary, false}, QStringLiteral("Start"), c.properties);
        ASSERT_TRUE(pill);
        EXPECT_DOUBLE_EQ(pill->opacity(), c.opacity) << QVariant(c.properties).toString().toStdString();
        EXPECT_DOUBLE_EQ(pill->scale(), c.scale);
    }
}

TEST(PillButton, RegularCutsItsLabelCompactDoesNot) {
    Pills pills;
    const QString longLabel = QStringLiteral("Remind me again tomorrow morning");
    for (bool compact : {false, true}) {
        const auto pill = pills.make({Kind::outlined, compact}, longLabel, {{"width", 90}});
        ASSERT_TRUE(pill);
        auto* label = pill->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->property("truncated").toBool(), !compact);
        EXPECT_EQ(label->property("lineCount").toInt(), 1);
    }
}

// A pet's name comes from the user and a friend's from the network: the label shows it as typed,
// markup and all, and fetches nothing.
TEST(PillButton, ALabelShowsANameAsItIsWritten) {
    Pills pills;
    for (const char* name : {"<b>x</b>", "<h1>Rex</h1>", "<img src=http://host.invalid/x>"}) {
        const QString text = QStringLiteral("Make %1 my comfort pet").arg(QLatin1String(name));
        const auto pill = pills.make({Kind::outlined, true}, text);
        ASSERT_TRUE(pill);
        auto* label = pill->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->property("lineCount").toInt(), 1) << name;
        EXPECT_NEAR(label->implicitWidth(),
                    QFontMetricsF(label->property("font").value<QFont>()).horizontalAdvance(text), 1)
            << name << ": every character drawn";
    }
}

// A picture to look at: each kind, regular and compact, resting, pressed and disabled, on the
// dark background (pills look the same in both appearances). The first pressed pill has reduced
// motion (dimmed, full size). The thin seam at the label's edge of the shrunken pressed pills comes
// from the software renderer used here: it shows only on scaled text.
TEST(PillButton, WritesASheet) {
    Pills pills;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(560, 300);
    window.setColor(render::Theme::background.dark.qColor());
    std::vector<std::unique_ptr<QQuickItem>> made;
    const Kind kinds[] = {Kind::primary, Kind::secondary, Kind::outlined, Kind::quiet};
    for (int row = 0; row < 4; ++row) {
        int x = 16;
        for (const auto& [compact, state] : {std::pair{false, 0}, {false, 1}, {false, 2}, {true, 0}}) {
            QVariantMap properties;
            if (state == 1) properties.insert(QStringLiteral("down"), true);
            if (state == 1 && row == 0) properties.insert(QStringLiteral("reduceMotion"), true);
            if (state == 2) properties.insert(QStringLiteral("enabled"), false);
            auto pill = pills.make({kinds[row], compact}, compact ? QStringLiteral("Snooze") : QStringLiteral("Got it"),
                                   properties);
            ASSERT_TRUE(pill);
            pill->setParentItem(window.contentItem());
            pill->setPosition(QPointF(x, 20 + row * 64));
            x += static_cast<int>(pill->implicitWidth()) + 40;
            made.push_back(std::move(pill));
        }
    }
    window.show();
    const QImage picture = window.grabWindow();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(render::test::savePicture(picture, std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "pill-buttons.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
