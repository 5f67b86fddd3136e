#include "ui/settings/BackupLists.hpp"

#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"

#include <QDateTime>
#include <QLocale>
#include <QStandardPaths>

#include <cmath>

namespace kobble::ui {

namespace {

QString shownDate(core::Date date) {
    const auto when = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(date.secondsSince1970 * 1000)));
    // The locale's short date and its time to the minute.
    const QLocale locale;
    QString time = locale.timeFormat(QLocale::ShortFormat);
    time.remove(QStringLiteral(":ss"));
    return locale.toString(when.toLocalTime().date(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(when.toLocalTime().time(), time);
}

} // namespace

QVariantMap backupRow(const persistence::BackupFile& backup, int index) {
    return {{"index", index},
            {"date", shownDate(backup.date)},
            {"size", QLocale().formattedDataSize(backup.bytes)},
            {"inCloud", backup.inICloud},
            {"encrypted", backup.encrypted}};
}

app::FileAsk importAsk() {
    return {.kind = app::FileAsk::Kind::openFile,
            .title = content::L("An “Export my data” file from Kobble"),
            .acceptLabel = content::L("Import"),
            .startFolder = std::nullopt,
            .suggestedName = std::nullopt,
            .filters = {{content::L("Kobble export"), {"*.json", "*.kobbleexport"}}}};
}

std::function<void(const app::FileAsk&, std::function<void(app::FileChosen)>)> documentsChooser(app::AppModel& model) {
    return [&model](app::FileAsk ask, std::function<void(app::FileChosen)> done) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!ask.startFolder && !documents.isEmpty()) ask.startFolder = documents.toStdString();
        model.services().files->choose(ask, std::move(done));
    };
}

} // namespace kobble::ui
