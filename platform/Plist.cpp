#include "platform/Plist.h"
#include "platform/fdio/FileIo.h"
#include "platform/Scratch.h"
#include "platform/VisibleText.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTemporaryFile>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <plist/plist.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vex {

namespace {

// libplist copies an object each time a binary file refers to it again; more
// nodes than this in the expanded tree read as invalid.
constexpr quint64 kMaxPlistNodes = 100000;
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


// --- checks before libplist sees the bytes ------------------------------------
// libplist 2.2 aborts on a NUL inside a string or key and frees its trees
// recursively, so such files are refused before they are parsed.

quint64 bigEndian(const uchar *p, int n)
{
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

class BinaryPlistCheck
{
public:
    explicit BinaryPlistCheck(const QByteArray &data)
        : m_p(reinterpret_cast<const uchar *>(data.constData())), m_size(quint64(data.size()))
    {
    }

    bool ok()
    {
        if (m_size < 8 + 1 + 32)
            return false;
        const uchar *t = m_p + m_size - 32;
        m_offsetSize = t[6];
        m_refSize = t[7];
        m_count = bigEndian(t + 8, 8);
        const quint64 top = bigEndian(t + 16, 8);
        m_tableOffset = bigEndian(t + 24, 8);
        m_end = m_size - 32;
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8 || m_count < 1
            || m_count > kMaxPlistNodes || top >= m_count || m_tableOffset < 8 || m_tableOffset >= m_end
            || m_count > (m_end - m_tableOffset) / m_offsetSize)
            return false;
        for (quint64 i = 0; i < m_count; ++i) {
            quint64 offset = 0;
            if (!objectOffset(i, &offset) || !stringWithoutNul(offset))
                return false;
        }
        return depthAndSize(top);
    }
private:
    bool objectOffset(quint64 index, quint64 *offset) const
    {
        *offset = bigEndian(m_p + m_tableOffset + index * m_offsetSize, m_offsetSize);
        return *offset >= 8 && *offset < m_tableOffset;
    }

    // The object's element count and where its contents start.
    bool lengthOf(quint64 offset, quint64 *length, quint64 *start) const
    {
        const uchar marker = m_p[offset];
        *length = marker & 0x0f;
        *start = offset + 1;
        if (*length != 0x0f)
            return true;
        if (*start >= m_tableOffset || (m_p[*start] & 0xf0) != 0x10 || (m_p[*start] & 0x0f) > 3)
            return false;
        const int n = 1 << (m_p[*start] & 0x0f);
        if (*start + 1 + n > m_tableOffset)
            return false;
        *length = bigEndian(m_p + *start + 1, n);
        *start += 1 + n;
        return true;
    }

    bool stringWithoutNul(quint64 offset) const
    {
        const int type = m_p[offset] >> 4;
        if (type != 0x5 && type != 0x6)
            return true;
        quint64 length = 0, start = 0;
        if (!lengthOf(offset, &length, &start))
            return false;
        const quint64 unit = type == 0x5 ? 1 : 2;
        if (length > (m_tableOffset - start) / unit)
            return false;
        const uchar *s = m_p + start;
        if (unit == 1)
            return std::memchr(s, 0, length) == nullptr;
        for (quint64 i = 0; i < length; ++i)
            if (s[2 * i] == 0 && s[2 * i + 1] == 0)
                return false;
        return true;
    }

    // The text or data bytes one copy of an object holds in the tree libplist
    // builds (UTF-16 text becomes up to three UTF-8 bytes a unit); false when
    // the length does not fit in the file.
    bool payloadBytes(quint64 index, quint64 *bytes) const
    {
        *bytes = 0;
        quint64 offset = 0;
        objectOffset(index, &offset);
        const int type = m_p[offset] >> 4;
        if (type != 0x4 && type != 0x5 && type != 0x6)
            return true;
        quint64 length = 0, start = 0;
        if (!lengthOf(offset, &length, &start))
            return false;
        const quint64 unit = type == 0x6 ? 2 : 1;
        if (length > (m_tableOffset - start) / unit)
            return false;
        *bytes = type == 0x6 ? length * 3 : length;
        return true;
    }

    // The references of a container object; false when it is malformed.
    bool children(quint64 index, std::vector<quint64> *refs) const
    {
        refs->clear();
        quint64 offset = 0;
        objectOffset(index, &offset);
        const int type = m_p[offset] >> 4;
        if (type != 0xA && type != 0xC && type != 0xD)
            return true;
        quint64 length = 0, start = 0;
        if (!lengthOf(offset, &length, &start))
            return false;
        const quint64 perEntry = type == 0xD ? 2 : 1;
        if (length > (m_tableOffset - start) / m_refSize / perEntry)
            return false;
        for (quint64 i = 0; i < length * perEntry; ++i) {
            const quint64 ref = bigEndian(m_p + start + i * m_refSize, m_refSize);
            if (ref >= m_count)
                return false;
            refs->push_back(ref);
        }
        return true;
    }

    // Depth, nodes and bytes of the tree libplist would build, without
    // recursion; a cycle is refused. An object referred to N times counts N
    // times, as libplist copies it for each reference.
    bool depthAndSize(quint64 top) const
    {
        enum : uchar { Unseen, Open, Done };
        std::vector<uchar> state(m_count, Unseen);
        std::vector<quint32> depth(m_count, 1);
        std::vector<quint64> nodes(m_count, 1);
        std::vector<quint64> bytes(m_count, 0);
        struct Step { quint64 index; std::vector<quint64> refs; size_t next; };
        std::vector<Step> stack;
        auto open = [&](quint64 index) {
            Step step{index, {}, 0};
            if (!children(index, &step.refs))
                return false;
            state[index] = Open;
            stack.push_back(std::move(step));
            return true;
        };
        if (!open(top))
            return false;
        while (!stack.empty()) {
            Step &step = stack.back();
            if (step.next < step.refs.size()) {
                const quint64 child = step.refs[step.next++];
                if (state[child] == Open)
                    return false;
                if (state[child] == Unseen && !open(child))
                    return false;
                continue;
            }
            quint32 d = 1;
            quint64 n = 1;
            quint64 b = 0;
            if (!payloadBytes(step.index, &b))
                return false;
            // Every sum stays at most cap + 1, so none can overflow.
            const quint64 byteCap = quint64(kMaxPlistExpandedBytes);
            b = std::min<quint64>(b, byteCap + 1);
            for (const quint64 child : step.refs) {
                d = std::max(d, depth[child] + 1);
                n = std::min<quint64>(n + nodes[child], kMaxPlistNodes + 1);
                b = std::min<quint64>(b + bytes[child], byteCap + 1);
            }
            if (d > quint32(kMaxPlistDepth) + 1 || n > kMaxPlistNodes || b > byteCap)
                return false;
            depth[step.index] = d;
            nodes[step.index] = n;
            bytes[step.index] = b;
            state[step.index] = Done;
            stack.pop_back();
        }
        return true;
    }

    const uchar *m_p;
    quint64 m_size;
    quint64 m_end = 0;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_tableOffset = 0;
};

// XML cannot hold a NUL at all; the elements and the nesting of <dict> and
// <array> are counted (comments and CDATA skipped), a little stricter than the
// parser. XML has no references, so its text and data never come to more
// bytes than the file itself, which is capped below the expanded-byte cap.
bool xmlPlistAcceptable(const QByteArray &data)
{
    if (data.contains('\0'))
        return false;
    const char *p = data.constData();
    const int n = data.size();
    int depth = 0;
    quint64 elements = 0;
    for (int i = data.indexOf('<'); i >= 0 && i < n; i = data.indexOf('<', i + 1)) {
        const char *at = p + i + 1;
        const int left = n - i - 1;
        auto startsWith = [&](const char *word) {
            const int len = int(std::strlen(word));
            return left >= len && std::memcmp(at, word, size_t(len)) == 0;
        };
        if (startsWith("!--")) {
            const int end = data.indexOf("-->", i + 4);
            if (end < 0)
                return true;
            i = end + 2;
            continue;
        }
        if (startsWith("![CDATA[")) {
            const int end = data.indexOf("]]>", i + 9);
            if (end < 0)
                return true;
            i = end + 2;
            continue;
        }
        const bool closing = startsWith("/");
        // Every element is a node (keys too): a huge flat file is refused as well.
        if (!closing && !startsWith("?") && !startsWith("!") && ++elements > 2 * kMaxPlistNodes)
            return false;
        const int nameStart = closing ? 1 : 0;
        const char *name = at + nameStart;
        const int nameLeft = left - nameStart;
        int nameLength = 0;
        if (nameLeft >= 4 && std::memcmp(name, "dict", 4) == 0)
            nameLength = 4;
        else if (nameLeft >= 5 && std::memcmp(name, "array", 5) == 0)
            nameLength = 5;
        if (nameLength == 0 || nameLeft == nameLength)
            continue;
        const char after = name[nameLength];
        if (after != '>' && after != '/' && after != ' ' && after != '\t' && after != '\n' && after != '\r')
            continue;
        if (closing) {
            --depth;
            continue;
        }
        const int end = data.indexOf('>', i);
        if (end < 0)
            return true;
        if (p[end - 1] == '/')
            continue;
        if (++depth > kMaxPlistDepth)
            return false;
    }
    return true;
}

bool plistAcceptable(const QByteArray &data)
{
    if (data.isEmpty() || data.size() > kMaxPlistBytes)
        return false;
    if (data.startsWith("bplist"))
        return BinaryPlistCheck(data).ok();
    return xmlPlistAcceptable(data);
}

// --- exact dates and 64-bit integers ------------------------------------------
// libplist 2.2 keeps both in full inside, but its date getter and setter take
// 32-bit seconds and its integer getter cannot tell 2^64-1 from -1. The binary
// form carries the full values, so they go through it.

QByteArray binaryOf(plist_t node)
{
    char *bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(node, &bin, &len);
    const QByteArray out(bin, bin ? int(len) : 0);
    if (bin)
        plist_to_bin_free(bin);
    return out;
}

// A node made from one binary object (marker and payload).
plist_t nodeFromBinaryObject(const QByteArray &object)
{
    QByteArray b("bplist00");
    b += object;
    const int tableOffset = b.size();
    b += char(8);
    QByteArray trailer(32, '\0');
    trailer[6] = 1;  // offset size
    trailer[7] = 1;  // reference size
    trailer[15] = 1; // one object, the top one (0)
    trailer[31] = char(tableOffset);
    b += trailer;
    plist_t node = nullptr;
    plist_from_bin(b.constData(), uint32_t(b.size()), &node);
    return node;
}

QByteArray bigEndianBytes(quint64 v, int n)
{
    QByteArray out(n, '\0');
    for (int i = n - 1; i >= 0 && v; --i, v >>= 8)
        out[i] = char(v & 0xff);
    return out;
}

// Values of 2^63 and above are kept as unsigned 128-bit integers, which the
// XML writer prints unsigned.
plist_t unsignedNode(quint64 v)
{
    if (v <= quint64(std::numeric_limits<qint64>::max()))
        return plist_new_uint(v);
    return nodeFromBinaryObject(QByteArray(1, char(0x14)) + QByteArray(8, '\0') + bigEndianBytes(v, 8));
}

QVariant integerValue(plist_t node)
{
    uint64_t n = 0;
    plist_get_uint_val(node, &n);
    if (n <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(n);
    const QByteArray bin = binaryOf(node);
    if (bin.size() > 8 && uchar(bin.at(8)) == 0x14)
        return quint64(n);
    return qint64(n);
}

// The XML form holds whole seconds.
plist_t dateNode(const QDateTime &dt)
{
    const qint64 ms = dt.toMSecsSinceEpoch() - kPlistEpoch * 1000;
    const qint64 sec = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    const double d = double(sec);
    quint64 bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return nodeFromBinaryObject(QByteArray(1, char(0x33)) + bigEndianBytes(bits, 8));
}

QVariant dateValue(plist_t node)
{
    const QByteArray bin = binaryOf(node);
    if (bin.size() < 17 || uchar(bin.at(8)) != 0x33)
        return QVariant();
    const quint64 bits = bigEndian(reinterpret_cast<const uchar *>(bin.constData()) + 9, 8);
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    // Beyond what QDateTime holds (years -9999 ... 9999) the value is unusable.
    if (!std::isfinite(d) || std::fabs(d) > 3.2e11)
        return QVariant();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((d + double(kPlistEpoch)) * 1000.0)));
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
        return unsignedNode(v.toULongLong());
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
        const QDateTime dt = v.toDateTime();
        if (dt.isValid())
            if (plist_t node = dateNode(dt))
                return node;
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

QVariant scalarValue(plist_t node, Mode mode)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return bool(b);
    }
    case PLIST_UINT:
        return integerValue(node);
    case PLIST_UID: {
        uint64_t n = 0;
        plist_get_uid_val(node, &n);
        return qint64(n);
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return d;
    }
    case PLIST_STRING: {
        uint64_t len = 0;
        const char *p = plist_get_string_ptr(node, &len);
        const QString text = QString::fromUtf8(p ? p : "", p ? int(len) : 0);
        return mode == Mode::Settings ? textToVariant(text) : QVariant(text);
    }
    case PLIST_DATE:
        return dateValue(node);
    case PLIST_DATA: {
        uint64_t len = 0;
        const char *p = plist_get_data_ptr(node, &len);
        const QByteArray a(p, p ? int(len) : 0);
        if (mode == Mode::Settings && isBinaryTextForm(a))
            return textToVariant(QString::fromUtf8(a.constData(), a.size()));
        return a;
    }
    default:
        return QVariant();
    }
}

