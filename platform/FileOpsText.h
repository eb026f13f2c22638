#pragma once
// The words in which the file-operations module says why a removal, a move,
// an archive or a link did not happen. They have a translation context of
// their own ("FileOps"), so a reason reads in the interface language wherever
// it is shown, and the log holds the same words.
#include <QCoreApplication>
#include <QString>

namespace vex {

class FileOpsText
{
    Q_DECLARE_TR_FUNCTIONS(FileOps)
};

/// The system's error `err` in the interface language; an error the module
/// does not expect keeps the system's own words.
QString errorReason(int err);

/// `reason`, as the module words it of one item, said of `n` items alike
/// (a heading over them all): "it is in use" becomes "they are in use".
/// A reason whose words do not change with the number comes back as it is.
QString reasonOfMany(const QString &reason, int n);

} // namespace vex
