/*
 * Packs a held text, image or list of files as Qt MIME data that the caller owns, adding a second
 * format where one alone would not reach every reader.
 */
#include "platform/held/HeldMimeData.hpp"

#include <QImage>
#include <QUrl>

namespace kobble::platform::heldMime {

std::unique_ptr<QMimeData> text(const std::string& text, bool concealed) {
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(text));
    if (concealed) data->setData(concealedType, "secret");
    return data;
}

std::unique_ptr<QMimeData> png(const std::vector<std::uint8_t>& png) {
    auto data = std::make_unique<QMimeData>();
    const QByteArray bytes(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
    data->setData(pngType, bytes);
    // The PNG bytes are offered even when they do not decode; only the ready-made Qt image is left
    // out then.
    if (const auto image = QImage::fromData(bytes, "PNG"); !image.isNull()) data->setImageData(image);
    return data;
}

std::unique_ptr<QMimeData> files(const std::vector<std::string>& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    // Two files give three lines: "copy", then each file's percent-encoded address, with no line
    // break at the end.
    QByteArray gnome = "copy";
    for (const auto& path : paths) {
        const auto url = QUrl::fromLocalFile(QString::fromStdString(path));
        urls.push_back(url);
        gnome += "\n" + url.toEncoded();
    }
    data->setUrls(urls);
    data->setData(gnomeFilesType, gnome);
    return data;
}

} // namespace kobble::platform::heldMime
