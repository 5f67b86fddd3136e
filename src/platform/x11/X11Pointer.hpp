#pragma once

#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/Pointer.hpp"

#include <QPointF>
#include <expected>
#include <memory>
#include <string>

namespace kobble::platform {

// The mouse pointer on an X11 desktop: where it is and which buttons are down, one round trip
// per question.
class X11Pointer final : public stage::Pointer {
public:
    struct State {
        QPointF location;
        bool left = false, middle = false, right = false;
        bool operator==(const State&) const = default;
    };

    static std::expected<std::unique_ptr<X11Pointer>, XcbConnection::Error> open(const std::string& display);

    QPointF location() const override { return state().location; }
    State state() const;

private:
    explicit X11Pointer(std::unique_ptr<XcbConnection> connection) : connection_(std::move(connection)) {}

    std::unique_ptr<XcbConnection> connection_;
};

} // namespace kobble::platform
