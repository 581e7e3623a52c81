// Fuzzes the settings loader, loadSettings, with arbitrary bytes as the
// settings file (<XDG_CONFIG_HOME>/Velmora/brantik.conf in a private folder).
// What it loads must be usable and must survive saveSettings and another
// loadSettings unchanged.
//
// Input: the whole settings file.

#include "fuzzcheck.h"
#include "samesettings.h"
#include "settings/settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string g_root;
QString g_settingsFile;
qint64 g_stamp = 0;

void removeRoot()
{
    std::error_code ignored;
    std::filesystem::remove_all(g_root, ignored);
}

// The row a look-up must give: the one with the ID, else the first.
template<typename Row>
bool isRowFor(const QList<Row> &table, const Row &row, qint32 id)
{
    bool present = false;
    for (const Row &r : table)
        present = present || r.id == id;
    return present ? row.id == id : row.id == table.first().id;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Q_UNUSED(argc);
    // A folder of our own, in memory where the system offers one: every
    // input is written and saved again.
    const char *base = QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/qs-fuzz-settings-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    g_root = pattern;
    std::atexit(removeRoot);
    const QString root = QString::fromStdString(g_root);
    QDir().mkpath(root + QStringLiteral("/config/Velmora"));
    QDir().mkpath(root + QStringLiteral("/runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // QSettings takes its folder once, at its first use: set it before.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    g_settingsFile = root + QStringLiteral("/config/Velmora/brantik.conf");

    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    new QCoreApplication(qtArgc, qtArgv); // lives as long as the process
    buildTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile file(g_settingsFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        file.flush();
        // QSettings reads a file again only when its size or time changed.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + ++g_stamp), QFileDevice::FileModificationTime);
    }

    Settings loaded;
    loadSettings(loaded);

    // Whatever IDs are stored, the look-ups and texts work.
    const Preset &p = loaded.preset;
    FUZZ_CHECK(isRowFor(formatTable, formatById(p.formatId), p.formatId));
    FUZZ_CHECK(isRowFor(codecTable, codecById(p.codecId), p.codecId));
    FUZZ_CHECK(!buildAudioArgList(p).isEmpty());
    FUZZ_CHECK(!presetCaption(p).isEmpty());
    FUZZ_CHECK(!formatBoxCaption(p).isEmpty());

    // A stored number of jobs outside what the settings dialog offers counts
    // as missing.
    FUZZ_CHECK(loaded.jobs >= 0 && loaded.jobs <= MaxJobs);
    const int running = simultaneousConversions(loaded.jobs);
    FUZZ_CHECK(running >= 1 && running <= MaxJobs);

    // What is loaded is saved and loaded back unchanged.
    saveSettings(loaded);
    Settings again;
    loadSettings(again);
    FUZZ_CHECK(sameSettings(loaded, again));

    // The program's event loop would take what QSettings posted.
    QCoreApplication::sendPostedEvents();
    return 0;
}