// The tree is walked with a stack of its own, so the input's nesting never
// becomes call depth; deeper than kMaxPlistDepth is refused.
class NodeReader
{
public:
    explicit NodeReader(Mode mode) : m_mode(mode) {}
    ~NodeReader()
    {
        for (Frame &f : m_stack)
            std::free(f.iter);
    }

    bool read(plist_t root, QVariant *out)
    {
        if (!isContainer(root)) {
            *out = scalarValue(root, m_mode);
            return true;
        }
        if (!open(root))
            return false;
        while (!m_stack.empty()) {
            Frame &f = m_stack.back();
            plist_t child = nullptr;
            if (f.isDict) {
                char *key = nullptr;
                plist_dict_next_item(f.node, f.iter, &key, &child);
                f.key = QString::fromUtf8(key ? key : "");
                std::free(key);
            } else {
                plist_array_next_item(f.node, f.iter, &child);
            }
            if (!child) {
                QVariant done = f.isDict ? QVariant(f.map) : QVariant(f.list);
                std::free(f.iter);
                m_stack.pop_back();
                if (m_stack.empty())
                    *out = std::move(done);
                else
                    attach(std::move(done));
                continue;
            }
            if (isContainer(child)) {
                if (!open(child))
                    return false;
            } else {
                attach(scalarValue(child, m_mode));
            }
        }
        return true;
    }

private:
    struct Frame {
        plist_t node = nullptr;
        void *iter = nullptr;
        bool isDict = false;
        QString key;
        QVariantList list;
        QVariantMap map;
    };

