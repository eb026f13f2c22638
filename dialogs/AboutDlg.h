#pragma once
// The About dialog: product and system information, the support link of the
// interface language and the licence agreement.
#include "common/FramelessDialog.h"
#include "ui_AboutDialog.h"

#include <QRect>
#include <QSize>
#include <QVector>

class AboutDlg : public FramelessDialog, public Ui::AboutDialog
{
    Q_OBJECT
public:
    enum class Layout { German, French, Italian, Spanish, Chinese, Japanese, English };

    explicit AboutDlg(QWidget *parent = nullptr);

    void SetFixedSizeWidget();
    void SetGermanGeometry();
    void SetFrenchGeometry();
    void SetItalianGeometry();
    void SetSpanishGeometry();
    void SetChineseGeometry();
    void SetJapaneseGeometry();
    void SetEnglishGeometry();

    /// The 24 rectangles of a layout, in the order they are applied.
    static QVector<QRect> layoutTable(Layout layout);
    /// The licence document of the interface language: a file address, or
    /// for Japanese the web address from the link plist.
    static QUrl licenseUrl();
    /// The support link's name and address of the interface language.
    static QPair<QString, QString> supportLink();

    QLabel *m_pTitle = nullptr;

private slots:
    void BrowseForAbout(QString link);
    void OpenLicense();

protected:
    void retranslateShell() override;

private:
    void init();
    void GetSystemInfo();
    void GetSUpport();
    void applyTable();

    QSize m_size{526, 360};
    QVector<QRect> m_table;
};
