// Keys and mouse clicks as a user would give them, through the same event
// path as real input.
#pragma once

#include <QString>
#include <string_view>

class QTreeWidget;
class QTreeWidgetItem;

namespace calctool::script {

// Presses a key named in a script (Enter, Tab, Backtab, Up, Down, Escape,
// Backspace, Delete, Home, End, Left, Right, or a letter or digit), with
// optional modifiers in front ("Ctrl+C", "Shift+Tab"), on the focused
// control; false for an unknown name.
bool PressNamedKey(std::string_view name);
// Backspace on the focused control.
void PressBackspace();
// Types text into the focused control, key by key.
void TypeText(const QString& text);
// A left click in the middle of a tree item.
void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item);

}  // namespace calctool::script
