// The interface's languages: every shipped translation loads, is complete
// once started and keeps the placeholders, accelerators and tags of its
// source texts; the choice follows the "language" setting, else the
// desktop's languages; a German run shows German menus, toolbar and
// dialogs and a German --help, while English stays as it always was.
// Every reason and note has its wording translated in every language and
// is shown translated, pieces kept, while its English text stays as it was.

#include "runs/commandline.h"
#include "window/mainwindow.h"
#include "windowparts.h"
#include "engine/reason.h"
#include "list/conversionlistmodel.h"
#include "settings/settings.h"
#include "window/settingsdialog.h"
#include "settings/translations.h"
#include "programfixture.h"
#include "testsupport.h"

#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

// One <message> of a Qt Linguist .ts file as readTs collects it: the name of the context it sits
// in, its source text, its translation or translations, and whether that translation is marked
// unfinished.
struct TsMessage
{
    QString context;
    QString source;
    QStringList translations; // one, or the plural forms
    bool unfinished = false;
};

// Streams the XML instead of building a tree. Each <name> start element sets the context that
// later messages take. Each <message> start element resets the message being built. A
// <translation> element completes it and appends it, so a message without one is never listed. If
// the file cannot be opened, the list comes back empty, and shipped() fails on that.
QList<TsMessage> readTs(const QString &path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Reset here so translations, the source and the unfinished flag of the previous
            // message don't carry over into this one.
            current = TsMessage{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The flag is true only for type="unfinished". Any other type, or none, counts as
            // done.
            current.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // Plural forms are child elements; a plain translation is text.
            QString text;
            // Reads up to </translation>. readElementText consumes each <numerusform> through its
            // end tag, so plural text never reaches `text`. Only a plain translation's characters,
            // or the whitespace between forms, are gathered there.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    current.translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // A plain <translation>Datei</translation> gives ["Datei"]. An empty element gives
            // [""], which shipped() treats as untranslated.
            if (current.translations.isEmpty())
                current.translations << text;
            messages << current;
        }
    }
    return messages;
}

