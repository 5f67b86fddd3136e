#include "ui/router/ModelWindows.hpp"

#include "core/codec/EnumIds.hpp"
#include "ui/router/SettingsTab.hpp"
#include "ui/questions/QuestionBox.hpp"
#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QQuickWindow>

#include <string>

namespace kobble::ui {

ModelWindows::ModelWindows(ui::WindowRouter& router) : router_(router) {
    router_.registerView("QuestionView", QUrl(QStringLiteral("qrc:/kobble/qml/QuestionView.qml")));
}

ModelWindows::~ModelWindows() {
    if (question_) question_->deleteLater();
}

void ModelWindows::ask(const app::Question& question, std::function<void(app::QuestionAnswer)> answered) {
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

void ModelWindows::showPostcard(const core::Uuid& postcard) { router_.showPostcard(postcard); }

void ModelWindows::showAdopt() { router_.showAdopt(); }

void ModelWindows::showProfile(const core::Uuid& pet) { router_.showProfile(pet); }

void ModelWindows::showWardrobe(const core::Uuid& pet) { router_.showWardrobe(pet); }

void ModelWindows::showWardrobe() { router_.showWardrobe(std::nullopt); }

void ModelWindows::showTop3() { router_.showTop3(); }

void ModelWindows::showSettings(std::string_view tab) {
    router_.showSettings(core::enumFromId<SettingsTab>(tab).value_or(SettingsTab::general));
}

void ModelWindows::showQuickInput(std::string_view kind) {
    if (kind == "focus") router_.showQuickInput(QuickInput::focus);
    else if (kind == "remind") router_.showQuickInput(QuickInput::remind);
}

// On its home page: "panel" names no window or app of its own.
void ModelWindows::showPanel() {
    router_.goHome();
    router_.open("panel");
}

void ModelWindows::showHelperCatalog() { router_.showHelperCatalog(); }

void ModelWindows::showHelperOptions(const std::string& helperId) { router_.showHelperOptions(helperId); }

void ModelWindows::showSiriGuide() { router_.showSiriGuide(); }

void ModelWindows::showPhones(const core::Uuid& startPet) { router_.showPhones(startPet); }

void ModelWindows::showVisitors() { router_.showVisitors(); }

void ModelWindows::showRecap(const episodes::Episode& episode, std::optional<std::string> kicker,
                             std::optional<std::string> subtitle) {
    router_.showRecap(episode, std::move(kicker), std::move(subtitle));
}

void ModelWindows::showTalk() { router_.showTalk(); }

void ModelWindows::showLetter(const core::Uuid& pet) { router_.showLetter(pet); }

void ModelWindows::showHeldPeek(const core::Uuid& item) { router_.showHeldPeek(item); }

void ModelWindows::showUpdateRequired() { router_.showUpdateRequired(); }

void ModelWindows::close(std::string_view id) { router_.close(std::string(id)); }

} // namespace kobble::ui
