#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <functional>

namespace kobble::ui {

// Serves a sheet's pictures to QML ("image://<id>/<name>"), as `find` gives them: its preview
// scaled to the size the view asks for, transparent when there is none.
class SheetPictures final : public QQuickImageProvider {
public:
    using Find = std::function<QImage(const QString& name)>;

    explicit SheetPictures(Find find)
        : QQuickImageProvider(QQuickImageProvider::Image), find_(std::move(find)) {}
    QImage requestImage(const QString& name, QSize* size, const QSize& requestedSize) override;

private:
    Find find_;
};

} // namespace kobble::ui
