#include "ui/kit/AppVersionLine.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui {

namespace {

std::string textOf(const std::optional<QVariantMap>& info, const char* key, const char* fallback) {
    if (!info) return fallback;
    const QVariant value = info->value(QLatin1String(key));
    if (value.metaType() != QMetaType::fromType<QString>()) return fallback;
    return value.toString().toStdString();
}

} // namespace

std::string appVersionLine(const std::optional<QVariantMap>& info, bool testBuild) {
    std::string line = content::L("Version {version} (build {build})",
                                  {{"version", textOf(info, "version", "1.0")}, {"build", textOf(info, "build", "1")}});
    if (testBuild) line += " · " + content::L("Test build");
    return line;
}

} // namespace kobble::ui
