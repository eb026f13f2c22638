/*
 * Turns failures into short phrases for the user: an errno value becomes a translated reason, and
 * a reason worded for one item can be reworded for several. The rewording has no key to go by; it
 * recognises a reason by its translated text, comparing it with the rows of a table and, where a
 * row has placeholders, matching it as a pattern. Parts captured that way are reworded in turn and
 * put into the plural text. A phrase that matches no row passes through unchanged, so a wording
 * changed where a reason is made must be changed in the table as well.
 */
#include "platform/FileOpsText.h"

#include <cerrno>

#include <QRegularExpression>
#include <QVector>

namespace vex {

namespace {
/// A reason in the words of one item, and the same said of several.
struct SaidOfMany {
    // Must be the very source text the reason was made from: once both are translated, a
    // difference of one character makes the row miss, and the singular wording is shown without an
    // error.
    const char *one;
    // May use the placeholders of the singular text in another order, since they are matched by
    // number; one that the singular text lacks is filled with nothing.
    const char *many;
};
// Holds untranslated literals, which the macro merely marks for the translation tools; translating
// happens at each lookup, so the table can be built before a translator is installed. Rows are
// tried from the top and the first match wins. The last row, which starts with a placeholder, fits
// the widest range of texts and therefore belongs after the exact ones.
const SaidOfMany kSaidOfMany[] = {
    {QT_TRANSLATE_NOOP("FileOps", "it does not exist"),
     QT_TRANSLATE_NOOP("FileOps", "they do not exist")},
    {QT_TRANSLATE_NOOP("FileOps", "it is a folder"),
     QT_TRANSLATE_NOOP("FileOps", "they are folders")},
    {QT_TRANSLATE_NOOP("FileOps", "it lies on another volume"),
     QT_TRANSLATE_NOOP("FileOps", "they lie on another volume")},
    {QT_TRANSLATE_NOOP("FileOps", "it is in use"),
     QT_TRANSLATE_NOOP("FileOps", "they are in use")},
    {QT_TRANSLATE_NOOP("FileOps", "it was replaced meanwhile"),
     QT_TRANSLATE_NOOP("FileOps", "they were replaced meanwhile")},
    {QT_TRANSLATE_NOOP("FileOps", "the name is taken"),
     QT_TRANSLATE_NOOP("FileOps", "their names are taken")},
    {QT_TRANSLATE_NOOP("FileOps", "the name is too long"),
     QT_TRANSLATE_NOOP("FileOps", "their names are too long")},
    {QT_TRANSLATE_NOOP("FileOps", "the file is too large"),
     QT_TRANSLATE_NOOP("FileOps", "the files are too large")},
    {QT_TRANSLATE_NOOP("FileOps", "it is the root folder or a folder above it"),
     QT_TRANSLATE_NOOP("FileOps", "each is the root folder or a folder above it")},
    {QT_TRANSLATE_NOOP("FileOps", "the path is empty"),
     QT_TRANSLATE_NOOP("FileOps", "the paths are empty")},
    {QT_TRANSLATE_NOOP("FileOps", "the path is not absolute"),
     QT_TRANSLATE_NOOP("FileOps", "the paths are not absolute")},
    {QT_TRANSLATE_NOOP("FileOps", "the path holds a NUL character"),
     QT_TRANSLATE_NOOP("FileOps", "the paths hold a NUL character")},
    {QT_TRANSLATE_NOOP("FileOps", "the path cannot be spelled in the file-system encoding"),
     QT_TRANSLATE_NOOP("FileOps", "the paths cannot be spelled in the file-system encoding")},
    {QT_TRANSLATE_NOOP("FileOps", "the path is outside the root folder"),
     QT_TRANSLATE_NOOP("FileOps", "the paths are outside the root folder")},
    {QT_TRANSLATE_NOOP("FileOps", "the path has a \"%1\" component"),
     QT_TRANSLATE_NOOP("FileOps", "the paths have a \"%1\" component")},
    {QT_TRANSLATE_NOOP("FileOps", "a folder above the item is a symbolic link"),
     QT_TRANSLATE_NOOP("FileOps", "a folder above each item is a symbolic link")},
    {QT_TRANSLATE_NOOP("FileOps", "it was stopped before all of it was removed"),
     QT_TRANSLATE_NOOP("FileOps", "they were stopped before all of them were removed")},
    {QT_TRANSLATE_NOOP("FileOps", "the item was replaced by another"),
     QT_TRANSLATE_NOOP("FileOps", "the items were replaced by others")},
    {QT_TRANSLATE_NOOP("FileOps", "the item cannot be read"),
     QT_TRANSLATE_NOOP("FileOps", "the items cannot be read")},
    {QT_TRANSLATE_NOOP("FileOps", "the item is immutable or append-only"),
     QT_TRANSLATE_NOOP("FileOps", "the items are immutable or append-only")},
    {QT_TRANSLATE_NOOP("FileOps", "it is a link to another file"),
     QT_TRANSLATE_NOOP("FileOps", "they are links to other files")},
    {QT_TRANSLATE_NOOP("FileOps", "it is not a regular file"),
     QT_TRANSLATE_NOOP("FileOps", "they are not regular files")},
    {QT_TRANSLATE_NOOP("FileOps", "the copy is the kept file itself"),
     QT_TRANSLATE_NOOP("FileOps", "the copies are the kept files themselves")},
    {QT_TRANSLATE_NOOP("FileOps", "the item was replaced meanwhile"),
     QT_TRANSLATE_NOOP("FileOps", "the items were replaced meanwhile")},
    {QT_TRANSLATE_NOOP("FileOps", "something else stands where the link goes"),
     QT_TRANSLATE_NOOP("FileOps", "something else stands where the links go")},
    {QT_TRANSLATE_NOOP("FileOps", "a folder above the item is missing"),
     QT_TRANSLATE_NOOP("FileOps", "a folder above each item is missing")},
    {QT_TRANSLATE_NOOP("FileOps", "the name is too long for a link to its archive"),
     QT_TRANSLATE_NOOP("FileOps", "the names are too long for links to their archives")},
    {QT_TRANSLATE_NOOP("FileOps", "it is not a file or folder"),
     QT_TRANSLATE_NOOP("FileOps", "they are not files or folders")},
    {QT_TRANSLATE_NOOP("FileOps", "the name is too long for its archive"),
     QT_TRANSLATE_NOOP("FileOps", "the names are too long for their archives")},
    {QT_TRANSLATE_NOOP("FileOps", "the target folder has no free name for it"),
     QT_TRANSLATE_NOOP("FileOps", "the target folder has no free names for them")},
    {QT_TRANSLATE_NOOP("FileOps", "it was stopped before the move was finished"),
     QT_TRANSLATE_NOOP("FileOps", "they were stopped before the move was finished")},
    {QT_TRANSLATE_NOOP("FileOps", "something of the item changed while it was archived and was left as it is"),
     QT_TRANSLATE_NOOP("FileOps", "something of each item changed while it was archived and was left as it is")},
    {QT_TRANSLATE_NOOP("FileOps", "something was put into the item while it was archived and was left in it"),
     QT_TRANSLATE_NOOP("FileOps", "something was put into each item while it was archived and was left in it")},
    {QT_TRANSLATE_NOOP("FileOps", "a link a clean-up made leads to it"),
     QT_TRANSLATE_NOOP("FileOps", "links a clean-up made lead to them")},
    {QT_TRANSLATE_NOOP("FileOps", "it bears the name of the file a made link leads to, which is no longer there, and may be that file saved anew"),
     QT_TRANSLATE_NOOP("FileOps", "they bear the names of files made links lead to, which are no longer there, and may be those files saved anew")},
    {QT_TRANSLATE_NOOP("FileOps", "it has the number of a file a made link leads to, but may be another file"),
     QT_TRANSLATE_NOOP("FileOps", "they have the numbers of files made links lead to, but may be other files")},
    {QT_TRANSLATE_NOOP("FileOps", "a made link may lead to it"),
     QT_TRANSLATE_NOOP("FileOps", "made links may lead to them")},
    {QT_TRANSLATE_NOOP("FileOps", "the link is no longer in its place and may have been moved"),
     QT_TRANSLATE_NOOP("FileOps", "the links are no longer in their places and may have been moved")},
    {QT_TRANSLATE_NOOP("FileOps", "the link is on another volume"),
     QT_TRANSLATE_NOOP("FileOps", "the links are on another volume")},
    {QT_TRANSLATE_NOOP("FileOps", "the link has changed since it was made"),
     QT_TRANSLATE_NOOP("FileOps", "the links have changed since they were made")},
    {QT_TRANSLATE_NOOP("FileOps", "the link's folder is not the user's own"),
     QT_TRANSLATE_NOOP("FileOps", "the links' folders are not the user's own")},
    {QT_TRANSLATE_NOOP("FileOps", "there is no right to write in the link's folder"),
     QT_TRANSLATE_NOOP("FileOps", "there is no right to write in the links' folders")},
    {QT_TRANSLATE_NOOP("FileOps", "the archive cannot be written"),
     QT_TRANSLATE_NOOP("FileOps", "the archives cannot be written")},
    {QT_TRANSLATE_NOOP("FileOps", "the archive cannot be read back"),
     QT_TRANSLATE_NOOP("FileOps", "the archives cannot be read back")},
    {QT_TRANSLATE_NOOP("FileOps", "the archive does not hold what was written"),
     QT_TRANSLATE_NOOP("FileOps", "the archives do not hold what was written")},
    {QT_TRANSLATE_NOOP("FileOps", "the archive was replaced meanwhile"),
     QT_TRANSLATE_NOOP("FileOps", "the archives were replaced meanwhile")},
    {QT_TRANSLATE_NOOP("FileOps", "%1; part of the item went, its archive stays"),
     QT_TRANSLATE_NOOP("FileOps", "%1; part of each item went, its archive stays")},
};

/// `text` with each "%1" to "%9" in it as `part` gives it.
template <typename Part>
QString filled(const QString &text, Part part)
{
    // Built in one pass, so text put in for a placeholder is not searched again: a file name or
    // reason that itself contains "%1" stays as it is, which chained calls of QString::arg would
    // not ensure.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // The bound on i + 1 keeps a "%" at the very end from reading past the text; it is copied
        // like other characters. Just one digit is taken, so "%12" is placeholder 1 followed by
        // "2".
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1) >= QLatin1Char('1')
            && text.at(i + 1) <= QLatin1Char('9')) {
            // The increment steps onto the digit and the loop's own increment steps past it, so
            // neither character of the placeholder reaches the result.
            out += part(text.at(++i).digitValue());
            continue;
        }
        out += text.at(i);
    }
    return out;
}
} // namespace

