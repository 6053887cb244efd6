#pragma once
// What no module's lines may delete or replace, whatever they name: the family's own settings files, and
// the directories that the family, the system and the host's user share. Paths are compared by what they
// reach, so another spelling, another drive or a link leading there is caught as well.
#include <string_view>

// vyst.ini and vortane.ini in the base directory, and C:\VYST.CFG, also while the file is not there.
bool IsFamilyFile(std::string_view path);

// The base directory, the Windows directory or the System directory.
bool IsFamilyDirectory(std::string_view directory);

// A directory whose settings files are not one module's own: a family directory, the root of a drive, the
// host user's home folder, the prefix folder, or a folder that holds one of the last two. A directory that
// cannot be looked at counts as shared.
bool IsSharedDirectory(std::string_view directory);

// Whether the folder that holds the path's last name (the whole path, when it ends in a separator) lies in the
// directory or below it, also where the links among the names between them lead. True when either cannot be
// mapped onto the host: such a path reaches no file at all.
bool StaysBelow(std::string_view path, std::string_view directory);
