#include "ui/leaving/TopThreeModel.hpp"

#include "app/settings/TomorrowTop3.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"

namespace kobble::ui {

QString TopThreeModel::text(const QString& english) const { return qUtf8(content::L(stdUtf8(english))); }

QVariantMap TopThreeModel::card() const {
    const auto& items = port_.settings().tomorrowTop3;
    std::string summary;
    for (const auto& item : items) summary += (summary.empty() ? "" : " · ") + item;
    return {{"summary", qUtf8(items.empty() ? content::L("Three things for tomorrow, in the morning brief.") : summary)},
            {"button", qUtf8(content::L(items.empty() ? "Write them…" : "Change…"))}};
}

QStringList TopThreeModel::load() const {
    QStringList fields;
    for (const auto& item : port_.settings().tomorrowTop3) {
        if (fields.size() == 3) break;
        fields.append(qUtf8(item));
    }
    while (fields.size() < 3) fields.append(QString());
    return fields;
}

void TopThreeModel::save(const QStringList& fields) {
    std::vector<std::string> typed;
    for (const auto& field : fields) typed.push_back(stdUtf8(field));
    auto cleaned = app::cleanedTopThree(typed);
    app::AppSettings settings = port_.settings();
    settings.tomorrowTop3 = cleaned;
    port_.store(std::move(settings));
    port_.tellHelpers(std::move(cleaned));
    port_.close();
}

} // namespace kobble::ui
