/*
 * Has a python3 child print the plist as JSON and parses that into a map.
 */
#include "tests/support/IndependentPlist.h"

#include <QJsonDocument>
#include <QProcess>

namespace vextest {

QVariantMap readWithPlistlib(const QString &file)
{
    QProcess p;
    // default=str turns dates and raw data, which JSON lacks, into strings.
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import plistlib,json,sys\nprint(json.dumps(plistlib.load(open(sys.argv[1],'rb')), default=str))"),
             file});
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).toVariant().toMap();
}

} // namespace vextest
