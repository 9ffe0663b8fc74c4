// The window icon and the tree's two images, drawn by the module itself.
#pragma once

#include <QIcon>

namespace calctool {

QIcon WindowIcon();  // a chart, 16 x 16
QIcon FolderIcon();  // 17 x 17, groups and top-level pages
QIcon ChartIcon();   // 17 x 17, pages in a group

}  // namespace calctool
