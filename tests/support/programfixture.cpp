/*
 * Gives each test case its own numbered folder under a temporary root and runs the built program
 * against it. The folder accessors create their directories when called. environment() calls them
 * to point the XDG folders and HOME of the child at the case's folders. run and start launch
 * executable() with that environment, or with one the caller adjusted, for example with
 * setDesktopLanguage. Case numbering depends on path() creating the case folder: newCase advances
 * only past a folder that exists.
 */
#include "programfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace QsTest {

ProgramFixture::ProgramFixture() = default;

QString ProgramFixture::executable()
{
    // If QS_BUILD_DIR is unset, this yields "/free-quillstone" at the filesystem root.
    return qEnvironmentVariable("QS_BUILD_DIR") + QStringLiteral("/free-quillstone");
}

QString ProgramFixture::caseFolder() const
{
    // Case folders are named by number under m_root; m_case starts at 1.
    return m_root.filePath(QString::number(m_case));
}

void ProgramFixture::newCase()
{
    // A case that never called path() left no folder, so its number is reused. If case 2 touches
    // nothing, the next newCase stays on 2.
    if (QFileInfo::exists(caseFolder()))
        ++m_case;
}

QString ProgramFixture::path(const QString &name) const
{
    // Every call creates the case folder, which is what lets newCase move on afterwards.
    QDir().mkpath(caseFolder());
    return caseFolder() + QLatin1Char('/') + name;
}

QString ProgramFixture::folder(const QString &name) const
{
    const QString p = path(name);
    QDir().mkpath(p);
    return p;
}

QString ProgramFixture::configHome() const
{
    // An empty m_configHome means unset, so setConfigHome(QString()) returns to the case's own
    // config folder.
    return m_configHome.isEmpty() ? folder(QStringLiteral("config")) : m_configHome;
}

void ProgramFixture::setConfigHome(const QString &folder)
{
    m_configHome = folder;
}

QString ProgramFixture::stateHome() const
{
    return folder(QStringLiteral("state"));
}

QString ProgramFixture::runtimeDir() const
{
    const QString dir = folder(QStringLiteral("runtime"));
    // The permissions are reapplied to 0700 on every call, not only when the folder is made.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

QString ProgramFixture::home() const
{
    return folder(QStringLiteral("home"));
}

QString ProgramFixture::settingsFile() const
{
    return configHome() + QStringLiteral("/Velmora/brantik.conf");
}

void ProgramFixture::writeSettings(const QString &outputFolder) const
{
    const QString file = settingsFile();
    // A failed mkpath records a test failure and returns from here before the file is written.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QString content = QStringLiteral("[Settings]\n");
    if (!outputFolder.isEmpty())
        content += QStringLiteral("output=%1\n").arg(outputFolder);
    content += QStringLiteral("checkupdates=0\n");
    writeFile(file, content.toUtf8());
}

QProcessEnvironment ProgramFixture::environment(Display display) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Stripped removes the X11, Wayland and Qt platform variables, so the child finds no display.
    // Kept passes the test's own display through.
    if (display == Display::Stripped) {
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            env.remove(QLatin1String(name));
    }
    // Each of these accessors creates its case folder as a side effect.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.insert(QStringLiteral("XDG_STATE_HOME"), stateHome());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    return env;
}

void ProgramFixture::setDesktopLanguage(QProcessEnvironment &env, const QString &language)
{
    // LC_ALL and LC_MESSAGES are removed because they would take precedence over LANG for message
    // language.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), language);
}

ProgramRun ProgramFixture::run(const QStringList &args, int timeoutMs) const
{
    // The default environment strips the display.
    return run(args, environment(), timeoutMs);
}

ProgramRun ProgramFixture::run(const QStringList &args, const QProcessEnvironment &env, int timeoutMs,
                               const QByteArray &input) const
{
    return runProgram(executable(), args, env, timeoutMs, input);
}

bool ProgramFixture::start(QProcess &process, const QStringList &args) const
{
    return start(process, args, environment());
}

bool ProgramFixture::start(QProcess &process, const QStringList &args, const QProcessEnvironment &env) const
{
    process.setProcessEnvironment(env);
    // With /dev/null as standard input, the child cannot wait on the test's own terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(executable(), args);
    // This waits with QProcess's default timeout, and returns false if the program failed to start
    // in that time.
    return process.waitForStarted();
}

} // namespace QsTest
