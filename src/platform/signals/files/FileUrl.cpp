/*
 * Builds the URL through QUrl, so a space in a file name becomes "%20".
 */
#include "platform/signals/files/FileUrl.hpp"

#include <QUrl>

namespace kobble::platform {

std::string fileUrl(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string())).toEncoded().toStdString();
}

} // namespace kobble::platform
