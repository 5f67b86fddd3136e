#include "platform/qt/AppIcon.hpp"

#include "core/fixtures/HeapInUse.hpp"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "kobble-tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// An icon theme of many folders, as the desktop's themes are, in `root`; with Kobble's icon in
// its 48-pixel folder when `withIcon`.
void writeTheme(const QString& root, bool withIcon) {
    const std::string theme = root.toStdString() + "/many";
    std::filesystem::create_directories(theme + "/48x48/apps");
    std::ofstream index(theme + "/index.theme");
    index << "[Icon Theme]\nName=Many\nDirectories=48x48/apps";
    for (int i = 0; i < 400; ++i) index << "," << i << "x" << i << "/applications-and-more";
    index << "\n\n[48x48/apps]\nSize=48\n";
    for (int i = 0; i < 400; ++i) index << "\n[" << i << "x" << i << "/applications-and-more]\nSize=" << i << "\n";
    if (withIcon) {
        QImage drawn(48, 48, QImage::Format_ARGB32);
        drawn.fill(Qt::darkCyan);
        ASSERT_TRUE(drawn.save(QString::fromStdString(theme + "/48x48/apps/kobble.png")));
    }
}

// The heap an icon looked up in the theme costs: its index read, unless it was kept.
std::size_t heapOfALookup() {
    const std::size_t before = core::testing::heapInUse();
    const QIcon none = QIcon::fromTheme(QStringLiteral("no-such-icon"));
    EXPECT_TRUE(none.isNull());
    const std::size_t after = core::testing::heapInUse();
    return after > before ? after - before : 0;
}

// The theme's index, read to look the icon up, is let go of once the icon is made, whether the
// theme has it or not.
TEST(AppIcon, TheThemeIndexReadToFindItIsLetGo) {
    ensureGuiApplication();
    for (const bool withIcon : {true, false}) {
        QTemporaryDir themes;
        ASSERT_TRUE(themes.isValid());
        writeTheme(themes.path(), withIcon);
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("many"));
        ASSERT_GT(heapOfALookup(), std::size_t{20'000}) << "an index worth letting go";
        ASSERT_LT(heapOfALookup(), std::size_t{4'000}) << "the index is kept between lookups";
        QIcon::setThemeSearchPaths({themes.path()});

        const QIcon icon = appIcon(themes.path().toStdString() + "/bin");
        EXPECT_EQ(icon.isNull(), !withIcon);
        if (withIcon) {
            EXPECT_EQ(icon.pixmap(48).toImage().pixelColor(24, 24), QColor(Qt::darkCyan));
        }
        EXPECT_GT(heapOfALookup(), std::size_t{20'000}) << "the index read for the icon was kept";
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
