#include "audio/qt/QtAudioOutput.hpp"

#include "audio/effects/SoundEffects.hpp"
#include "audio/qt/QueueDevice.hpp"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <gtest/gtest.h>

namespace kobble::audio {
namespace KOBBLE_TEST_UNIT {

TEST(QueueDevice, SinksReadQueuedSoundThenSilence) {
    PlaybackQueue queue;
    QueueDevice device(queue);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    queue.push(encode({0.5f}, {DeviceFormat::Sample::int16, 2}));
    const QByteArray read = device.read(8);
    ASSERT_EQ(read.size(), 8);
    const auto* samples = reinterpret_cast<const std::int16_t*>(read.constData());
    EXPECT_EQ(samples[0], 16384);
    EXPECT_EQ(samples[1], 16384);
    EXPECT_EQ(samples[2], 0);
    EXPECT_EQ(samples[3], 0);
}

// Whatever this machine has: no device gives no stream, a device gives a running one that takes
// sound. Either way nothing blocks or crashes.
TEST(QtAudioOutput, StartsOnTheDefaultDeviceOrRefuses) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QtAudioOutput output;
    const auto stream = output.start();
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        EXPECT_EQ(stream, nullptr);
    } else if (stream) {
        EXPECT_TRUE(stream->isRunning());
        stream->setVolume(0.1f);
        stream->enqueue(std::make_shared<const Samples>(samples(SoundEffect::pop)));
    }
}

} // namespace
} // namespace kobble::audio
