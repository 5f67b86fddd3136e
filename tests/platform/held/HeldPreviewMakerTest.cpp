/*
 * Writes sample pictures and a short clip to a temporary folder, asks for their previews and
 * compares look, size and duration with what is expected. The pictures are drawn and encoded in
 * memory, while the clip depends on external tools and its test skips itself where they are
 * absent. A preview carries encoded PNG bytes, so the checks decode them again to measure the
 * result. The last test goes through the asynchronous maker, whose answer waits in a main queue
 * until the test runs it by hand.
 */
#include "platform/held/HeldPreviewMaker.hpp"
#include "core/fixtures/Patience.hpp"
#include "core/fixtures/RemoveFolder.hpp"
#include "platform/held/QtHeldPreviews.hpp"
#include "platform/fixtures/CoreApplication.hpp"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// The random part of the name keeps runs at the same time out of each other's files. Everything
// goes with the object, so it must outlive any preview still being made from a file in it.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("kobble-preview-" + core::Uuid::random().text());
    Folder() { fs::create_directories(path); }
    ~Folder() { kobble::test::removeFolder(path); }
    std::string write(const std::string& name, const QByteArray& bytes) const {
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before the path is handed out.
        std::ofstream(path / name, std::ios::binary).write(bytes.constData(), bytes.size());
        return (path / name).string();
    }
};

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor("#2E9E6B"));
    return image;
}

QImage decoded(const app::HeldPreview& preview) {
    // A null QImage measures 0 by 0, which is the size the icon cases below expect.
    if (!preview.image) return {};
    const auto& bytes = preview.image->bytes;
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG");
}

TEST(HeldPreviewMaker, PicturesShrinkToTheirThumbnailAndBrokenOnesKeepTheIcon) {
    test::ensureCoreApplication();
    Folder folder;
    QByteArray truncated = encoded(picture(400, 300), "PNG");
    // The PNG header sits at the very front and survives the cut; the pixel data is what ends
    // early.
    truncated.truncate(truncated.size() / 3);
    QByteArray huge = encoded(picture(8, 8), "PNG");
    // The header claims 50,000 by 50,000 pixels: it is refused before anything is decoded.
    for (int i = 0; i < 2; ++i) {
        const quint32 side = 50'000;
        // A PNG keeps its width at byte 16 and its height at byte 20, each as four bytes with the
        // highest first. 50,000 is 0xC350, so both become 00 00 C3 50.
        for (int b = 0; b < 4; ++b) huge[16 + 4 * i + b] = static_cast<char>((side >> (24 - 8 * b)) & 0xff);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        stage::HeldProp::Look look;
        QSize size;
    };
    // Wide pictures come down to 160 across with their proportions kept and fractions dropped:
    // 3000 by 2000 gives 106.67, so 106. The strip would come to 0.48 high and is held at 1. A
    // picture already smaller, like 120 by 80, is not enlarged.
    const std::vector<Case> cases{
        {"photo.png", encoded(picture(1920, 1080), "PNG"), stage::HeldProp::Look::thumbnail, {160, 90}},
        {"photo.jpg", encoded(picture(3000, 2000), "JPEG"), stage::HeldProp::Look::thumbnail, {160, 106}},
        {"strip.png", encoded(picture(1000, 3), "PNG"), stage::HeldProp::Look::thumbnail, {160, 1}},
        {"small.png", encoded(picture(120, 80), "PNG"), stage::HeldProp::Look::thumbnail, {120, 80}},
        {"cut.png", truncated, stage::HeldProp::Look::icon, {0, 0}},
        {"noise.png", QByteArray(5000, 'x'), stage::HeldProp::Look::icon, {0, 0}},
        {"huge.png", huge, stage::HeldProp::Look::icon, {0, 0}},
        {"empty.png", QByteArray(), stage::HeldProp::Look::icon, {0, 0}},
    };
    for (const auto& c : cases) {
        const auto preview = previews::ofFile(folder.write(c.name, c.bytes), stage::HeldFileClass::image);
        EXPECT_EQ(preview.look, c.look) << c.name;
        EXPECT_EQ(decoded(preview).size(), c.size) << c.name;
        EXPECT_FALSE(preview.duration) << c.name;
    }
    EXPECT_EQ(previews::ofFile((folder.path / "missing.png").string(), stage::HeldFileClass::image).look,
              stage::HeldProp::Look::icon);

    // Copied bytes have no file to stand for, so what can't be decoded gives no preview here,
    // where a file would give the icon.
    const auto copied = previews::fromImageData(encoded(picture(1920, 1080), "PNG"));
    ASSERT_TRUE(copied);
    EXPECT_EQ(decoded(*copied).size(), QSize(160, 90));
    EXPECT_FALSE(previews::fromImageData(truncated));
    EXPECT_FALSE(previews::fromImageData(QByteArray("not a picture")));
}

