#pragma once

#include "app/services/shell/WindowRouter.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble {

class Windows;

// The model's window service, on the program's windows: each window asked for loads them if they
// were not (closing one needs none loaded). The model is made before the windows, so they are
// attached once they exist, and detached before they go.
class RouterService final : public app::WindowRouter {
public:
    // `retiredMessage` reads the version policy's words while this version is retired.
    void attach(Windows& windows, std::function<std::optional<std::string>()> retiredMessage);
    void detach() { windows_ = nullptr; }

    void showProfile(const core::Uuid& pet) override;
    void showWardrobe(const core::Uuid& pet) override;
    void showWardrobe() override;
    void showTop3() override;
    void showSettings(std::string_view tab) override;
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
    void showUpdateRequired() override;
    void close(std::string_view id) override;
    void showHeldPeek(const core::Uuid& item) override;
    void ask(const app::Question& question, std::function<void(app::QuestionAnswer)> answered) override;
    void showPostcard(const core::Uuid& postcard) override;
    void showAdopt() override;
    void showMoment(const stage::StageMoment& moment, std::shared_ptr<const audio::MomentReel> reel) override;

private:
    // The model's door of the windows, loaded now if they were not; null without windows.
    app::WindowRouter* door();

    Windows* windows_ = nullptr;
    std::function<std::optional<std::string>()> retiredMessage_;
};

} // namespace kobble
