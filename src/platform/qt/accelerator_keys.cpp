/*
 * Translates accelerator entries into Qt key sequences and keeps one QShortcut per usable entry on
 * a window. Install drops the previous set, then connects each shortcut to the send callback with
 * its command; Clear and the destructor delete them.
 */
#include "platform/qt/accelerator_keys.h"

namespace kv {

namespace {

int KeyOf(uint16_t key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;  // Qt's codes are the characters
  if (key >= kKeyF1 && key <= kKeyF12) return Qt::Key_F1 + (key - kKeyF1);
  switch (key) {
    case kKeyBackspace: return Qt::Key_Backspace;
    case kKeyEscape: return Qt::Key_Escape;
    case kKeyInsert: return Qt::Key_Insert;
    case kKeyDelete: return Qt::Key_Delete;
    default: return 0;
  }
}

}  // namespace

QKeySequence ToKeySequence(const Accelerator& accelerator) {
  const int key = KeyOf(accelerator.key);
  if (key == 0) return {};
  Qt::KeyboardModifiers modifiers;
  if (accelerator.modifiers & kAccelShift) modifiers |= Qt::ShiftModifier;
  if (accelerator.modifiers & kAccelControl) modifiers |= Qt::ControlModifier;
  if (accelerator.modifiers & kAccelAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

AcceleratorKeys::~AcceleratorKeys() { Clear(); }

void AcceleratorKeys::Install(QWidget& window, const AcceleratorTable* table, std::function<void(uint32_t id)> send) {
  Clear();
  if (!table) return;
  for (const Accelerator& entry : Entries(*table)) {
    const QKeySequence keys = ToKeySequence(entry);
    // Entries whose key has no translation get no shortcut, so size() can be smaller than the
    // table.
    if (keys.isEmpty()) continue;
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    const uint32_t id = entry.command;
    // Each connection holds its own copy of the callback and ends with its shortcut.
    QObject::connect(shortcut, &QShortcut::activated, shortcut, [send, id] { send(id); });
    shortcuts_.push_back(shortcut);
  }
}

void AcceleratorKeys::Clear() {
  // The window is the shortcuts' parent and may have deleted them already. The QPointer is then
  // null, and deleting null does nothing.
  for (const QPointer<QShortcut>& shortcut : shortcuts_) delete shortcut.data();
  shortcuts_.clear();
}

}  // namespace kv
