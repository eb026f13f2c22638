/*
 * Recognises languages from the names of .lproj folders and from locale codes, using two constant
 * tables. The folder table is parsed once, on first use, into the Tables object that
 * languageNames, GetLprojName, VerifySameLanguage and aliasesOf share and only read. GetLprojName
 * looks a folder up in hashes built from the plain spellings, while VerifySameLanguage walks the
 * altered list of one language, so the two can answer differently for a few spellings.
 * localeLanguageName reads its own table directly and takes the first group that matches, so the
 * order of that table counts.
 */
#include "common/LanguageTables.h"

#include <QHash>

namespace languages {

namespace {

// One language of the folder table: its name and its spellings in test
// order, a leading "~" marking a spelling compared ignoring letter case.
struct LprojEntry
{
    const char *name;
    const char *spellings;
};

// An entry's position is its index in languageNames and aliasesOf. Unmarked spellings need their
// exact case: sq-sq.lproj does not accept sq-SQ.lproj, but ~sq_sq.lproj accepts sq_SQ.lproj. Where
// a list runs over two literals, the space before the closing quote keeps the last spelling apart
// from the next.
const LprojEntry kLproj[] = {
    {"Albanian", "Albanian.lproj alb.lproj sqi.lproj sq.lproj sq-sq.lproj ~sq_sq.lproj"},
    {"Amharic", "Amharic.lproj amh.lproj am.lproj am-am.lproj ~am_am.lproj"},
    {"Arabic", "Arabic.lproj ara.lproj ar.lproj ar-ar.lproj ~ar_ar.lproj ~ar_eg.lproj ~ar_sa.lproj"},
    {"Armenian", "Armenian.lproj arm.lproj hye.lproj hy.lproj ~hy_hy.lproj hy-hy.lproj"},
    {"Bulgarian", "Bulgarian.lproj bul.lproj bg.lproj ~bg_bg.lproj bg-bg.lproj"},
    {"Catalan", "Catalan.lproj ca.lproj cat.lproj ~ca_ca.lproj ~ca_es.lproj ca-ca.lproj"},
    {"Chinese", "Chinese.lproj Chi.lproj zho.lproj zh.lproj zh-zh.lproj ~zh_zh.lproj zh-hans.lproj ~zh_hans.lproj "
                "zh-hant.lproj ~zh_hant.lproj ~zh_cn.lproj zh-cn.lproj zh-hk.lproj ~zh_hk.lproj ~zh_tw.lproj zh-tw.lproj"},
    {"Croatian", "Croatian.lproj hrv.lproj hr.lproj hr-hr.lproj ~hr_hr.lproj"},
    {"Czech", "Czech.lproj cze.lproj ces.lproj cs.lproj cs-cs.lproj ~cs_cs.lproj cs-cz.lproj ~cs_cz.lproj cz.lproj "
              "cz-cz.lproj ~cz_cz.lproj"},
    {"Danish", "Danish.lproj dan.lproj da.lproj da-da.lproj ~da_da.lproj ~da_dk.lproj da-dk.lproj"},
    {"Dutch", "Dutch.lproj dum.lproj dut.lproj nld.lproj nl.lproj nl-nl.lproj ~nl_nl.lproj"},
    {"Estonian", "Estonian.lproj est.lproj et.lproj ~et_ee.lproj et-ee.lproj"},
    {"Finnish", "Finnish.lproj fin.lproj fi.lproj ~fi_fi.lproj fi-fi.lproj"},
    {"French", "French.lproj fra.lproj fre.lproj fr.lproj fr-fr.lproj ~fr_fr.lproj ~fr_ca.lproj"},
    {"German", "German.lproj deu.lproj ger.lproj de.lproj de-de.lproj ~de_de.lproj"},
    {"Greek", "Greek.lproj gre.lproj ell.lproj el.lproj el-el.lproj ~el_el.lproj ~el_gr.lproj el-gr.lproj "
              "~gr_el.lproj gr-el.lproj"},
    {"Hebrew", "Hebrew.lproj heb.lproj he.lproj he-he.lproj ~he_he.lproj ~he_il.lproj he-il.lproj ~hi_in.lproj "
               "hi-in.lproj"},
    {"Hungarian", "Hungarian.lproj hun.lproj hu.lproj hu-hu.lproj ~hu_hu.lproj"},
    {"Icelandic", "Icelandic.lproj ice.lproj isl.lproj is.lproj ~is_is.lproj is-is.lproj"},
    {"Indonesian", "Indonesian.lproj ind.lproj id.lproj ~id_id.lproj id-id.lproj"},
    {"Iranian", "Iranian.lproj ira.lproj fa.lproj per.lproj ~fa_ir.lproj fa-ir.lproj fa-fa.lproj"},
    {"Italian", "Italian.lproj ita.lproj it.lproj ~it_it.lproj it-it.lproj"},
    {"Japanese", "Japanese.lproj ja.lproj ja-ja.lproj ja_ja.lproj ~ja_jp.lproj jpn.lproj ~jp_jp.lproj jp-jp.lproj"},
    {"Korean", "Korean.lproj kor.lproj ko.lproj ko-ko.lproj ~ko_ko.lproj"},
    {"Latvian", "Latvian.lproj lav.lproj ~lv_lv.lproj"},
    {"Lithuanian", "Lithuanian.lproj lit.lproj lt.lproj lt-lt.lproj ~lt_lt.lproj"},
    {"Macedonian", "Macedonian.lproj mk.lproj mac.lproj ~mk_mk.lproj mk-mk.lproj"},
    {"Malay", "Malay.lproj may.lproj ms.lproj ~ms_ms.lproj ms-ms.lproj ~ms_my.lproj"},
    {"Norwegian", "Norwegian.lproj nor.lproj nob.lproj nno.lproj ~nn_nn.lproj nn-nn.lproj no.lproj no-no.lproj "
                  "~no_no.lproj nb.lproj ~nb_nb.lproj nb-nb.lproj ~no_nb.lproj no-nb.lproj ~nn_no.lproj nn-no.lproj "
                  "~nn_nb.lproj nn-nb.lproj"},
    {"Polish", "Polish.lproj pol.lproj pl.lproj pl-pl.lproj ~pl_pl.lproj"},
    {"Portuguese", "Portuguese.lproj por.lproj pt.lproj pt-pt.lproj ~pt_pt.lproj pt-br.lproj ~pt_br.lproj"},
    {"Romanian", "Romanian.lproj rup.lproj rum.lproj ron.lproj ro.lproj ~ro_ro.lproj ro-ro.lproj"},
    {"Russian", "Russian.lproj rus.lproj ru.lproj ru-ru.lproj ~ru_ru.lproj"},
    {"Serbian", "Serbian.lproj sr.lproj sr-sr.lproj ~sr_sr.lproj ~sr_rs.lproj"},
    {"Slovak", "Slovak.lproj slk.lproj slo.lproj sk.lproj sk-sk.lproj ~sk_sk.lproj"},
    {"Slovenian", "Slovenian.lproj slv.lproj sl.lproj sl-sl.lproj ~sl_sl.lproj ~sl_si.lproj sl-si.lproj"},
    {"Spanish", "Spanish.lproj spa.lproj sp.lproj sp-sp.lproj ~sp_sp.lproj es.lproj ~es_es.lproj es-es.lproj "
                "~es_mx.lproj ~es_us.lproj es_419.lproj"},
    {"Swedish", "Swedish.lproj swe.lproj sv.lproj sv-sv.lproj ~sv_sv.lproj sv-se.lproj ~sv_se.lproj"},
    {"Thai", "Thai.lproj tha.lproj th.lproj th-th.lproj ~th_th.lproj"},
    {"Turkish", "Turkish.lproj tur.lproj tr.lproj tr-tr.lproj ~tr_tr.lproj"},
    {"Ukrainian", "Ukrainian.lproj ukr.lproj ~uk_uk.lproj uk-uk.lproj ~uk_ua.lproj uk-ua.lproj"},
    {"Vietnamese", "Vietnamese.lproj vi.lproj vn.lproj vi-vi.lproj ~vi_vi.lproj vn-vn.lproj ~vn_vn.lproj "
                   "~vi_vn.lproj vi-vn.lproj vn-vi.lproj ~vn_vi.lproj"},
    {"English", "English.lproj en.lproj en_AU.lproj en_GB.lproj"},
    {"Welsh", "~cy.lproj"},
};
constexpr int kLanguageCount = int(sizeof kLproj / sizeof kLproj[0]);
// Stops the build when an entry is added or removed without changing the count here; the locale
// table has its own check, and the two are kept in step by hand.
static_assert(kLanguageCount == 44, "44 languages");

// One group of the locale table: the codes compared exactly with their case,
// exactly ignoring case, and found anywhere ignoring case.
struct LocaleEntry
{
    const char *name;
    bool testsName;
    const char *exact;
    const char *anyCase;
    // Matched anywhere in the text, not just at its start, which makes this the loosest of the
    // tests.
    const char *contains;
};

// Groups are tried from top to bottom, and a loose match in an early group beats a later one:
// fr-en_x contains both fr- and en_, and gives French because that group stands before English. A
// new group therefore needs its short codes compared with those of the groups around it.
const LocaleEntry kLocale[] = {
    {"Albanian", true, "alb sqi sq sq-sq", "sq_sq", "sq_ sq-"},
    {"Amharic", true, "amh am am-am", "am_am", "am_ am-"},
    {"Arabic", true, "ara ar ar-ar", "ar_ar ar_eg ar_sa", "ar_ ar-"},
    {"Armenian", true, "arm hye hy hy-hy", "hy_hy", "hy_ hy-"},
    {"Bulgarian", true, "bul bg bg-bg", "bg_bg", "bg_ bg-"},
    {"Catalan", true, "ca cat ca-ca", "ca_ca ca_es", "ca_ ca-"},
    {"Chinese", true, "Chi zho zh zh-zh zh-hans zh-hant zh-cn zh-hk zh-tw", "zh_zh zh_hans zh_hant zh_cn zh_hk zh_tw",
     "zh_ zh-"},
    {"Croatian", true, "hrv hr hr-hr", "hr_hr", "hr_ hr-"},
    {"Czech", true, "cze ces cs cs-cs cs-cz cz cz-cz", "cs_cs cs_cz cz_cz", "cz_ cz- cs- cs_"},
    {"Danish", true, "dan da da-da da-dk", "da_da da_dk", "da_ da-"},
    {"Dutch", true, "dum dut nld nl nl-nl", "nl_nl", "nl_ nl-"},
    {"Estonian", true, "est et et-ee", "et_ee", "et_ et-"},
    {"Finnish", true, "fin fi fi-fi", "fi_fi", "fi_ fi-"},
    {"French", true, "fra fre fr fr-fr", "fr_fr fr_ca", "fr_ fr-"},
    {"German", true, "deu ger de de-de", "de_de", "de- de_"},
    {"Greek", true, "gre ell el el-el el-gr gr-el", "el_el el_gr gr_el", "el_ el- gr- gr_"},
    {"Hebrew", true, "heb he he-he he-il hi-in", "he_he he_il hi_in", "hi_ hi- he- he_"},
    {"Hungarian", true, "hun hu hu-hu", "hu_hu", "hu_ hu-"},
    {"Icelandic", true, "ice isl is is-is", "is_is", "is_ is-"},
    {"Indonesian", true, "ind id id-id", "id_id", "id_ id-"},
    {"Iranian", true, "ira fa per fa-ir fa-fa", "fa_ir", "fa- fa_"},
    {"Italian", true, "ita it it-it", "it_it", "it- it_"},
    {"Japanese", true, "ja ja-ja ja_ja jpn jp-jp", "ja_jp jp_jp", "jp- jp_ ja_ ja-"},
    {"Korean", true, "kor ko ko-ko", "ko_ko", "ko_ ko-"},
    {"Latvian", true, "lav", "lv_lv", "lv_ lv-"},
    {"Lithuanian", true, "lit lt lt-lt", "lt_lt", "lt- lt_"},
    {"Macedonian", true, "mk mac mk-mk", "mk_mk", "mk_ mk-"},
    {"Malay", true, "may ms ms-ms", "ms_ms ms_my", "ms- ms_"},
    {"Norwegian", true, "nor nob nno nn-nn no no-no nb nb-nb no-nb nn-no nn-nb",
     "nn_nn no_no nb_nb no_nb nn_no nn_nb", "nn- nn_ no_ no- nb- nb_"},
    {"Polish", true, "pol pl pl-pl", "pl_pl", "pl- pl_"},
    {"Portuguese", true, "por pt pt-pt pt-br", "pt_pt pt_br", "pt_ pt-"},
    {"Romanian", true, "rup rum ron ro ro-ro", "ro_ro", "ro- ro_"},
    {"Russian", true, "rus ru ru-ru", "ru_ru", "ru_ ru-"},
    {"Serbian", true, "sr sr-sr", "sr_sr sr_rs", "sr- sr_"},
    {"Slovak", true, "slk slo sk sk-sk", "sk_sk", "sk- sk_"},
    {"Slovenian", true, "slv sl sl-sl sl-si", "sl_sl sl_si", "sl- sl_"},
    {"Spanish", true, "spa sp sp-sp es es-es es_419", "sp_sp es_es es_mx es_us", "es_ es- sp- sp_"},
    {"Swedish", true, "swe sv sv-sv sv-se", "sv_sv sv_se", "sv_ sv-"},
    {"Thai", true, "tha th th-th", "th_th", "th- th_"},
    {"Turkish", true, "tur tr tr-tr", "tr_tr", "tr- tr_"},
    {"Ukrainian", true, "ukr uk-uk uk-ua", "uk_uk uk_ua", "uk- uk_"},
    {"Vietnamese", true, "vi vn vi-vi vn-vn vi-vn vn-vi", "vi_vi vn_vn vi_vn vn_vi", "vn- vn_ vi_ vi-"},
    {"English", true, "en en_AU en_GB", "", "en- en_"},
    {"Welsh", false, "", "cy", ""},
};
static_assert(sizeof kLocale / sizeof kLocale[0] == 44, "44 locale groups");

QStringList words(const char *text)
{
    // Empty parts must go: an empty code would count as contained in every locale, and the
    // contains test would match whatever it was given.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Turns a spelling list into aliases in the same order, with the mark moved into the flag:
// ~sq_sq.lproj becomes sq_sq.lproj with ignoreCase true, and sq.lproj stays as it is with false.
QVector<Alias> parse(const char *spellings)
{
    QVector<Alias> out;
    for (const QString &w : words(spellings)) {
        if (w.startsWith(QLatin1Char('~')))
            out.append({w.mid(1), true});
        else
            out.append({w, false});
    }
    return out;
}

// The stricter table differs from the folder table in four spellings.
QVector<Alias> variantOf(const QString &language, QVector<Alias> aliases)
{
    QVector<Alias> out;
    for (Alias a : aliases) {
        if (language == QLatin1String("Vietnamese") && a.name == QLatin1String("vn_vi.lproj"))
            continue;
        // These spellings are made to ignore case here: ja_JA.lproj passes VerifySameLanguage for
        // Japanese, though GetLprojName finds no name for it.
        if (a.name == QLatin1String("ja_ja.lproj") || a.name == QLatin1String("en_AU.lproj")
            || a.name == QLatin1String("en_GB.lproj"))
            a.ignoreCase = true;
        // The opposite change: pl_PL.lproj is named Polish by GetLprojName but does not pass
        // VerifySameLanguage.
        if (a.name == QLatin1String("pl_pl.lproj"))
            a.ignoreCase = false;
        out.append(a);
    }
    return out;
}

// The parsed folder table. names, plain and variant run in parallel, and the three hashes hold
// positions in them, so an entry has to go into all of them under one index.
struct Tables
{
    QStringList names;
    QVector<QVector<Alias>> plain;
    QVector<QVector<Alias>> variant;
    // No spelling is shared between languages, not even ignoring case, so a
    // folder name matches at most one language: two keyed lookups give the
    // same answer as testing the table in order.
    QHash<QString, int> exact;
    // Keys are stored case-folded, so a lookup has to fold its name too.
    QHash<QString, int> folded;
    QHash<QString, int> index; ///< language name -> its entry
};

const Tables &tables()
{
    // Built by the first call and kept until the program ends, so references into it stay valid;
    // C++ makes concurrent first calls wait for the one that builds.
    static const Tables t = [] {
        Tables t;
        for (const LprojEntry &e : kLproj) {
            const QString name = QString::fromLatin1(e.name);
            const int i = t.names.size();
            t.names << name;
            t.index.insert(name, i);
            t.plain.append(parse(e.spellings));
            t.variant.append(variantOf(name, t.plain.last()));
            // Only the plain list feeds these two hashes. Insert replaces an existing key, so a
            // spelling repeated under another language would go to the later entry.
            for (const Alias &a : t.plain.last()) {
                if (a.ignoreCase)
                    t.folded.insert(a.name.toCaseFolded(), i);
                else
                    t.exact.insert(a.name, i);
            }
        }
        return t;
    }();
    return t;
}

QString folderName(const QString &path)
{
    // /x/fr.lproj gives fr.lproj, and a bare name is returned whole. A path that ends in a slash
    // gives an empty name, which no alias matches.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool matches(const QString &name, const Alias &a)
{
    return a.ignoreCase ? name.compare(a.name, Qt::CaseInsensitive) == 0 : name == a.name;
}

} // namespace

const QStringList &languageNames()
{
    return tables().names;
}

// Names the language of a .lproj folder, or gives an empty string. For /x/PT_BR.lproj the exact
// lookup fails, the folded key pt_br.lproj is found and the answer is Portuguese; FR.lproj gets no
// name, because fr.lproj is listed as case-sensitive.
QString GetLprojName(const QString &path)
{
    const Tables &t = tables();
    const QString name = folderName(path);
    const auto exact = t.exact.constFind(name);
    if (exact != t.exact.constEnd())
        return t.names.at(exact.value());
    const auto folded = t.folded.constFind(name.toCaseFolded());
    if (folded != t.folded.constEnd())
        return t.names.at(folded.value());
    return QStringLiteral("");
}

// Compares the folder with the altered spellings of the given language only. A language name that
// is not in the table, or is written in another case, gets index -1 and gives false.
bool VerifySameLanguage(const QString &path, const QString &language)
{
    const Tables &t = tables();
    const int i = t.index.value(language, -1);
    if (i < 0)
        return false;
    const QString name = folderName(path);
    for (const Alias &a : t.variant.at(i)) {
        if (matches(name, a))
            return true;
    }
    return false;
}

// Each group is tested by its name, its exact codes, its case-free codes and then its loose codes
// before the next group is looked at. de_AT equals no code, but contains de_ in the German group,
// so it gives German; a locale that passes no test gives an empty string.
QString localeLanguageName(const QString &locale)
{
    for (const LocaleEntry &g : kLocale) {
        const QString name = QString::fromLatin1(g.name);
        if (g.testsName && locale == name)
            return name;
        for (const QString &code : words(g.exact)) {
            if (locale == code)
                return name;
        }
        for (const QString &code : words(g.anyCase)) {
            if (locale.compare(code, Qt::CaseInsensitive) == 0)
                return name;
        }
        for (const QString &code : words(g.contains)) {
            if (locale.contains(code, Qt::CaseInsensitive))
                return name;
        }
    }
    return QStringLiteral("");
}

// i is a position in languageNames; a value outside the table gives an empty list. variant picks
// the altered spellings that VerifySameLanguage uses.
QVector<Alias> aliasesOf(int i, bool variant)
{
    const Tables &t = tables();
    if (i < 0 || i >= t.names.size())
        return {};
    return variant ? t.variant.at(i) : t.plain.at(i);
}

int localeTestCount()
{
    int n = 0;
    // Counts the comparisons localeLanguageName makes for a locale that matches nothing. Albanian
    // adds 8: its name, 4 exact codes, 1 case-free code and 2 loose ones.
    for (const LocaleEntry &g : kLocale)
        n += (g.testsName ? 1 : 0) + words(g.exact).size() + words(g.anyCase).size() + words(g.contains).size();
    return n;
}

} // namespace languages
