#include "platform/Plist.h"
#include "platform/FileOps.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

// libplist takes 32-bit lengths; a settings file is never near this.
constexpr qint64 kMaxPlistBytes = 256 * 1024 * 1024;
// Seconds between 1970-01-01 and the plist epoch 2001-01-01 (UTC).
constexpr qint64 kPlistEpoch = 978307200;
const QChar kMiddleDot(0x00B7);

struct PlistFree
{
    void operator()(plist_t p) const { plist_free(p); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Settings values carry Qt's text forms ("@Rect(...)", "@@" escapes); whole
// files written for other readers (launch agents, data lists) carry plain text.
enum class Mode { Settings, Plain };

// --- Qt's settings text forms ------------------------------------------------

QStringList splitArgs(const QString &s, int prefix)
{
    return s.mid(prefix, s.size() - prefix - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString variantToText(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray a = v.toByteArray();
        return QLatin1String("@ByteArray(") + QLatin1String(a.constData(), a.size()) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double: {
        QString r = v.toString();
        if (r.contains(QChar::Null))
            return QLatin1String("@String(") + r + QLatin1Char(')');
        if (r.startsWith(QLatin1Char('@')))
            r.prepend(QLatin1Char('@'));
        return r;
    }
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = v.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = v.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        const bool isDate = v.userType() == QMetaType::QDateTime;
        QByteArray a;
        {
            QDataStream s(&a, QIODevice::WriteOnly);
            s.setVersion(isDate ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            s << v;
        }
        return QLatin1String(isDate ? "@DateTime(" : "@Variant(") + QLatin1String(a.constData(), a.size())
               + QLatin1Char(')');
    }
    }
}

QVariant textToVariant(const QString &s)
{
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    if (s.endsWith(QLatin1Char(')'))) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return s.mid(11, s.size() - 12).toLatin1();
        if (s.startsWith(QLatin1String("@String(")))
            return s.mid(8, s.size() - 9);
        if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime("))) {
            const bool isDate = s.at(1) == QLatin1Char('D');
            QByteArray a = s.mid(isDate ? 10 : 9).toLatin1();
            QDataStream stream(&a, QIODevice::ReadOnly);
            stream.setVersion(isDate ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant result;
            stream >> result;
            return result;
        }
        if (s.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = splitArgs(s, 6);
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (s.startsWith(QLatin1String("@Size("))) {
            const QStringList a = splitArgs(s, 6);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (s.startsWith(QLatin1String("@Point("))) {
            const QStringList a = splitArgs(s, 7);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (s == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

// Text forms that hold NUL characters go into a data node, as XML cannot
// carry them. Only these forms are decoded from data again, so raw bytes that
// merely begin with "@" stay bytes.
bool isBinaryTextForm(const QByteArray &a)
{
    return a.endsWith(')')
           && (a.startsWith("@Variant(") || a.startsWith("@DateTime(") || a.startsWith("@String("));
}

// --- key rotation --------------------------------------------------------------

// "/" -> ".", "." -> U+00B7, U+00B7 -> "/" (and back), as Qt does on macOS.
QString rotateKey(QString key, bool toPlist)
{
    for (QChar &c : key) {
        if (toPlist) {
            if (c == QLatin1Char('/'))
                c = QLatin1Char('.');
            else if (c == QLatin1Char('.'))
                c = kMiddleDot;
            else if (c == kMiddleDot)
                c = QLatin1Char('/');
        } else {
            if (c == QLatin1Char('.'))
                c = QLatin1Char('/');
            else if (c == kMiddleDot)
                c = QLatin1Char('.');
            else if (c == QLatin1Char('/'))
                c = kMiddleDot;
        }
    }
    return key;
}

// --- value tree -> plist ---------------------------------------------------------

plist_t toNode(const QVariant &v, Mode mode);

plist_t textNode(const QVariant &v, Mode mode)
{
    const QString text = mode == Mode::Settings || v.userType() != QMetaType::QString ? variantToText(v)
                                                                                      : v.toString();
    if (text.contains(QChar::Null)) {
        const QByteArray utf8 = text.toUtf8();
        return plist_new_data(utf8.constData(), uint64_t(utf8.size()));
    }
    return plist_new_string(text.toUtf8().constData());
}

plist_t toNode(const QVariant &v, Mode mode)
{
    switch (v.userType()) {
    case QMetaType::Bool:
        return plist_new_bool(v.toBool());
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::LongLong:
        return plist_new_uint(uint64_t(v.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
        // Above the signed range the file would show a negative number.
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return textNode(v, mode);
        return plist_new_uint(v.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(v.toDouble());
    case QMetaType::QString:
        return textNode(v, mode);
    case QMetaType::QByteArray: {
        const QByteArray a = v.toByteArray();
        return plist_new_data(a.constData(), uint64_t(a.size()));
    }
    case QMetaType::QDateTime: {
        // An XML date holds whole seconds, and libplist counts 32-bit seconds
        // from 2001; dates outside that range keep Qt's text form.
        const QDateTime dt = v.toDateTime();
        if (dt.isValid()) {
            const qint64 ms = dt.toMSecsSinceEpoch() - kPlistEpoch * 1000;
            const qint64 sec = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
            if (sec >= std::numeric_limits<int32_t>::min() && sec <= std::numeric_limits<int32_t>::max())
                return plist_new_date(int32_t(sec), 0);
        }
        return textNode(v, mode);
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t array = plist_new_array();
        for (const QVariant &item : v.toList())
            plist_array_append_item(array, toNode(item, mode));
        return array;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            plist_dict_set_item(dict, it.key().toUtf8().constData(), toNode(it.value(), mode));
        return dict;
    }
    default:
        return textNode(v, mode);
    }
}

// --- plist -> value tree ---------------------------------------------------------

QString takeString(char *s)
{
    const QString r = QString::fromUtf8(s ? s : "");
    std::free(s);
    return r;
}

QVariant fromNode(plist_t node, Mode mode)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return bool(b);
    }
    case PLIST_UINT:
    case PLIST_UID: {
        uint64_t n = 0;
        if (plist_get_node_type(node) == PLIST_UID)
            plist_get_uid_val(node, &n);
        else
            plist_get_uint_val(node, &n);
        return qint64(n);
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return d;
    }
    case PLIST_STRING: {
        char *s = nullptr;
        plist_get_string_val(node, &s);
        const QString text = takeString(s);
        return mode == Mode::Settings ? textToVariant(text) : QVariant(text);
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        return QDateTime::fromMSecsSinceEpoch((kPlistEpoch + sec) * 1000 + usec / 1000);
    }
    case PLIST_DATA: {
        char *p = nullptr;
        uint64_t len = 0;
        plist_get_data_val(node, &p, &len);
        QByteArray a(p, int(len));
        std::free(p);
        if (mode == Mode::Settings && isBinaryTextForm(a))
            return textToVariant(QString::fromUtf8(a.constData(), a.size()));
        return a;
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i)
            list.append(fromNode(plist_array_get_item(node, i), mode));
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!value) {
                std::free(key);
                break;
            }
            map.insert(takeString(key), fromNode(value, mode));
        }
        std::free(it);
        return map;
    }
    default:
        return QVariant();
    }
}

PlistPtr parse(const QByteArray &data)
{
    if (data.isEmpty() || data.size() > kMaxPlistBytes)
        return PlistPtr();
    plist_t root = nullptr;
    plist_from_memory(data.constData(), uint32_t(data.size()), &root);
    return PlistPtr(root);
}

QByteArray xmlOf(plist_t root)
{
    char *xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(root, &xml, &len);
    const QByteArray out(xml, int(len));
    plist_to_xml_free(xml);
    return out;
}

QByteArray readAllCapped(QIODevice &device)
{
    if (!device.isSequential() && device.size() > kMaxPlistBytes)
        return QByteArray();
    const QByteArray data = device.readAll();
    return data.size() > kMaxPlistBytes ? QByteArray() : data;
}

// --- Qt settings arrays ----------------------------------------------------------
// A settings array ("G/size", "G/1/Name", ...) is stored as an array of
// dictionaries under "G", the way hand-made lists such as black.plist hold it,
// and such an array reads back as a settings array.

bool isArrayIndex(const QString &s, qint64 size, int *index)
{
    if (s.isEmpty() || s.at(0) == QLatin1Char('0'))
        return false;
    bool ok = false;
    const int i = s.toInt(&ok);
    if (!ok || i < 1 || i > size)
        return false;
    *index = i;
    return true;
}

bool isIntegerValue(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Builds the array for group `group` when every key below it belongs to a
// settings array; otherwise leaves the keys to the flat mapping.
bool collectArray(const QSettings::SettingsMap &map, const QString &group, QVariantList *out)
{
    if (map.contains(group))
        return false;
    const QVariant sizeValue = map.value(group + QLatin1String("/size"));
    if (!isIntegerValue(sizeValue))
        return false;
    const qint64 size = sizeValue.toLongLong();
    if (size < 1 || size > 1000000)
        return false;
    QVector<QVariantMap> entries;
    entries.resize(int(size));
    const QString prefix = group + QLatin1Char('/');
    for (auto it = map.lowerBound(prefix); it != map.cend() && it.key().startsWith(prefix); ++it) {
        const QString rest = it.key().mid(prefix.size());
        if (rest == QLatin1String("size"))
            continue;
        const int slash = rest.indexOf(QLatin1Char('/'));
        int index = 0;
        if (slash < 0 || !isArrayIndex(rest.left(slash), size, &index))
            return false;
        const QString name = rest.mid(slash + 1);
        if (name.isEmpty() || name.contains(QLatin1Char('/')))
            return false;
        entries[index - 1].insert(name, it.value());
    }
    out->clear();
    for (const QVariantMap &e : entries)
        out->append(e);
    return true;
}

bool expandArray(const QString &group, const QVariant &value, QSettings::SettingsMap &map)
{
    if (value.userType() != QMetaType::QVariantList)
        return false;
    const QVariantList list = value.toList();
    if (list.isEmpty())
        return false;
    for (const QVariant &e : list) {
        if (e.userType() != QMetaType::QVariantMap)
            return false;
        const QVariantMap m = e.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            if (it.key().isEmpty() || it.key().contains(QLatin1Char('/')))
                return false;
    }
    map.insert(group + QLatin1String("/size"), qint64(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        const QVariantMap m = list.at(i).toMap();
        const QString prefix = group + QLatin1Char('/') + QString::number(i + 1) + QLatin1Char('/');
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            map.insert(prefix + it.key(), it.value());
    }
    return true;
}

} // namespace

bool readPlistDevice(QIODevice &device, QSettings::SettingsMap &map)
{
    const PlistPtr root = parse(readAllCapped(device));
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT)
        return false;
    const QVariantMap top = fromNode(root.get(), Mode::Settings).toMap();
    for (auto it = top.cbegin(); it != top.cend(); ++it) {
        const QString key = rotateKey(it.key(), false);
        if (!expandArray(key, it.value(), map))
            map.insert(key, it.value());
    }
    return true;
}

bool writePlistDevice(QIODevice &device, const QSettings::SettingsMap &map)
{
    // Groups that hold settings arrays, found by their "size" keys.
    QMap<QString, QVariantList> arrays;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String("/size")))
            continue;
        const QString group = it.key().left(it.key().size() - 5);
        QVariantList list;
        if (!group.isEmpty() && collectArray(map, group, &list))
            arrays.insert(group, list);
    }
    const PlistPtr root(plist_new_dict());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // "G/size" and "G/<i>/<name>" belong to the array of group G.
        const QString &key = it.key();
        const int slash = key.lastIndexOf(QLatin1Char('/'));
        const int end = key.endsWith(QLatin1String("/size")) ? slash
                        : slash > 0                          ? key.lastIndexOf(QLatin1Char('/'), slash - 1)
                                                             : -1;
        if (end > 0 && arrays.contains(key.left(end)))
            continue;
        plist_dict_set_item(root.get(), rotateKey(it.key(), true).toUtf8().constData(),
                            toNode(it.value(), Mode::Settings));
    }
    for (auto it = arrays.cbegin(); it != arrays.cend(); ++it)
        plist_dict_set_item(root.get(), rotateKey(it.key(), true).toUtf8().constData(),
                            toNode(it.value(), Mode::Settings));
    const QByteArray xml = xmlOf(root.get());
    return !xml.isEmpty() && device.write(xml) == xml.size();
}

QSettings::Format plistFormat()
{
    static const QSettings::Format f =
        QSettings::registerFormat(QStringLiteral("plist"), readPlistDevice, writePlistDevice);
    return f;
}

std::unique_ptr<QSettings> openPlist(const QString &path)
{
    auto settings = std::make_unique<QSettings>(path, plistFormat());
    // A file we cannot read would be replaced by the next write; keep its bytes
    // beside it so nothing the user had is lost.
    if (settings->status() == QSettings::FormatError) {
        const QString keep = path + QStringLiteral(".unreadable");
        if (!QFileInfo::exists(keep))
            QFile::copy(path, keep);
    }
    return settings;
}

QVariant readPlistFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    const PlistPtr root = parse(readAllCapped(file));
    if (!root)
        return QVariant();
    const plist_type type = plist_get_node_type(root.get());
    if (type != PLIST_DICT && type != PLIST_ARRAY)
        return QVariant();
    return fromNode(root.get(), Mode::Plain);
}

QByteArray toXmlPlist(const QVariant &root)
{
    const int type = root.userType();
    if (type != QMetaType::QVariantMap && type != QMetaType::QVariantHash && type != QMetaType::QVariantList
        && type != QMetaType::QStringList)
        return QByteArray();
    const PlistPtr node(toNode(root, Mode::Plain));
    return xmlOf(node.get());
}

bool writePlistFile(const QString &path, const QVariant &root)
{
    const QByteArray xml = toXmlPlist(root);
    // A file that is already there keeps its mode (never world-writable).
    mode_t mode = 0644;
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
        mode = st.st_mode & 0777;
    return !xml.isEmpty() && replaceFileNoFollow(path, xml, mode);
}

} // namespace vex
