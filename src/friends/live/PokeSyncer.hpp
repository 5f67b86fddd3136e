#pragma once

#include <functional>
#include <memory>

namespace kobble::friends {

// Turns any number of sync requests into at most one running sync and one queued after it.
// Main thread only.
class PokeSyncer {
public:
    // One sync; it calls `done` on the main thread when it has finished.
    using Run = std::function<void(std::function<void()> done)>;

    explicit PokeSyncer(Run run);

    // Starts a run, or asks for one more after the run under way.
    void request();
    // How many runs were started.
    [[nodiscard]] int runs() const { return runs_; }

private:
    void start();
    void finished();

    Run run_;
    bool running_ = false;
    bool again_ = false;
    int runs_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // runs under way hold it weakly
};

} // namespace kobble::friends
