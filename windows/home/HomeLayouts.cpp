/*
 * Chooses the home window's sizes and fixed texts by language. textLanguage turns the
 * application's language flags into a Lang, and that value then selects a row of kLayouts through
 * layoutFor or a text block in bootSummary and otherSummary. The summaries are finished text in
 * their own language, while the category names and wait texts are source strings that the window
 * still passes through tr. The tables are constant, so the returned references and pointers stay
 * valid for the whole run.
 */
#include "windows/home/HomeLayouts.h"

#include "common/GlobalApp.h"
#include "common/Language.h"

namespace homelayout {

Lang textLanguage()
{
    // A language without texts of its own falls to the default and reads English, so the result
    // can be used as an index into kLayouts without a further check.
    switch (languageOfFlags(pApp)) {
    case GlobalApp::German: return Lang::German;
    case GlobalApp::French: return Lang::French;
    case GlobalApp::Italian: return Lang::Italian;
    case GlobalApp::Spanish: return Lang::Spanish;
    default: return Lang::English;
    }
}

namespace {
// One row for each Lang, in the order of the enumeration: German, French, Italian, Spanish,
// English. layoutFor uses the enumerator as the index, so a new or moved language must change both
// places alike. The eight widths in a row follow kCategories; the German 99, fourth in its list,
// belongs to the duplicate files.
const HomeLayout kLayouts[] = {
    {{1060, 650, 105, 105}, 94, 134, {80, 140, 90, 99, 80, 170, 125, 125},
     QT_TRANSLATE_NOOP("QSelectVolume", "Das ausgewählte Volume wird überprüft. Bitte warten...")},
    {{1058, 650, 134, 146}, 107, 122, {80, 105, 95, 99, 110, 170, 125, 125},
     QT_TRANSLATE_NOOP("QSelectVolume", "Merci de patienter pendant que nous analysons le volume sélectionné...")},
    {{980, 650, 117, 127}, 100, 95, {80, 105, 90, 80, 130, 125, 125, 125},
     QT_TRANSLATE_NOOP("QSelectVolume", "Attendi mentre il volume selezionato viene analizzato...")},
    {{1100, 650, 117, 124}, 145, 92, {129, 139, 129, 129, 129, 129, 129, 129},
     QT_TRANSLATE_NOOP("QSelectVolume", "Por favor aguarde a que el volumen seleccionado sea escaneado...")},
    {{960, 650, 86, 86}, 0, 0, {80, 105, 90, 80, 80, 125, 125, 125},
     QT_TRANSLATE_NOOP("QSelectVolume", "Please wait while the selected volume is being scanned...")},
};

// The order is shared with categoryWidths and with the label arrays in SetLayout and
// applyHomeLayout, which all go by position. Moving a name here without them would put it beside
// another category's picture and width. The macro marks the text for the translation files and
// leaves it as it is.
const char *const kCategories[] = {
    QT_TRANSLATE_NOOP("QSelectVolume", "Cache Files"),     QT_TRANSLATE_NOOP("QSelectVolume", "Manage Extensions"),
    QT_TRANSLATE_NOOP("QSelectVolume", "Log Files"),       QT_TRANSLATE_NOOP("QSelectVolume", "Duplicate Files"),
    QT_TRANSLATE_NOOP("QSelectVolume", "Large Files"),     QT_TRANSLATE_NOOP("QSelectVolume", "Trashes & Leftovers"),
    QT_TRANSLATE_NOOP("QSelectVolume", "Junk Files"),      QT_TRANSLATE_NOOP("QSelectVolume", "Language Files"),
};

QString twoParagraphs(const char *first, const char *second)
{
    // The arguments are UTF-8 literals with umlauts, accents and quotation marks, so they are
    // decoded as such; the two line feeds leave one blank line between the paragraphs.
    return QString::fromUtf8(first) + QStringLiteral("\n\n") + QString::fromUtf8(second);
}
} // namespace

const HomeLayout &layoutFor(Lang lang)
{
    // There is no range check: Lang::German is row 0 and Lang::English row 4, and a number cast to
    // Lang from outside that range would read past the table.
    return kLayouts[static_cast<int>(lang)];
}

const char *const *categorySources()
{
    // Gives the address of the first name without a count; callers rely on there being eight.
    return kCategories;
}

Summary bootSummary(Lang lang)
{
    // Without a default branch the compiler can warn when a new Lang has no text here. English
    // leaves the switch and is returned at the end, so the function has a result on each path.
    switch (lang) {
    case Lang::German:
        return {QStringLiteral("Vexilon für Ihren Mac"), QStringLiteral("Vexilon-Volume:"),
                twoParagraphs("Optimieren Sie Ihren Mac, damit er maximale Leistung erbringt. Entfernen Sie dazu "
                              "temporäre Dateien, Objekte im Papierkorb, doppelte Dateien, Caches, Protokolle und "
                              "anderen Datenmüll. Wenn Sie doppelte Dateien und Datenmüll vom Mac entfernen, wird auf "
                              "der Festplatte Speicherplatz freigegeben.",
                              "Klicken Sie auf 'Überprüfen', um Datenmüll zu entfernen und Ihren Mac mit Vexilon "
                              "zu optimieren.")};
    case Lang::French:
        return {QStringLiteral("Vexilon pour votre Mac"), QStringLiteral("Volume Vexilon :"),
                twoParagraphs("Optimisez votre Mac pour maximiser ses performances en vidant la corbeille et en "
                              "supprimant les fichiers temporaires, les fichiers dupliqués, les caches, les journaux "
                              "et d'autres éléments indésirables. Supprimer les fichiers dupliqués et les données "
                              "indésirables de votre Mac vous permet aussi de libérer de l'espace sur le disque.",
                              "Cliquez sur « Analyse » pour supprimer les éléments indésirables et optimiser votre "
                              "Mac avec Vexilon.")};
    case Lang::Italian:
        return {QStringLiteral("Vexilon per il tuo Mac"), QStringLiteral("Volume Vexilon:"),
                twoParagraphs("Ottimizza il tuo Mac per ottenere il massimo delle prestazioni rimuovendo i file "
                              "temporanei, il cestino, i file duplicati, le cache, i registri e altri file "
                              "spazzatura. La rimozione di dati duplicati e spazzatura dal Mac libererà anche spazio "
                              "sul disco.",
                              "Clicca su Scansiona per rimuovere i file spazzatura e ottimizzare il tuo Mac con "
                              "Vexilon.")};
    case Lang::Spanish:
        return {QStringLiteral("Vexilon para su Mac"), QStringLiteral("Volumen Vexilon:"),
                twoParagraphs("Optimizar su equipo Mac para obtener una actuación máxima eliminando archivos "
                              "temporales, basura, archivos duplicados, caché, y registrosduplicate files, caches , "
                              "registros y otra basura.Eliminando los datos duplicados y no deseados de su equipo Mac "
                              "se liberará espacio en el disco.",
                              "Pulsar ‘Escanear’ para eliminar la basura y optimizar su Mac con Vexilon.")};
    case Lang::English:
        break;
    }
    // Reached for English, and for a value outside the enumeration too, so that the panel is never
    // left without text.
    return {QStringLiteral("Vexilon Your Mac"), QStringLiteral("Vexilon Volume:"),
            twoParagraphs("Optimize your Mac to get maximum performance by removing temporary files, trash, "
                          "duplicate files, caches and logs and other junk. Removing duplicate and junk data from "
                          "your Mac will also free up space on the disk.",
                          "Click ‘Scan’ to remove junk and Vexilon your Mac.")};
}

Summary otherSummary(Lang lang)
{
    // Built like bootSummary, but the caption is a beginning that ends in a space, such as
    // "Bereinigen ". The callers hand it to volumeCaptionLine together with the volume's name, so
    // the space must stay in each language.
    switch (lang) {
    case Lang::German:
        return {QStringLiteral("Eigenes Volume bereinigen"), QStringLiteral("Bereinigen "),
                twoParagraphs("Optimieren Sie die Leistung des Volumes und entfernen Sie doppelte Dateien, "
                              "Sprachdateien und nicht benötigte große Dateien. Auf diese Weise können Sie nicht mehr "
                              "benötigte Dateien erkennen und entfernen und so Speicherplatz auf dem Volume "
                              "freigeben.",
                              "Klicken Sie auf 'Überprüfen', um das ausgewählte Volume zu optimieren.")};
    case Lang::French:
        return {QStringLiteral("Nettoyer votre volume"), QStringLiteral("Nettoyer "),
                twoParagraphs("Optimisez la performance d'un volume en supprimant les fichiers dupliqués, les "
                              "fichiers de langue et les fichiers volumineux inutiles. Cela vous permettra de repérer "
                              "et supprimer les données oubliées depuis longtemps et donc de libérer de l'espace sur "
                              "votre disque.",
                              "Cliquez sur « Analyse » pour optimiser le volume sélectionné.")};
    case Lang::Italian:
        return {QStringLiteral("Pulisci il tuo volume"), QStringLiteral("Pulisci "),
                twoParagraphs("Ottimizza le prestazioni del volume rimuovendo i file duplicati, i file lingua e i "
                              "file di grandi dimensioni indesiderati. Questo consente di identificare e rimuovere i "
                              "dati obsoleti e inutili e liberare spazio su disco.",
                              "Clicca su Scansiona per ottimizzare il volume selezionato.")};
    case Lang::Spanish:
        return {QStringLiteral("Limpiar el volúmen"), QStringLiteral("Limpiar "),
                twoParagraphs("Optimizar la actuación del volúmen eliminando los archivos duplicados, archivos de "
                              "idiomas y grandes archivos no deseados. Esto ayudará a identificar y eliminar grandes "
                              "datos olvidados y por tanto liberar espacio en el disco.",
                              "Pulsar ‘Escanear’ para optimizar el volúmen seleccionado.")};
    case Lang::English:
        break;
    }
    // The English text also serves as the fallback here, with the same kind of open caption as the
    // other languages.
    return {QStringLiteral("Clean Your Volume"), QStringLiteral("Clean "),
            twoParagraphs("Optimize volume performance by removing duplicate files, language files and unwanted "
                          "large files. This helps you identify and remove long forgotten data and hence free up "
                          "disk space.",
                          "Click ‘Scan’ to optimize selected volume.")};
}

} // namespace homelayout
