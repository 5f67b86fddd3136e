/*
 * Runs VolumesSource and VolumeEjector against a mocked UDisks2 on a private system bus. Disks
 * owns the bus, the mock and the names of the client connections; a SourceHub starts the source
 * when volumes are needed and collects its snapshots and events. The tests change the mock's
 * objects and wait for the result to arrive, since bus traffic is asynchronous. The ejector test
 * instead counts which methods the mock was asked for, on the partition and on its drive.
 */
#include "platform/signals/bus/volumes/VolumesSource.hpp"
#include "platform/signals/bus/volumes/VolumeEjector.hpp"

#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/bus/fixtures/SourceHub.hpp"
#include "platform/signals/bus/fixtures/UDisksMock.hpp"

#include <QDBusObjectPath>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
using test::SourceHub;
namespace KOBBLE_TEST_UNIT {

const QString udisksRoot = test::UDisksMock::root;
const QString stickDrive = QStringLiteral("/org/freedesktop/UDisks2/drives/stick");
const QString stickPartition = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb1");

// UDisks2 on a private system bus, and the program's readers of it on connections of their own.
struct Disks {
    // Qt keeps connections by name for the whole process, and connecting again under a known name
    // returns the old connection. Without this, the next Disks would talk to a bus that is gone.
    ~Disks() {
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-volumes-source"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-volumes-ejector"));
    }

    void run(const QString& verb, const QVariantList& arguments) { mock.run(verb, arguments); }
    std::shared_ptr<VolumesSource> source() const {
        return std::make_shared<VolumesSource>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-volumes-source")));
    }
    // Has a connection name of its own, so the ejector does not share the source's connection.
    std::unique_ptr<VolumeEjector> ejector() const {
        return std::make_unique<VolumeEjector>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-volumes-ejector")));
    }

    // Order matters: the mock needs the bus address when it is built, and members are destroyed in
    // reverse, so the mock goes before its bus. The reference below it must follow the mock it
    // points into.
    PrivateBus bus{PrivateBus::Kind::system};
    test::UDisksMock mock{bus.address()};
    BusMock& udisks = mock.udisks;
};

TEST(VolumesSourceLive, ListsMountedVolumesAndTellsWhenOneGoes) {
    Disks disks;
    ASSERT_TRUE(disks.udisks.started()) << "dbusmock did not start a UDisks2";
    disks.run(QStringLiteral("AddDrive"), {QStringLiteral("/org/freedesktop/UDisks2/drives/disk"), false});
    disks.run(QStringLiteral("AddFilesystem"),
              {QStringLiteral("/org/freedesktop/UDisks2/block_devices/sda1"),
               QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/UDisks2/drives/disk"))),
               QStringLiteral("root"), true});
    // The root volume is mounted before the source starts and must stay out of the list. The first
    // non-empty list is compared as a whole, so it would show there.
    disks.run(QStringLiteral("Mount"), {QStringLiteral("/org/freedesktop/UDisks2/block_devices/sda1"), QStringLiteral("/")});
    SourceHub hub(disks.source());
    hub.need(signals::SignalKind::volumes);

    disks.run(QStringLiteral("AddDrive"), {stickDrive, true});
    disks.run(QStringLiteral("AddFilesystem"),
              {stickPartition, QVariant::fromValue(QDBusObjectPath(stickDrive)), QStringLiteral("STICK"), false});
    disks.run(QStringLiteral("Mount"), {stickPartition, QStringLiteral("/media/me/STICK")});
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return !s.volumes.empty(); }));
    EXPECT_EQ(hub.snapshot().volumes, (std::vector<signals::VolumeInfo>{{.name = "STICK",
                                                                           .url = "file:///media/me/STICK",
                                                                           .isRemovable = true,
                                                                           .isExternal = true,
                                                                           .isEjectable = true}}));

    // An empty mount point is how the mock unmounts; the partition object itself stays on the bus.
    disks.run(QStringLiteral("Mount"), {stickPartition, QString()});
    // Waits for the event and only then reads the snapshot, so the volume must already be gone
    // from the list when its event is told.
    ASSERT_TRUE(hub.waitForEvents(1));
    EXPECT_TRUE(hub.snapshot().volumes.empty());
    EXPECT_EQ(hub.events(), (std::vector<signals::SignalEvent>{signals::event::VolumeUnmounted{"STICK"}}));

    // A volume pulled out while mounted goes with its object.
    disks.run(QStringLiteral("Mount"), {stickPartition, QStringLiteral("/media/me/STICK")});
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return !s.volumes.empty(); }));
    disks.run(QStringLiteral("Remove"), {stickPartition});
    // Events add up over the test: the first came from the unmount above, the second from the
    // object's removal.
    ASSERT_TRUE(hub.waitForEvents(2));
    EXPECT_TRUE(hub.snapshot().volumes.empty());
}