// The placeholders of a text, in any order: %1..%99 and %n.
QStringList placeholders(const QString &text)
{
    // "%10" is captured whole rather than as "%1" followed by "0". Sorting and removing duplicates
    // turn "%2 of %1, %1" into ["%1","%2"], so a translation may reorder or repeat placeholders
    // and still compare equal.
    static const QRegularExpression re(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

// Keyboard accelerators: an "&" before a character, "&&" being a literal one.
int accelerators(const QString &text)
{
    // "&&Save &File" yields 1: the "&&" pair is stepped over as one literal, and "&F" counts. An
    // "&" before a space is not counted. A trailing "&" is never examined, because the loop needs
    // a following character.
    int n = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (!text.at(i + 1).isSpace())
            ++n;
    }
    return n;
}

QStringList htmlTags(const QString &text)
{
    // Captures only the "<" or "</" and the tag name, not attributes. Duplicates are kept, so
    // "<b>a</b> <b>c</b>" must be matched tag for tag, in count as well as kind.
    static const QRegularExpression re(QStringLiteral("</?[a-zA-Z][a-zA-Z0-9]*"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

QString tsPath(const QString &language)
{
    // The .ts source of a language, found under the directory in QS_SOURCE_DIR, not the compiled
    // .qm inside the program.
    return qEnvironmentVariable("QS_SOURCE_DIR") + QStringLiteral("/translations/free-quillstone_%1.ts").arg(language);
}

// The program, reading the test's own settings (which the test writes).
const QsTest::ProgramFixture &program()
{
    // Built once and reused. The config home is set again on every call, so each run takes the
    // current XDG_CONFIG_HOME.
    static QsTest::ProgramFixture fixture;
    fixture.setConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"));
    return fixture;
}

// The program's environment with the desktop's language set to `language`.
QProcessEnvironment withLanguage(const QString &language)
{
    // Works on a copy of the fixture's environment, so setting the desktop language affects only
    // the run that receives it, not this test process.
    QProcessEnvironment env = program().environment(QsTest::ProgramFixture::Display::Kept);
    QsTest::ProgramFixture::setDesktopLanguage(env, language);
    return env;
}

// Switches the running test to a language and back to English at scope end.
struct LanguageScope
{
    // `installed` holds install's result so callers can check it before expecting translated text.
    // The destructor installs the empty choice even when a failed check returns early from the
    // test.
    explicit LanguageScope(const QString &language) { installed = Translations::install(language); }
    ~LanguageScope() { Translations::install(QString()); }
    bool installed = false;
};

} // namespace

// Each `_data` slot fills the rows of the slot named after it. The other slots run once.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
    void nativeNames_data();
    void nativeNames();
    void languageSettingRoundTrips_data();
    void languageSettingRoundTrips();

    void shipped_data();
    void shipped();

    void germanWindow();
    void germanSettingsDialog();
    void everyReasonTranslated_data();
    void everyReasonTranslated();
    void germanReasons_data();
    void germanReasons();
    void reasonsInTheList();
    void helpInGerman();
    void englishUnchanged_data();
    void englishUnchanged();
    void settingOverridesDesktop_data();
    void settingOverridesDesktop();
};

// The rows show the rules. A regional variant takes its shipped base (de-AT gives de), and
// Portuguese of Portugal falls to pt_BR. The first shipped entry in the desktop list wins, yet
// English first means no translation (""). A known setting beats the desktop, while an unknown one
// gives "" rather than the desktop's German.
void TestTranslations::choose_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("desktop German") << "system" << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("desktop Austrian German") << "system" << QStringList{"de-AT"} << "de";
    QTest::newRow("desktop Brazilian") << "system" << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("desktop Portuguese") << "system" << QStringList{"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("desktop Chinese") << "system" << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("desktop Japanese") << "system" << QStringList{"ja-JP"} << "ja";
    QTest::newRow("unshipped first, shipped next") << "system" << QStringList{"nl-NL", "fr-FR"} << "fr";
    QTest::newRow("English first") << "system" << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("nothing shipped") << "system" << QStringList{"nl", "sv"} << "";
    QTest::newRow("C locale") << "system" << QStringList{"C"} << "";
    QTest::newRow("setting wins") << "uk" << QStringList{"de-DE"} << "uk";
    QTest::newRow("setting unknown") << "xx" << QStringList{"de-DE"} << "";
}

// choose() depends only on its two arguments, so no environment or settings are touched here.
void TestTranslations::choose()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(Translations::choose(setting, uiLanguages), chosen);
}

void TestTranslations::nativeNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("de") << "de"
                        << "Deutsch";
    QTest::newRow("fr") << "fr"
                        << "Français";
    QTest::newRow("es") << "es"
                        << "Español";
    QTest::newRow("it") << "it"
                        << "Italiano";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Português (Brasil)";
    QTest::newRow("pl") << "pl"
                        << "Polski";
    QTest::newRow("ru") << "ru"
                        << "Русский";
    QTest::newRow("uk") << "uk"
                        << "Українська";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "简体中文";
    QTest::newRow("ja") << "ja"
                        << "日本語";
}

// Each language must be both shipped and named in its own language. The settings dialog's list
// shows these names.
void TestTranslations::nativeNames()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QVERIFY(Translations::shippedLanguages().contains(language));
    QCOMPARE(Translations::nativeName(language), name);
}

// A shipped code survives saving and loading. An unshipped or empty value comes back as "system".
void TestTranslations::languageSettingRoundTrips_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("system") << "system"
                            << "system";
    QTest::newRow("German") << "de"
                            << "de";
    QTest::newRow("Brazilian") << "pt_BR"
                               << "pt_BR";
    QTest::newRow("not shipped") << "nl"
                                 << "system";
    QTest::newRow("empty") << ""
                           << "system";
}

void TestTranslations::languageSettingRoundTrips()
{
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    // The default language is checked first so every row starts from "system" before it saves its
    // own value.
    Settings s = defaultSettings();
    QCOMPARE(s.language, QStringLiteral("system"));
    s.language = stored;
    saveSettings(s);
    Settings back;
    loadSettings(back);
    QCOMPARE(back.language, loaded);
    // With true, storedChoice gives the saved choice. With false it gives "system" whatever was
    // saved.
    QCOMPARE(Translations::storedChoice(true), loaded);
    QCOMPARE(Translations::storedChoice(false), QStringLiteral("system"));
}

