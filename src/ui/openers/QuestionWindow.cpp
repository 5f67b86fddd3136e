#include "ui/openers/QuestionWindow.hpp"

#include "ui/questions/QuestionBox.hpp"
#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace kobble::ui {

namespace {

// The window as tall as its question takes, up to `tallest`, when what it shows grows or shrinks.
void fitHeight(QQuickWindow& window, const QQuickItem& view, int tallest) {
    const int height = std::min(tallest, static_cast<int>(std::ceil(view.implicitHeight())));
    window.setMinimumHeight(height);
    window.setMaximumHeight(height);
    window.resize(window.width(), height);
}

} // namespace

QuestionWindow::QuestionWindow(WindowRouter& router) : router_(router) {
    router_.registerView("QuestionView", QUrl(QStringLiteral("qrc:/kobble/qml/QuestionView.qml")));
}

QuestionWindow::~QuestionWindow() {
    QObject::disconnect(fitting_);
    if (question_) question_->deleteLater();
}

void QuestionWindow::ask(const app::Question& question, std::function<void(app::QuestionAnswer)> answered) {
    if (question_) {
        question_->answer(-1, 0, false);
        question_->deleteLater();
    }
    QObject::disconnect(fitting_);
    auto* box = new QuestionBox(question, [this, answered = std::move(answered)](app::QuestionAnswer answer) {
        QObject::disconnect(fitting_);
        router_.close("question");
        if (answered) answered(answer);
    });
    question_ = box;
    if (!router_.present(*windows::fixed("question"), {{"question", QVariant::fromValue<QObject*>(box)}})) {
        box->answer(-1, 0, false);
        return;
    }
    if (QQuickWindow* window = router_.window("question")) {
        const QList<QQuickItem*> shown = window->contentItem()->childItems();
        if (!shown.isEmpty()) {
            QQuickItem* view = shown.back();
            const int tallest = windows::fixed("question")->size.height();
            fitHeight(*window, *view, tallest);
            fitting_ = QObject::connect(view, &QQuickItem::implicitHeightChanged, box,
                                        [window, view, tallest] { fitHeight(*window, *view, tallest); });
        }
        window->requestActivate();
        QObject::connect(window, &QWindow::visibleChanged, box, [box](bool visible) {
            if (!visible) box->answer(-1, 0, false);
        });
    }
}

} // namespace kobble::ui
