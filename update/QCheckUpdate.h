#pragma once
// The update check: fetches the version text of the update service, compares
// its first line with the built-in version and opens the offer of a newer
// one. A manual check that finds none emits NoUpdates(); a check that fails
// says so and never claims the software is up to date.
#include "ui_CheckUpdate.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <functional>

namespace update {
class Fetch;
}

/// The downloaded version text, read by the offer and removed by it or the
/// download.
extern QString VersionTxtPath;
/// A newer version was found by a check of this run.
extern bool UpdateVersionAvailable;
/// The last newer version found: kind, version line and caption, each a
/// zero-terminated Latin-1 text in its own 32-byte slot.
struct SoftwareUpdateRecord {
    char slot[3][32];
};
extern SoftwareUpdateRecord softwareUpdate;
/// Copies `text` into `slot` of the record, cut to fit with its zero.
void setSoftwareUpdateSlot(int slot, const QString &text);
/// The text of a slot.
QString softwareUpdateSlot(int slot);

class QCheckUpdate : public QDialog, public Ui::CheckUpdate
{
    Q_OBJECT
public:
    explicit QCheckUpdate(QWidget *parent = nullptr);

    void ConnectingServer();
    /// The installed-version store names this version already.
    bool CheckIfCurrentVersionLatest(QString line);

    /// Shows the failure of a check the user asked for; tests replace it.
    static std::function<void(const QString &)> failureNotice;

signals:
    void NoUpdates();
    /// The check could not be made; `why` is for the user.
    void CheckFailed(const QString &why);

public slots:
    void downloadFinishedTxt();

private:
    void endWithFailure(const QString &why);
    void endWithoutUpdate();

    QNetworkAccessManager networkManager;
    update::Fetch *m_pFetch = nullptr;
    QString strVersionFile;
};