// Rows come from shippedLanguages, so a newly shipped language is checked without changing this
// test.
void TestTranslations::shipped_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::shipped()
{
    QFETCH(QString, language);
    // The compiled translation is in the program.
    QTranslator translator;
    // Loads from the Qt resource path, so the compiled translation must be built into the program,
    // not just present as a .ts file.
    QVERIFY(translator.load(QStringLiteral(":/i18n/free-quillstone_%1.qm").arg(language)));

    const QList<TsMessage> messages = readTs(tsPath(language));
    QVERIFY2(!messages.isEmpty(), qPrintable(tsPath(language)));
    // Counts messages that have a translation which is neither marked unfinished nor entirely
    // empty. Only those are checked below.
    int finished = 0;
    QStringList problems;
    for (const TsMessage &m : messages) {
        const bool empty =
            std::all_of(m.translations.cbegin(), m.translations.cend(), [](const QString &t) { return t.isEmpty(); });
        if (m.unfinished || empty)
            continue;
        ++finished;
        // Labels a problem with the context and the first 40 characters of its source, enough to
        // find the message in the .ts file.
        const QString where = m.context + QStringLiteral(": ") + m.source.left(40);
        for (const QString &t : m.translations) {
            if (t.isEmpty())
                problems << where + QStringLiteral(" (a plural form is empty)");
            // %n may be left out of a form that names its number in words
            // ("one video"); every other placeholder stays.
            QStringList wanted = placeholders(m.source), got = placeholders(t);
            // Source "%n videos" with forms "ein Video" and "%n Videos": removing %n leaves [] on
            // both sides for each form, so the form without %n passes, while a lost %1 would still
            // fail.
            if (m.translations.size() > 1) {
                wanted.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            if (wanted != got)
                problems << where + QStringLiteral(" (placeholders %1, not %2)").arg(got.join(','), wanted.join(','));
            if (accelerators(t) != accelerators(m.source))
                problems << where + QStringLiteral(" (accelerators)");
            if (htmlTags(t) != htmlTags(m.source))
                problems << where + QStringLiteral(" (HTML tags)");
        }
    }
    // Problems are gathered over the whole file and reported together, so one run lists every
    // broken text.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // A language is either waiting for its translator or complete.
    if (finished == 0)
        QSKIP(qPrintable(language + QStringLiteral(" is not translated yet")));
    QCOMPARE(finished, int(messages.size()));
    QVERIFY(!translator.isEmpty());
    // Every reason the program knows is in the translation.
    for (const ReasonKind kind : Reason::wordedKinds())
        QVERIFY2(!translator.translate("Reasons", Reason::wording(kind)).isEmpty(), Reason::wording(kind));
    QVERIFY(!translator.translate("Reasons", Reason::separatorWording()).isEmpty());

    // The help keeps its columns: no line wider than the English one's
    // widest, every continuation under the first line of its option.
    qsizetype widest = 80;
    for (const QString &line : CommandLine::helpText().split('\n'))
        widest = qMax(widest, line.size());
    // The English width is measured before this scope installs the language, because helpText
    // gives the installed language's text at each call.
    LanguageScope scope(language);
    QVERIFY(scope.installed);
    const QString help = CommandLine::helpText();
    for (const QString &line : help.split('\n'))
        QVERIFY2(line.size() <= widest, qPrintable(line));
}

void TestTranslations::germanWindow()
{
    LanguageScope german(QStringLiteral("de"));
    QVERIFY(german.installed);
    // Created inside the scope so its texts are made while German is installed.
    MainWindow w(QStringList{});
    QStringList menus;
    for (QAction *a : w.menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"Datei", "Aktion", "Werkzeuge", "Hilfe"}));
    QStringList toolbar;
    for (QAction *a : parts(w).mainToolBar()->actions())
        if (!a->isSeparator())
            toolbar << a->text();
    QVERIFY2(toolbar.contains(QStringLiteral("Video hinzufügen")), qPrintable(toolbar.join('|')));
    QVERIFY2(toolbar.contains(QStringLiteral("Umwandeln")), qPrintable(toolbar.join('|')));
    QCOMPARE(parts(w).settingsDialog()->windowTitle(), QStringLiteral("Einstellungen"));
}

