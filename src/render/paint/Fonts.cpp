/*
 * Registers the font files once per process and builds fonts from the family they gave; the first
 * call to either function does the loading.
 */
#include "render/paint/Fonts.hpp"

#include <QFontDatabase>
#include <QStringList>
#include <mutex>

namespace kobble::render::Fonts {

QString sansFamily() {
    static std::once_flag loaded;
    static QString family;
    std::call_once(loaded, [] {
        const QString dir = QString::fromUtf8(fontDirectory);
        for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(dir + QLatin1Char('/') + QLatin1String(file));
            // The bold file is registered even when the regular one has already set the family;
            // just the name lookup is skipped.
            if (id < 0 || !family.isEmpty()) continue;
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) family = families.front();
        }
        if (family.isEmpty()) family = QFont().defaultFamily();
    });
    return family;
}

QFont artFont(int pixelSize, bool bold) {
    QFont font(sansFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace kobble::render::Fonts
