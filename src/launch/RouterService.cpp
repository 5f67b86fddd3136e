#include "launch/RouterService.hpp"

#include "launch/Windows.hpp"

namespace kobble {

void RouterService::attach(Windows& windows, std::function<std::optional<std::string>()> retiredMessage) {
    windows_ = &windows;
    retiredMessage_ = std::move(retiredMessage);
}

app::WindowRouter* RouterService::door() {
    auto* windows = windows_ ? windows_->load() : nullptr;
    return windows ? &windows->modelWindows() : nullptr;
}

void RouterService::showProfile(const core::Uuid& pet) {
    if (auto* router = door()) router->showProfile(pet);
}

void RouterService::showWardrobe(const core::Uuid& pet) {
    if (auto* router = door()) router->showWardrobe(pet);
}

void RouterService::showWardrobe() {
    if (auto* router = door()) router->showWardrobe();
}

void RouterService::showTop3() {
    if (auto* router = door()) router->showTop3();
}

void RouterService::showSettings(std::string_view tab) {
    if (auto* router = door()) router->showSettings(tab);
}

void RouterService::showQuickInput(std::string_view kind) {
    if (auto* router = door()) router->showQuickInput(kind);
}

void RouterService::showPanel() {
    if (auto* router = door()) router->showPanel();
}

void RouterService::showHelperCatalog() {
    if (auto* router = door()) router->showHelperCatalog();
}

void RouterService::showHelperOptions(const std::string& helperId) {
    if (auto* router = door()) router->showHelperOptions(helperId);
}

void RouterService::showSiriGuide() {
    if (auto* router = door()) router->showSiriGuide();
}

void RouterService::showPhones(const core::Uuid& startPet) {
    if (auto* router = door()) router->showPhones(startPet);
}

void RouterService::showVisitors() {
    if (auto* router = door()) router->showVisitors();
}

void RouterService::showRecap(const episodes::Episode& episode, std::optional<std::string> kicker,
                              std::optional<std::string> subtitle) {
    if (auto* router = door()) router->showRecap(episode, std::move(kicker), std::move(subtitle));
}

void RouterService::showTalk() {
    if (auto* router = door()) router->showTalk();
}

void RouterService::showLetter(const core::Uuid& pet) {
    if (auto* router = door()) router->showLetter(pet);
}

// With the policy's words, which the model's door leaves out.
void RouterService::showUpdateRequired() {
    auto* windows = windows_ ? windows_->load() : nullptr;
    if (windows) windows->showUpdateRequired(retiredMessage_ ? retiredMessage_() : std::nullopt);
}

// Nothing is open before the windows are loaded.
void RouterService::close(std::string_view id) {
    if (auto* windows = windows_ ? windows_->loaded() : nullptr) windows->modelWindows().close(id);
}

void RouterService::showHeldPeek(const core::Uuid& item) {
    if (auto* router = door()) router->showHeldPeek(item);
}

void RouterService::ask(const app::Question& question, std::function<void(app::QuestionAnswer)> answered) {
    if (auto* router = door()) router->ask(question, std::move(answered));
}

void RouterService::showPostcard(const core::Uuid& postcard) {
    if (auto* router = door()) router->showPostcard(postcard);
}

void RouterService::showAdopt() {
    if (auto* router = door()) router->showAdopt();
}

void RouterService::showMoment(const stage::StageMoment& moment, std::shared_ptr<const audio::MomentReel> reel) {
    if (auto* router = door()) router->showMoment(moment, std::move(reel));
}

} // namespace kobble
