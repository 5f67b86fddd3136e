/*
 * Converts between the LAN service's address bytes, in network order, and QHostAddress, keeping an
 * IPv6 scope both ways.
 */
#include "platform/nearby/QtAddresses.hpp"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace kobble::platform {

using nearby::NearbyLookAddress::Bytes;

std::optional<QHostAddress> qtAddress(const Bytes& address) {
    // Qt takes an IPv4 address as a number in host order: the bytes 192, 168, 1, 5 become
    // 0xC0A80105.
    if (address.isV4()) return QHostAddress(qFromBigEndian<quint32>(address.raw.data()));
    if (!address.isV6()) return std::nullopt;
    // This constructor reads 16 bytes from the pointer, so the isV6 check has to come first.
    QHostAddress qt(address.raw.data());
    if (address.scope) qt.setScopeId(QString::fromStdString(*address.scope));
    return qt;
}

std::optional<Bytes> bytesOf(const QHostAddress& address) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        std::array<std::uint8_t, 4> raw{};
        qToBigEndian(address.toIPv4Address(), raw.data());
        return Bytes{{raw.begin(), raw.end()}, std::nullopt};
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol) return std::nullopt;
    const Q_IPV6ADDR raw = address.toIPv6Address();
    const QString scope = address.scopeId();
    return Bytes{{std::begin(raw.c), std::end(raw.c)},
                 scope.isEmpty() ? std::nullopt : std::optional(scope.toStdString())};
}

} // namespace kobble::platform
