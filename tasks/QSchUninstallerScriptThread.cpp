#include "tasks/QSchUninstallerScriptThread.h"

#include "platform/Paths.h"
#include "tasks/TaskGlobals.h"
#include "uninstaller/AppSearch.h"

#include <QMutexLocker>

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
    QMutexLocker lock(&m_mutex);
    m_names = names;
    if (!isRunning())
        start(QThread::LowPriority);
    else
        m_wait.wakeOne();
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
    for (const QString &name : qAsConst(m_names)) {
        m_currentName = name;
        onGenrateScriptForSubApplicationFile();
        OnGenerateScriptForSubAppTrashFile();
    }
    emit enterAppSubIteminTreeWidget();
}

// The name is matched literally, case-sensitively, as part of each item's own
// name; an empty or one-letter stem would take nearly everything and is not
// searched at all.
void QSchUninstallerScriptThread::onGenrateScriptForSubApplicationFile()
{
    const QString stem = stemOf(m_currentName);
    if (!uninst::searchableStem(stem))
        return;
    uninst::findByName(vex::macPath(StrUserPath + StrUserName + QStringLiteral("/Library")), uninst::NameRule::Contains,
                       stem, m_found);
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
            m_found << path;
}
