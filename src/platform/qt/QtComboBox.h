// A drop-down list that reports the closing of its list.
#pragma once

#include <functional>

#include <QAbstractItemView>
#include <QComboBox>

namespace tb {

class QtComboBox final : public QComboBox {
  public:
    QtComboBox(QWidget* parent, std::function<void()> closed)
        : QComboBox(parent), closed_(std::move(closed)) {}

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
