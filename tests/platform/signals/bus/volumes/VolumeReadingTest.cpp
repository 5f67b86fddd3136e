/*
 * Checks which UDisks2 partitions are shown as volumes and how their name, URL and flags are
 * derived. udisksWith turns short Partition rows into the drive, block and filesystem objects the
 * service would publish, and volumesOf reads that table without a bus. A partition points to its
 * drive by object path, and the removable and ejectable flags come from there.
 */
#include "platform/signals/bus/volumes/VolumeReading.hpp"

#include <QByteArrayList>
#include <QDBusObjectPath>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

const QString block = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString filesystem = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString drive = QStringLiteral("org.freedesktop.UDisks2.Drive");

struct Partition {
    const char* name;
    const char* drivePath;
    QByteArray mountPoint; // empty when not mounted
    bool hintSystem = false;
    const char* label = "";
    bool hintIgnore = false;
};

// UDisks2's objects for two drives (a USB stick and the internal disk) and the given partitions.
ObjectTable udisksWith(const std::vector<Partition>& partitions) {
    ObjectTable table;
    table.put(QStringLiteral("/org/freedesktop/UDisks2/drives/stick"),
              {{drive, {{QStringLiteral("Removable"), true}, {QStringLiteral("Ejectable"), true}}}});
    table.put(QStringLiteral("/org/freedesktop/UDisks2/drives/internal"),
              {{drive, {{QStringLiteral("Removable"), false}, {QStringLiteral("Ejectable"), false}}}});
    for (const Partition& partition : partitions) {
        QByteArrayList points;
        // UDisks2 sends mount points as byte strings with a closing NUL, so the reader has to
        // strip it. An unmounted partition keeps the filesystem interface with an empty list.
        if (!partition.mountPoint.isEmpty()) points << partition.mountPoint + '\0';
        table.put(QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + QString::fromLatin1(partition.name),
                  {{block,
                    {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(partition.drivePath)))},
                     {QStringLiteral("HintSystem"), partition.hintSystem},
                     {QStringLiteral("HintIgnore"), partition.hintIgnore},
                     {QStringLiteral("IdLabel"), QString::fromUtf8(partition.label)}}},
                   {filesystem, {{QStringLiteral("MountPoints"), QVariant::fromValue(points)}}}});
    }
    return table;
}

TEST(VolumeReading, ListsOnlyMountedVolumesThatCanLeave) {
    const char* stick = "/org/freedesktop/UDisks2/drives/stick";
    const char* internal = "/org/freedesktop/UDisks2/drives/internal";
    // The first two rows are mounted but hinted as system, so they stay out. Data sits on a fixed
    // drive and still counts as external, though neither removable nor ejectable. The second stick
    // partition has no label and is named after the last part of its mount point.
    const ObjectTable udisks = udisksWith({
        {"sda1", internal, "/", true},
        {"sda2", internal, "/home", true},
        {"sda3", internal, "/srv/data", false, "Data"},  // an internal disk the system does not claim
        {"sdb1", stick, "/media/me/STICK", false, "STICK"},
        {"sdb2", stick, "/media/me/no label"},
        {"sdb3", stick, ""},                               // not mounted
        {"sdb4", stick, "/media/me/hidden", false, "", true}, // UDisks says to ignore it
    });
    EXPECT_EQ(volumesOf(udisks), (std::vector<signals::VolumeInfo>{
                                     {.name = "Data", .url = "file:///srv/data", .isExternal = true},
                                     {.name = "STICK", .url = "file:///media/me/STICK", .isRemovable = true,
                                      .isExternal = true, .isEjectable = true},
                                     {.name = "no label", .url = "file:///media/me/no label", .isRemovable = true,
                                      .isExternal = true, .isEjectable = true},
                                 }));
    EXPECT_EQ(volumesOf(udisks).at(2).id(), "/media/me/no label");
}

// The bytes ff and fe cannot occur in UTF-8, so this path has no faithful text form to show or to
// build a URL from.
TEST(VolumeReading, AMountPointThatIsNotTextIsLeftOut) {
    EXPECT_TRUE(volumesOf(udisksWith({{"sdb1", "/org/freedesktop/UDisks2/drives/stick", "/media/\xff\xfe"}})).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
