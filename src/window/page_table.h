// The one page registry: dialog id -> page factory. A page that is not
// built yet is absent; its tree item then only sets the title.
#pragma once

class QWidget;

namespace calctool {

class CPage;

using PageFactory = CPage* (*)(QWidget* parent);

PageFactory FindPageFactory(int dialogId);
// Extra pages for tests (a test page is registered only in the tests).
void RegisterExtraPage(int dialogId, PageFactory factory);
void UnregisterExtraPage(int dialogId);

}  // namespace calctool
