#pragma once

// The program's command line: the files and folders to take in, and whether
// the automatic mode converts them without a click.

#include <QStringList>

struct CommandLine
{
    bool automatic = false; // "/AUTOMATE" first, in any letter case
    QStringList files;      // video files by extension
    QStringList folders;    // existing folders (one named like a video is both)

    static CommandLine parse(const QStringList &arguments);
};
