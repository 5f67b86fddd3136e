#include "core/fixtures/HeapInUse.hpp"
#include "ui/fixtures/SettingsOnScreen.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The heap a first value named on `Qt` costs, read in a binding as the views' compiled QML reads
// it: the whole of Qt's namespace indexed by name, unless something indexed it before.
std::size_t heapOfAFirstQtValue() {
    QQmlEngine engine;
    QQmlComponent probe(&engine);
    probe.setData("import QtQml\nQtObject { function shape() { return Qt.PointingHandCursor } }", QUrl());
    const std::unique_ptr<QObject> made(probe.create());
    if (!made) {
        ADD_FAILURE() << probe.errorString().toStdString();
        return 0;
    }
    const std::size_t before = core::testing::heapInUse();
    QVariant shape;
    QMetaObject::invokeMethod(made.get(), "shape", Q_RETURN_ARG(QVariant, shape));
    const std::size_t after = core::testing::heapInUse();
    EXPECT_EQ(shape.toInt(), Qt::PointingHandCursor);
    return after > before ? after - before : 0;
}

// The panel and every tab of the settings shown leave Qt's namespace unindexed: the
// views name its values through `Enums`, whose index holds only theirs.
TEST(ViewEnums, ThePanelAndTheSettingsNeverIndexQtsWholeNamespace) {
    test::SettingsOnScreen settings;
    ASSERT_NE(settings.screen.open(), nullptr);
    (void)settings.screen.settle();
    for (const auto tab : {SettingsTab::general, SettingsTab::integrations, SettingsTab::privacy, SettingsTab::backups,
                           SettingsTab::about}) {
        QQuickWindow* shown = settings.show(tab);
        ASSERT_NE(shown, nullptr);
        settings.screen.window = shown;
        (void)settings.screen.settle();
    }
    EXPECT_GT(heapOfAFirstQtValue(), std::size_t{100'000}) << "a view read a value on Qt, which indexed all of them";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
