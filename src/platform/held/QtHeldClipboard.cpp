#include "platform/held/QtHeldClipboard.hpp"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace kobble::platform {

namespace {

constexpr const char* pngType = "image/png";
// File managers of GNOME and its kin paste files from this type, not from the plain list.
constexpr const char* gnomeFilesType = "x-special/gnome-copied-files";

core::Bytes bytesOf(const QByteArray& data) { return core::Bytes(data.begin(), data.end()); }

QByteArray arrayOf(const core::Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void put(std::unique_ptr<QMimeData> data) { QGuiApplication::clipboard()->setMimeData(data.release()); }

} // namespace

app::ClipboardContent QtHeldClipboard::read() const { return contentOf(QGuiApplication::clipboard()->mimeData()); }

app::ClipboardContent QtHeldClipboard::readSelection() const {
    return contentOf(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
}

app::ClipboardContent QtHeldClipboard::contentOf(const QMimeData* data) {
    app::ClipboardContent content;
    if (!data) return content;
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
        if (!urls.isEmpty() && files.size() == static_cast<std::size_t>(urls.size())) content.files = std::move(files);
    }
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

void QtHeldClipboard::writeText(const std::string& text, bool concealed) {
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(text));
    if (concealed) data->setData(concealedType, "secret");
    put(std::move(data));
}

void QtHeldClipboard::writePng(const core::Bytes& png) {
    auto data = std::make_unique<QMimeData>();
    const auto bytes = arrayOf(png);
    data->setData(pngType, bytes);
    if (const auto image = QImage::fromData(bytes, "PNG"); !image.isNull()) data->setImageData(image);
    put(std::move(data));
}

void QtHeldClipboard::writeFiles(const std::vector<std::string>& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    QByteArray gnome = "copy";
    for (const auto& path : paths) {
        const auto url = QUrl::fromLocalFile(QString::fromStdString(path));
        urls.push_back(url);
        gnome += "\n" + url.toEncoded();
    }
    data->setUrls(urls);
    data->setData(gnomeFilesType, gnome);
    put(std::move(data));
}

} // namespace kobble::platform
