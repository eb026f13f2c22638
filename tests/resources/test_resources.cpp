// The shipped pictures, data-folder files and translations are what the
// program expects to load.
#include "common/GlobalApp.h"
#include "common/Language.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>
#include <plist/plist.h>

namespace {

// Checks shipped files against what the program relies on: pictures against text lists in the
// source tree, plists, a sound and licences in the data folder, and translations both as source
// text and as loaded translators. The helpers here turn files into simple values, and the test
// slots below compare those values. A listed picture travels from a list line into a Listed
// record, then to an image reader that must give the listed size. Plists are read into libplist
// trees that the calling slot owns. The slots share no members, and a translator installed by one
// is taken out again before its last check.
struct Listed {
    QString name;
    QSize size;
    // Only "spinner" matters to the tests here: together with a .gif name it marks a picture that
    // must be animated.
    QString style;
};

// Collects one record per usable line of the list files. A line such as "wait.gif  16 16 spinner"
// is squeezed to single spaces and split into name, width, height and style; further fields are
// ignored. Blank lines, comments and lines with fewer than four fields are dropped. A list that
// can't be opened adds nothing, so a caller has to check for an empty result itself.
QList<Listed> listedPictures()
{
    QList<Listed> out;
    const QDir lists(QStringLiteral(VEX_SOURCE_DIR "/resources/images/lists"));
    for (const QString &file : lists.entryList({"*.txt"}, QDir::Files)) {
        if (file == "README.txt")
            continue;
        QFile f(lists.filePath(file));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        for (const QByteArray &raw : f.readAll().split('\n')) {
            const QStringList parts = QString::fromUtf8(raw).simplified().split(' ');
            if (parts.size() < 4 || parts[0].startsWith('#'))
                continue;
            // A width or height that isn't a number becomes 0, which no loaded picture matches, so
            // the size comparison reports the bad line.
            out << Listed{parts[0], QSize(parts[1].toInt(), parts[2].toInt()), parts[3]};
        }
    }
    return out;
}

// Reads an XML plist with libplist itself, not through the settings layer.
plist_t readPlist(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray xml = f.readAll();
    // Stays null unless parsing yields a tree, so callers need one null test for both an
    // unreadable and an unparsable file. The caller releases the tree with plist_free.
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    return root;
}

// Returns an empty string for a missing key, a value of another type and an empty text alike, so
// one isEmpty check covers all three. The node still belongs to the dictionary; only the text
// copied out of it is freed here.
QString stringAt(plist_t dict, const char *key)
{
    plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return QString();
    char *value = nullptr;
    plist_get_string_val(node, &value);
    const QString s = QString::fromUtf8(value);
    free(value);
    return s;
}

QString dataFile(const QString &name) { return QStringLiteral(VEX_DATA_DIR "/") + name; }

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. A failed QVERIFY or QCOMPARE returns from
// the slot at once, so later loop entries go unchecked in that run.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void everyListedPictureLoads()
    {
        const QList<Listed> pictures = listedPictures();
        // Without this, a missing or empty list folder would let the loop run zero times and the
        // test pass.
        QVERIFY(!pictures.isEmpty());
        for (const Listed &p : pictures) {
            QImageReader reader(":/images/" + p.name);
            const QImage first = reader.read();
            QVERIFY2(!first.isNull(), qPrintable(p.name + ": " + reader.errorString()));
            QCOMPARE(first.size(), p.size);
            // A loop count of 0 means the animation plays once and stops; a spinner has to repeat,
            // either a set number of times or forever (-1).
            if (p.style == "spinner" && p.name.endsWith(".gif"))
                QVERIFY2(reader.imageCount() > 1 && reader.loopCount() != 0, qPrintable(p.name));
        }
    }

    void pictureNamedWithoutSuffixResolves()
    {
        // No file has this exact name; Qt then tries the suffixes of the image formats it
        // supports, so the lookup works only while a matching picture is in the resources.
        QVERIFY(!QImage(":/images/img_SmallLogo").isNull());
        QVERIFY(!QImage(":/images/img_Item2").isNull());
    }

