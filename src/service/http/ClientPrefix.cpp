#include "service/http/ClientPrefix.hpp"

#include <QHostAddress>
#include <algorithm>

namespace kobble::service::http {

std::string clientPrefix(std::string_view address, int ipv6Bits) {
    const QHostAddress parsed(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
    if (parsed.isNull()) return std::string(address);
    bool mapped = false;
    const quint32 ipv4 = parsed.toIPv4Address(&mapped);
    if (mapped) return QHostAddress(ipv4).toString().toStdString();

    const int bits = std::clamp(ipv6Bits, 0, 128);
    Q_IPV6ADDR bytes = parsed.toIPv6Address();
    for (int bit = bits; bit < 128; ++bit)
        bytes[bit / 8] = static_cast<quint8>(bytes[bit / 8] & ~(0x80u >> (bit % 8)));
    return QHostAddress(bytes).toString().toStdString() + "/" + std::to_string(bits);
}

} // namespace kobble::service::http
