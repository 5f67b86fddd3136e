#pragma once

#include <glib.h>

#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace kobble::platform::eds {

// EDS tells of changes in the GLib main context that was the thread's default when a client, view
// or registry was made. The program runs Qt's own event loop, not GLib's, so nothing would ever
// dispatch them there: the calendar makes and uses its EDS objects in a context of its own, run
// by a thread of its own, where their signals are dispatched as they come.
class EdsLoop {
public:
    EdsLoop() : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)), thread_([this] { turn(); }) {}
    ~EdsLoop() {
        // Quit from inside, so a quit that comes before the loop runs is not lost.
        onLoop([this] { g_main_loop_quit(loop_); });
        thread_.join();
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }
    EdsLoop(const EdsLoop&) = delete;
    EdsLoop& operator=(const EdsLoop&) = delete;

    // Runs `work` on the loop's thread and answers what it answered, once it has.
    template <class Work>
    std::invoke_result_t<Work> run(Work work) {
        using Answer = std::invoke_result_t<Work>;
        std::packaged_task<Answer()> task(std::move(work));
        auto answer = task.get_future();
        onLoop([&task] { task(); });
        return answer.get();
    }

private:
    void turn() {
        g_main_context_push_thread_default(context_);
        g_main_loop_run(loop_);
        g_main_context_pop_thread_default(context_);
    }

    // Hands `work` to the loop without waiting; it must be alive until it has run.
    template <class Work>
    void onLoop(Work&& work) {
        auto* held = new std::decay_t<Work>(std::forward<Work>(work));
        g_main_context_invoke_full(
            context_, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::decay_t<Work>*>(data))();
                return G_SOURCE_REMOVE;
            },
            held, [](gpointer data) { delete static_cast<std::decay_t<Work>*>(data); });
    }

    GMainContext* context_;
    GMainLoop* loop_;
    std::thread thread_;
};

} // namespace kobble::platform::eds
