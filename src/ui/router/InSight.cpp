#include "ui/router/InSight.hpp"

#include <QWindow>

#include <algorithm>
#include <utility>

namespace kobble::ui {

struct InSight::Held {
    std::function<void()> readAgain;
    bool waiting = false;
};

struct InSight::State {
    bool any = false;
    std::vector<std::weak_ptr<Held>> held;
};

namespace {

bool canBeSeen(const QWindow* window) {
    if (window == nullptr) return false;
    const QWindow::Visibility visibility = window->visibility();
    return visibility != QWindow::Hidden && visibility != QWindow::Minimized;
}

} // namespace

InSight::InSight() : state_(std::make_shared<State>()) {}

InSight::~InSight() = default;

core::Watch InSight::watch(std::function<void()> readAgain) {
    auto held = std::make_shared<Held>(Held{.readAgain = std::move(readAgain)});
    std::erase_if(state_->held, [](const std::weak_ptr<Held>& h) { return h.expired(); });
    state_->held.push_back(held);
    return std::make_shared<const std::function<void()>>([held, state = std::weak_ptr<State>(state_)] {
        const std::shared_ptr<State> now = state.lock();
        if (now && !now->any) {
            held->waiting = true;
            return;
        }
        held->waiting = false;
        held->readAgain();
    });
}

void InSight::track(QWindow& window) {
    windows_.emplace_back(&window);
    connect(&window, &QWindow::visibilityChanged, this, &InSight::check);
    connect(&window, &QObject::destroyed, this, &InSight::check);
    check();
}

bool InSight::any() const { return state_->any; }

void InSight::check() {
    std::erase_if(windows_, [](const QPointer<QWindow>& window) { return window.isNull(); });
    const bool was = state_->any;
    state_->any = std::ranges::any_of(windows_, [](const QPointer<QWindow>& window) { return canBeSeen(window); });
    if (was || !state_->any) return;
    // Copied first: a view reading again may watch anew or let its watch go.
    std::vector<std::shared_ptr<Held>> waiting;
    for (const std::weak_ptr<Held>& h : state_->held)
        if (const std::shared_ptr<Held> held = h.lock(); held && held->waiting) waiting.push_back(held);
    for (const std::shared_ptr<Held>& held : waiting) {
        held->waiting = false;
        held->readAgain();
    }
}

} // namespace kobble::ui
