#pragma once

#include "app/settings/AppSettings.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <string>
#include <vector>

namespace kobble::ui {

// Tomorrow's top three (the context property `topThree`): three fields loaded from the settings
// each time the window shows, saved cleaned into the settings and the helpers' state. The fields
// themselves are the window's.
class TopThreeModel final : public QObject {
    Q_OBJECT

public:
    struct Port {
        std::function<const app::AppSettings&()> settings;
        // The settings' one write path: stored whole, and what changed applied.
        std::function<void(app::AppSettings)> store = [](app::AppSettings) {};
        std::function<void(std::vector<std::string>)> tellHelpers = [](std::vector<std::string>) {};
        std::function<void()> close = [] {};
        std::function<void()> open = [] {};
    };
    static constexpr const char* window = "top3";

    explicit TopThreeModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

    Q_INVOKABLE QString text(const QString& english) const;
    // The three fields: the stored list's first three, the rest empty.
    Q_INVOKABLE QStringList load() const;
    // Stores the cleaned list in both places and closes the window; all empty clears the list.
    Q_INVOKABLE void save(const QStringList& fields);
    // The reminders app's card for them: {summary, button}; its button opens the window.
    Q_INVOKABLE QVariantMap card() const;
    Q_INVOKABLE void open() { port_.open(); }

private:
    Port port_;
};

} // namespace kobble::ui
