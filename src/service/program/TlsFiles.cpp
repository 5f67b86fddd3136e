#include "service/program/TlsFiles.hpp"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <fmt/format.h>

namespace kobble::service::program {

std::expected<QSslConfiguration, std::string> tlsConfiguration(const std::string& certificateFile,
                                                               const std::string& keyFile) {
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(QString::fromStdString(certificateFile));
    if (chain.isEmpty())
        return std::unexpected(fmt::format("The certificate {} is not readable.", certificateFile));
    QFile file(QString::fromStdString(keyFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(fmt::format("The key {} is not readable.", keyFile));
    const QByteArray pem = file.readAll();
    QSslKey key(pem, QSsl::Ec);
    if (key.isNull()) key = QSslKey(pem, QSsl::Rsa);
    if (key.isNull())
        return std::unexpected(fmt::format("The key {} is not an EC or RSA key in PEM.", keyFile));

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

} // namespace kobble::service::program
