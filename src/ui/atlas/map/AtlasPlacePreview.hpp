#pragma once

#include <QQuickPaintedItem>
#include <QString>

namespace kobble::ui {

// The close-up at the top of a place card ("AtlasPlacePreview" of Kobble.Atlas): the place's
// scene and its props painted 2.1 times as large as on a 540-point map, on its region's ground,
// with the kites over the windy cliff.
class AtlasPlacePreview : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString place READ place WRITE setPlace NOTIFY placeChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    // The picture's corners are cut round with this radius.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    static constexpr double closeUp = 2.1;

    explicit AtlasPlacePreview(QQuickItem* parent = nullptr);

    QString place() const { return place_; }
    void setPlace(const QString& place);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    double radius() const { return radius_; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void placeChanged();
    void darkChanged();
    void radiusChanged();

private:
    QString place_;
    bool dark_ = false;
    double radius_ = 0;
};

} // namespace kobble::ui