void TestTranslations::germanSettingsDialog()
{
    LanguageScope german(QStringLiteral("de"));
    Settings settings = defaultSettings();
    // The test expects the dialog to write the chosen language back into `settings`, as the check
    // after selecting "ja" shows.
    SettingsDialog dialog(QStringLiteral("1.0.0.0"), settings, nullptr, nullptr);
    QStringList pages;
    for (int i = 0; i < dialog.pageTree->topLevelItemCount(); ++i)
        pages << dialog.pageTree->topLevelItem(i)->text(0);
    QCOMPARE(pages, (QStringList{"Allgemein", "Ausgabe", "Tonspuren", "Oberfläche", "Über"}));
    // The language list: the desktop's choice first, then each language in
    // its own name whatever the interface's language is.
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("language"));
    QVERIFY(box);
    QCOMPARE(box->itemText(0), QStringLiteral("Systemvorgabe"));
    QCOMPARE(box->itemData(0).toString(), QStringLiteral("system"));
    // One entry per shipped language plus the "system" entry at index 0.
    QCOMPARE(box->count(), int(Translations::shippedLanguages().size()) + 1);
    QCOMPARE(box->itemText(box->findData(QStringLiteral("fr"))), QStringLiteral("Français"));
    // Choosing one writes the setting's code.
    box->setCurrentIndex(box->findData(QStringLiteral("ja")));
    QCOMPARE(settings.language, QStringLiteral("ja"));
}

void TestTranslations::everyReasonTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyReasonTranslated()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/free-quillstone_%1.qm").arg(language)));
    QList<const char *> wordings;
    // Wordings are kept as the same const char* texts the program passes to translate, so the
    // lookup below uses the exact source strings. An empty wording fails at once.
    for (const ReasonKind kind : Reason::wordedKinds()) {
        const char *english = Reason::wording(kind);
        QVERIFY(english && *english);
        wordings << english;
    }
    wordings << Reason::separatorWording();
    for (const char *english : std::as_const(wordings)) {
        // Looks the wording up directly in this language's translator without installing it, so
        // every shipped language is checked in one process.
        const QString translated = translator.translate("Reasons", english);
        QVERIFY2(!translated.isEmpty(), english);
        // The pieces all find their place.
        QCOMPARE(placeholders(translated), placeholders(QString::fromUtf8(english)));
    }
}

