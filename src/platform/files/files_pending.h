#pragma once
// The temporary of the text file being written, kept where a signal
// handler can reach it, so that an interrupted program leaves the old file
// as it was and nothing else beside it.

// Notes the temporary (its folder handle and its name there) being written.
void SetPendingTemporary(int folder, const char* name);
// The temporary is renamed or removed: nothing is pending any more, as
// at program start.
void ForgetPendingTemporary();
