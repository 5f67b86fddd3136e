#include "ui/entertainment/ShowListModel.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

QVariantList ShowListModel::shows() const {
    QVariantList rows;
    for (const content::ShowDefinition& show : port_.catalog().shows) {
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
    answer_ = q(port_.start(id.toStdString()));
    Q_EMIT changed();
}

} // namespace kobble::ui
