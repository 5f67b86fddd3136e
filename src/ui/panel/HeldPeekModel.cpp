/*
 * Turns the item id a peek window carries into a map for QML, reading the held items afresh at
 * each call, and closes the window through the router. Nothing about the item is kept between
 * calls; a refresh only tells the view to ask again.
 */
#include "ui/panel/HeldPeekModel.hpp"

#include "ui/kit/HeldPeek.hpp"
#include "ui/panel/PanelSurroundings.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QByteArray>

namespace kobble::ui {

HeldPeekModel::HeldPeekModel(PanelSurroundings& surroundings, WindowRouter& router, QObject* parent)
    : QObject(parent), surroundings_(surroundings), router_(router) {}

// QML cannot tell when the result of an invokable has gone stale, so a binding that also reads
// `revision` runs again once this number moves.
void HeldPeekModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

// A text that is no id and an item no longer held give the same answer, a map with only `found`
// set to false, so the view must check `found` before it reads the other keys.
QVariantMap HeldPeekModel::view(const QString& item) const {
    const auto id = core::Uuid::parse(item.toStdString());
    if (!id) return {{QStringLiteral("found"), false}};
    const HeldPeek peek =
        heldPeek(surroundings_.heldItems(), *id, [this](const core::Uuid& pet) { return surroundings_.holderName(pet); });
    if (!peek.found) return {{QStringLiteral("found"), false}};
    // Indexed by the content kind's number, so the order here must match the enum's: a kind added
    // or moved there without a change here reads the wrong name or past the end.
    static constexpr const char* contents[] = {"secret", "image", "text"};
    QVariantMap map{{QStringLiteral("found"), true},
                    {QStringLiteral("holder"), QString::fromStdString(peek.holder)},
                    {QStringLiteral("content"), QLatin1String(contents[static_cast<int>(peek.content)])},
                    {QStringLiteral("text"), QString::fromStdString(peek.text)},
                    {QStringLiteral("detail"), QString::fromStdString(peek.detail)},
                    {QStringLiteral("imageTitle"), QString::fromStdString(peek.imageTitle)}};
    // The key `image` is missing, not empty, when the item has no picture. The bytes are labelled
    // as PNG without being converted, and base64 turns every 3 of them into 4 characters.
    if (peek.image) {
        const QByteArray bytes(reinterpret_cast<const char*>(peek.image->data()), static_cast<qsizetype>(peek.image->size()));
        map.insert(QStringLiteral("image"), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64()));
    }
    return map;
}

// An id that does not parse hands nothing back, yet the window still closes.
void HeldPeekModel::copyBack(const QString& item) {
    if (const auto id = core::Uuid::parse(item.toStdString())) surroundings_.takeBack(*id);
    done();
}

void HeldPeekModel::done() { router_.close(std::string(window)); }

} // namespace kobble::ui

#include "moc_HeldPeekModel.cpp"
