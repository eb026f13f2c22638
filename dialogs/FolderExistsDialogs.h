#pragma once
// "The folder already exists. Do you want to overwrite?" before large files
// are moved into an existing QuarnelDir, one class per road of the clean-up.
#include "dialogs/QPopupDialog.h"
#include "ui_SlimSubMessgASkTwoDlg.h"
#include "ui_SlimSubMsgDlg.h"
#include "ui_ScanSlimFinishDlg.h"

/// Large files only, "Don't ask me again." not ticked. Both buttons accept.
class QSlimSubAskTwoMessg : public PopupForm<Ui::SlimSubMessgASkTwoDlg>
{
    Q_OBJECT
public:
    explicit QSlimSubAskTwoMessg(QWidget *parent = nullptr);
};

/// Large files only, after "Don't ask me again." was ticked.
class QSlimSubMsg : public PopupForm<Ui::SlimSubMsgDlg>
{
    Q_OBJECT
public:
    explicit QSlimSubMsg(QWidget *parent = nullptr);
};

/// After the first run of a request that held large files besides others;
/// carries its question in its form.
class QSlimFinish : public PopupForm<Ui::ScanSlimFinishDlg>
{
    Q_OBJECT
public:
    explicit QSlimFinish(QWidget *parent = nullptr);
};

/// Which of the three questions a road asks.
enum class FolderQuestion { AskTwo, NeverAsk, AfterFirstRun };

/// Runs the road's question (filling it where the caller writes the text)
/// and frees it; true only for Yes.
bool askOverwriteFolder(FolderQuestion which);