void TestTranslations::germanReasons_data()
{
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // A reason that the "reason in a reason" row nests inside a track reason, so the inner text is
    // translated along with the outer one.
    const Reason samples(ReasonKind::SamplesDiffer, {QStringLiteral("0:00:01.500"), QStringLiteral("2")});
    QTest::newRow("plain") << Reason(ReasonKind::DiskFull) << "disk full"
                           << "Datenträger voll";
    // numbered() supplies the number as the reason's only piece, here 2.
    QTest::newRow("a number") << Reason::numbered(ReasonKind::OutputAudioStreams, 2)
                              << "the output holds 2 audio streams"
                              << "die Ausgabedatei enthält 2 Audiostreams";
    QTest::newRow("two pieces") << Reason(ReasonKind::OutputCodec, {QStringLiteral("mp3"), QStringLiteral("opus")})
                                << "output is mp3, expected opus"
                                << "Ausgabe ist mp3, erwartet war opus";
    QTest::newRow("four pieces") << Reason(
        ReasonKind::OutputFormatDiffers,
        {QStringLiteral("44100"), QStringLiteral("2"), QStringLiteral("48000"), QStringLiteral("6")})
                                 << "the output has 44100 Hz and 2 channels, the source 48000 Hz and 6 channels"
                                 << "die Ausgabe hat 44100 Hz und 2 Kanäle, die Quelle 48000 Hz und 6 Kanäle";
    QTest::newRow("reason in a reason")
        << Reason::numbered(ReasonKind::Track, 2, samples)
        << "track 2: the output's samples differ from the source's at 0:00:01.500 (channel 2)"
        << "Tonspur 2: die Samples der Ausgabe weichen bei 0:00:01.500 von denen der Quelle ab (Kanal 2)";
    // This wording contains "; " itself, unlike the "; " that joined() places between notes, so
    // the two separators must not be confused.
    QTest::newRow("one reason holding \"; \"")
        << Reason(ReasonKind::SoundCut, {QStringLiteral("0:00:05"), QStringLiteral("0:00:10")})
        << "the video's sound ends at 0:00:05 of 0:00:10; the video file may be cut"
        << "der Ton des Videos endet bei 0:00:05 von 0:00:10; die Videodatei ist vielleicht abgeschnitten";
    QTest::newRow("notes in a row")
        << Reason::joined(
               {Reason(ReasonKind::ChapterEmpty, {},
                       Reason(ReasonKind::ChapterNameTitled, {QStringLiteral("1"), QStringLiteral("Intro")})),
                Reason(ReasonKind::ChapterNoEnd, {}, Reason::numbered(ReasonKind::ChapterName, 3))})
        << "chapter 1 \"Intro\": empty, skipped; chapter 3: no known end, skipped"
        << "Kapitel 1 „Intro“: leer, übersprungen; Kapitel 3: kein bekanntes Ende, übersprungen";
    QTest::newRow("ffmpeg's text inside")
        << Reason(ReasonKind::SubtitlesNotRead, {QStringLiteral("Invalid data found when processing input")})
        << "subtitles not read: Invalid data found when processing input"
        << "Untertitel nicht gelesen: Invalid data found when processing input";
    // The piece "/out/%2" stays literal in both languages. Substituting pieces must not expand a
    // "%2" that comes from a piece.
    QTest::newRow("a piece that looks like a placeholder")
        << Reason(ReasonKind::FolderNotCreated, {QStringLiteral("/out/%2"), QStringLiteral("Permission denied")})
        << "could not create the folder /out/%2: Permission denied"
        << "der Ordner /out/%2 konnte nicht angelegt werden: Permission denied";
    // Free text from Reason::text is never translated. In a joined reason only the known part
    // changes.
    QTest::newRow("known and free text") << Reason::joined(
        {Reason(ReasonKind::DiskFull), Reason::text(QStringLiteral("the rest unknown"))})
                                         << "disk full; the rest unknown"
                                         << "Datenträger voll; the rest unknown";
    QTest::newRow("ffmpeg's own line")
        << Reason::text(
               QStringLiteral("Error while opening encoder for output stream #0:0 - maybe incorrect parameters"))
        << "Error while opening encoder for output stream #0:0 - maybe incorrect parameters"
        << "Error while opening encoder for output stream #0:0 - maybe incorrect parameters";
    QTest::newRow("free text with \"; \"")
        << Reason::text(QStringLiteral("Invalid argument; giving up")) << "Invalid argument; giving up"
        << "Invalid argument; giving up";
    // Free text is left as it is even when it matches a known wording word for word.
    QTest::newRow("a free text that reads like a reason") << Reason::text(QStringLiteral("disk full")) << "disk full"
                                                          << "disk full";
    QTest::newRow("empty") << Reason() << ""
                           << "";
}

void TestTranslations::germanReasons()
{
    QFETCH(Reason, reason);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // Before the scope, translated() gives English. With German installed, it gives German, while
    // english() stays unchanged for the records.
    QCOMPARE(reason.translated(), english);
    LanguageScope scope(QStringLiteral("de"));
    QVERIFY(scope.installed);
    QCOMPARE(reason.translated(), german);
    // The records keep the English text whatever the interface's language.
    QCOMPARE(reason.english(), english);
}

void TestTranslations::reasonsInTheList()
{
    ConversionListModel model;
    MediaEntry entry;
    entry.fileName = QStringLiteral("/videos/clip.mkv");
    entry.title = QStringLiteral("clip");
    model.appendRows({entry});
    model.setState(0, RowState::Failed);
    // The detail is set before German is installed, yet the tooltip reads German, so the model
    // translates when data() is asked, not when the detail is stored.
    model.setStatusDetail(0, Reason::numbered(ReasonKind::NoAudioTrackNumbered, 2));
    LanguageScope german(QStringLiteral("de"));
    const QModelIndex status = model.index(0, ConversionListModel::ColProgress);
    QCOMPARE(model.data(status, Qt::ToolTipRole).toString(), QStringLiteral("keine Tonspur 2"));
    QVERIFY(model.data(status, Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("keine Tonspur 2")));
    QVERIFY(model.data(model.index(0, ConversionListModel::ColVideo), Qt::AccessibleDescriptionRole)
                .toString()
                .endsWith(QStringLiteral(", keine Tonspur 2")));
    // What is kept (the saved list, the records) stays English.
    QCOMPARE(model.statusDetail(0).english(), QStringLiteral("no audio track 2"));
    // StatusDetailRole gives the English text, the form that is kept.
    QCOMPARE(model.data(status, ConversionListModel::StatusDetailRole).toString(), QStringLiteral("no audio track 2"));
}

