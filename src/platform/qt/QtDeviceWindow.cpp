// The device window's layout and its platform parts (menu bar, keyboard, wait popup).
#include "platform/qt/QtDeviceWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "platform/DialogDriver.h"
#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtKeyboardPanel.h"
#include "platform/qt/QtSurface.h"

namespace tb {

namespace {

// The wait popup's fixed place: 140 x 28 pixels at x 50, y 140.
constexpr QRect kWaitPlace(50, 140, 140, 28);
constexpr int kKeyboardButtonSize = 24;
// The keyboard icon's size when the program has no such bitmap.
constexpr BitmapSize kKeyboardIconSize{27, 27};

QPixmap KeyboardIcon(const QtLook& look) {
    auto size = look.bitmaps.Size(look.keyboardBitmap).value_or(kKeyboardIconSize);
    QPixmap pixmap(size.width, size.height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QtSurface surface(painter, look.bitmaps);
    look.bitmaps.Paint(surface, look.keyboardBitmap);
    return pixmap;
}

} // namespace

QtDeviceWindow::QtDeviceWindow(InputPanel& inputPanel, const QtLook& look)
    : inputPanel_(inputPanel), look_(look) {
    setWindowTitle(QStringLiteral("Tallybook"));
    setFixedSize(kScreenWidthPixels, kScreenHeight + kMenuBarHeight);
    setFont(QtSurface::DialogFont(Font{}));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    screen_ = new QWidget(this);
    screen_->setGeometry(0, 0, kScreenWidthPixels, kScreenHeight);

    keyboard_ = new QtKeyboardPanel(this);
    keyboard_->setGeometry(0, kScreenHeight - QtKeyboardPanel::kHeight, kScreenWidthPixels,
                           QtKeyboardPanel::kHeight);
    keyboard_->hide();

    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setGeometry(0, kScreenHeight, kScreenWidthPixels, kMenuBarHeight);
    auto* keyboardButton = new QToolButton(menuBar_);
    keyboardButton->setIcon(KeyboardIcon(look_));
    keyboardButton->setIconSize(QSize(kKeyboardButtonSize - 4, kKeyboardButtonSize - 4));
    keyboardButton->setFixedSize(kKeyboardButtonSize, kKeyboardButtonSize);
    keyboardButton->setAutoRaise(true);
    keyboardButton->setFocusPolicy(Qt::NoFocus);
    connect(keyboardButton, &QToolButton::clicked, this, [this] {
        bool shown = inputPanel_.IsShown().value_or(false);
        inputPanel_.SetShown(!shown);
        SyncChrome();
    });
    menuBar_->setCornerWidget(keyboardButton, Qt::TopRightCorner);

    wait_ = new QLabel(this);
    wait_->setGeometry(kWaitPlace);
    wait_->setAlignment(Qt::AlignCenter);
    wait_->setStyleSheet(
        QStringLiteral("QLabel { background: #ecf2fa; border: 1px solid #4a6c9c; color: black; }"));
    wait_->hide();
}

QtDialogPage& QtDeviceWindow::Push(Dialog& dialog, std::function<void(Dialog&)> afterEvent) {
    auto* page = new QtDialogPage(dialog, std::move(afterEvent), look_, screen_);
    pages_.push_back(page);
    page->show();
    page->raise();
    return *page;
}

void QtDeviceWindow::Pop(Dialog& dialog) {
    QtDialogPage* page = PageFor(dialog);
    if (!page)
        return;
    pages_.erase(std::find(pages_.begin(), pages_.end(), page));
    page->Detach();
    page->hide();
    page->deleteLater();
    SyncChrome();
}

QtDialogPage* QtDeviceWindow::PageFor(const Dialog& dialog) const {
    for (QtDialogPage* page : pages_) {
        if (&page->dialog() == &dialog)
            return page;
    }
    return nullptr;
}

void QtDeviceWindow::SyncChrome() {
    QtDialogPage* top = Top();
    const Dialog* owner = top ? &top->dialog() : nullptr;
    std::size_t size = owner ? owner->menuBar().size() : 0;
    if (owner != menuOwner_ || size != menuSize_) {
        menuOwner_ = owner;
        menuSize_ = size;
        RebuildMenu(owner ? owner->menuBar() : MenuBar{});
    }
    bool shown = inputPanel_.IsShown().value_or(false);
    keyboard_->setVisible(shown);
    if (shown)
        keyboard_->raise();
    wait_->raise();
}

void QtDeviceWindow::RebuildMenu(const MenuBar& menu) {
    menuBar_->clear();
    for (const MenuEntry& top : menu) {
        QMenu* popup = menuBar_->addMenu(QString::fromStdString(top.text));
        for (const MenuEntry& item : top.children) {
            if (item.command == 0 && item.text.empty()) {
                popup->addSeparator();
                continue;
            }
            int command = item.command;
            QAction* action =
                popup->addAction(QString::fromStdString(item.text), this, [this, command] {
                    if (QtDialogPage* page = Top())
                        page->Deliver([command](DialogDriver& d) { return d.Menu(command); });
                });
            action->setEnabled(item.enabled);
        }
    }
}

void QtDeviceWindow::ShowWait(const QString& text) {
    wait_->setText(text);
    wait_->show();
    wait_->raise();
}

void QtDeviceWindow::HideWait() {
    wait_->hide();
}

void QtDeviceWindow::closeEvent(QCloseEvent* event) {
    // Closing the window closes the top dialog; the window goes when the last dialog ends.
    event->ignore();
    if (QtDialogPage* top = Top())
        top->Deliver([](DialogDriver& d) { return d.Close(); });
}

} // namespace tb