    static bool isContainer(plist_t node)
    {
        const plist_type t = plist_get_node_type(node);
        return t == PLIST_DICT || t == PLIST_ARRAY;
    }

    bool open(plist_t node)
    {
        if (m_stack.size() >= size_t(kMaxPlistDepth))
            return false;
        Frame f;
        f.node = node;
        f.isDict = plist_get_node_type(node) == PLIST_DICT;
        if (f.isDict) {
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            f.iter = it;
        } else {
            plist_array_iter it = nullptr;
            plist_array_new_iter(node, &it);
            f.iter = it;
        }
        if (!f.iter)
            return false;
        m_stack.push_back(std::move(f));
        return true;
    }

    void attach(QVariant value)
    {
        Frame &f = m_stack.back();
        if (f.isDict)
            f.map.insert(f.key, std::move(value));
        else
            f.list.append(std::move(value));
    }

    Mode m_mode;
    std::vector<Frame> m_stack;
};

bool fromNode(plist_t node, Mode mode, QVariant *out)
{
    return NodeReader(mode).read(node, out);
}

PlistPtr parse(const QByteArray &data)
{
    if (!plistAcceptable(data))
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

bool plistWithinLimits(const QByteArray &data)
{
    return plistAcceptable(data);
}

bool readPlistDevice(QIODevice &device, QSettings::SettingsMap &map)
{
    const PlistPtr root = parse(readAllCapped(device));
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT)
        return false;
    QVariant value;
    if (!fromNode(root.get(), Mode::Settings, &value))
        return false;
    const QVariantMap top = value.toMap();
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
    // Never a file that would not be read again.
    return !xml.isEmpty() && xml.size() <= kMaxPlistBytes && device.write(xml) == xml.size();
}

