#pragma once

#include "core/watch/Watchers.hpp"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QWindow;

namespace kobble::ui {

// Whether any of the program's windows can be seen, and the views' "read again" held while none
// can: with every window minimized or closed, a change to the household costs the views nothing,
// and each of them reads again once, when a window next comes into sight. A window counts while
// it is shown and not minimized. Main thread only.
class InSight final : public QObject {
public:
    InSight();
    ~InSight() override;

    // A watch to hand the model (`watchEngine`, `watchSettings`, ...): telling it runs `readAgain`
    // at once while a window can be seen; otherwise once, when one next can, however often it was
    // told meanwhile. It is forgotten with the last copy of the watch, and may outlive this.
    core::Watch watch(std::function<void()> readAgain);

    // `window` counts from now until it is deleted.
    void track(QWindow& window);
    bool any() const;

private:
    struct Held;
    struct State;

    void check();

    std::shared_ptr<State> state_;
    std::vector<QPointer<QWindow>> windows_;
};

} // namespace kobble::ui
