/*
 * Holds the file-type filters of the large-file and duplicate-file searches and decides which
 * files pass them. A typed or preset text is split by patternsFromText, setFilterLinks turns the
 * patterns into a linked list, and filterKeepsFile walks that list for a file name. Only the part
 * after the last dot is compared, so "*.jpg" and "jpg" mean the same and the star is no wildcard.
 * Replacing a list deletes its nodes, so no reader may keep a pointer to a node across that call.
 */
#include "preferences/FilterList.h"

FilterLink *pFirstFilterLinkLarge = nullptr;
FilterLink *pFirstFilterLinkDuplicate = nullptr;
bool m_bExcludeFile_Large = false;
bool m_bExcludeFile_Duplicate = false;

namespace prefs {

void freeFilterLinks(FilterLink *&head)
{
    // The next pointer is saved before the delete, since the node must not be read afterwards. The
    // head is a reference and ends as null, so a second call does nothing.
    while (head) {
        FilterLink *n = head->next;
        delete head;
        head = n;
    }
}

void setFilterLinks(FilterLink *&head, const QStringList &patterns)
{
    freeFilterLinks(head);
    // tail points to the link that takes the next node: first the head, then the next field of the
    // last node. This keeps the order of the patterns and needs no special case for the first.
    FilterLink **tail = &head;
    for (const QString &p : patterns) {
        *tail = new FilterLink{p.toLatin1(), nullptr};
        tail = &(*tail)->next;
    }
}

QStringList filterLinkPatterns(const FilterLink *head)
{
    QStringList out;
    for (; head; head = head->next)
        out << QString::fromLatin1(head->pattern);
    return out;
}

QStringList patternsFromText(const QString &text)
{
    QString t = text;
    // "Movie Files(*.avi,*.mp4)" becomes "*.avi,*.mp4" and then two patterns. The last character
    // is cut without a look at what it is, but only when there is a "(".
    const int open = t.indexOf(QLatin1Char('('));
    if (open >= 0) {
        t = t.mid(open + 1);
        t.chop(1);
    }
    return t.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QByteArray typeOf(const QByteArray &latin1)
{
    // "a.tar.gz" gives "gz", and "README" gives itself, so a pattern "readme" matches a file of
    // that name.
    const int dot = latin1.lastIndexOf('.');
    return dot < 0 ? latin1 : latin1.mid(dot + 1);
}

bool fileMatchesPattern(const QString &fileName, const QByteArray &pattern)
{
    // The file name goes through Latin-1 as the stored pattern did, so characters outside it
    // become "?" on both sides and can still match.
    const QString a = QString::fromLatin1(typeOf(fileName.toLatin1()));
    const QString b = QString::fromLatin1(typeOf(pattern));
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool filterKeepsFile(const QString &fileName, const FilterLink *head, bool exclude)
{
    // An empty list means no filter. Without this test, include mode would reject every file.
    if (!head)
        return true;
    bool matched = false;
    for (; head && !matched; head = head->next)
        matched = fileMatchesPattern(fileName, head->pattern);
    return exclude ? !matched : matched;
}

const QStringList &filterPresets()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList presets = {
        // translated where they are shown
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Document Files(*.wpd,*.shw,*.mus,*.odg,*.odp,*.ods,*.odt,*.odb,*.pts,*.ptf,*.mny,*.note,*.page,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Graphics Files(*.pmd,*.nef,*.crw,*.cr2,*.orf,*.sr2,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.bmp,*.png,*.gif,*.xcf,*.pat)"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Movie Files(*.avi,*.mp4,*.wmv,*.mov)"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar,*.vz2,*.rev)"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Sound Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns,*.aac,*.ac3,*.rma)"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.fcp,*.nsf)"),
        QT_TRANSLATE_NOOP("QVexilonMacSettings", "Virtual Machine Files(*.nvram,*.vmdk,*.vmem,*.vmsd,*.vmsn,*.vmss,*.vmtm,*.vmx,*.vmxf,*.pvm,*.hds,*.hdd,*.drh,*.mem,*.fdd,*.pvi,*.pvs,*.sav,*.pva)")};
    return presets;
}

} // namespace prefs
