/*
 * Shows one password question at a time and returns its answer through a callback that runs once.
 * ask() builds a box with the texts and hands it to the window; a button, a closed window, a newer
 * ask or a window that fails to open all end in PasswordBox::answer(). The box's callback closes
 * the window and then tells the caller.
 */
#include "ui/settings/PasswordPrompt.hpp"

#include "content/text/Localization.hpp"
#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QQuickWindow>

namespace kobble::ui {

namespace {

QString text(std::string_view english) { return QString::fromStdString(content::L(english)); }

// A line saying why the last try failed, set above the rest.
QString above(const QString& reason, const QString& rest) { return reason + QStringLiteral("\n\n") + rest; }

} // namespace

// Picks the texts by the kind of ask. The last branch takes whatever is left as Reenter, and
// std::get would throw on another kind, so a new kind needs its own branch before it.
PasswordBox::PasswordBox(const app::BackupPasswordPrompt& prompt, Answered answered, QObject* parent)
    : QObject(parent), answered_(std::move(answered)) {
    if (const auto* set = std::get_if<app::BackupPasswordPrompt::Set>(&prompt.ask)) {
        message_ = text("Protect backups with a password");
        detail_ = text("Backups and exports are locked with this password. Kobble can't recover it and there is no "
                       "reset: if you forget it, those files can't be opened. Write it down somewhere safe. This "
                       "computer remembers it so the daily backup carries on.");
        // The reason comes from the caller, already in the user's language.
        if (set->problem) detail_ = above(QString::fromStdString(*set->problem), detail_);
        firstPlaceholder_ = text("New password (at least 8 characters)");
        secondPlaceholder_ = text("Type it again");
        button_ = text("Protect backups");
        // Also makes answer() join the two entries.
        twice_ = true;
    } else if (const auto* unlock = std::get_if<app::BackupPasswordPrompt::Unlock>(&prompt.ask)) {
        message_ = text("Enter the backup password");
        detail_ = QString::fromStdString(unlock->name);
        if (unlock->wrong) detail_ = above(text("That password doesn't open it. Try again."), detail_);
        firstPlaceholder_ = text("Backup password");
        button_ = text("Unlock");
    } else {
        const auto& reenter = std::get<app::BackupPasswordPrompt::Reenter>(prompt.ask);
        message_ = text("Enter your backup password again");
        detail_ = text("This computer has forgotten it, so protected backups are paused until you enter it.");
        if (reenter.wrong) {
            detail_ = above(text("That password doesn't open your latest protected backup. Try again."), detail_);
        }
        firstPlaceholder_ = text("Backup password");
        button_ = text("Use this password");
    }
}

QString PasswordBox::cancel() const { return text("Cancel"); }

void PasswordBox::answer(bool confirmed, const QString& first, const QString& second) {
    // Emptied before the call, because closing the window inside the callback can lead back here;
    // the second call then finds nothing and returns.
    const auto answered = std::exchange(answered_, nullptr);
    if (!answered) return;
    if (!confirmed) return answered(std::nullopt);
    std::string typed = first.toStdString();
    // "abc" and "abd" become seven characters with a NUL in the middle, so the receiver has to go
    // by the length and split there.
    if (twice_) typed += '\0' + second.toStdString();
    answered(std::move(typed));
}

PasswordPrompt::PasswordPrompt(WindowRouter& router) : router_(router) {
    router_.registerView("PasswordPrompt", QUrl(QStringLiteral("qrc:/kobble/qml/settings/PasswordPrompt.qml")));
}

PasswordPrompt::~PasswordPrompt() {
    if (open_) open_->deleteLater();
}

void PasswordPrompt::ask(const app::BackupPasswordPrompt& prompt, PasswordBox::Answered answered) {
    // The older ask is answered before the new window opens, since both use the same window name.
    // deleteLater() matters when ask() is called from that box's own callback: the box is still
    // running then.
    if (open_) {
        open_->answer(false);
        open_->deleteLater();
    }
    auto* box = new PasswordBox(prompt, [this, answered = std::move(answered)](std::optional<std::string> typed) {
        // Closing comes first: a caller that asks again at once, say after a wrong password, would
        // otherwise have its new window closed.
        router_.close(std::string(window));
        answered(std::move(typed));
    });
    open_ = box;
    if (!router_.present(*windows::fixed(window), {{"prompt", QVariant::fromValue<QObject*>(box)}})) {
        // A window that didn't open counts as cancelled, so the caller isn't left waiting.
        box->answer(false);
        return;
    }
    if (QQuickWindow* shown = router_.window(std::string(window))) {
        shown->requestActivate();
        // With `box` as the context, the connection ends when the box is deleted. Hiding the
        // window after an answer changes nothing, as the callback is already used up.
        QObject::connect(shown, &QWindow::visibleChanged, box, [box](bool visible) {
            if (!visible) box->answer(false);
        });
    }
}

} // namespace kobble::ui

#include "moc_PasswordPrompt.cpp"
