#include "core/fixtures/HeapInUse.hpp"
#include "ui/fixtures/SettingsOnScreen.hpp"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The heap a first read of `value` costs, in a binding as the views' compiled QML reads it: the
// whole of its type's enumerations indexed by name, unless something indexed them before.
std::size_t heapOfAFirstRead(const char* value, int expected) {
    QQmlEngine engine;
    QQmlComponent probe(&engine);
    probe.setData(QByteArray("import QtQuick\nItem { function read() { return ") + value + " } }", QUrl());
    const std::unique_ptr<QObject> made(probe.create());
    if (!made) {
        ADD_FAILURE() << probe.errorString().toStdString();
        return 0;
    }
    const std::size_t before = core::testing::heapInUse();
    QVariant read;
    QMetaObject::invokeMethod(made.get(), "read", Q_RETURN_ARG(QVariant, read));
    const std::size_t after = core::testing::heapInUse();
    EXPECT_EQ(read.toInt(), expected) << value;
    return after > before ? after - before : 0;
}

// The panel and every tab of the settings shown leave Qt's namespace and the accessible roles
// unindexed: the views name those values through `Enums` and `Role`, whose indexes hold only theirs.
TEST(ViewEnums, ThePanelAndTheSettingsNeverIndexQtsWholeEnumerations) {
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
    EXPECT_GT(heapOfAFirstRead("Qt.PointingHandCursor", Qt::PointingHandCursor), std::size_t{100'000})
        << "a view read a value on Qt, which indexed all of them";
    EXPECT_GT(heapOfAFirstRead("Accessible.Button", QAccessible::Button), std::size_t{16'000})
        << "a view read a role on Accessible, which indexed all of its enumerations";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
