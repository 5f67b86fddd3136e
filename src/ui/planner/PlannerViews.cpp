#include "ui/planner/PlannerViews.hpp"

#include "app/services/shell/AppShell.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace kobble::ui {

class PlannerViews::ShellDesktop final : public PlannerDesktop {
public:
    explicit ShellDesktop(app::AppShell& shell) : shell_(shell) {}

    std::optional<std::string> pastedText() const override {
        const QString text = QGuiApplication::clipboard()->text();
        return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
    }
    // The shell opens web addresses only.
    void openLink(const std::string& link) override { shell_.openURL(link); }

private:
    app::AppShell& shell_;
};

PlannerViews::PlannerViews(WindowRouter& router, const app::Doors& doors, app::Planner& planner, app::AppShell& shell)
    : desktop_(std::make_unique<ShellDesktop>(shell)), model_(doors, planner, *desktop_), links_(doors, planner, *desktop_) {
    registerWith(router, model_, links_);
    // Every answer of the planner about a link may have brought work into the plan.
    QObject::connect(&links_, &CalendarLinksCard::planChanged, &model_, &PlannerModel::refresh);
    everyMinute_.setInterval(60'000);
    QObject::connect(&everyMinute_, &QTimer::timeout, [this, &router] {
        if (router.window("planner") == nullptr) return;
        model_.refresh();
        links_.refresh();
    });
    everyMinute_.start();
}

PlannerViews::~PlannerViews() = default;

void PlannerViews::registerWith(WindowRouter& router, PlannerModel& model, CalendarLinksCard& links) {
    router.provide(QStringLiteral("planner"), &model);
    router.provide(QStringLiteral("calendarLinks"), &links);
    router.registerView("PlannerView", QUrl(QStringLiteral("qrc:/kobble/qml/planner/PlannerView.qml")));
}

} // namespace kobble::ui
