#pragma once
// Where an installed copy of a read-only data file is found when the
// current folder has none: first <prefix>/share/glimbos for the <prefix>/bin
// the program runs from (so a moved prefix or an unpacked package works;
// without /proc, the share folder it was built for), then glimbos/ in each
// folder of $XDG_DATA_DIRS (/usr/local/share and /usr/share when it is
// unset or empty; empty and relative entries are skipped).

// Opens the first installed copy of name for reading; -1 when there is none.
int OpenInstalledData(const char* name);