// The first reading of the objects may be answered after changes the service made since: a
// volume mounted while the answer was on its way stays listed once the older answer lands.
TEST(VolumesSourceLive, AVolumeMountedWhileTheFirstReadingWasAnsweredStaysListed) {
    Disks disks;
    ASSERT_TRUE(disks.udisks.started()) << "dbusmock did not start a UDisks2";
    // Answers with the objects as they were, after the stick came and was mounted.
    disks.udisks.teach(udisksRoot, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                       QStringLiteral("GetManagedObjects"), QString(), QStringLiteral("a{oa{sa{sv}}}"),
                       QStringLiteral("self.AddObject('%1', 'org.freedesktop.UDisks2.Drive', "
                                      "{'Removable': True, 'Ejectable': True}, [])\n"
                                      "self.object_manager_emit_added('%1')\n"
                                      "self.AddObject('%2', 'org.freedesktop.UDisks2.Block', {'Drive': "
                                      "dbus.ObjectPath('%1'), 'IdLabel': 'STICK', 'HintSystem': False, "
                                      "'HintIgnore': False}, [])\n"
                                      "objects['%2'].AddProperties('org.freedesktop.UDisks2.Filesystem', "
                                      "{'MountPoints': dbus.Array([dbus.ByteArray(b'/media/me/STICK\\0')], "
                                      "signature='ay')})\n"
                                      "self.object_manager_emit_added('%2')\n"
                                      "ret = dbus.Dictionary({}, signature='oa{sa{sv}}')")
                           .arg(stickDrive, stickPartition));
    // The taught method announces the drive and the mounted stick by signal, then returns an empty
    // dictionary. The client thus gets the news first and an answer that knows neither object
    // second. A reader that replaced its table with the answer would lose STICK.
    SourceHub hub(disks.source());
    hub.need(signals::SignalKind::volumes);
    // A second volume, mounted once the answer is given: when it shows, the answer has landed.
    const QString card = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdc1");
    const QString reader = QStringLiteral("/org/freedesktop/UDisks2/drives/reader");
    disks.run(QStringLiteral("AddDrive"), {reader, true});
    disks.run(QStringLiteral("AddFilesystem"),
              {card, QVariant::fromValue(QDBusObjectPath(reader)), QStringLiteral("CARD"), false});
    disks.run(QStringLiteral("Mount"), {card, QStringLiteral("/media/me/CARD")});
    // Sorted, so the comparison does not depend on the order in which the source lists volumes.
    const auto names = [](const signals::SignalSnapshot& s) {
        std::vector<std::string> listed;
        for (const auto& volume : s.volumes) listed.push_back(volume.name);
        std::ranges::sort(listed);
        return listed;
    };
    // Waiting for STICK would not do: it can be listed before the empty answer lands, and the test
    // would then end too early to see it vanish.
    ASSERT_TRUE(hub.waitFor([&](const auto& s) {
        const std::vector<std::string> listed = names(s);
        return std::ranges::find(listed, "CARD") != listed.end();
    }));
    EXPECT_EQ(names(hub.snapshot()), (std::vector<std::string>{"CARD", "STICK"}));
}