void TestTranslations::helpInGerman()
{
    // Runs the program as its own process, with German as the desktop language, and waits up to
    // 60000 for it to finish.
    const QsTest::ProgramRun run = program().run({QStringLiteral("--help")}, withLanguage(QStringLiteral("de")), 60000);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("Aufruf: free-quillstone [Optionen]")), qPrintable(run.out));
    QVERIFY(run.out.contains(QStringLiteral("\n  -h, --help               Diese Hilfe ausgeben und beenden.\n")));
    // Every option is still there, under its own name, and the text fits a
    // terminal of 80 columns (as the English does, but for its format list).
    for (const char *option : {"--automate", "--output <dir>", "--on-exists <action>", "--log-dir <dir>"})
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    // The limit comes from this process's English help, since no language is installed here.
    qsizetype widest = 80;
    for (const QString &line : CommandLine::helpText().split('\n'))
        widest = qMax(widest, line.size());
    for (const QString &line : run.out.split('\n'))
        QVERIFY2(line.size() <= widest, qPrintable(line));
    // Usage errors too.
    const QsTest::ProgramRun wrong =
        program().run({QStringLiteral("--jobs"), QStringLiteral("x")}, withLanguage(QStringLiteral("de")), 60000);
    // A bad --jobs value ends with the usage exit code, and the German message goes to stderr.
    QCOMPARE(wrong.exitCode, int(CommandLine::UsageExitCode));
    QVERIFY2(wrong.err.contains(QStringLiteral("ungültiges jobs „x“")), qPrintable(wrong.err));
}

void TestTranslations::englishUnchanged_data()
{
    QTest::addColumn<QString>("language");
    // No language, English, American English and an unshipped language must all leave the program
    // in English.
    QTest::newRow("none") << "";
    QTest::newRow("en") << "en";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("unshipped") << "nl";
}

void TestTranslations::englishUnchanged()
{
    QFETCH(QString, language);
    // The program's English is the source text itself, with nothing in between.
    const QsTest::ProgramRun run = program().run({QStringLiteral("--help")}, withLanguage(language), 60000);
    QCOMPARE(run.exitCode, 0);
    // Must match the in-process English help exactly, with no translator changing a single
    // character.
    QCOMPARE(run.out, CommandLine::helpText());
    QVERIFY(run.out.startsWith(QStringLiteral("Usage: free-quillstone [options] [files and folders...]\n")));
    QVERIFY(run.out.contains(
        QStringLiteral("\n  --                       End of options; every following argument is a file\n"
                       "                           or folder.\n")));
    const QsTest::ProgramRun wrong =
        program().run({QStringLiteral("--jobs"), QStringLiteral("x")}, withLanguage(language), 60000);
    // The exact stderr text: the program name, the message and the hint line.
    QCOMPARE(wrong.err, QStringLiteral("free-quillstone: invalid jobs 'x': allowed are 0 (one per core) to 256\n"
                                       "Try 'free-quillstone --help' for more information.\n"));
}

void TestTranslations::settingOverridesDesktop_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("firstWord");
    // The saved setting beats the desktop language, "system" follows the desktop, and --no-config
    // ignores the saved German.
    QTest::newRow("desktop German") << "system"
                                    << "de" << QStringList{} << "Aufruf:";
    QTest::newRow("stored German, English desktop") << "de"
                                                    << "en" << QStringList{} << "Aufruf:";
    QTest::newRow("system setting, English desktop") << "system"
                                                     << "en" << QStringList{} << "Usage:";
    QTest::newRow("--no-config ignores the stored one") << "de"
                                                        << "en" << QStringList{"--no-config"} << "Usage:";
}

void TestTranslations::settingOverridesDesktop()
{
    QFETCH(QString, stored);
    QFETCH(QString, desktop);
    QFETCH(QStringList, extra);
    QFETCH(QString, firstWord);
    Settings s = defaultSettings();
    s.language = stored;
    // Saved before the run so the program reads this language from the config home set in
    // program().
    saveSettings(s);
    const QsTest::ProgramRun run =
        program().run(extra + QStringList{QStringLiteral("--help")}, withLanguage(desktop), 60000);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(firstWord), qPrintable(run.out.left(80)));
    // Restores "system" so the following rows and tests start from the default.
    s.language = QStringLiteral("system");
    saveSettings(s);
}

QS_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
