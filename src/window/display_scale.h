// Display scaling through the host's service, for the title label's window.
#pragma once

class QWidget;

namespace calctool {

// The value scaled for the label's window; the value itself without a
// scaling service. The host's answer is kept within 0 and eight times the
// value.
int ScaledForTitle(QWidget* titleLabel, int value);

}  // namespace calctool
