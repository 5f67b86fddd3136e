#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <string_view>

namespace kobble::ui {

class WindowRouter;

// What the connection chooser lists (the context property `connectionRows`): what works in either
// mode and what the Online mode adds, each row {symbol, title, detail}. Rows of what this program
// does not have are left out (friends, update checks, an on-device language model), and so are
// the helpers the service marks as coming soon.
class ConnectionRows final : public QObject {
    Q_OBJECT

public:
    using ComingSoon = std::function<bool(std::string_view helper)>;
    explicit ConnectionRows(ComingSoon comingSoon, QObject* parent = nullptr);

    static void registerWith(WindowRouter& router, ConnectionRows& rows);

    Q_INVOKABLE QVariantList everywhere() const;
    Q_INVOKABLE QVariantList onlineOnly() const;
    // "online" or "offline": the card's title and what it means.
    Q_INVOKABLE QString title(const QString& mode) const;
    Q_INVOKABLE QString summary(const QString& mode) const;
    Q_INVOKABLE QString text(const QString& english) const;

private:
    ComingSoon comingSoon_;
};

} // namespace kobble::ui
