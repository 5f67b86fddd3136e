#include "platform/signals/bus/volumes/VolumeReading.hpp"

#include "core/text/Utf8.hpp"
#include "platform/signals/bus/watch/BusValues.hpp"

#include <QByteArrayList>
#include <QFileInfo>

namespace kobble::platform {

namespace {

const QString blockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString filesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");

// Longer than any mount path Linux allows.
constexpr qsizetype maxMountPath = 4096;

// The first mount point, without the byte string's closing NUL; empty when there is none or it is
// not a readable path.
QString mountPointOf(const QVariantMap& filesystem) {
    const QVariant points = filesystem.value(QStringLiteral("MountPoints"));
    if (points.metaType() != QMetaType::fromType<QByteArrayList>()) return {};
    const auto list = points.value<QByteArrayList>();
    if (list.isEmpty()) return {};
    QByteArray path = list.front();
    if (path.endsWith('\0')) path.chop(1);
    if (path.isEmpty() || path.size() > maxMountPath || !core::isUtf8({path.constData(), std::size_t(path.size())})) {
        return {};
    }
    return QString::fromUtf8(path);
}

// Whether `drive` (none when UDisks2 knows no drive) says yes to `key`.
bool driveFlag(const QVariantMap* drive, const char* key) {
    return drive != nullptr && busFlag(*drive, QString::fromLatin1(key)) == true;
}

} // namespace

std::vector<signals::VolumeInfo> volumesOf(const ObjectTable& udisks) {
    std::vector<signals::VolumeInfo> volumes;
    for (const auto& [path, interfaces] : udisks.objects()) {
        const QVariantMap* block = udisks.find(path, blockInterface);
        const QVariantMap* filesystem = udisks.find(path, filesystemInterface);
        if (block == nullptr || filesystem == nullptr || busFlag(*block, QStringLiteral("HintIgnore")) == true) continue;
        const QString mount = mountPointOf(*filesystem);
        if (mount.isEmpty() || mount == QStringLiteral("/")) continue;

        const QVariantMap* drive = udisks.find(busPath(*block, QStringLiteral("Drive")), driveInterface);
        const bool removable = driveFlag(drive, "Removable") || driveFlag(drive, "MediaRemovable");
        const bool ejectable = driveFlag(drive, "Ejectable");
        // UDisks marks the devices that belong to the system; one it cannot place counts as internal.
        const bool external = busFlag(*block, QStringLiteral("HintSystem")) == false;
        if (!removable && !ejectable && !external) continue;

        QString name = busText(*block, QStringLiteral("IdLabel"));
        if (name.isEmpty()) name = busText(*block, QStringLiteral("HintName"));
        if (name.isEmpty()) name = QFileInfo(mount).fileName();
        // The path as it is after the scheme, so that a volume's identity is its mount path.
        volumes.push_back({.name = name.toStdString(),
                           .url = "file://" + mount.toStdString(),
                           .isRemovable = removable,
                           .isExternal = external,
                           .isEjectable = ejectable});
    }
    return volumes;
}

std::optional<VolumeObjects> objectsOf(const ObjectTable& udisks, const signals::VolumeInfo& volume) {
    const QString mount = QString::fromStdString(volume.id());
    if (mount.isEmpty()) return std::nullopt;
    for (const auto& [path, interfaces] : udisks.objects()) {
        const QVariantMap* block = udisks.find(path, blockInterface);
        const QVariantMap* filesystem = udisks.find(path, filesystemInterface);
        if (block == nullptr || filesystem == nullptr || mountPointOf(*filesystem) != mount) continue;
        const QString drivePath = busPath(*block, QStringLiteral("Drive"));
        const QVariantMap* drive = udisks.find(drivePath, driveInterface);
        return VolumeObjects{.block = path,
                             .drive = drive != nullptr ? drivePath : QString(),
                             .ejectable = driveFlag(drive, "Ejectable"),
                             .canPowerOff = driveFlag(drive, "CanPowerOff")};
    }
    return std::nullopt;
}

} // namespace kobble::platform
