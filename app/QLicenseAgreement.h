#pragma once
// The end-user licence agreement, shown until it has once been accepted.
#include "common/FramelessDialog.h"
#include "ui_LicenseAgreement.h"

class QLabel;

class QLicenseAgreement : public FramelessDialog, public Ui_ULADialog
{
    Q_OBJECT
public:
    explicit QLicenseAgreement(QWidget *parent = nullptr);

protected:
    void retranslateShell() override;

private:
    void SetFixedSizeWidget();
    void GetLicenseEntry();
    void CreateTitlebarLayout();

    QLabel *m_pTitleText = nullptr;
};
