#pragma once

#include "ui/entertainment/ShowStarter.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>

namespace kobble::app {
class HouseholdReads;
}

namespace kobble::ui {

// The entertainment page's "Put on a show" list (the context property `showList`): every show of
// the catalogue the stage can play, and Start, which answers in the words the command line gives.
class ShowListModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString answer READ answer NOTIFY changed)

public:
    // Reads the catalogue and the length chosen for show nights through the household's door;
    // Start goes to `starter`.
    ShowListModel(const app::HouseholdReads& household, ShowStarter& starter, QObject* parent = nullptr)
        : QObject(parent), household_(household), starter_(starter) {}

    QString answer() const { return answer_; }

    // [{id, name, blurb, category}] in the catalogue's order.
    Q_INVOKABLE QVariantList shows() const;
    Q_INVOKABLE void start(const QString& id);

Q_SIGNALS:
    void changed();

private:
    const app::HouseholdReads& household_;
    ShowStarter& starter_;
    QString answer_;
};

} // namespace kobble::ui
