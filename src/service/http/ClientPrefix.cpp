#include "service/http/ClientPrefix.hpp"

#include <QHostAddress>
#include <algorithm>

namespace kobble::service::http {

std::string clientPrefix(std::string_view address, PrefixWidth width) {
    QHostAddress parsed;
    if (!parsed.setAddress(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()))))
        return std::string(address);
    // True of an IPv4 address, and of one mapped into IPv6.
    bool four = false;
    const quint32 asFour = parsed.toIPv4Address(&four);
    if (four) return QHostAddress(asFour).toString().toStdString();
    const int bits = width == PrefixWidth::network ? 64 : 48;
    Q_IPV6ADDR bytes = parsed.toIPv6Address();
    std::fill(std::begin(bytes.c) + bits / 8, std::end(bytes.c), quint8{0});
    return QHostAddress(bytes).toString().toStdString() + "/" + std::to_string(bits);
}

} // namespace kobble::service::http
