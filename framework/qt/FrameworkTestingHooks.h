// The framework's side of the test hooks in FrameworkTesting.h.
#ifndef FRAMEWORK_FRAMEWORKTESTINGHOOKS_H
#define FRAMEWORK_FRAMEWORKTESTINGHOOKS_H

class CWnd;

namespace fw::testing {

bool iconicOverride();
// Called as a modal loop is about to run, once its dialog is shown; the
// dialog counts as the active modal one until modalLoopEnded.
void modalLoopStarting(CWnd& dialog);
void modalLoopEnded(CWnd& dialog);

}  // namespace fw::testing

#endif
