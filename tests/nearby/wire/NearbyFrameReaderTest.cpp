/*
 * Checks both halves of the framing: NearbyWire::frame puts a two-byte big-endian length before a
 * payload, and NearbyFrameReader cuts a byte stream back into payloads. The reader keeps
 * unfinished bytes between append() calls, so the results depend on the order of the pieces and
 * not on where they were split. A length past the limit is refused from the header alone, and the
 * reader goes on refusing after that.
 */
#include "nearby/wire/NearbyFrameReader.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

// Neighbouring bytes differ, so a payload copied with a shift or a gap does not compare equal.
Bytes payloadOf(std::size_t size) {
    Bytes payload(size);
    for (std::size_t i = 0; i < size; ++i)
        payload[i] = std::uint8_t(i * 7);
    return payload;
}

TEST(NearbyWire, FramesUpToTheLargestPayload) {
    struct Case {
        std::size_t size;
        bool framed;
    };
    // 300 is 0x012C, so its header is 0x01, 0x2C. 4096 is the largest size that is framed, and an
    // empty payload gives a frame of just the header.
    for (const Case c : {Case{0, true}, Case{300, true}, Case{4096, true}, Case{4097, false}}) {
        const Bytes payload = payloadOf(c.size);
        const auto frame = NearbyWire::frame(payload);
        ASSERT_EQ(frame.has_value(), c.framed) << c.size;
        if (!c.framed) {
            EXPECT_EQ(frame.error(), NearbyError::tooLarge);
            continue;
        }
        ASSERT_EQ(frame->size(), c.size + 2);
        EXPECT_EQ((*frame)[0], c.size >> 8) << c.size;
        EXPECT_EQ((*frame)[1], c.size & 0xFF) << c.size;
        EXPECT_TRUE(std::equal(payload.begin(), payload.end(), frame->begin() + 2)) << c.size;
    }
}

TEST(NearbyFrameReader, CutsTheStreamWhereverItsPiecesEnd) {
    NearbyFrameReader reader(4096);
    // Even the header is split. After these pieces the reader knows the length is 3 but holds only
    // two payload bytes, so it returns an empty list and no error.
    for (const Bytes& piece : {Bytes{0x00}, Bytes{0x03}, Bytes{0x41, 0x42}}) {
        const auto frames = reader.append(piece);
        ASSERT_TRUE(frames);
        EXPECT_TRUE(frames->empty());
    }
    const auto frames = reader.append(Bytes{0x43});
    ASSERT_TRUE(frames);
    EXPECT_EQ(*frames, (std::vector<Bytes>{{0x41, 0x42, 0x43}}));
    EXPECT_EQ(reader.buffered(), 0u);
}

TEST(NearbyFrameReader, GivesEveryWholeFrameOfOneReadAndKeepsTheRest) {
    NearbyFrameReader reader(4096);
    // Two frames, an empty one between them, and half of a fourth.
    const Bytes stream = {0x00, 0x01, 0xAA, 0x00, 0x00, 0x00, 0x02, 0xBB, 0xCC, 0x00, 0x04, 0xDD, 0xEE};
    const auto frames = reader.append(stream);
    ASSERT_TRUE(frames);
    EXPECT_EQ(*frames, (std::vector<Bytes>{{0xAA}, {}, {0xBB, 0xCC}}));
    // The unfinished frame keeps its header in the buffer: 0x00, 0x04, 0xDD, 0xEE make 4.
    EXPECT_EQ(reader.buffered(), 4u);
    const auto rest = reader.append(Bytes{0xFF, 0x11});
    ASSERT_TRUE(rest);
    EXPECT_EQ(*rest, (std::vector<Bytes>{{0xDD, 0xEE, 0xFF, 0x11}}));
}

TEST(NearbyFrameReader, RefusesAHeaderPastItsLimitBeforeThePayloadComes) {
    struct Case {
        std::size_t made;
        std::size_t length;
        bool accepted;
    };
    const Case cases[] = {
        {1040, 1040, true},
        {1040, 1041, false},
        {4096, 4096, true},
        {4096, 4097, false},
        // A reader is never looser than the largest frame.
        {10000, 4097, false},
    };
    for (const Case c : cases) {
        NearbyFrameReader reader(c.made);
        // Only the header is given, so an accepted length returns no frames yet, and a refused one
        // fails before any payload byte is held.
        const auto frames = reader.append(Bytes{std::uint8_t(c.length >> 8), std::uint8_t(c.length & 0xFF)});
        EXPECT_EQ(frames.has_value(), c.accepted) << c.made << " " << c.length;
        if (!c.accepted) {
            EXPECT_EQ(frames.error(), NearbyError::tooLarge);
        }
    }
}

TEST(NearbyFrameReader, KeepsRefusingOnceRefused) {
    NearbyFrameReader reader(1040);
    // A whole frame, then a header of 1041: the frame is taken, the header stays.
    const auto first = reader.append(Bytes{0x00, 0x01, 0x07, 0x04, 0x11, 0x00});
    // The one-byte frame before the bad header is not handed out, because the call returns only
    // the error. Its 3 bytes are gone, which leaves 3 of the 6.
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), NearbyError::tooLarge);
    EXPECT_EQ(reader.buffered(), 3u);
    // On their own these two bytes would be a valid empty frame. They are refused because the
    // header of 1041 is still at the front of the buffer.
    const auto again = reader.append(Bytes{0x00, 0x00});
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), NearbyError::tooLarge);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
