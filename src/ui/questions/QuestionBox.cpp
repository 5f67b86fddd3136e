/*
 * Presents one question to its window as Qt strings and lists, and turns the window's raw reply
 * into one checked answer. The getters and answer() read the same stored question, so an index the
 * window sends back is checked against the very lists it was shown. The callback is the only state
 * that changes: the first answer uses it up.
 */
#include "ui/questions/QuestionBox.hpp"

#include "content/text/Localization.hpp"
#include "content/text/TextMeasure.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

// Keeps the order and any empty entries, so a row's index in the window is also its index in the
// question.
QStringList questionTexts(const std::vector<std::string>& from) {
    QStringList out;
    for (const auto& text : from) out.append(QString::fromStdString(text));
    return out;
}

} // namespace

QuestionBox::QuestionBox(app::Question question, std::function<void(app::QuestionAnswer)> answered, QObject* parent)
    : QObject(parent), question_(std::move(question)), answered_(std::move(answered)) {}

QStringList QuestionBox::buttons() const { return questionTexts(question_.buttons); }

QStringList QuestionBox::choices() const { return questionTexts(question_.choices); }

QString QuestionBox::hourName() const { return QString::fromStdString(content::L("Hour")); }

QString QuestionBox::minuteName() const { return QString::fromStdString(content::L("Minute")); }

QStringList QuestionBox::listOptions() const {
    return question_.list ? questionTexts(question_.list->options) : QStringList();
}

// The longer list belongs to the second list, so both must be present before its label is read.
QString QuestionBox::moreLabel() const {
    return question_.list && question_.list->more ? QString::fromStdString(question_.list->more->label) : QString();
}

QStringList QuestionBox::moreOptions() const {
    return question_.list && question_.list->more ? questionTexts(question_.list->more->options) : QStringList();
}

void QuestionBox::answer(int button, int choice, bool checked, const QString& text, int listed, int hour,
                         int minute, int further) {
    // Taken first: the answer may ask the next question, which drops this box.
    auto answered = std::exchange(answered_, nullptr);
    if (!answered) return;
    // The sizes are cast to int so that a negative index compares as negative. With two buttons, 0
    // and 1 count as pressed, and 2 answers as a closed window.
    const bool pressed = button >= 0 && button < static_cast<int>(question_.buttons.size());
    const bool valid = choice >= 0 && choice < static_cast<int>(question_.choices.size());
    const bool listValid = question_.list && listed >= 0 && listed < static_cast<int>(question_.list->options.size());
    const bool furtherValid = question_.list && question_.list->more && further >= 0 &&
                              further < static_cast<int>(question_.list->more->options.size());
    // The whole answer is built from question_ before the callback runs, and nothing touches this
    // box afterwards, as it may be gone by then. A tick is ignored when the question has no
    // checkbox, and an hour of 24 becomes 23.
    answered({.button = pressed ? std::optional(button) : std::nullopt,
              .choice = valid ? choice : 0,
              .checked = question_.checkbox.has_value() && checked,
              .text = question_.field ? content::firstGraphemes(text.toStdString(), question_.field->graphemes)
                                      : std::string(),
              .listed = listValid ? listed : 0,
              .hour = question_.time ? std::clamp(hour, 0, 23) : 0,
              .minute = question_.time ? std::clamp(minute, 0, 59) : 0,
              .further = furtherValid ? std::optional(further) : std::nullopt});
}

} // namespace kobble::ui

#include "moc_QuestionBox.cpp"
