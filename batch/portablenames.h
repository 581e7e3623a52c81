#pragma once

// Output names that the storage of phones, car stereos and players takes:
// FAT and exFAT (and SMB shares of Windows machines) refuse the characters
// : " < > ? * | \ and control characters in a name, and a name that ends in
// a dot or a blank. Linux file systems take all of these, so the names are
// changed only where the output folder lies on such a file system, or when
// the user asks for it everywhere.

#include <QString>

namespace PortableNames {

// Whether a file system of this statfs() type refuses those names: vfat
// and msdos, exFAT, SMB and CIFS. FUSE is not counted: its one type
// stands for ntfs-3g and exfat-fuse alike but also for sshfs and other
// user-space mounts that take every name, and ntfs-3g stores such names
// as they are; the setting covers the rest.
bool refusedOn(unsigned long fileSystemType);

// Whether the file system that holds `folder` (or, while it does not exist
// yet, its nearest existing parent) refuses those names.
bool neededIn(const QString &folder);

// One name (a file's, with its extension, or a folder's) as such storage
// takes it: each refused character becomes '_', dots and blanks at the end
// go. Other names come back unchanged.
QString name(const QString &name);

// Every component of the '/'-separated `relative` path made portable.
QString relativePath(const QString &relative);

} // namespace PortableNames
