#include "platform/qt/AppIcon.hpp"

#include <QString>

#include <array>
#include <string>
#include <system_error>

namespace kobble::platform {

namespace fs = std::filesystem;

namespace {
constexpr std::array sides{16, 22, 24, 32, 48, 64, 128};
const QString name = QStringLiteral("kobble");

// Looking an icon up reads the index of the desktop's icon theme and of those it inherits, every
// folder they list, and Qt keeps what it read for the next lookup: some 80 KB, for an icon looked
// up once. Naming the same search paths again lets it go.
void forgetThemeIndex() { QIcon::setThemeSearchPaths(QIcon::themeSearchPaths()); }

QIcon themedIcon() {
    QIcon icon;
    if (const QIcon themed = QIcon::fromTheme(name); !themed.isNull()) {
        for (const int side : sides) icon.addPixmap(themed.pixmap(side));
    }
    forgetThemeIndex();
    return icon;
}

} // namespace

QIcon appIcon(const fs::path& programFolder) {
    QIcon icon = themedIcon();
    if (!icon.isNull()) return icon;
    for (const fs::path& theme : {programFolder / "icons" / "hicolor", programFolder.parent_path() / "share" / "icons" / "hicolor"}) {
        for (const int side : sides) {
            const fs::path file = theme / (std::to_string(side) + "x" + std::to_string(side)) / "apps" / "kobble.png";
            std::error_code error;
            if (fs::is_regular_file(file, error)) icon.addFile(QString::fromStdString(file.string()), QSize(side, side));
        }
        if (!icon.isNull()) return icon;
    }
    return icon;
}

} // namespace kobble::platform
