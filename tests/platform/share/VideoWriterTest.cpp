/*
 * Tests the video writer by encoding small synthetic sources and real clips to MP4, then reading
 * the results back with independent tools. A source supplies frames and one mono mix, the writer
 * turns them into a file, ffprobe decodes and counts what is there, and Qt Multimedia plays one
 * result. Failed and cancelled writes are checked for what they leave on disk. The clip tests need
 * a Qt GUI application alive before the clip is made.
 */
#include "platform/share/VideoWriter.hpp"

#include "core/Uuid.hpp"
#include "core/fixtures/RemoveFolder.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/stage/fixtures/StageTheme.hpp"
#include "share/clip/ClipRenderer.hpp"
#include "share/fixtures/MomentReels.hpp"
#include "share/moment/MomentRenderer.hpp"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QProcess>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <numeric>

namespace kobble::platform::video {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("kobble-video-" + core::Uuid::random().text());
    Folder() { fs::create_directories(path); }
    ~Folder() { kobble::test::removeFolder(path); }
};

// Frames that change colour each frame and a 440 Hz tone; remembers what it was asked to paint.
class ToneSource : public share::VideoSource {
public:
    // Frames and samples are set apart, so the sound can be shorter or longer than the picture.
    ToneSource(QSize size, int frames, int samples) : size_(size), frames_(frames), samples_(samples) {}

    QSize videoSize() const override { return size_; }
    int frameCount() const override { return frames_; }
    void drawFrame(QImage& picture, int frame) override {
        painted.push_back(frame);
        // Neighbouring frames lie 7 degrees of hue apart and wrap at 360: frame 51 gives 357,
        // frame 52 gives 4.
        picture.fill(QColor::fromHsv(frame * 7 % 360, 200, 200));
    }
    std::vector<float> mixedAudio() const override {
        std::vector<float> mix(static_cast<std::size_t>(samples_));
        // The phase is worked out in double from the sample index, so rounding does not build up
        // along the track. The peak is half of full scale.
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] = 0.5f * static_cast<float>(
                                std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 44'100));
        return mix;
    }

    // One entry for each frame asked for, in order, so a skipped, repeated or reordered frame
    // shows. Empty means the writer never began to paint.
    std::vector<int> painted;

private:
    QSize size_;
    int frames_;
    int samples_;
};

struct Probe {
    QJsonArray streams;
    // Gives the first stream of that type, or an empty object when there is none. Lookups on that
    // yield empty strings and zeros, so expectations fail instead of crashing.
    QJsonObject stream(const QString& type) const {
        for (const auto& stream : streams)
            if (stream.toObject()["codec_type"].toString() == type) return stream.toObject();
        return {};
    }
};

// With -count_frames ffprobe decodes the streams, so nb_read_frames is the number of frames really
// decoded, not what the container claims. Counts, rates and durations come as JSON strings while
// width and height are numbers, which is why callers convert them differently.
Probe probe(const fs::path& file) {
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                              "stream=codec_type,codec_name,profile,width,height,r_frame_rate,nb_read_frames,"
                              "sample_rate,channels,duration",
                              "-of", "json", QString::fromStdString(file.string())});
    // A missing ffprobe fails here as well, and the probe then holds no streams.
    EXPECT_TRUE(ffprobe.waitForFinished(kobble::test::patienceMs));
    EXPECT_EQ(ffprobe.exitCode(), 0) << ffprobe.readAllStandardError().toStdString();
    return {QJsonDocument::fromJson(ffprobe.readAllStandardOutput())["streams"].toArray()};
}

// The file plays as the moment sheet's preview plays it: Qt Multimedia reads it and hands on
// frames of `size`, and it lasts `milliseconds`.
void expectPlays(const fs::path& file, QSize size, qint64 milliseconds) {
    QVideoSink sink;
    QMediaPlayer player;
    player.setVideoSink(&sink);
    std::vector<QSize> frames;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&frames](const QVideoFrame& frame) {
        // An invalid frame carries no picture, so it must not pass for the first one, whose size
        // is checked below.
        if (frame.isValid()) frames.push_back(frame.size());
    });
    player.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    player.play();
    // Two frames are asked for, so a player that shows the first picture and stalls does not pass.
    ASSERT_TRUE(test::runUntil([&] {
        return player.playbackState() == QMediaPlayer::PlayingState && frames.size() > 1;
    })) << player.errorString().toStdString();
    EXPECT_EQ(frames.front(), size);
    // The 40 ms allowed is a little more than one frame, which lasts 33.3 ms at 30 a second.
    EXPECT_NEAR(player.duration(), milliseconds, 40);
}

