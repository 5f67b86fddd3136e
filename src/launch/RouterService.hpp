#pragma once

#include "app/services/shell/WindowRouter.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::ui {
class WindowRouter;
}

namespace kobble {

// The model's window service on the application's router. The model is made before the router,
// so the router is attached once it exists, and detached before it goes.
class RouterService final : public app::WindowRouter {
public:
    // `retiredMessage` reads the version policy's words while this version is retired.
    void attach(ui::WindowRouter& router, std::function<std::optional<std::string>()> retiredMessage);
    void detach() { router_ = nullptr; }

    void showSettings(std::string_view tab) override;
    void showUpdateRequired() override;
    void close(std::string_view id) override;

private:
    ui::WindowRouter* router_ = nullptr;
    std::function<std::optional<std::string>()> retiredMessage_;
};

} // namespace kobble
