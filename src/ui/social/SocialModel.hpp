#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace kobble::app {
class Friends;
}

namespace kobble::ui::social {

// What the small shared parts of the friends views read (qml/social): a friend household's
// badge and the way to the Friends app. `revision` grows whenever the friends service or the
// settings change, so badges draw again. Main thread only.
class SocialModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    struct Port {
        std::function<const app::Friends&()> friends;
        std::function<void()> openFriends = [] {};
    };

    explicit SocialModel(Port port, QObject* parent = nullptr);

    int revision() const { return revision_; }
    // {initial, hex, inkHex} of the household's badge, on its stored colour slot or the one it
    // would get now (never stored from here).
    Q_INVOKABLE QVariantMap badge(const QString& household, const QString& displayName) const;
    Q_INVOKABLE void openFriends() const { port_.openFriends(); }

    void refresh();

Q_SIGNALS:
    void changed();

private:
    Port port_;
    int revision_ = 0;
};

} // namespace kobble::ui::social
