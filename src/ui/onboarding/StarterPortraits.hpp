#pragma once

#include <QQuickImageProvider>

#include <memory>

namespace kobble::content {
struct ContentBundle;
}

namespace kobble::ui {

// Serves "image://starters/<starting pet id>/<mood>/<pose>[/scarf]" to QML: the starting pet of
// the content sitting or walking, on a clear ground; a cat with the plain fur for an id the
// catalogue lacks or a kind the art does not know.
class StarterPortraits final : public QQuickImageProvider {
public:
    static constexpr const char* id = "starters";

    explicit StarterPortraits(std::shared_ptr<const content::ContentBundle> content)
        : QQuickImageProvider(QQuickImageProvider::Image), content_(std::move(content)) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<const content::ContentBundle> content_;
};

} // namespace kobble::ui
