// The on-screen keyboard panel: keys that type into the focused field without taking the focus.
#pragma once

#include <QWidget>

namespace tb {

class QtKeyboardPanel final : public QWidget {
  public:
    static constexpr int kHeight = 80; // pixels at 100 %
    explicit QtKeyboardPanel(QWidget* parent);

    // Keys, gaps and margins at the window's zoom (percent).
    void SetZoom(int percent);

  private:
    // Sends the key to the focused widget as if typed.
    void Type(int key, const QString& text);
};

} // namespace tb
