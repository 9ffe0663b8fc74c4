// The repayment schedule window: one list filling the window.
#include "controls/dialog_template.h"

namespace calctool {
namespace {
const ControlTemplate kControls[] = {
    {1043, CtlKind::ListView, "", 0, 0, 262, 179, kGridLines},
};
}  // namespace

extern const DialogTemplate kDialog1014 = {1014, 262, 179, "详细还款信息", kControls};

}  // namespace calctool
