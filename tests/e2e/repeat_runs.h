// Runs a test host's case many times as child processes of itself: every
// run must end with status 0 within the time limit, and without Qt
// complaining on the way out. A run that takes twice the limit is killed
// and reported as hung.
//
// CALCTOOL_TIME_SCALE (a whole number, default 1) multiplies the limit, for
// slower builds such as the sanitizer one.
#pragma once

namespace calctool::e2e {

// Reads "--runs N" and "--limit-ms MS" from the front of argv; returns the
// index of the first other argument.
int ParseRunOptions(int argc, char** argv, int& runs, long& limitMs);

// Runs argv[0] with argv[firstCaseArg..] `runs` times; 0 when all passed.
int RunRepeatedly(int runs, long limitMs, int argc, char** argv, int firstCaseArg);

}  // namespace calctool::e2e
