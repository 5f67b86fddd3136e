#pragma once

#include "app/held/HeldPreviews.hpp"
#include "core/executors/MainQueue.hpp"
#include "core/executors/SerialQueue.hpp"

namespace kobble::platform {

// Held files' pictures made on a queue of their own, one at a time, so a slow or hostile file
// delays only the next picture and never the stage; each result hops back to the main thread.
class QtHeldPreviews final : public app::HeldPreviews {
public:
    explicit QtHeldPreviews(core::MainQueue& main) : main_(main) {}

    void make(const std::string& path, stage::HeldFileClass fileClass,
              std::function<void(app::HeldPreview)> done) override;
    void makeFromImage(const core::Bytes& image, std::function<void(std::optional<app::HeldPreview>)> done) override;

private:
    core::MainQueue& main_;
    core::SerialQueue queue_{"held previews"}; // last: finishes its jobs before the rest goes
};

} // namespace kobble::platform
