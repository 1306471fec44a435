#pragma once
// Temporaries that a writer killed midway left beside the file it was
// replacing.
#include "platform/posix/files_location.h"

// Temporaries are named ".NAME.PID-N.new" beside the file they replace,
// so that writers never share one; ".NAME.new" is an older program's.
// True when entry is one of the file name's.
bool IsTemporaryOf(const char* entry, const char* name);

// Removes the temporaries of the located file that no writer is still
// writing: only while nobody else holds the writers' lock, since every
// writer holds it while its temporary stands; this program's own are
// left alone.
void RemoveLeftovers(const Location& at);
