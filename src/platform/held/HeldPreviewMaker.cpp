/*
 * Turns image bytes, picture files and videos into small PNG previews. Pictures pass one bounded
 * read, which refuses too many pixels and shrinks the rest to `side`, and are then encoded anew,
 * so a preview never carries the source's own bytes. Videos need two outside programs: one writes
 * a frame that takes the same bounded read, the other prints the length. A step that fails gives
 * none, which ofFile answers with a second attempt or the icon look. Every call blocks its thread
 * until it is done.
 */
#include "platform/held/HeldPreviewMaker.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <mutex>

namespace kobble::platform::previews {

namespace {

// Qt keeps this limit for the whole process, so it holds for every other QImageReader too. Setting
// it once is enough, and call_once lets several threads arrive here together.
void limitDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(decoderMegabytes); });
}

std::optional<QImage> readBounded(QImageReader& reader) {
    limitDecoders();
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()) {
        // The size comes from the header, before any pixel is decoded. The product needs 64 bits:
        // 50,000 x 50,000 is 2,500,000,000, more than a 32-bit int holds, and is refused here.
        if (static_cast<std::int64_t>(size.width()) * size.height() > mostPixels) return std::nullopt;
        // Decoders that can shrink while they read (JPEG) skip most of the work.
        if (std::max(size.width(), size.height()) > side && reader.supportsOption(QImageIOHandler::ScaledSize))
            reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    // Catches the formats that could not shrink while reading; a picture already reduced by the
    // decoder passes through unchanged.
    return downscaled(image);
}

std::optional<QByteArray> png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

app::HeldBytes held(const QByteArray& bytes) {
    return {core::Bytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        reinterpret_cast<const std::uint8_t*>(bytes.constData()) + bytes.size())};
}

// Runs a tool with its arguments (never through a shell) and gives its output, or none.
std::optional<QByteArray> run(const QString& tool, const QStringList& arguments) {
    // A tool that is not installed ends here, before a process is made.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(static_cast<int>(toolTime.count()))) return std::nullopt;
    process.closeWriteChannel();
    // Starting and finishing each get the full toolTime, so a call can take up to twice that, plus
    // the second allowed for the killed process to go.
    if (!process.waitForFinished(static_cast<int>(toolTime.count()))) {
        process.kill();
        process.waitForFinished(1'000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    // Only the first 4096 bytes are kept; the length is a short line, and the thumbnailer's
    // picture comes through a file.
    return process.readAllStandardOutput().left(4096);
}

// The tools read only plain local files; anything else (a relative name, a name the tools could
// take for an option or a protocol) is not handed over.
bool plainFile(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return !path.empty() && path.front() == '/' && info.isFile();
}

} // namespace

QImage downscaled(const QImage& image, int longest) {
    const int larger = std::max(image.width(), image.height());
    // A null image has no longer side, so it must leave before the division below.
    if (image.isNull() || longest >= larger) return image;
    const double scale = static_cast<double>(longest) / larger;
    // Rounding down could lose a thin side: 320 x 1 at 160 gives a scale of 0.5 and a height of 0,
    // which becomes 1.
    const int width = std::max(1, static_cast<int>(scale * image.width()));
    const int height = std::max(1, static_cast<int>(scale * image.height()));
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<app::HeldPreview> fromImageData(const QByteArray& bytes) {
    if (bytes.size() > largestImageFile) return std::nullopt;
    // The reader only points at this buffer, which therefore has to be declared first and outlive
    // it.
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer);
    const auto image = readBounded(reader);
    if (!image) return std::nullopt;
    const auto encoded = png(*image);
    if (!encoded) return std::nullopt;
    return app::HeldPreview{.look = stage::HeldProp::Look::thumbnail, .image = held(*encoded)};
}

std::optional<QImage> imageFile(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile() || info.size() > largestImageFile) return std::nullopt;
    QImageReader reader(info.absoluteFilePath());
    return readBounded(reader);
}

std::optional<QImage> videoFrame(const std::string& path) {
    if (!plainFile(path)) return std::nullopt;
    const QTemporaryDir folder; // private (0700), removed with its picture
    if (!folder.isValid()) return std::nullopt;
    const QString out = folder.filePath("frame.png");
    if (!run("ffmpegthumbnailer", {"-i", QString::fromStdString(path), "-o", out, "-s", QString::number(side), "-c",
                                   "png", "-t", "0"}))
        return std::nullopt;
    // The frame is decoded into memory before `folder` goes out of scope and takes the file with
    // it.
    QImageReader reader(out);
    return readBounded(reader);
}

std::optional<double> videoLength(const std::string& path) {
    if (!plainFile(path)) return std::nullopt;
    const auto out = run("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of",
                                     "default=noprint_wrappers=1:nokey=1", "-i", QString::fromStdString(path)});
    if (!out) return std::nullopt;
    const QByteArray text = out->trimmed();
    double seconds = 0;
    // from_chars ignores the locale and must use up the whole text: "12.5" passes, "N/A" does not.
    // It also accepts "inf" and "nan", hence the isfinite test.
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), seconds);
    if (error != std::errc() || end != text.constData() + text.size() || !std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    return seconds;
}

app::HeldPreview ofFile(const std::string& path, stage::HeldFileClass fileClass) {
    const bool video = fileClass == stage::HeldFileClass::video;
    auto picture = video ? videoFrame(path) : imageFile(path);
    // The class can be wrong about the content, so the other reader gets a try. The look still
    // follows the class: a file not classed as video whose picture came from videoFrame is a
    // thumbnail, without a length.
    if (!picture) picture = video ? imageFile(path) : videoFrame(path);
    const auto encoded = picture ? png(*picture) : std::nullopt;
    if (!encoded) return {.look = stage::HeldProp::Look::icon};
    if (!video) return {.look = stage::HeldProp::Look::thumbnail, .image = held(*encoded)};
    return {.look = stage::HeldProp::Look::poster, .image = held(*encoded), .duration = videoLength(path)};
}

} // namespace kobble::platform::previews
