/*
 * Checks the two steps between synthesized float samples and the bytes a device reads. encode
 * turns mono samples into the device's sample type and channel count; PlaybackQueue then hands
 * bytes out in push order and fills what is left of a read with zeros.
 */
#include "audio/player/DeviceFormat.hpp"

#include "audio/player/PlaybackQueue.hpp"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace kobble::audio {
namespace KOBBLE_TEST_UNIT {

// The byte count must be a whole multiple of sizeof(T), because the element count is rounded down
// while the copy takes every byte.
template <class T>
std::vector<T> as(const std::vector<std::byte>& bytes) {
    std::vector<T> out(bytes.size() / sizeof(T));
    std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

TEST(DeviceFormat, FillsEveryChannel) {
    const Samples mono{0.5f, -0.25f};
    EXPECT_EQ(as<float>(encode(mono, {DeviceFormat::Sample::float32, 1})), mono);
    EXPECT_EQ(as<float>(encode(mono, {DeviceFormat::Sample::float32, 2})),
              (std::vector<float>{0.5f, 0.5f, -0.25f, -0.25f}));
    // 0.5 × 32767 is 16383.5 and rounds to 16384; -0.25 × 32767 is -8191.75 and rounds to -8192.
    // Each value is repeated once per channel.
    EXPECT_EQ(as<std::int16_t>(encode(mono, {DeviceFormat::Sample::int16, 2})),
              (std::vector<std::int16_t>{16384, 16384, -8192, -8192}));
}

TEST(DeviceFormat, SixteenBitIsRangeChecked) {
    // Values beyond full scale, infinity included, are held at ±32767, and NaN becomes silence.
    const Samples wild{2.0f, -3.0f, NAN, INFINITY, 1.0f};
    EXPECT_EQ(as<std::int16_t>(encode(wild, {DeviceFormat::Sample::int16, 1})),
              (std::vector<std::int16_t>{32767, -32767, 0, 32767, 32767}));
}

TEST(PlaybackQueue, PlaysInOrderThenSilence) {
    PlaybackQueue queue;
    queue.push({std::byte{1}, std::byte{2}, std::byte{3}});
    // An empty push must not end a read early: the second read below still crosses from 3 to 4.
    queue.push({});
    queue.push({std::byte{4}});
    std::vector<std::byte> out(2);
    EXPECT_EQ(queue.read(out), 2u);
    EXPECT_EQ(out, (std::vector<std::byte>{std::byte{1}, std::byte{2}}));
    // Filled with 9 so that the zeros at the end prove read wrote them. The result counts queued
    // bytes only, 2 of the 4.
    std::vector<std::byte> rest(4, std::byte{9});
    EXPECT_EQ(queue.read(rest), 2u);
    EXPECT_EQ(rest, (std::vector<std::byte>{std::byte{3}, std::byte{4}, std::byte{0}, std::byte{0}}));
    EXPECT_EQ(queue.queuedBytes(), 0u);
    queue.push({std::byte{5}});
    queue.clear();
    EXPECT_EQ(queue.read(out), 0u);
}

} // namespace
} // namespace kobble::audio
