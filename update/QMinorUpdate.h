#pragma once
// The offer of a newer version: shows its number and offers Update, Cancel
// and the release notes.
#include "ui_ShowUpdateAvail.h"
#include "update/UpdateShell.h"

class QMinorUpdate : public UpdateShell, public Ui::ShowUpdateAvail
{
    Q_OBJECT
public:
    explicit QMinorUpdate(QWidget *parent = nullptr);

    void SetFixedSizeWidget() override;
    void ShowNewVersionDetails();
    /// First line of the version text, or empty.
    QString GetVersion();

private slots:
    void DownloadApp();
    void CancelDownload();
    void WhatNewInUpdate();

protected:
    void retranslateForm() override { retranslateUi(this); }
    QString captionText() const override { return tr("Update"); }
    QString titleText() const override { return tr("Vexilon Mac"); }
};
