#pragma once

#include "app/services/Service.hpp"
#include "core/time/Date.hpp"

#include <functional>
#include <string>

namespace kobble::app {

class AppModel;
class AppShell;
class HouseholdLife;

// Where a reminder is told besides the list: the desktop's notifications, the pet that confirms
// it, the first-run checklist and the desktop's task list.
class ReminderOutlets {
public:
    virtual ~ReminderOutlets();

    // A desktop notification shown at `at` under the reminder's id, replacing one waiting.
    virtual void schedule(const std::string& id, const std::string& title, const std::string& body, core::Date at) = 0;
    virtual void withdraw(const std::string& id) = 0;
    // A pet says that the reminder is set, with the line's "when".
    virtual void confirm(const std::string& when) = 0;
    // The first-run checklist's reminder task is done.
    virtual void started() = 0;
    // A copy in the desktop's task list.
    virtual void copyToTasks(const std::string& title, core::Date due) = 0;

    // Outlets that tell nothing: the reminders are only in the list.
    static ReminderOutlets& none();
};

// The outlets of the running model: its shell's notifications, the first-run checklist, and
// Gerald (or the first pet out) confirming; each call reads the model anew.
class ModelReminderOutlets final : public ReminderOutlets {
public:
    // Adds a task to the desktop's task list.
    using TaskCopy = std::function<void(const std::string& title, core::Date due)>;

    // Without `copyToTasks` the desktop keeps no copies.
    ModelReminderOutlets(AppModel& model, const Service<AppShell>& shell, const Service<HouseholdLife>& life,
                         TaskCopy copyToTasks = {})
        : model_(model), shell_(shell), life_(life), copyToTasks_(std::move(copyToTasks)) {}

    void schedule(const std::string& id, const std::string& title, const std::string& body, core::Date at) override;
    void withdraw(const std::string& id) override;
    void confirm(const std::string& when) override;
    void started() override;
    void copyToTasks(const std::string& title, core::Date due) override;

private:
    AppModel& model_;
    const Service<AppShell>& shell_;
    const Service<HouseholdLife>& life_;
    TaskCopy copyToTasks_;
};

} // namespace kobble::app
