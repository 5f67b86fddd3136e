/*
 * Translates between the desktop's clipboard and the app's ClipboardContent. Both reads go through
 * contentOf, which collects files, picture and text side by side and leaves the choice to the
 * caller. The writes build their data with heldMime and hand it over through put.
 */
#include "platform/held/QtHeldClipboard.hpp"

#include "platform/held/HeldMimeData.hpp"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace kobble::platform {

namespace {

using heldMime::pngType;

core::Bytes bytesOf(const QByteArray& data) { return core::Bytes(data.begin(), data.end()); }

// The clipboard takes ownership of the data, hence the release.
void put(std::unique_ptr<QMimeData> data) { QGuiApplication::clipboard()->setMimeData(data.release()); }

} // namespace

app::ClipboardContent QtHeldClipboard::read() const { return contentOf(QGuiApplication::clipboard()->mimeData()); }

app::ClipboardContent QtHeldClipboard::readSelection() const {
    return contentOf(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
}

app::ClipboardContent QtHeldClipboard::contentOf(const QMimeData* data) {
    app::ClipboardContent content;
    if (!data) return content;
    // Tested before anything else, so a marked secret is reported as concealed and its text is
    // never fetched.
    if (data->hasFormat(concealedType)) {
        content.concealed = true;
        return content;
    }
    if (data->hasUrls()) {
        const auto urls = data->urls();
        std::vector<std::string> files;
        for (const auto& url : urls) {
            if (!url.isLocalFile()) break;
            files.push_back(url.toLocalFile().toStdString());
        }
        // All or nothing: with two local files and one web link the loop stops at 2 of 3, and
        // `files` stays unset.
        if (!urls.isEmpty() && files.size() == static_cast<std::size_t>(urls.size())) content.files = std::move(files);
    }
    // PNG bytes on offer are passed on as they are; any other picture is decoded by Qt and encoded
    // as PNG here.
    if (data->hasFormat(pngType)) {
        content.png = bytesOf(data->data(pngType));
    } else if (data->hasImage()) {
        const auto image = qvariant_cast<QImage>(data->imageData());
        QByteArray png;
        QBuffer buffer(&png);
        if (!image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG")) content.png = bytesOf(png);
    }
    if (data->hasText()) content.text = data->text().toStdString();
    return content;
}

void QtHeldClipboard::writeText(const std::string& text, bool concealed) { put(heldMime::text(text, concealed)); }

void QtHeldClipboard::writePng(const core::Bytes& png) { put(heldMime::png(png)); }

void QtHeldClipboard::writeFiles(const std::vector<std::string>& paths) { put(heldMime::files(paths)); }

} // namespace kobble::platform
