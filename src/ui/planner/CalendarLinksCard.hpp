#pragma once

#include "app/doors/Doors.hpp"
#include "ui/planner/PlannerDesktop.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <string>

// Only named here: moc reads this header and stops at the standard library's concepts.
namespace kobble::app {
struct CalendarLink;
class Planner;
} // namespace kobble::app

namespace kobble::ui {

// The calendar links card at the top of the assignments (the context property `calendarLinks`):
// the connected links as the list editor's rows, the entry fields' state, the one notice and the
// disconnect question. The typed link is the user's secret: it is held here only until a connect
// succeeds, and never shown, logged or put in a notice. Every change goes to the planner, whose
// answers come back on the main thread.
class CalendarLinksCard final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)

public:
    static constexpr int maxLinks = 15;
    static constexpr int longestName = 40; // characters

    // Reads the links and the network through `doors`, connects, reads and forgets them through
    // `planner` and pastes through `desktop`; all outlive it.
    CalendarLinksCard(const app::Doors& doors, app::Planner& planner, PlannerDesktop& desktop, QObject* parent = nullptr);
    ~CalendarLinksCard() override;

    int revision() const { return revision_; }
    QString name() const;
    void setName(const QString& name);
    bool hasLink() const { return !link_.empty(); }
    // The plan or the links changed elsewhere: redraw.
    void refresh();

    // {intro, offline, canAdd, rows: [{id, title, subtitle, symbol, status, statusText, actions}],
    // limit: {used, max, reason, showsCount}, notice, disconnecting: {id, title} or null}.
    Q_INVOKABLE QVariantMap card() const;
    // The link field's text, as typed; kept only here.
    Q_INVOKABLE void setLink(const QString& link);
    // The clipboard's text replaces the link, for the hidden field to hold; the link as it stands
    // when the clipboard has no text.
    Q_INVOKABLE QString paste();
    // The list editor's add: `addFinished` follows once the planner has answered.
    Q_INVOKABLE void connect();
    Q_INVOKABLE void sync(const QString& id);
    // The list editor's remove: opens the disconnect question for that row's link.
    Q_INVOKABLE void askDisconnect(const QString& id);
    Q_INVOKABLE void disconnect(bool keepRecord);
    Q_INVOKABLE void dismissQuestion();

Q_SIGNALS:
    void changed();
    void addFinished();
    // The link field is cleared after a connect; the name field takes the focus.
    void linkCleared();
    // The planner answered or forgot a link, which may have brought work into the plan or taken it out.
    void planChanged();

private:
    struct State;
    void notify(std::string kind, std::string title, std::optional<std::string> detail = std::nullopt,
                std::optional<std::string> highlight = std::nullopt);
    void bump();

    const app::HouseholdReads& household_;
    const app::OnlineState& online_;
    const brain::BrainClock& clock_;
    app::Planner& planner_;
    PlannerDesktop& desktop_;
    std::unique_ptr<State> state_;
    std::string name_;
    std::string link_;
    int revision_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // answers coming back hold it weakly
};

} // namespace kobble::ui
