#pragma once

#include "helpers/prefs/HelperPreferences.hpp"
#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <string>

namespace kobble::content {
struct HelperCatalog;
struct ServiceCatalog;
} // namespace kobble::content
namespace kobble::core {
class Calendar;
struct Date;
} // namespace kobble::core
namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::ui {

// The services whose status pages the status helper watches (the context property
// `statusServices`): every service of the catalogue to pick, and how each one picked is doing now,
// from the status feed's last answer. Read afresh at each call; a pick is stored at once.
class StatusServices final : public RevisionModel {
    Q_OBJECT

public:
    struct Port {
        std::function<const content::HelperCatalog&()> catalog;
        std::function<const content::ServiceCatalog&()> services;
        std::function<helpers::HelperPreferences()> preferences;
        std::function<void(helpers::HelperPreferences)> setPreferences;
        std::function<signals::SignalSnapshot()> snapshot;
        std::function<core::Date()> now;
        std::function<core::Calendar()> calendar;
        std::string locale = "en";
        // Opens a web page in the browser.
        std::function<void(const std::string& address)> openPage = [](const std::string&) {};
    };

    explicit StatusServices(Port port, QObject* parent = nullptr) : RevisionModel(parent), port_(std::move(port)) {}


    // {chips: [{id, name, selected}], rows: [{id, name, mood, words}], unreachable}: the rows of
    // the followed services in catalogue order; `unreachable` when the feed failed after an answer.
    Q_INVOKABLE QVariantMap page() const;
    Q_INVOKABLE void toggle(const QString& service);
    // Only a web page opens: an address of another scheme stays shut.
    Q_INVOKABLE void openPage(const QString& service) const;

private:
    Port port_;
};

} // namespace kobble::ui
