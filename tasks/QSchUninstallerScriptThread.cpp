#include "tasks/QSchUninstallerScriptThread.h"

#include "dialogs/RunsUnderWay.h"
#include "platform/Paths.h"
#include "tasks/TaskGlobals.h"
#include "uninstaller/AppSearch.h"

#include <QMutexLocker>
#include <QSet>

QSchUninstallerScriptThread::QSchUninstallerScriptThread(QObject *parent) : QThread(parent) {}

QSchUninstallerScriptThread::~QSchUninstallerScriptThread()
{
    m_wait.wakeOne();
    wait();
}

QString QSchUninstallerScriptThread::stemOf(const QString &name)
{
    return uninst::stemOf(name);
}

void QSchUninstallerScriptThread::StartUninstallerThreadForAppList(QStringList names)
{
    {
        QMutexLocker lock(&m_mutex);
        m_names = names;
        if (isRunning()) {
            m_wait.wakeOne();
            return;
        }
        start(QThread::LowPriority);
    }
    // Its search has no Stop and ends by itself; a quit waits for it.
    runs::began(this, {});
}

QStringList QSchUninstallerScriptThread::foundPaths() const
{
    QMutexLocker lock(&m_mutex);
    return m_found;
}

void QSchUninstallerScriptThread::run()
{
    QMutexLocker lock(&m_mutex);
    m_found.clear();
    const uninst::Places places = uninst::Places::forHome(vex::macPath(StrUserPath + StrUserName));
    const uninst::OwnershipGuard guard(places, uninst::installedApplications(places));
    for (const QString &name : qAsConst(m_names)) {
        m_currentName = name;
        m_library.clear();
        m_trash.clear();
        onGenrateScriptForSubApplicationFile();
        OnGenerateScriptForSubAppTrashFile();
        // The application is known by the bundles of its name in the Trash;
        // their identifiers name more of its files in the Library.
        uninst::AppIdentity app;
        app.stem = stemOf(name);
        for (const QString &path : qAsConst(m_trash)) {
            if (uninst::lastPart(path) != name || !uninst::isBundle(path))
                continue;
            const uninst::AppIdentity one = uninst::identityOfBundle(path);
            if (app.path.isEmpty())
                app.path = one.path;
            app.bundleIds += one.bundleIds;
        }
        for (const QString &id : qAsConst(app.bundleIds))
            uninst::findByName(places.library, uninst::NameRule::Contains, id, m_library);
        QSet<QString> seen;
        for (const QStringList *list : {&m_library, &m_trash})
            for (const QString &path : *list)
                if (!seen.contains(path) && guard.offers(path, app, Qt::CaseSensitive)) {
                    seen.insert(path);
                    m_found << path;
                }
    }
    emit enterAppSubIteminTreeWidget();
}

// The name is looked for literally, case-sensitively, in each item's own name;
// the ownership guard then keeps only what carries it as a whole name and
// belongs to no one else. A stem of fewer than three characters is not searched.
void QSchUninstallerScriptThread::onGenrateScriptForSubApplicationFile()
{
    const QString stem = stemOf(m_currentName);
    if (!uninst::searchableStem(stem))
        return;
    uninst::findByName(vex::macPath(StrUserPath + StrUserName + QStringLiteral("/Library")), uninst::NameRule::Contains,
                       stem, m_library);
}

void QSchUninstallerScriptThread::OnGenerateScriptForSubAppTrashFile()
{
    const QString stem = stemOf(m_currentName);
    if (!uninst::searchableStem(stem))
        return;
    QStringList found;
    uninst::findByName(userTrashFolder(), uninst::NameRule::Contains, stem, found);
    // "app" after at least one character of the path as the Mac spells it.
    for (const QString &path : qAsConst(found))
        if (vex::unmapPath(path).indexOf(QLatin1String("app"), 1) >= 1)
            m_trash << path;
}