// Tries each row for an exact match first and as a pattern second. With n = 3, "the item was
// replaced by another; part of the item went, its archive stays" fits the last row; its first part
// is looked up by a further call, giving "the items were replaced by others; part of each item
// went, its archive stays".
QString reasonOfMany(const QString &reason, int n)
{
    // An empty reason means there is nothing to say. This also ends the recursion for a
    // placeholder that captured no text.
    if (n < 2 || reason.isEmpty())
        return reason;
    for (const SaidOfMany &said : kSaidOfMany) {
        const QString one = FileOpsText::tr(said.one);
        if (one == reason)
            return FileOpsText::tr(said.many);
        // Without a placeholder the row could only match exactly, which has just been ruled out,
        // so no expression is built for it.
        if (!one.contains(QLatin1Char('%')))
            continue;
        // A reason made of parts: each part is said of as many too.
        QVector<int> order;
        // Escaping keeps punctuation in the translated text literal, but it also turns "%1" into
        // "\%1". The backslash has to go again, or it would stay in front of the inserted group
        // and make its opening bracket a literal one.
        const QString pattern = filled(QRegularExpression::escape(one).replace(QLatin1String("\\%"), QLatin1String("%")),
                                       [&order](int k) {
                                           // Records which placeholder each group stands for: a
                                           // translation reading "%2 ... %1" gives the order 2, 1,
                                           // so group 1 holds the part for "%2".
                                           order.append(k);
                                           return QStringLiteral("(.*)");
                                       });
        // The anchors demand that the whole reason fits, not a piece of it. The option lets a part
        // contain line breaks, as a file name may.
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'), QRegularExpression::DotMatchesEverythingOption)
                .match(reason);
        if (!m.hasMatch())
            continue;
        return filled(FileOpsText::tr(said.many), [&](int k) {
            // Positions in the list start at 0 and capture groups at 1, group 0 being the whole
            // match; hence the + 1 below.
            const int at = order.indexOf(k);
            // A part with no row of its own, such as the ".." in a path reason, comes back from
            // the inner call unchanged.
            return at < 0 ? QString() : reasonOfMany(m.captured(at + 1), n);
        });
    }
    // Reached by reasons without a row, for example "the disk is full", which reads the same for
    // one item or many.
    return reason;
}

