#include "launch/RouterService.hpp"

#include "ui/router/WindowRouter.hpp"

namespace kobble {

void RouterService::attach(ui::WindowRouter& router, std::function<std::optional<std::string>()> retiredMessage) {
    router_ = &router;
    retiredMessage_ = std::move(retiredMessage);
}

void RouterService::showSettings(std::string_view tab) {
    if (!router_) return;
    router_->showSettings(core::enumFromId<ui::SettingsTab>(tab).value_or(ui::SettingsTab::general));
}

void RouterService::showUpdateRequired() {
    if (router_) router_->showUpdateRequired(retiredMessage_());
}

void RouterService::close(std::string_view id) {
    if (router_) router_->close(std::string(id));
}

} // namespace kobble
