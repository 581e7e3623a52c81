#pragma once

// The languages the interface ships in, and the translators that put one of
// them in place. The translations are compiled into the program (":/i18n/"),
// so the window and the automatic mode without one both find them beside
// nothing. English is the language of the source texts and needs none.

#include <QString>
#include <QStringList>

class Translations
{
public:
    // The stored value of the "language" setting that follows the desktop.
    static QString systemChoice() { return QStringLiteral("system"); }

    // Codes of the shipped languages ("de", "pt_BR"...), in menu order.
    static QStringList shippedLanguages();
    // The language's own name as that language writes it at the start of a
    // menu entry ("Deutsch", "Français", "Português (Brasil)").
    static QString nativeName(const QString &language);
    // The shipped language to show: the setting when it names one, else the
    // first of the desktop's languages (most wanted first, "de-DE", "pt-BR")
    // that is shipped; empty for English, also when English comes first.
    static QString choose(const QString &setting, const QStringList &uiLanguages);
    // The stored "language" setting, or "system" when the store is not to be
    // read (--no-config) or holds none.
    static QString storedChoice(bool readStore);

    // Installs the program's and Qt's own translators for `language` (none
    // for English) into the running application, replacing earlier ones.
    // False when the program's translation could not be loaded.
    static bool install(const QString &language);
    // Chooses with the stored setting and the desktop's languages, then
    // installs; returns the chosen code (empty for English).
    static QString installChosen(bool readStore);
    // The language installed last (empty for English).
    static QString current();
};