QSettings::Format plistFormat()
{
    static const QSettings::Format f =
        QSettings::registerFormat(QStringLiteral("plist"), readPlistDevice, writePlistDevice);
    return f;
}

std::unique_ptr<PlistSettings> openPlist(const QString &path, PlistOwner owner)
{
    return std::make_unique<PlistSettings>(path, owner);
}

QVariant readPlistFile(const QString &path)
{
    QByteArray data;
    if (!readFileNoFollow(path, kMaxPlistBytes, &data))
        return QVariant();
    return plistFromBytes(data);
}

QVariant plistFromBytes(const QByteArray &data)
{
    const PlistPtr root = parse(data);
    if (!root)
        return QVariant();
    const plist_type type = plist_get_node_type(root.get());
    if (type != PLIST_DICT && type != PLIST_ARRAY)
        return QVariant();
    QVariant value;
    if (!fromNode(root.get(), Mode::Plain, &value))
        return QVariant();
    return value;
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

// --- settings on a private copy ----------------------------------------------------
// QSettings reads with a plain open (a FIFO blocks it, a link is followed) and
// writes through QSaveFile, which writes to a link's target. So it works on a
// copy in the private folder; the file itself is read and written here.

namespace {

QMutex &mirrorMutex()
{
    static QMutex m;
    return m;
}

// What is known of each working copy, shared by the settings objects of one
// file: how many are open (the copy goes with the last), and the bytes the copy
// held when it last matched the file.
struct MirrorState {
    int users = 0;
    QByteArray synced;
    bool syncedExists = false; ///< the file existed (and so did the copy)
    bool fileUsable = true;    ///< a regular file we could read, or none at all
};

QHash<QString, MirrorState> &mirrorStates()
{
    static QHash<QString, MirrorState> states;
    return states;
}

QString mirrorPathFor(const QString &path)
{
    const QString dir = scratchDir();
    if (dir.isEmpty())
        return QStringLiteral("/nonexistent/vexilon-plist-copy.plist");
    const QByteArray id = QCryptographicHash::hash(QFile::encodeName(QFileInfo(path).absoluteFilePath()),
                                                   QCryptographicHash::Sha1)
                              .toHex();
    return dir + QStringLiteral("/plist-") + QString::fromLatin1(id) + QStringLiteral(".plist");
}

bool readOwnFile(const QString &path, QByteArray *data)
{
    data->clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *data = f.readAll();
    return true;
}

// The copy is replaced whole (another thread's QSettings may be reading it);
// it lives in the private folder, so no link checks and no flush to disk.
bool writeOwnFile(const QString &path, const QByteArray &data)
{
    QTemporaryFile tmp(path + QStringLiteral(".XXXXXX"));
    if (!tmp.open() || tmp.write(data) != data.size() || !tmp.flush())
        return false;
    if (::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    tmp.setAutoRemove(false);
    return true;
}

// QSettings notices a changed file by size and time; every copy gets a time
// of its own so an update of the same size is never missed.
void stampUnique(const QString &path)
{
    static qint64 counter = 0;
    const qint64 n = ++counter;
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = 946684800 + n / 1000;
    times[0].tv_nsec = times[1].tv_nsec = (n % 1000) * 1000000;
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}

bool validSettingsPlist(const QByteArray &bytes)
{
    const PlistPtr root = parse(bytes);
    return root && plist_get_node_type(root.get()) == PLIST_DICT;
}

} // namespace

namespace detail {

PlistMirror::PlistMirror(const QString &file, PlistOwner whose, PlistWriter writer)
    : path(file), mirror(mirrorPathFor(file)), owner(whose), write(std::move(writer))
{
    QMutexLocker lock(&mirrorMutex());
    ++mirrorStates()[mirror].users;
    refresh();
}

PlistMirror::~PlistMirror()
{
    QMutexLocker lock(&mirrorMutex());
    auto it = mirrorStates().find(mirror);
    if (it != mirrorStates().end() && --it->users <= 0) {
        mirrorStates().erase(it);
        QFile::remove(mirror);
    }
}

// Called with the mutex held: the copy takes the file's current bytes. QSettings
// may have saved the copy on its own (a second object of the same file saves
// pending changes when it opens); those are written to the file first.
void PlistMirror::refresh()
{
    push();
    MirrorState &state = mirrorStates()[mirror];
    QByteArray bytes;
    int code = 0;
    const bool read = owner == PlistOwner::UsOrRoot ? readOwnFileNoFollow(path, kMaxPlistBytes, &bytes, nullptr, &code)
                                                     : readFileNoFollow(path, kMaxPlistBytes, &bytes, nullptr, &code);
    state.fileUsable = read || code == ENOENT;
    QByteArray copy;
    const bool copyExists = readOwnFile(mirror, &copy);
    if (read) {
        if ((!copyExists || copy != bytes) && writeOwnFile(mirror, bytes))
            stampUnique(mirror);
    } else if (copyExists) {
        QFile::remove(mirror);
    }
    state.synced = bytes;
    state.syncedExists = read;
}

// Called with the mutex held: when the copy differs from what the file held,
// the file gets the copy.
bool PlistMirror::push()
{
    MirrorState &state = mirrorStates()[mirror];
    QByteArray copy;
    if (!readOwnFile(mirror, &copy) || (state.syncedExists && copy == state.synced))
        return true;
    if (!state.fileUsable) {
        qWarning("not writing settings to a file that is not a plain readable file: %s",
                 qUtf8Printable(visibleText(path)));
        return false;
    }
    auto writeOut = [this](const QString &file, const QByteArray &bytes, mode_t mode, QString *error) {
        return write ? write(file, bytes, mode, error) : writeFileNoFollow(file, bytes, mode, error);
    };
    // Bytes that were no plist are kept beside the file before it is replaced.
    if (state.syncedExists && !state.synced.isEmpty() && !validSettingsPlist(state.synced)) {
        const QString keep = path + QStringLiteral(".unreadable");
        struct stat st;
        if (::lstat(QFile::encodeName(keep).constData(), &st) != 0 && errno == ENOENT)
            writeOut(keep, state.synced, 0600, nullptr);
    }
    mode_t mode = 0644;
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
        mode = st.st_mode & 0777;
    const QString folder = QFileInfo(path).absolutePath();
    if (!write && !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    QString error;
    if (!writeOut(path, copy, mode, &error)) {
        qWarning("settings not saved to %s: %s", qUtf8Printable(visibleText(path)), qUtf8Printable(visibleText(error)));
        return false;
    }
    state.synced = copy;
    state.syncedExists = true;
    return true;
}

} // namespace detail

PlistSettings::PlistSettings(const QString &path, PlistOwner owner, PlistWriter writer)
    : detail::PlistMirror(path, owner, std::move(writer)), QSettings(mirror, plistFormat())
{
}

PlistSettings::~PlistSettings()
{
    sync();
}

bool PlistSettings::sync()
{
    QMutexLocker lock(&mirrorMutex());
    refresh();
    QSettings::sync();
    return push();
}

bool PlistSettings::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        sync();
        return true;
    }
    return QSettings::event(event);
}

} // namespace vex
