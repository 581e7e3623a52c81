/*
 * Sorts each argument into files (by extension) and existing folders, possibly both, and takes
 * automatic mode only from the first argument.
 */
#include "app/commandline.h"

#include "engine/videofiles.h"

#include <QFileInfo>

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine c;
    for (const QString &param : arguments) {
        if (isVideoFile(param))
            c.files.append(param);
        if (QFileInfo(param).isDir())
            c.folders.append(param);
    }
    c.automatic = !arguments.isEmpty() && arguments.first().toUpper() == QLatin1String("/AUTOMATE");
    return c;
}
