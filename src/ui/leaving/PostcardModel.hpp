#pragma once

#include "brain/life/fame/FarewellLog.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <string>

namespace kobble::brain {
struct Household;
}

namespace kobble::ui {

// The postcard of a pet that left for good (the context property `postcards`): the place it
// writes from, its message and its signature, read from the household's farewell log by the
// card's id. It shows and changes nothing else.
class PostcardModel final : public QObject {
    Q_OBJECT

public:
    struct Port {
        // The model's copy of the household; null before there is one.
        std::function<const brain::Household*()> household = [] { return static_cast<const brain::Household*>(nullptr); };
    };

    explicit PostcardModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

    // The message by the card's `line`: its remainder by four, which keeps the sign of `line`.
    static std::string kindLine(int line);

    // {found, pet, name, place, greeting, message, signature, stamp, tint, symbol ("" without a
    // place), accessible}; {found: false} for a card the household does not keep.
    Q_INVOKABLE QVariantMap card(const QString& postcard) const;

private:
    Port port_;
};

} // namespace kobble::ui
