#pragma once

#include "platform/sound/SoundServerModule.hpp"

#include <optional>

namespace kobble::platform {

// Whether some program records from a microphone, as the sound server (PulseAudio, or PipeWire
// through its PulseAudio face) reports it: an uncorked recording stream on a source that is not
// the monitor of an output. The server tells of every stream that comes or goes, so nothing is
// polled; `inUse()` reads the last answer. It is read through the sound module; without it the
// reader fails at once, as without a server.
class PulseMicrophone {
public:
    // Starts connecting at once and never blocks on the server.
    explicit PulseMicrophone(sound::Module module = &sound::programModule);
    ~PulseMicrophone();

    PulseMicrophone(const PulseMicrophone&) = delete;
    PulseMicrophone& operator=(const PulseMicrophone&) = delete;

    // None until the server has answered, and for good once it has failed or gone away.
    std::optional<bool> inUse() const;
    // True once the connection failed or ended (no server, server gone).
    bool failed() const;

private:
    int state() const;

    const sound::Entry* module_;
    sound::Microphone* watch_ = nullptr;
};

} // namespace kobble::platform
