#include "platform/sound/SoundServerOutput.hpp"

#include "audio/effects/SoundEffects.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/signals/system/readers/PulseMicrophone.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// A sound module whose one sink takes 16-bit stereo and is pulled by the test.
struct PulledSink {
    static inline sound::Pull pull = nullptr;
    static inline void* source = nullptr;
    static inline float volume = -1;

    static std::vector<std::int16_t> read(std::size_t samples) {
        std::vector<std::int16_t> out(samples, -1);
        pull(source, reinterpret_cast<std::byte*>(out.data()), out.size() * sizeof(std::int16_t));
        return out;
    }
    static const sound::Entry* module() {
        static constexpr sound::Entry entry{
            .version = sound::entryVersion,
            .startSink = [](sound::Pull p, void* s, audio::DeviceFormat* chosen) {
                pull = p;
                source = s;
                *chosen = {audio::DeviceFormat::Sample::int16, 2};
                static int sink;
                return reinterpret_cast<sound::Sink*>(&sink);
            },
            .sinkRunning = [](const sound::Sink*) { return true; },
            .setSinkVolume = [](sound::Sink*, float v) { volume = v; },
            .stopSink = [](sound::Sink*) { pull = nullptr; },
            .watchMicrophone = nullptr,
            .microphoneState = nullptr,
            .stopWatching = nullptr,
        };
        return &entry;
    }
};

// The sink pulls the queued sound in the format the device took, then silence.
TEST(SoundServerOutput, TheSinkPullsQueuedSoundInTheDevicesFormatThenSilence) {
    SoundServerOutput output(&PulledSink::module);
    auto stream = output.start();
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->isRunning());
    stream->setVolume(0.25f);
    EXPECT_EQ(PulledSink::volume, 0.25f);
    stream->enqueue(std::make_shared<const audio::Samples>(audio::Samples{0.5f}));
    EXPECT_EQ(PulledSink::read(4), (std::vector<std::int16_t>{16384, 16384, 0, 0}));
    EXPECT_EQ(PulledSink::read(2), (std::vector<std::int16_t>{0, 0}));
    stream.reset();
    EXPECT_EQ(PulledSink::pull, nullptr) << "the sink stops with the stream";
}

const sound::Entry* noModule() { return nullptr; }

// Without the module the sound server is absent: no stream starts, and the microphone's reader
// fails at once with no answer.
TEST(SoundServerOutput, WithoutTheModuleNoStreamStartsAndTheMicrophoneIsUnknown) {
    SoundServerOutput output(&noModule);
    EXPECT_EQ(output.start(), nullptr);
    const PulseMicrophone microphone(&noModule);
    EXPECT_TRUE(microphone.failed());
    EXPECT_EQ(microphone.inUse(), std::nullopt);
}

// Whatever this machine has: no device gives no stream, a device gives a running one that takes
// sound. Either way nothing blocks or crashes.
TEST(SoundServerOutput, StartsOnTheDefaultDeviceOrRefuses) {
    test::ensureCoreApplication();
    SoundServerOutput output;
    if (const auto stream = output.start()) {
        EXPECT_TRUE(stream->isRunning());
        stream->setVolume(0.1f);
        stream->enqueue(std::make_shared<const audio::Samples>(audio::samples(audio::SoundEffect::pop)));
    }
    EXPECT_NE(sound::programModule(), nullptr) << "the module built with the program loads";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