    // Every frame of an animation decodes to the listed size: a wrong LZW
    // code width shows up as a truncated or failed frame.
    void animationFramesDecode()
    {
        for (const Listed &p : listedPictures()) {
            if (p.style != "spinner" || !p.name.endsWith(".gif"))
                continue;
            QImageReader reader(":/images/" + p.name);
            int frames = 0;
            QImage previous;
            bool changes = false;
            while (reader.canRead()) {
                const QImage frame = reader.read();
                QVERIFY2(!frame.isNull(), qPrintable(p.name + ": " + reader.errorString()));
                QCOMPARE(frame.size(), p.size);
                // Becomes true once two neighbouring frames differ. The first frame has no
                // predecessor and is left out, so a file repeating one still picture ends with
                // false.
                changes = changes || (!previous.isNull() && frame != previous);
                previous = frame;
                ++frames;
            }
            // Reading can stop early without a null frame, so the number of frames decoded is held
            // against the number the file reports.
            QVERIFY2(frames == reader.imageCount() && changes, qPrintable(p.name));
        }
    }

    void linkPlistNamesEveryLanguage()
    {
        plist_t root = readPlist(dataFile("VexilonMacLink.plist"));
        QVERIFY(root && plist_get_node_type(root) == PLIST_DICT);
        plist_t type = plist_dict_get_item(root, "LanguageType");
        QVERIFY(type && plist_get_node_type(type) == PLIST_UINT);
        // Starts at a value other than the expected 0, so a read that stores nothing can't pass.
        uint64_t value = 1;
        plist_get_uint_val(type, &value);
        QCOMPARE(value, uint64_t(0));
        for (const char *key : {"ProductEdition", "EmailToSupport", "SubmitEnquiryLink", "KBLink", "EulaLink_JA"})
            QVERIFY2(!stringAt(root, key).isEmpty(), key);
        for (const QString lang : {"DE", "FR", "IT", "ES", "JA", "CN", "EN"})
            for (const QString prefix : {"SupportName_", "SupportLink_", "UpdateLink_", "WhatsNewLink_"}) {
                // Builds keys such as "SupportLink_DE", 28 in all from seven languages and four
                // prefixes. The temporary UTF-8 bytes live until the end of this statement, long
                // enough for the lookup.
                const QString v = stringAt(root, (prefix + lang).toUtf8().constData());
                QVERIFY2(!v.isEmpty(), qPrintable(prefix + lang));
                if (prefix != "SupportName_")
                    QVERIFY2(v.startsWith("https://") && v.endsWith('/'), qPrintable(v));
            }
        plist_free(root);
    }

    void exclusionAndIgnoreListsHaveTheirShape()
    {
        for (const QString name : {"black.plist", "UserBlackList.plist"}) {
            plist_t root = readPlist(dataFile(name));
            QVERIFY2(root && plist_get_node_type(root) == PLIST_DICT, qPrintable(name));
            plist_t apps = plist_dict_get_item(root, "Applications");
            QVERIFY(apps && plist_get_node_type(apps) == PLIST_ARRAY);
            // The items are borrowed from the tree and go away with plist_free(root). An empty
            // array skips the loop and is judged by the count below.
            for (uint32_t i = 0; i < plist_array_get_size(apps); ++i) {
                plist_t app = plist_array_get_item(apps, i);
                for (const char *key : {"AppName", "BundleIdentifier", "AppPath"})
                    QVERIFY2(!stringAt(app, key).isEmpty(), key);
            }
            // Works in both directions: black.plist must have entries, while UserBlackList.plist
            // must ship with an empty array.
            QCOMPARE(plist_array_get_size(apps) > 0, name == "black.plist");
            plist_free(root);
        }
        plist_t ignore = readPlist(dataFile("IgnoreFileList.plist"));
        QVERIFY(ignore && plist_dict_get_item(ignore, "Total"));
        plist_free(ignore);
    }

