#pragma once

#include <QQuickImageProvider>

namespace kobble::ui {

// Serves our own icon set to QML as "image://icons/<name>/<RRGGBB>/<weight>", drawn by the
// painter at the size the view asks for.
class IconImages final : public QQuickImageProvider {
public:
    static constexpr const char* id = "icons";

    IconImages() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;
};

} // namespace kobble::ui
