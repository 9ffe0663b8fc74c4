/*
 * Shows a message to the user and returns the id of the answer. Requests go to the installed
 * handler if there is one, otherwise to a modal Qt box that blocks until it is closed.
 */
#include "controls/message_box.h"

#include <QMessageBox>
#include <mutex>

namespace calctool {
namespace {

std::mutex g_handlerMutex;
MessageHandler g_handler;

int ShowRealMessage(const MessageRequest& r) {
  QMessageBox box(r.owner);
  box.setWindowTitle(QString::fromStdString(r.caption));
  box.setText(QString::fromStdString(r.text));
  switch (r.icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::WindowModal);
  box.exec();
  // OK is the only button, so closing the box with Escape gives the same answer.
  return kIdOk;
}

}  // namespace

// An empty handler brings the real box back.
void SetMessageHandler(MessageHandler handler) {
  std::lock_guard lock(g_handlerMutex);
  g_handler = std::move(handler);
}

int ShowMessage(QWidget* owner, std::string_view text, std::string_view caption, MsgIcon icon) {
  MessageRequest request{owner, std::string(text), std::string(caption), icon};
  // Copied under the lock but called after its release, so a handler may itself call ShowMessage
  // or SetMessageHandler without deadlock.
  MessageHandler handler;
  {
    std::lock_guard lock(g_handlerMutex);
    handler = g_handler;
  }
  return handler ? handler(request) : ShowRealMessage(request);
}

}  // namespace calctool
