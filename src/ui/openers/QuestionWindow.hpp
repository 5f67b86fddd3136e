#pragma once

#include "app/services/shell/Question.hpp"

#include <QMetaObject>
#include <QPointer>
#include <functional>

namespace kobble::ui {

class QuestionBox;
class WindowRouter;

// Asks one question at a time, in a window of its own in front of the others: a second answers
// the first as closed. Closing the window answers it so too. The window is as tall as what the
// question shows, up to its fixed height. The router outlives it.
class QuestionWindow {
public:
    explicit QuestionWindow(WindowRouter& router);
    ~QuestionWindow();
    QuestionWindow(const QuestionWindow&) = delete;
    QuestionWindow& operator=(const QuestionWindow&) = delete;

    // `answered` runs once, when the window goes.
    void ask(const app::Question& question, std::function<void(app::QuestionAnswer)> answered);

private:
    WindowRouter& router_;
    QPointer<QuestionBox> question_;
    // The window following the open question's height; cut once it is answered.
    QMetaObject::Connection fitting_;
};

} // namespace kobble::ui
