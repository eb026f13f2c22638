#pragma once
// Downloads the new version and its signature, installs it only when the
// signature verifies, and says what failed otherwise.
#include "ui_DownloadUpdate.h"
#include "update/UpdateShell.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <functional>

namespace update {
class Fetch;
}

class QDownloadApp : public UpdateShell, public Ui::DownloadUpdate
{
    Q_OBJECT
public:
    explicit QDownloadApp(QWidget *parent = nullptr);

    void SetFixedSizeWidget() override;
    void downloadExe();
    void ApplicationSettings();

    /// The folder that holds the installed outer bundle: five levels above
    /// the program's folder, unless set (tests).
    static QString installFolder();
    static void setInstallFolder(const QString &folder);
    /// Ends the process after OK; tests replace it.
    static std::function<void()> endProcess;

    enum class State { Downloading, Installed, Failed };
    State state() const { return m_state; }
    QString failure() const { return m_failure; }

private slots:
    void downloadFinished();
    void signatureFinished();
    void OnDownloadProgress(qint64 received, qint64 total);
    void OnOk();
    void OnClose();

protected:
    void retranslateForm() override;
    QString captionText() const override { return tr("Update"); }
    QString titleText() const override { return tr("Vexilon Mac"); }

private:
    void install(const QByteArray &archive);
    void showFailure(const QString &why);

    QElapsedTimer m_downloadTime;
    QNetworkAccessManager m_networkManager;
    update::Fetch *m_pArchive = nullptr;
    update::Fetch *m_pSignature = nullptr;
    QString m_strBase;
    QString m_strBundlePath;
    QString m_strParentPath;
    QString m_failure;
    State m_state = State::Downloading;
};