// Takes the code as an argument, so later calls that alter errno do not matter here. The phrases
// start in lower case and have no full stop because callers set them into longer sentences, as
// openTargetPath does within brackets.
QString errorReason(int err)
{
    switch (err) {
    case EACCES:
        return FileOpsText::tr("permission denied");
    case EPERM:
        return FileOpsText::tr("the operation is not permitted");
    case ENOENT:
        return FileOpsText::tr("it does not exist");
    case EEXIST:
        return FileOpsText::tr("the name is taken");
    // A used-up quota is reported like a full disk: in both cases no more can be stored for this
    // user.
    case ENOSPC:
    case EDQUOT:
        return FileOpsText::tr("the disk is full");
    case EROFS:
        return FileOpsText::tr("the volume is read-only");
    case ENAMETOOLONG:
        return FileOpsText::tr("the name is too long");
    // openTargetPath tests for this code itself and gives a more exact text, so it does not come
    // here from there.
    case ELOOP:
        return FileOpsText::tr("a symbolic link is in the way");
    case ENOTDIR:
        return FileOpsText::tr("a part of the path is not a folder");
    case EISDIR:
        return FileOpsText::tr("it is a folder");
    case ENOTEMPTY:
        return FileOpsText::tr("the folder is not empty");
    case EXDEV:
        return FileOpsText::tr("it lies on another volume");
    case EBUSY:
    case ETXTBSY:
        return FileOpsText::tr("it is in use");
    case EIO:
        return FileOpsText::tr("the disk could not be read or written");
    // The first is the limit of the process, the second that of the whole system.
    case EMFILE:
    case ENFILE:
        return FileOpsText::tr("too many files are open");
    case ENOMEM:
        return FileOpsText::tr("not enough memory");
    case EFBIG:
        return FileOpsText::tr("the file is too large");
    // This wording has a row in the table above, so it can be said of several items; a change here
    // needs the same change there.
    case ESTALE:
        return FileOpsText::tr("it was replaced meanwhile");
    case EINVAL:
        return FileOpsText::tr("the request is not valid here");
    case EILSEQ:
        return FileOpsText::tr("a name on disk is not valid in the file-system encoding");
    // Other codes get the system's own description through Qt, which has no row in the table and
    // so stays the same for several items.
    default:
        return qt_error_string(err);
    }
}

} // namespace vex