TEST(VolumesSourceLive, VolumesPresentAtStartAreListedWithoutAnEvent) {
    Disks disks;
    ASSERT_TRUE(disks.udisks.started()) << "dbusmock did not start a UDisks2";
    disks.run(QStringLiteral("AddDrive"), {stickDrive, true});
    // The label is empty, so the name has to come from the last part of the mount path, 4F2A-11C0.
    disks.run(QStringLiteral("AddFilesystem"),
              {stickPartition, QVariant::fromValue(QDBusObjectPath(stickDrive)), QString(), false});
    disks.run(QStringLiteral("Mount"), {stickPartition, QStringLiteral("/run/media/me/4F2A-11C0")});
    SourceHub hub(disks.source());

    hub.need(signals::SignalKind::volumes);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return !s.volumes.empty(); }));
    EXPECT_EQ(hub.snapshot().volumes.front().name, "4F2A-11C0");

    // The volume goes while the source is stopped. The restart has to bring the list up to date
    // without comparing it to what was known before the stop, or it would tell of an unmount.
    hub.stop();
    disks.run(QStringLiteral("Mount"), {stickPartition, QString()});
    hub.need(signals::SignalKind::volumes);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.volumes.empty(); }));
    // A later mount is written after anything the restart would have told.
    disks.run(QStringLiteral("Mount"), {stickPartition, QStringLiteral("/run/media/me/4F2A-11C0")});
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return !s.volumes.empty(); }));
    EXPECT_TRUE(hub.events().empty()) << "what went while stopped is no news";
}

// Ejecting asks UDisks2 to unmount the filesystem and then to eject the drive, or to power it off
// where it cannot be ejected; a volume still in use stays mounted and its drive is left alone.
TEST(VolumeEjectorLive, UnmountsThenEjectsOrPowersOffAndLeavesABusyVolume) {
    struct Case {
        const char* name;
        bool busy;
        bool ejectable;
        const char* url;
        bool ejected;
        std::size_t unmounts;
        std::string_view driveVerb; // the drive's method asked, if any
    };
    // The second URL ends in a slash and must still match the mount point /media/me/STICK. The
    // busy volume is asked to unmount once, and the refusal ends the attempt. In the last row
    // nothing is mounted at the URL, so neither partition nor drive is asked for anything.
    const Case cases[] = {
        {"ejectable", false, true, "file:///media/me/STICK", true, 1, "Eject"},
        {"powered off", false, false, "file:///media/me/STICK/", true, 1, "PowerOff"},
        {"busy", true, true, "file:///media/me/STICK", false, 1, ""},
        {"not mounted there", false, true, "file:///media/me/OTHER", false, 0, ""},
    };
    for (const Case& c : cases) {
        // A new bus and mock for each case, so the call counts start at zero.
        Disks disks;
        ASSERT_TRUE(disks.udisks.started()) << "dbusmock did not start a UDisks2";
        disks.mock.plugIn(stickDrive, stickPartition, QStringLiteral("STICK"), QStringLiteral("/media/me/STICK"));
        // Sets the drive's Ejectable to the case's value after plugging in, so that the property
        // on the bus and the flag in the VolumeInfo below agree.
        const QDBusMessage drive =
            disks.udisks.control(stickDrive, QStringLiteral("UpdateProperties"),
                                 {test::UDisksMock::driveInterface, QVariantMap{{QStringLiteral("Ejectable"), c.ejectable}}});
        ASSERT_EQ(drive.type(), QDBusMessage::ReplyMessage) << drive.errorMessage().toStdString();
        disks.mock.teachLeaving(stickPartition, stickDrive, c.busy);

        const auto ejector = disks.ejector();
        // Empty means no answer yet, which keeps a reported failure apart from a callback that has
        // not come.
        std::optional<bool> ejected;
        ejector->eject({.name = "STICK", .url = c.url, .isRemovable = true, .isEjectable = c.ejectable},
                       [&](bool went) { ejected = went; });
        ASSERT_TRUE(test::runUntil([&] { return ejected.has_value(); })) << c.name;
        EXPECT_EQ(*ejected, c.ejected) << c.name;
        const auto asked = [&](const QString& path, const char* method) {
            return disks.mock.asked(path, QString::fromLatin1(method));
        };
        EXPECT_EQ(asked(stickPartition, "Unmount"), c.unmounts) << c.name;
        // Both verbs are counted in every case, so asking for PowerOff after a successful Eject
        // would fail as well.
        EXPECT_EQ(asked(stickDrive, "Eject"), c.driveVerb == "Eject" ? 1U : 0U) << c.name;
        EXPECT_EQ(asked(stickDrive, "PowerOff"), c.driveVerb == "PowerOff" ? 1U : 0U) << c.name;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
