// A date field the keyboard types into, with its calendar popup: Tab leaves it, the keyboard
// enters it at its first part from either side, and "05/03/2004" types as written.
#pragma once

#include <QDateEdit>

namespace tb {

class QtDateEdit final : public QDateEdit {
  public:
    explicit QtDateEdit(QWidget* parent) : QDateEdit(parent) {}

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The last digit filled a part and the field moved on to the next by itself.
    bool advanced_ = false;
};

} // namespace tb
