// Fuzzes the command-line parser, CommandLine::parse.
//
// Input: two bytes, the format and codec IDs (signed) of the current
// settings' preset, which options like --codec or --rate start from; then
// the arguments (UTF-8), separated by NUL bytes.

#include "runs/commandline.h"
#include "engine/videofiles.h"
#include "fuzzcheck.h"
#include "samesettings.h"
#include "settings/settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    Q_UNUSED(argc);
    new QCoreApplication(qtArgc, qtArgv); // lives as long as the process
    buildTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The stored settings the command line applies over.
    Settings stored;
    stored.preset = defaultPreset();
    stored.preset.formatId = qint8(data[0]);
    stored.preset.codecId = qint8(data[1]);

    QStringList arguments;
    if (size > 2) {
        const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
        for (const QByteArray &a : rest.split('\0'))
            arguments << QString::fromUtf8(a);
    }

    const CommandLine c = CommandLine::parse(arguments);

    FUZZ_CHECK(int(c.action) >= int(CommandLine::Action::Run) && int(c.action) <= int(CommandLine::Action::UsageError));
    switch (c.action) {
    case CommandLine::Action::Run: FUZZ_CHECK(c.message.isEmpty()); break;
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion: FUZZ_CHECK(!c.message.isEmpty()); return 0;
    case CommandLine::Action::UsageError:
        FUZZ_CHECK(!c.message.isEmpty());
        FUZZ_CHECK(c.message.contains(QLatin1String("--help")));
        return 0;
    }

    FUZZ_CHECK(c.track >= -1);
    FUZZ_CHECK(c.jobs >= -1 && c.jobs <= CommandLine::MaxJobs);
    FUZZ_CHECK(int(c.onExists) >= int(CommandLine::OnExists::Default)
               && int(c.onExists) <= int(CommandLine::OnExists::Rename));
    FUZZ_CHECK(c.files.size() + c.folders.size() <= arguments.size());
    for (const QString &f : c.files)
        FUZZ_CHECK(isVideoFile(f, true)); // any extension the intake may accept
    if (c.preset) {
        // The caption names the combination; the encoder options can be built.
        FUZZ_CHECK(c.preset->caption == presetCaption(*c.preset));
        FUZZ_CHECK(!buildAudioArgList(*c.preset).isEmpty());
        Q_UNUSED(formatBoxCaption(*c.preset));
    }

    // Options apply to one run only: putting back the stored values undoes them.
    Settings s = stored;
    const QString refused = c.applyTo(s);
    if (!refused.isEmpty()) {
        // Codec or values alone that the stored format does not offer.
        FUZZ_CHECK(!c.preset && c.output.changesPreset());
        FUZZ_CHECK(refused.contains(QLatin1String("--help")));
    } else if (c.output.changesPreset()) {
        FUZZ_CHECK(s.preset.caption == presetCaption(s.preset));
    }
    if (c.outputFolder)
        FUZZ_CHECK(s.outputFolder == *c.outputFolder);
    if (c.preset)
        FUZZ_CHECK(s.preset == *c.preset);
    c.restoreStored(s, stored);
    FUZZ_CHECK(sameSettings(s, stored));
    return 0;
}
