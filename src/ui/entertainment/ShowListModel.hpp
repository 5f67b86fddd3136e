#pragma once

#include "content/catalogs/story/ShowCatalog.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <string>

namespace kobble::ui {

// The entertainment page's "Put on a show" list (the context property `showList`): every show of
// the catalogue the stage can play, and Start, which answers in the words the command line gives.
class ShowListModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString answer READ answer NOTIFY changed)

public:
    struct Port {
        std::function<const content::ShowCatalog&()> catalog;
        // Puts the show on; the answer says whether the curtain went up or why not.
        std::function<std::string(const std::string& id)> start;
    };

    explicit ShowListModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

    QString answer() const { return answer_; }

    // [{id, name, blurb, category}] in the catalogue's order.
    Q_INVOKABLE QVariantList shows() const;
    Q_INVOKABLE void start(const QString& id);

Q_SIGNALS:
    void changed();

private:
    Port port_;
    QString answer_;
};

} // namespace kobble::ui
