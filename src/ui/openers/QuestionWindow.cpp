#include "ui/openers/QuestionWindow.hpp"

#include "ui/questions/QuestionBox.hpp"
#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QQuickWindow>

namespace kobble::ui {

QuestionWindow::QuestionWindow(WindowRouter& router) : router_(router) {
    router_.registerView("QuestionView", QUrl(QStringLiteral("qrc:/kobble/qml/QuestionView.qml")));
}

QuestionWindow::~QuestionWindow() {
    if (question_) question_->deleteLater();
}

void QuestionWindow::ask(const app::Question& question, std::function<void(app::QuestionAnswer)> answered) {
    if (question_) {
        question_->answer(-1, 0, false);
        question_->deleteLater();
    }
    auto* box = new QuestionBox(question, [this, answered = std::move(answered)](app::QuestionAnswer answer) {
        router_.close("question");
        if (answered) answered(answer);
    });
    question_ = box;
    if (!router_.present(*windows::fixed("question"), {{"question", QVariant::fromValue<QObject*>(box)}})) {
        box->answer(-1, 0, false);
        return;
    }
    if (QQuickWindow* window = router_.window("question")) {
        window->requestActivate();
        QObject::connect(window, &QWindow::visibleChanged, box, [box](bool visible) {
            if (!visible) box->answer(-1, 0, false);
        });
    }
}

} // namespace kobble::ui
