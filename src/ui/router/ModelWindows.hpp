#pragma once

#include "app/services/shell/WindowRouter.hpp"

#include <QPointer>

namespace kobble::ui {

class QuestionBox;
class WindowRouter;

// The model's door to the application's windows, opened by the router that makes them. A kept
// moment's window is not among the router's yet: asking for it does nothing. Main thread only; the router outlives the model's use of it.
class ModelWindows final : public app::WindowRouter {
public:
    explicit ModelWindows(ui::WindowRouter& router);
    ~ModelWindows() override;

    void showProfile(const core::Uuid& pet) override;
    void showWardrobe(const core::Uuid& pet) override;
    void showWardrobe() override;
    void showTop3() override;
    // A tab id the settings do not have opens them on their first tab.
    void showSettings(std::string_view tab) override;
    // A kind of input that is neither "focus" nor "remind" opens nothing.
    void showQuickInput(std::string_view kind) override;
    void showPanel() override;
    void showHelperCatalog() override;
    void showHelperOptions(const std::string& helperId) override;
    void showSiriGuide() override;
    void showPhones(const core::Uuid& startPet) override;
    void showVisitors() override;
    void showRecap(const episodes::Episode& episode, std::optional<std::string> kicker,
                   std::optional<std::string> subtitle) override;
    void showTalk() override;
    void showLetter(const core::Uuid& pet) override;
    void showHeldPeek(const core::Uuid& item) override;
    void showUpdateRequired() override;
    void close(std::string_view id) override;
    // One question at a time, in a window of its own in front of the others: a second answers
    // the first as closed. Closing the window answers it so too.
    void ask(const app::Question& question, std::function<void(app::QuestionAnswer)> answered) override;
    void showPostcard(const core::Uuid& postcard) override;
    void showAdopt() override;

private:
    ui::WindowRouter& router_;
    QPointer<QuestionBox> question_;
};

} // namespace kobble::ui
