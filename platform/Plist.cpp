// Placeholder until the libplist format lands.
#include "platform/Plist.h"
#include <QSaveFile>

namespace vex {
bool readPlistDevice(QIODevice &, QSettings::SettingsMap &) { return false; }
bool writePlistDevice(QIODevice &, const QSettings::SettingsMap &) { return false; }
QSettings::Format plistFormat()
{
    static const QSettings::Format f = QSettings::registerFormat(QStringLiteral("plist"), readPlistDevice, writePlistDevice);
    return f;
}
std::unique_ptr<QSettings> openPlist(const QString &path) { return std::make_unique<QSettings>(path, plistFormat()); }
QVariant readPlistFile(const QString &) { return QVariant(); }
bool writePlistFile(const QString &, const QVariant &) { return false; }
QByteArray toXmlPlist(const QVariant &) { return QByteArray(); }
} // namespace vex
