// A drop-down list that reports the closing of its list.
#pragma once

#include <functional>

#include <QAbstractItemView>
#include <QComboBox>

namespace tb {

class QtComboBox final : public QComboBox {
  public:
    explicit QtComboBox(QWidget* parent) : QComboBox(parent) {}

    // `closed` runs each time the open list closes.
    void OnClosed(std::function<void()> closed) { closed_ = std::move(closed); }

    // Reports only a list that was open: Qt also hides the popup while the model is copied in.
    void hidePopup() override {
        bool wasOpen = view() && view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen && closed_)
            closed_();
    }

  private:
    std::function<void()> closed_;
};

} // namespace tb
