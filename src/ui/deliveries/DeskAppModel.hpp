#pragma once

#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "core/time/Calendar.hpp"
#include "ui/deliveries/InboxRows.hpp"

#include <QObject>
#include <QVariantMap>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kobble::app {
class Deliveries;
class Friends;
template <class T>
class Service;
class HouseholdReads;
class WindowDoor;
struct Doors;
} // namespace kobble::app
namespace kobble::brain {
class BrainClock;
}

namespace kobble::ui {

// The Desk app's view model ("deskApp"): the way to the delivery desk, the kept deliveries with
// their actions and the one result line under them, the report sheet of one of them, and the
// receive mode. It keeps only view state: every change is the deliveries' or the friends'. Main
// thread only.
class DeskAppModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // The report's reasons: the id goes to the service, the label is shown.
    struct Reason {
        const char* id;
        const char* label;
    };
    static constexpr Reason reasons[] = {{"mean", content::LK("Mean or bullying")},
                                         {"scary", content::LK("Threatening or scary")},
                                         {"sexual", content::LK("Sexual")},
                                         {"spam", content::LK("Spam")},
                                         {"other", content::LK("Something else")}};

    // Over the model's doors (the settings, the content's delivery catalog, the clock, the window
    // door that opens the delivery desk) and the model's deliveries' and friends' slots, which
    // outlive it.
    DeskAppModel(const app::Doors& doors, const app::Service<app::Deliveries>& deliveries,
                 const app::Service<app::Friends>& friends, QObject* parent = nullptr);
    ~DeskAppModel() override;

    int revision() const { return revision_; }
    // The inbox, the settings or the friends changed: the page reads again.
    void refresh();

    // {rows, more, message, unsent, mode, modes, report}; see DeskAppPage.cpp.
    Q_INVOKABLE QVariantMap page() const;
    // The page was shown: it starts with the first rows and no result line.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void openDesk();
    // The kept send that failed for good is forgotten, unsent.
    Q_INVOKABLE void deleteUnsent();
    Q_INVOKABLE void showMore();
    Q_INVOKABLE void closeMessage();
    Q_INVOKABLE void chooseMode(const QString& mode);

    Q_INVOKABLE void playAgain(const QString& item);
    Q_INVOKABLE void toggleMute(const QString& item);
    Q_INVOKABLE void deleteDelivery(const QString& item);

    // The report sheet of one delivery (DeskAppReport.cpp).
    Q_INVOKABLE void openReport(const QString& item);
    Q_INVOKABLE void closeReport();
    Q_INVOKABLE void closeProblem();
    // Reports the open sheet's delivery, with no note of the user's (the sheet shows what will be
    // shared and adds nothing to it); once it went, blocks its sender when asked and they are
    // still a friend, tells the page's result line and closes the sheet.
    Q_INVOKABLE void report(const QString& reason, bool block);

    // Newest first, as the page lists them.
    std::vector<InboxRow> rows() const;

Q_SIGNALS:
    void changed();

private:
    struct ReportSheet {
        deliveries::DeliveryInbox::Item item;
        bool sending = false;
        std::optional<std::string> problem;
    };

    std::optional<deliveries::DeliveryInbox::Item> itemOf(const QString& id) const;
    QVariantMap rowMap(const InboxRow& row, const core::Calendar& calendar) const;
    QVariantMap reportMap(const ReportSheet& sheet) const;
    void reported(std::optional<std::string> problem, bool block, const std::string& from);
    void changedNow();

    const app::HouseholdReads& household_;
    const brain::BrainClock& clock_;
    app::WindowDoor& windows_;
    const app::Service<app::Deliveries>& deliveries_;
    const app::Service<app::Friends>& friends_;
    CappedRows capped_;
    std::optional<std::string> message_;
    std::optional<ReportSheet> report_;
    int revision_ = 0;
    // Lets an answer that comes later find out whether the page still exists.
    std::shared_ptr<DeskAppModel*> self_;
};

} // namespace kobble::ui
