#pragma once
// The language-resource category: finds the .lproj folders of the languages
// chosen for removal below the search folders, groups them by language and
// by application, and reports the bytes of each language in each
// application to the running total while it works.
#include "scan/categories/QCategoryWorker.h"

#include <QStringList>

class QThreadLanguages : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadLanguages(QObject *parent = nullptr);
    ~QThreadLanguages() override;

    /// Start call of the results window, once per scan: takes the volume's
    /// boot flag, the folders to search, the chosen languages and the mount
    /// point now, in the GUI thread, so nothing the search reads changes under it.
    void OnLanguagesSelected(void *drive, const QStringList &folders);

    /// True when the language is among the chosen ones, letter case ignored.
    bool VeirfySelected(const QString &language) const;

    static QString GetLprojName(const QString &path);
    static bool VerifySameLanguage(const QString &path, const QString &language);
    static qint64 GetTotalSizeOfAllLprojForSameLang(const QString &language, const QString &application);

    /// The host folders the search walks and the paths it leaves out, as the
    /// start call's values give them.
    QStringList SearchFolders() const;
    QStringList ExcludedPaths() const;

signals:
    void OnLanguagesStarted();
    void ShowLanguagesFiles(unsigned int, unsigned int);
    void GetLanguagesList();
    void OnFinishLanguageList();
    void SetIndefiniteProgress();
    void SetMaximumProgress(unsigned int);
    void SetLangProgressValue(unsigned int);
    void CSLanguageSize(qint64, QString);

protected:
    void Search() override;
    void EmitTreeSignal(uint count) override { emit ShowLanguagesFiles(0, count); }

private:
    void OnGetLanguagesFiles();

    bool m_bootFlag = false;
    QStringList m_folders;
    QStringList m_languages;
    QString m_mountPoint;
};
