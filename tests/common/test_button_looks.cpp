// A button that cannot act looks so: disabled, a picture button of any colour
// shows what a disabled grey bottom button shows, a grey face with faint words,
// and a round choice or a check box a grey circle or box.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/PrefGlobals.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QPopupDialog.h"
#include "preferences/QVexilonMacSettings.h"
#include "tasks/QProcessProgressBar.h"
#include "tests/support/TestSupport.h"
#include "uninstaller/QUninstaller.h"
#include "windows/home/QSelectVolume.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

struct Look {
    QColor mean;    ///< mean colour of the face, its rounded corners left out
    int white = 0;  ///< pixels near white: the words of an enabled button
    int accent = 0; ///< pixels of a strong colour: a blue face or circle
};

Look lookOf(const QImage &picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 r = 0, g = 0, b = 0, n = 0;
    Look look;
    // Past the rounded corners lies the window's ground, not the face.
    const int inset = 4;
    for (int y = inset; y < img.height() - inset; ++y) {
        for (int x = inset; x < img.width() - inset; ++x) {
            const QRgb p = img.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
            if (qRed(p) > 225 && qGreen(p) > 225 && qBlue(p) > 225)
                ++look.white;
            if (QColor(p).hsvSaturationF() > 0.5)
                ++look.accent;
        }
    }
    if (n)
        look.mean = QColor(int(r / n), int(g / n), int(b / n));
    return look;
}

int distance(const QColor &a, const QColor &b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// The button as its window shows it, on the window's dark ground (a grab
// would lay it on the light ground of the default palette).
QImage drawn(QWidget *button)
{
    QImage img(button->size(), QImage::Format_ARGB32);
    img.fill(QColor(97, 96, 110));
    button->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

QString describe(const QColor &c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class TestButtonLooks : public QObject
{
    Q_OBJECT
    std::unique_ptr<vextest::ScopedRoot> m_root;

private slots:
    void initTestCase()
    {
        m_root = std::make_unique<vextest::ScopedRoot>();
        const QString data = m_root->path() + "/data";
        QVERIFY(QDir().mkpath(data));
        strPrefFileSettingPath = data + "/VexilonMacSettings.plist";
        SoundFilesPath = data + "/Glass.wav";
        pApp.strLinkPlistPath = data + "/VexilonMacLink.plist";
        BlackListPath = data + "/black.plist";
        strUserBlackListPath = data + "/UserBlackList.plist";
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bJapanese = pApp.bChinese = false;
        pApp.bEnglish = true;
    }

    void cleanupTestCase()
    {
        QPopupDialog::clearQueuedAnswers();
        m_root.reset();
    }

    void disabledButtonsLookLikeADisabledGreyButton()
    {
        // The preferences window offers to store a scheduler password on its
        // first build: each build is answered Cancel.
        for (int i = 0; i < 2; ++i)
            QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        QLargeFile recheck;
        QProcessProgressBar progress;
        QUninstaller uninstaller(nullptr);
        QVexilonMacSettings preferences;
        QSelectVolume home(nullptr);
        recheck.radioButtonLarge1->setChecked(true);
        preferences.includeFileFilterBtnLarge->setChecked(true);
        preferences.IOSBackupCheckBox->setChecked(true);
        const struct {
            const char *what;
            QAbstractButton *button;
            bool face; // a picture button with words, else a round choice or a box
        } rows[] = {
            {"large-file re-check OK (blue)", recheck.RemoveButton, true},
            {"large-file re-check choice, set", recheck.radioButtonLarge1, false},
            {"large-file re-check choice, not set", recheck.radioButtonLarge2, false},
            {"task progress OK", progress.OkButton, true},
            {"task progress Cancel", progress.CancelButton, true},
            {"home Scan (blue)", home.ContinueButton, true},
            {"uninstaller Stop", uninstaller.StopButton, true},
            {"Uninstall Now (blue)", uninstaller.DeleteButtonBottom, true},
            {"file filter Remove", preferences.removeFilterBtn, true},
            {"file filter Reset", preferences.RemoveFilterButton, true},
            {"file filter include, set", preferences.includeFileFilterBtnLarge, false},
            {"iOS backup box, ticked", preferences.IOSBackupCheckBox, false},
            {"ignore list Remove", preferences.RemoveApplicationButton, true},
        };

        // The disabled face of the bottom strip's wide buttons.
        const QColor grey = lookOf(QImage(":/images/img_VexilonNowDisabled.png")).mean;
        QVERIFY(grey.isValid());
        for (const auto &row : rows) {
            row.button->setEnabled(true);
            const QImage enabled = drawn(row.button);
            row.button->setEnabled(false);
            const QImage disabled = drawn(row.button);
            const Look on = lookOf(enabled), off = lookOf(disabled);
            const QByteArray what = QByteArray(row.what) + ": enabled " + describe(on.mean).toLatin1()
                + ", disabled " + describe(off.mean).toLatin1() + ", grey "
                + describe(grey).toLatin1() + ", white pixels disabled " + QByteArray::number(off.white)
                + ", strong-coloured pixels disabled " + QByteArray::number(off.accent);
            QVERIFY2(enabled != disabled, what);
            // No white words or mark and no blue, whatever the colours were.
            QVERIFY2(off.white == 0, what);
            QVERIFY2(off.accent == 0, what);
            if (row.face) {
                QVERIFY2(on.white > 0, what);
                QVERIFY2(distance(off.mean, grey) <= 12, what);
            }
        }
    }
};

QTEST_MAIN(TestButtonLooks)
#include "test_button_looks.moc"
