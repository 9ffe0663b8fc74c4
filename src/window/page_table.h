// The one page registry: dialog id -> page factory. A page that is not
// built yet is absent; its tree item then only sets the title.
#pragma once

class QWidget;

namespace calctool {

class CPage;

using PageFactory = CPage* (*)(QWidget* parent);

PageFactory FindPageFactory(int dialogId);
// Tests only: a page that stands in for the page of dialogId (a null
// factory hides that page) until UnregisterExtraPage takes it back.
void RegisterExtraPage(int dialogId, PageFactory factory);
void UnregisterExtraPage(int dialogId);

}  // namespace calctool
