#pragma once

#include "app/services/shell/Question.hpp"

#include <QObject>
#include <QStringList>

#include <functional>
#include <utility>

namespace kobble::ui {

// One question as its window shows it: the texts, the buttons, the list and the box, and the one
// answer it takes. An answer after the first, or after the box is dropped, does nothing.
class QuestionBox final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString detail READ detail CONSTANT)
    Q_PROPERTY(QStringList buttons READ buttons CONSTANT)
    Q_PROPERTY(bool destructive READ destructive CONSTANT)
    Q_PROPERTY(bool returnPresses READ returnPresses CONSTANT)
    Q_PROPERTY(QStringList choices READ choices CONSTANT)
    Q_PROPERTY(int chosen READ chosen CONSTANT)
    Q_PROPERTY(QString checkbox READ checkbox CONSTANT)
    Q_PROPERTY(bool hasField READ hasField CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(int listFor READ listFor CONSTANT)
    Q_PROPERTY(QStringList listOptions READ listOptions CONSTANT)
    Q_PROPERTY(QString moreLabel READ moreLabel CONSTANT)
    Q_PROPERTY(QStringList moreOptions READ moreOptions CONSTANT)
    Q_PROPERTY(int timeFor READ timeFor CONSTANT)
    Q_PROPERTY(int hour READ hour CONSTANT)
    Q_PROPERTY(int minute READ minute CONSTANT)
    Q_PROPERTY(QString hourName READ hourName CONSTANT)
    Q_PROPERTY(QString minuteName READ minuteName CONSTANT)

public:
    QuestionBox(app::Question question, std::function<void(app::QuestionAnswer)> answered, QObject* parent = nullptr);

    QString message() const { return QString::fromStdString(question_.message); }
    QString detail() const { return QString::fromStdString(question_.detail); }
    QStringList buttons() const;
    bool destructive() const { return question_.destructive; }
    bool returnPresses() const { return question_.returnPresses; }
    QStringList choices() const;
    int chosen() const { return question_.chosen; }
    // Empty without a box to tick.
    QString checkbox() const { return QString::fromStdString(question_.checkbox.value_or("")); }
    bool hasField() const { return question_.field.has_value(); }
    QString placeholder() const { return question_.field ? QString::fromStdString(question_.field->placeholder) : QString(); }
    // The choice under which the second list or the time shows; -1 without one.
    int listFor() const { return question_.list ? question_.list->forChoice : -1; }
    QStringList listOptions() const;
    // The second list's last row that opens a longer list, and that list; empty without one.
    QString moreLabel() const;
    QStringList moreOptions() const;
    int timeFor() const { return question_.time ? question_.time->forChoice : -1; }
    int hour() const { return question_.time ? question_.time->hour : 0; }
    int minute() const { return question_.time ? question_.time->minute : 0; }
    QString hourName() const;
    QString minuteName() const;

    // A button out of range, or -1, answers as a closed window; a choice out of range is the first,
    // and so is an option of the second list; the text comes back cut to the field's length, and
    // empty without a field; the time is kept within a day's hours and minutes, and is 0:00
    // without one; an option of the longer list out of range, or -1, is none.
    Q_INVOKABLE void answer(int button, int choice, bool checked, const QString& text = QString(), int listed = 0,
                            int hour = 0, int minute = 0, int further = -1);

private:
    app::Question question_;
    std::function<void(app::QuestionAnswer)> answered_;
};

} // namespace kobble::ui
