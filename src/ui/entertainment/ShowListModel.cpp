#include "ui/entertainment/ShowListModel.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"

namespace kobble::ui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

QVariantList ShowListModel::shows() const {
    QVariantList rows;
    for (const content::ShowDefinition& show : household_.content().shows.shows) {
        // A show of a piece this build cannot play is not offered.
        if (!content::ShowPieces::all.contains(show.piece)) continue;
        rows.push_back(QVariantMap{{"id", q(show.id)},
                                   {"name", q(content::L(show.name))},
                                   {"blurb", q(content::L(show.blurb))},
                                   {"category", q(show.category)}});
    }
    return rows;
}

void ShowListModel::start(const QString& id) {
    // At the length the user chose for show nights.
    const bool full = household_.settings().showLength == app::AppSettings::ShowLength::full;
    answer_ = q(starter_.start(id.toStdString(), full));
    Q_EMIT changed();
}

} // namespace kobble::ui