TEST(VideoWriter, WritesH264AndMonoAacThatDecodeBack) {
    const Folder folder;
    const fs::path file = folder.path / "clip.mp4";
    // The temporary stream closes at the end of this statement, so the writer meets a finished
    // file that it has to replace.
    std::ofstream(file) << "an older file in the way";
    // 45 frames last 1.5 s but 10,000 samples only about 0.23 s: the sound must keep its own
    // length and not be stretched or padded to the picture's.
    ToneSource source({96, 64}, 45, 10'000);
    std::vector<double> reports;

    const auto written = writeVideo(source, file, [&](double value) { reports.push_back(value); });

    ASSERT_TRUE(written.has_value()) << written.error();
    const Probe found = probe(file);
    ASSERT_EQ(found.streams.size(), 2);
    const QJsonObject video = found.stream("video");
    EXPECT_EQ(video["codec_name"].toString(), "h264");
    EXPECT_EQ(video["profile"].toString(), "High");
    EXPECT_EQ(video["width"].toInt(), 96);
    EXPECT_EQ(video["height"].toInt(), 64);
    EXPECT_EQ(video["r_frame_rate"].toString(), "30/1");
    EXPECT_EQ(video["nb_read_frames"].toString().toInt(), 45);
    EXPECT_NEAR(video["duration"].toString().toDouble(), 1.5, 0.001);
    const QJsonObject audio = found.stream("audio");
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    EXPECT_EQ(audio["sample_rate"].toString(), "44100");
    EXPECT_EQ(audio["channels"].toInt(), 1);
    // The track is as long as the sound, to within one AAC frame of 1,024 samples.
    EXPECT_NEAR(audio["duration"].toString().toDouble() * 44'100, 10'000, 1024);

    std::vector<int> everyFrame(45);
    std::iota(everyFrame.begin(), everyFrame.end(), 0);
    EXPECT_EQ(source.painted, everyFrame);
    // Painting fills the first 95%, reported every 15 frames: 0, about 0.317, about 0.633. The 1.0
    // comes once the write has finished. The doubles are compared exactly, so the expected values
    // repeat the same arithmetic in the same order.
    EXPECT_EQ(reports, (std::vector<double>{0, 15.0 / 45 * 0.95, 30.0 / 45 * 0.95, 1.0}));
}

TEST(VideoWriter, AFailedOrCancelledWriteLeavesNoFile) {
    const Folder folder;
    struct Case {
        const char* name;
        fs::path file;
        QSize size;
        bool cancelAtFirstReport;
        int frames = 90;
        int samples = 44'100;
        // When true, the limits must be checked before the first frame is drawn. False claims
        // nothing about painting.
        bool refusedBeforePainting = false;
    };
    // The limits are each passed by the least that counts: 1922 is the next even height after
    // 1920, so oddness is not the cause; 601 frames is one more than 20 s at 30 a second; 882,001
    // samples is one more than 20 s of sound.
    const Case cases[] = {
        {"a folder that is not there", folder.path / "missing" / "clip.mp4", {96, 64}, false},
        {"an odd width", folder.path / "odd.mp4", {95, 64}, false},
        {"cancelled while painting", folder.path / "cancelled.mp4", {96, 64}, true},
        {"taller than a story", folder.path / "tall.mp4", {96, 1922}, false, 90, 44'100, true},
        {"longer than 20 s", folder.path / "long.mp4", {96, 64}, false, 601, 44'100, true},
        {"a sound past 20 s", folder.path / "loud.mp4", {96, 64}, false, 90, 20 * 44'100 + 1, true},
    };
    for (const Case& c : cases) {
        ToneSource source(c.size, c.frames, c.samples);
        // The callback refers to the writer being constructed, which works because it is first
        // called from run(), when the writer is complete.
        VideoWriter writer(c.file, source, [&](double) {
            if (c.cancelAtFirstReport) writer.cancel();
        });

        const auto written = writer.run();

        ASSERT_FALSE(written.has_value()) << c.name;
        EXPECT_FALSE(written.error().empty()) << c.name;
        EXPECT_FALSE(fs::exists(c.file)) << c.name;
        if (c.refusedBeforePainting) {
            EXPECT_TRUE(source.painted.empty()) << c.name;
        }
        if (c.cancelAtFirstReport) {
            EXPECT_EQ(written.error(), "Cancelled");
            // Fewer than all 90 frames painted shows that the cancel took hold during the
            // painting, not after it.
            EXPECT_LT(source.painted.size(), 90u);
        }
    }
}

// The clip's texts need a Qt application. The desktop tests of this binary make their own on X,
// so this one lasts only as long as its test.
struct OffscreenApplication {
    std::unique_ptr<QGuiApplication> application;
    OffscreenApplication() {
        // An application that already exists is used as it is and stays with its owner; the
        // pointer here remains null.
        if (QCoreApplication::instance()) return;
        // Qt reads the platform name while the application is constructed, so it has to be set
        // before.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps references to argc and argv for its whole life, so they are static
        // and not locals of this constructor.
        static int argc = 1;
        static char name[] = "kobble_platform_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
};

// The file holds an H.264 track of `size` with `frames` frames at 30 a second and a mono AAC
// track as long as `samples`, to within one AAC frame of 1,024 samples.
void expectVideo(const fs::path& file, QSize size, int frames, double samples) {
    const Probe found = probe(file);
    ASSERT_EQ(found.streams.size(), 2);
    const QJsonObject video = found.stream("video");
    EXPECT_EQ(video["codec_name"].toString(), "h264");
    EXPECT_EQ(video["width"].toInt(), size.width());
    EXPECT_EQ(video["height"].toInt(), size.height());
    EXPECT_EQ(video["nb_read_frames"].toString().toInt(), frames);
    EXPECT_NEAR(video["duration"].toString().toDouble(), frames / 30.0, 0.001);
    const QJsonObject audio = found.stream("audio");
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    EXPECT_EQ(audio["channels"].toInt(), 1);
    EXPECT_NEAR(audio["duration"].toString().toDouble() * 44'100, samples, 1024);
}

TEST(VideoWriter, WritesAnEpisodeClipOfOneBeatAsFifteenSecondsOfStoryVideo) {
    // Declared first, so the application outlives the clip and the fonts it uses.
    const OffscreenApplication gui;
    const Folder folder;
    const fs::path file = folder.path / "episode.mp4";
    const render::PetLook biscuit{.kind = core::Kind::cat, .fur = "#F2A65A"};
    share::ClipRenderer clip({.day = 3, .headline = "The cushion heist", .left = {biscuit, core::Mood::sus}},
                             {{biscuit, "Biscuit"}}, {{"HEIST", "Biscuit takes the good cushion", {0}}});

    const auto written = writeVideo(clip, file);

    ASSERT_TRUE(written.has_value()) << written.error();
    // 15 s is 450 frames at 30 a second and 661,500 samples at 44,100 a second.
    expectVideo(file, {1080, 1920}, 450, 661'500);
}

TEST(VideoWriter, WritesAStageMomentAsASquareVideoWithItsSound) {
    const OffscreenApplication gui;
    const Folder folder;
    const fs::path file = folder.path / "moment.mp4";
    // A reel of 2.5 s makes 75 frames. Each frame covers 44,100 / 30 = 1,470 samples of sound, so
    // the track should hold 110,250.
    auto moment =
        share::MomentRenderer::make(share::test::reel(share::test::chase(2.5)), share::MomentFormat::square,
                                    {.backdrop = scene::Backdrop::night}, test::stageTheme());
    ASSERT_TRUE(moment.has_value()) << moment.error();

    // The first star opens the expected, checked just above, and the second the pointer inside it.
    const auto written = writeVideo(**moment, file);

    ASSERT_TRUE(written.has_value()) << written.error();
    expectVideo(file, {1080, 1080}, 75, 75 * 1470);
    expectPlays(file, {1080, 1080}, 2500);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::video
