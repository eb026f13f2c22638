#pragma once
// Property lists on Linux: one QSettings format backed by libplist, read as XML
// or binary, written as XML. Keys map as Qt maps them on macOS: a settings key
// "A/B" is the top-level plist key "A.B"; "." in a key is stored as U+00B7.
// A Qt settings array ("G/size", "G/1/Name", ...) is stored as an array of
// dictionaries under "G", and such an array in a file reads as a settings
// array (so hand-made lists like black.plist work with beginReadArray).
#include <QSettings>
#include <QVariant>
#include <functional>
#include <memory>
#include <sys/types.h>

class QIODevice;

namespace vex {

/// The registered plist format; registers it on first use (any thread).
QSettings::Format plistFormat();

/// Whose plist file is read: a file in a place others can write may have to
/// be ours (or root's); anyone else's then reads as absent and is never
/// written over.
enum class PlistOwner { Anyone, UsOrRoot };

/// How a plist file (or the copy of unreadable bytes kept beside it, its
/// path with ".unreadable" added) is written; writeFileNoFollow by default.
using PlistWriter = std::function<bool(const QString &file, const QByteArray &bytes, mode_t mode, QString *error)>;

namespace detail {
/// The private working copy a PlistSettings reads and writes; filled from the
/// file before the settings object is built.
struct PlistMirror {
    PlistMirror(const QString &path, PlistOwner owner, PlistWriter writer);
    ~PlistMirror();
    PlistMirror(const PlistMirror &) = delete;
    PlistMirror &operator=(const PlistMirror &) = delete;
    void refresh();
    bool push();
    QString path;   ///< the plist file
    QString mirror; ///< its working copy in the private folder
    PlistOwner owner;
    PlistWriter write;
};
} // namespace detail

/// Settings in a plist file. The file itself is only ever read without
/// following a link or blocking (it may have been planted), and written as a
/// whole through the file-operations module: temporary file, rename, a link
/// at the path refused. QSettings works on a private copy in between.
class PlistSettings : private detail::PlistMirror, public QSettings
{
public:
    explicit PlistSettings(const QString &path, PlistOwner owner = PlistOwner::Anyone, PlistWriter writer = {});
    ~PlistSettings() override;
    /// The plist file (QSettings::fileName() names the private copy).
    QString fileName() const { return path; }
    /// Saves pending changes to the file. False when the write was refused or
    /// failed; the file is then as it was.
    bool sync();

protected:
    bool event(QEvent *event) override;
};

/// Opens a plist file as settings in the plist format. Every place that opens
/// a plist "in the native format" goes through here.
std::unique_ptr<PlistSettings> openPlist(const QString &path, PlistOwner owner = PlistOwner::Anyone);

/// Format callbacks; exposed for tests. A device that holds no valid plist
/// makes readPlistDevice return false and leaves the map empty.
bool readPlistDevice(QIODevice &device, QSettings::SettingsMap &map);
bool writePlistDevice(QIODevice &device, const QSettings::SettingsMap &map);

/// Files nested deeper than this many containers read as invalid.
constexpr int kMaxPlistDepth = 512;
/// Settings files and bundle Info.plist files are far below this; a larger
/// file is not read.
constexpr qint64 kMaxPlistBytes = 16 * 1024 * 1024;
/// Text and data bytes of the tree a file expands to, each value counted once
/// for every reference to it (a binary plist may refer to one large string
/// many times); more reads as invalid.
constexpr qint64 kMaxPlistExpandedBytes = kMaxPlistBytes;

/// The checks every plist passes before libplist parses it: XML or binary,
/// no NUL in a text, within kMaxPlistBytes, kMaxPlistDepth, the node cap
/// and kMaxPlistExpandedBytes, no binary reference cycle. True does not mean
/// the file parses.
bool plistWithinLimits(const QByteArray &data);

/// Whole-file access for files whose root is not a flat dictionary of settings
/// (arrays of dictionaries, launch agents). Keys and texts are kept as stored
/// (no key mapping, no "@" text forms). Invalid QVariant when unreadable.
QVariant readPlistFile(const QString &path);
/// The same reading of a file's bytes already read.
QVariant plistFromBytes(const QByteArray &data);
/// Writes an XML plist atomically (a link at path is replaced, not followed;
/// a new file gets mode 0644). Root must be a QVariantMap or QVariantList.
bool writePlistFile(const QString &path, const QVariant &root);
/// The XML text of a value tree, as writePlistFile would write it.
QByteArray toXmlPlist(const QVariant &root);

} // namespace vex
