#pragma once
// ReplayOnScreen: the desktop program's --replay FILE without --headless: the
// recorded match plays back on the real game screen (at the screen's own pace,
// or quickly with --fast), every seat throwing and choosing as recorded. The
// result is not booked to the profile. At the end one line is printed — the
// result line when it agrees with the record, else "replay differs: <step>" —
// and the program ends a few seconds later with 0 or 1 (2: unreadable record).

#include <string>

void startReplayOnScreen(const std::string& path);
