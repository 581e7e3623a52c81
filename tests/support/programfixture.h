#pragma once

#include "testsupport.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

namespace QsTest {

// The program of this build, run as a child the way a user, a script or a
// service starts it. Each test case gets a numbered folder of its own
// ("<root>/<n>") holding the program's settings, state, runtime and home
// folders and whatever scratch folders the case asks for, so no case sees
// what another one left behind.
class ProgramFixture
{
public:
    enum class Display {
        // No display of any kind, the way cron, ssh or a service run it.
        Stripped,
        // The test's own display (the X server the test command started).
        Kept,
    };

    ProgramFixture();

    // The program's path, from QS_BUILD_DIR.
    static QString executable();

    // Moves on to the next numbered case folder (from init()); one that was
    // never used is kept for the next case.
    void newCase();
    // Path of `name` in the current case folder (which is made if missing).
    QString path(const QString &name) const;
    // The same as a folder, made when missing.
    QString folder(const QString &name) const;

    // The program's XDG_CONFIG_HOME: the case's own unless set here (e.g. to
    // the test's own, to share the settings the test process writes).
    QString configHome() const;
    void setConfigHome(const QString &folder);
    QString stateHome() const;
    // Private to the user (0700), as the session manager makes it.
    QString runtimeDir() const;
    QString home() const;
    // The program's settings file in configHome().
    QString settingsFile() const;
    // The first-start settings but the output folder (left out when empty)
    // and the update check, which stays off.
    void writeSettings(const QString &outputFolder = QString()) const;

    // The test's environment with the case's folders, SDL's dummy sound
    // driver and, unless kept, no display.
    QProcessEnvironment environment(Display display = Display::Stripped) const;
    // The desktop's language for the program, as a login would set it.
    static void setDesktopLanguage(QProcessEnvironment &env, const QString &language);

    // Runs the program to its end, feeding it `input` on standard input
    // (none: /dev/null); a run past `timeoutMs` is killed.
    ProgramRun run(const QStringList &args, int timeoutMs = 120000) const;
    ProgramRun run(const QStringList &args, const QProcessEnvironment &env, int timeoutMs = 120000,
                   const QByteArray &input = QByteArray()) const;
    // Starts the program in `process` for a test that watches, signals or
    // kills it while it runs; the working directory and channel mode are the
    // caller's to set before. Standard input is /dev/null. False when it did
    // not start.
    bool start(QProcess &process, const QStringList &args) const;
    bool start(QProcess &process, const QStringList &args, const QProcessEnvironment &env) const;

private:
    QString caseFolder() const;

    QTemporaryDir m_root;
    int m_case = 1;
    QString m_configHome;
};

} // namespace QsTest
