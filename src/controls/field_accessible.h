// What screen readers are told of a field (see field_accessible.cpp).
#pragma once

namespace calctool {

// Makes every FieldEdit answer screen readers through FieldAccessible; once
// per process, cheap after the first call.
void InstallFieldAccessibility();

}  // namespace calctool
