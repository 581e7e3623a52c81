#include "settings/translations.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The installed translators live as long as the program (or until the next
// install); the application object only keeps pointers to them.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;
QString g_current;

// A desktop language tag ("de-DE", "zh-Hans-CN", "pt_BR") as a shipped code,
// or empty when none fits: the full name first, then the language alone
// (which also takes "pt" to Brazilian Portuguese and "zh" to Chinese).
QString shippedFor(const QString &tag)
{
    const QStringList shipped = Translations::shippedLanguages();
    QString code = tag;
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (shipped.contains(code))
        return code;
    const QLocale locale(code);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    if (shipped.contains(locale.name()))
        return locale.name();
    const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
    for (const QString &s : shipped)
        if (s.section(QLatin1Char('_'), 0, 0) == language)
            return s;
    return {};
}

} // namespace

QStringList Translations::shippedLanguages()
{
    return {QStringLiteral("de"),    QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"),
            QStringLiteral("pt_BR"), QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("uk"),
            QStringLiteral("zh_CN"), QStringLiteral("ja")};
}

QString Translations::nativeName(const QString &language)
{
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    // Spanish is shipped for every country: Qt names Spain's variant.
    if (locale.language() == QLocale::Spanish)
        name = QStringLiteral("español");
    // Brazilian Portuguese names its country to tell it from Portugal's.
    if (locale.language() == QLocale::Portuguese)
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    // Menus start an entry with a capital in every language that has them
    // ("français" → "Français", "русский" → "Русский").
    if (!name.isEmpty())
        name[0] = locale.toUpper(name.left(1)).at(0);
    return name;
}

QString Translations::choose(const QString &setting, const QStringList &uiLanguages)
{
    if (setting != systemChoice())
        return shippedLanguages().contains(setting) ? setting : QString();
    for (const QString &tag : uiLanguages) {
        // The first language the user reads wins, English included.
        if (tag.startsWith(QLatin1String("en"), Qt::CaseInsensitive) || tag == QLatin1String("C"))
            return {};
        const QString code = shippedFor(tag);
        if (!code.isEmpty())
            return code;
    }
    return {};
}

QString Translations::storedChoice(bool readStore)
{
    if (!readStore)
        return systemChoice();
    Settings s;
    loadSettings(s);
    return s.language;
}

bool Translations::install(const QString &language)
{
    if (g_program)
        QCoreApplication::removeTranslator(g_program.get());
    if (g_qt)
        QCoreApplication::removeTranslator(g_qt.get());
    g_program.reset();
    g_qt.reset();
    g_current.clear();
    if (language.isEmpty())
        return true;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/free-quillstone_%1.qm").arg(language)))
        return false;
    QCoreApplication::installTranslator(program.get());
    g_program = std::move(program);
    g_current = language;
    // Qt's own texts (standard buttons, file dialogs) when Qt's translations
    // are installed on this system.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_qt = std::move(qt);
    }
    return true;
}

QString Translations::installChosen(bool readStore)
{
    const QString language = choose(storedChoice(readStore), QLocale::system().uiLanguages());
    install(language);
    return current();
}

QString Translations::current()
{
    return g_current;
}