    // The German texts name one thing with one term in every window: junk is
    // "Datenmüll", duplicates are "doppelte Dateien".
    void germanTermsAreOneEach_data()
    {
        // Each row is a pattern for a term that must not appear. They are lower case because the
        // texts are lowered before matching.
        QTest::addColumn<QString>("other");
        QTest::newRow("Junk-Dateien") << "junk-";
        // The lookbehind lets "datenmüll" through but still catches "müll" alone or in another
        // compound such as "papiermüll".
        QTest::newRow("Müll alone") << "(?<!daten)müll";
        QTest::newRow("Duplikat") << "duplikat";
    }
    void germanTermsAreOneEach()
    {
        QFETCH(QString, other);
        const QRegularExpression term(other);
        // The lazy group ends at the nearest closing tag, so each text is captured by itself, and
        // the dot option lets a text run over several lines.
        const QRegularExpression translation("<translation[^>]*>(.*?)</translation>",
                                             QRegularExpression::DotMatchesEverythingOption);
        const QDir dir(QStringLiteral(VEX_SOURCE_DIR "/resources/translations"));
        int texts = 0;
        for (const QString &name : dir.entryList({"*_de.ts"}, QDir::Files)) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString ts = QString::fromUtf8(f.readAll());
            for (auto it = translation.globalMatch(ts); it.hasNext(); ++texts) {
                const QString text = it.next().captured(1).toLower();
                QVERIFY2(!term.match(text).hasMatch(), qPrintable(name + ": " + text.left(200)));
            }
        }
        // Guards against a pass with nothing searched, for instance when no German file is found
        // or the expression stops matching.
        QVERIFY(texts > 100);
    }

    void soundIsSixteenBitPcm()
    {
        QFile f(dataFile("Glass.wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray wav = f.readAll();
        // Must come first: the reads below go up to byte 43. The test expects the plain layout
        // with a 44-byte header and the samples directly after it, so an extra chunk before "data"
        // fails.
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        const auto *d = reinterpret_cast<const uchar *>(wav.constData());
        QCOMPARE(qFromLittleEndian<quint16>(d + 20), quint16(1));  // PCM
        QCOMPARE(qFromLittleEndian<quint16>(d + 34), quint16(16)); // bits
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        // Both stored lengths have to agree with the real file size: a file of 1044 bytes must say
        // 1000 here and 1036 at offset 4.
        QCOMPARE(qFromLittleEndian<quint32>(d + 40), quint32(wav.size() - 44));
        QCOMPARE(qFromLittleEndian<quint32>(d + 4), quint32(wav.size() - 8));
    }

    void licencePdfPerLanguage()
    {
        for (const QString lang : {"DE", "FR", "IT", "ES", "JA", "CN", "EN"}) {
            QFile f(dataFile("Eula_" + lang + ".pdf"));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(lang));
            const QByteArray pdf = f.readAll();
            // Trimming allows a line break after the end marker; a file cut short lacks the marker
            // and fails.
            QVERIFY2(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"), qPrintable(lang));
        }
    }

    // Qt's own texts come from Qt's translations of each interface language.
    void qtTextsAreTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("copy");
        QTest::newRow("de") << int(GlobalApp::German) << "Abbrechen" << "&Kopieren";
        QTest::newRow("fr") << int(GlobalApp::French) << "Annuler" << "Cop&ier";
        QTest::newRow("it") << int(GlobalApp::Italian) << "Annulla" << "&Copia";
        QTest::newRow("es") << int(GlobalApp::Spanish) << "Cancelar" << "&Copiar";
        QTest::newRow("ja") << int(GlobalApp::Japanese) << QString::fromUtf8("キャンセル") << QString::fromUtf8("コピー(&C)");
        QTest::newRow("cn") << int(GlobalApp::Chinese) << QString::fromUtf8("取消") << QString::fromUtf8("复制(&C)");
        QTest::newRow("en") << int(GlobalApp::English) << "Cancel" << "&Copy";
    }
    void qtTextsAreTranslated()
    {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        QFETCH(QString, copy);
        QTranslator tr;
        const bool loaded = loadQtTranslation(tr, GlobalApp::Language(language));
        // English may have nothing to load, since Qt's built-in texts are already English; the
        // comparisons below still run for it.
        QVERIFY(loaded || language == GlobalApp::English);
        // Has to be installed before the box and the menu are built, because they look up their
        // texts as they are created.
        QCoreApplication::installTranslator(&tr);
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
        QLineEdit edit("text");
        // The caller owns this menu, which is also a child of the edit. Declared after the edit,
        // it is destroyed first, so it isn't deleted twice.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        // An action's text can carry its shortcut after a tab, as in "&Copy\tCtrl+C"; only the
        // part before the tab is kept.
        for (QAction *a : menu->actions())
            texts << a->text().section('\t', 0, 0);
        QCoreApplication::removeTranslator(&tr);
        QVERIFY2(texts.contains(copy), qPrintable(texts.join('|')));
    }

    // Texts that count read right for one and for many in every language.
    void countedTextsFitTheirNumber_data()
    {
        // The source texts are lookup keys and must match the translation files exactly. Only %n
        // is filled in by the lookup; %1 is left for a later step and so stands unchanged in the
        // expected texts.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QByteArray removed = "Total %n items removed creating %1 free space.";
        const QByteArray left = "%n items could not be removed; they stay checked.";
        // English needs its own translation file too: without one the lookup would only put the
        // number in and give "1 items".
        QTest::newRow("en 1 removed") << "EN" << removed << 1 << "Total 1 item removed creating %1 free space.";
        QTest::newRow("en 2 removed") << "EN" << removed << 2 << "Total 2 items removed creating %1 free space.";
        QTest::newRow("en 1 left") << "EN" << left << 1 << "1 item could not be removed; it stays checked.";
        QTest::newRow("en 3 left") << "EN" << left << 3 << "3 items could not be removed; they stay checked.";
        QTest::newRow("de 1 removed") << "DE" << removed << 1
                                      << "Insgesamt 1 Objekt entfernt, %1 Speicherplatz freigegeben.";
        QTest::newRow("de 5 removed") << "DE" << removed << 5
                                      << "Insgesamt 5 Objekte entfernt, %1 Speicherplatz freigegeben.";
        QTest::newRow("de 1 left") << "DE" << left << 1
                                   << "1 Objekt konnte nicht entfernt werden; es bleibt markiert.";
        QTest::newRow("fr 1 removed") << "FR" << removed << 1
                                      << QString::fromUtf8("Total : 1 élément supprimé, libérant %1 d'espace.");
        QTest::newRow("fr 2 left") << "FR" << left << 2
                                   << QString::fromUtf8("2 éléments n'ont pas pu être supprimés ; ils restent cochés.");
        QTest::newRow("it 1 left") << "IT" << left << 1 << "Impossibile rimuovere 1 elemento; resta selezionato.";
        QTest::newRow("es 1 removed") << "ES" << removed << 1
                                      << "Total 1 elemento eliminado, liberando %1 de espacio.";
        QTest::newRow("ja 1 removed") << "JA" << removed << 1
                                      << QString::fromUtf8("合計 1 個の項目を削除し、%1 の空き容量を作成しました。");
        QTest::newRow("cn 4 left") << "CN" << left << 4
                                   << QString::fromUtf8("有 4 个项目无法删除，它们仍保持勾选。");
    }
    void countedTextsFitTheirNumber()
    {
        QFETCH(QString, lang);
        QFETCH(QByteArray, source);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QTranslator tr;
        QVERIFY(tr.load(QStringLiteral(VEX_TR_DIR "/") + lang + "/LANG_" + lang + ".qm"));
        QCoreApplication::installTranslator(&tr);
        // The count both replaces %n and selects the plural form by the loaded language's rule. A
        // text missing from the "QScan" context comes back as the English source, which fails the
        // comparison.
        const QString text = QCoreApplication::translate("QScan", source.constData(), nullptr, count);
        // Removed before the comparison, which returns early on failure.
        QCoreApplication::removeTranslator(&tr);
        QCOMPARE(text, expected);
    }
};

// Creates a QApplication rather than a bare core application, which the button box, line edit and
// menu need.
QTEST_MAIN(TestResources)
#include "test_resources.moc"
