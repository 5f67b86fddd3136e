#pragma once

#include <atomic>
#include <cstdint>
#include <set>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_source_info;
struct pa_source_output_info;

namespace kobble::platform::sound {

// Whether some program records from a microphone, as the sound server (PulseAudio, or PipeWire
// through its PulseAudio face) reports it: an uncorked recording stream on a source that is not
// the monitor of an output. The server tells of every stream that comes or goes, so nothing is
// polled; `state()` reads the last answer.
class MicrophoneWatch {
public:
    // Starts connecting at once and never blocks on the server.
    MicrophoneWatch();
    ~MicrophoneWatch();

    MicrophoneWatch(const MicrophoneWatch&) = delete;
    MicrophoneWatch& operator=(const MicrophoneWatch&) = delete;

    // As the module's entry says it (SoundServerModule.hpp).
    int state() const { return state_.load(); }

private:
    static void contextChanged(pa_context* context, void* self);
    static void subscribed(pa_context* context, int event, unsigned index, void* self);
    static void sourceListed(pa_context* context, const pa_source_info* info, int eol, void* self);
    static void outputListed(pa_context* context, const pa_source_output_info* info, int eol, void* self);
    void refresh();
    void roundEnded();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::atomic<int> state_;
    // The round of reading under way: the monitor sources, then the recording streams.
    std::set<std::uint32_t> monitors_;
    bool recording_ = false;
    bool inRound_ = false;
    bool again_ = false;
};

} // namespace kobble::platform::sound