// A one-second clip made with ffmpeg where it is installed.
std::optional<std::string> clip(const Folder& folder) {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) return std::nullopt;
    const auto out = (folder.path / "clip.mp4").string();
    QProcess process;
    process.start(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=1", "-pix_fmt",
                           "yuv420p", QString::fromStdString(out)});
    // False from the wait covers both a tool that failed to start and one that ran out of time.
    // The caller skips its test on an empty result, so a clip that can't be made isn't a failure.
    if (!process.waitForFinished(kobble::test::patienceMs) || process.exitCode() != 0) return std::nullopt;
    return out;
}

TEST(HeldPreviewMaker, AVideoGetsItsFirstFrameAsAPosterWithItsLength) {
    test::ensureCoreApplication();
    if (QStandardPaths::findExecutable("ffmpegthumbnailer").isEmpty()) GTEST_SKIP() << "ffmpegthumbnailer is not installed";
    Folder folder;
    const auto video = clip(folder);
    if (!video) GTEST_SKIP() << "ffmpeg is not installed to make the clip";
    const auto preview = previews::ofFile(*video, stage::HeldFileClass::video);
    EXPECT_EQ(preview.look, stage::HeldProp::Look::poster);
    // The clip is 320 by 240, halved to fit a width of 160.
    EXPECT_EQ(decoded(preview).size(), QSize(160, 120));
    ASSERT_TRUE(preview.duration);
    EXPECT_NEAR(*preview.duration, 1.0, 0.2);

    // Zeros under a video's name: neither a frame nor a length can be had, and the file falls back
    // to the icon.
    const auto broken = folder.write("broken.mp4", QByteArray(4096, '\0'));
    const auto none = previews::ofFile(broken, stage::HeldFileClass::video);
    EXPECT_EQ(none.look, stage::HeldProp::Look::icon);
    EXPECT_FALSE(none.duration);
    EXPECT_FALSE(previews::videoFrame("-i")) << "a name the tool could take for an option is not handed over";
}

TEST(HeldPreviewMaker, PreviewsAreMadeOffTheMainThreadAndComeBackOnIt) {
    test::ensureCoreApplication();
    Folder folder;
    core::ManualMainQueue main;
    // Declared outside the block because the callback writes to it by reference after the maker is
    // gone.
    std::optional<app::HeldPreview> got;
    {
        QtHeldPreviews makers(main);
        makers.make(folder.write("p.png", encoded(picture(640, 480), "PNG")), stage::HeldFileClass::image,
                    [&](app::HeldPreview preview) { got = std::move(preview); });
        EXPECT_FALSE(got) << "nothing runs on the caller's thread";
    } // the queue finishes its work before it goes
    EXPECT_FALSE(got);
    // The one pending task is the delivery: the picture was finished when the maker was destroyed,
    // but its callback had to wait for this call.
    EXPECT_EQ(main.runPending(), 1u);
    ASSERT_TRUE(got);
    EXPECT_EQ(decoded(*got).size(), QSize(160, 120));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
