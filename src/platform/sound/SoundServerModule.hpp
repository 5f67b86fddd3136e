#pragma once

#include "audio/player/DeviceFormat.hpp"

#include <cstddef>

// The sound server is first needed when a pet makes a sound or a call program runs, so the
// program does not link Qt Multimedia and libpulse (with the dozen codec libraries libpulse
// brings): a module of its own (src/platform/pulse) is loaded with the first of either. This is
// all the two sides share.
namespace kobble::platform::sound {

// A stream on the default output device, and a watch on the server's recording streams; both
// made and ended by the module.
struct Sink;
struct Microphone;

// Fills all of `data` with what plays next (silence when nothing is queued); called on the
// sink's own schedule.
using Pull = void (*)(void* source, std::byte* data, std::size_t size);

inline constexpr int microphoneUnknown = -1; // the server has not answered yet
inline constexpr int microphoneFailed = -2;  // no server, or it went away

struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    // A running stream in the first of DeviceFormat's preferences the default output takes, set
    // in `chosen`; none without a device or a format it takes.
    Sink* (*startSink)(Pull pull, void* source, audio::DeviceFormat* chosen);
    bool (*sinkRunning)(const Sink* sink);
    void (*setSinkVolume)(Sink* sink, float volume);
    void (*stopSink)(Sink* sink);
    // Connects at once and never blocks on the server.
    Microphone* (*watchMicrophone)();
    // microphoneUnknown, microphoneFailed, or 1 while some program records from a microphone, 0 otherwise.
    int (*microphoneState)(const Microphone* microphone);
    void (*stopWatching)(Microphone* microphone);
};

inline constexpr int entryVersion = 1;
inline constexpr const char* entrySymbol = "kobble_sound_entry";

// The module built with the program, loaded with its first use and kept; none when it cannot be
// loaded.
const Entry* programModule();
using Module = const Entry* (*)();

} // namespace kobble::platform::sound

extern "C" const kobble::platform::sound::Entry* kobble_sound_entry();
