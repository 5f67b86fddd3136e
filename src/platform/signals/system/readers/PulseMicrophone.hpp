#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_source_info;
struct pa_source_output_info;

namespace kobble::platform {

// Whether some program records from a microphone, as the sound server (PulseAudio, or PipeWire
// through its PulseAudio face) reports it: an uncorked recording stream on a source that is not
// the monitor of an output. The server tells us of every stream that comes or goes, so nothing
// is polled; `inUse()` reads the last answer.
class PulseMicrophone {
public:
    // Starts connecting at once and never blocks on the server.
    PulseMicrophone();
    ~PulseMicrophone();

    PulseMicrophone(const PulseMicrophone&) = delete;
    PulseMicrophone& operator=(const PulseMicrophone&) = delete;

    // None until the server has answered, and for good once it has failed or gone away.
    std::optional<bool> inUse() const;
    // True once the connection failed or ended (no server, server gone).
    bool failed() const { return state_.load() == failedState; }

private:
    static constexpr int unknownState = -1;
    static constexpr int failedState = -2;

    static void contextChanged(pa_context* context, void* self);
    static void subscribed(pa_context* context, int event, unsigned index, void* self);
    static void sourceListed(pa_context* context, const pa_source_info* info, int eol, void* self);
    static void outputListed(pa_context* context, const pa_source_output_info* info, int eol, void* self);
    void refresh();
    void roundEnded();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    // unknownState, failedState, or 0/1 for the last answer.
    std::atomic<int> state_ = unknownState;
    // The round of reading under way: the monitor sources, then the recording streams.
    std::set<std::uint32_t> monitors_;
    bool recording_ = false;
    bool inRound_ = false;
    bool again_ = false;
};

} // namespace kobble::platform
