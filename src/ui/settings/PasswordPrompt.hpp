#pragma once

// moc cannot read the standard concepts header the dates pull in; it needs none of these types.
#ifndef Q_MOC_RUN
#include "app/backups/BackupStates.hpp"
#endif

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace kobble::ui {

class WindowRouter;

// One ask for the backup password as its window shows it: the mode's texts, one or two masked
// fields, and the one answer it takes. It only collects text: whether a password is long enough,
// typed the same twice or opens a file is the backups' to say, which ask again with the reason.
class PasswordBox final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString detail READ detail CONSTANT)
    Q_PROPERTY(QString firstPlaceholder READ firstPlaceholder CONSTANT)
    Q_PROPERTY(QString secondPlaceholder READ secondPlaceholder CONSTANT)
    Q_PROPERTY(QString button READ button CONSTANT)
    Q_PROPERTY(QString cancel READ cancel CONSTANT)
    // A new password is typed twice.
    Q_PROPERTY(bool twice READ twice CONSTANT)

public:
    using Answered = std::function<void(std::optional<std::string>)>;
    PasswordBox(const app::BackupPasswordPrompt& prompt, Answered answered, QObject* parent = nullptr);

    QString message() const { return message_; }
    QString detail() const { return detail_; }
    QString firstPlaceholder() const { return firstPlaceholder_; }
    QString secondPlaceholder() const { return secondPlaceholder_; }
    QString button() const { return button_; }
    QString cancel() const;
    bool twice() const { return twice_; }

    // The first button hands back what was typed (a new password's two entries joined by one
    // NUL, empty ones included); cancelling hands back nothing, whatever was typed. Only the
    // first answer counts.
    Q_INVOKABLE void answer(bool confirmed, const QString& first = QString(), const QString& second = QString());

private:
    QString message_;
    QString detail_;
    QString firstPlaceholder_;
    QString secondPlaceholder_;
    QString button_;
    bool twice_ = false;
    Answered answered_;
};

// The backup password asked for in a window of its own ("backup-password"), in front of the
// others. A new ask answers an open one as cancelled; so does closing the window.
class PasswordPrompt {
public:
    static constexpr std::string_view window = "backup-password";

    explicit PasswordPrompt(WindowRouter& router);
    ~PasswordPrompt();
    PasswordPrompt(const PasswordPrompt&) = delete;
    PasswordPrompt& operator=(const PasswordPrompt&) = delete;

    void ask(const app::BackupPasswordPrompt& prompt, PasswordBox::Answered answered);

private:
    WindowRouter& router_;
    QPointer<PasswordBox> open_;
};

} // namespace kobble::ui
