// The device window's layout and its platform parts (menu bar, keyboard, wait popup).
#include "platform/qt/QtDeviceWindow.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

#include "platform/DialogDriver.h"
#include "platform/qt/QtDialogPage.h"
#include "platform/qt/QtKeyboardPanel.h"
#include "platform/qt/QtSurface.h"

namespace tb {

namespace {

// The wait popup's fixed place: 140 x 28 pixels at x 50, y 140.
constexpr Rect kWaitPlace{50, 140, 190, 168};
// The button is 24 pixels square at 100 %, so it fits the 26-pixel menu bar, and its icon is 24 -
// 4 = 20.
constexpr int kKeyboardButtonSize = 24;
constexpr int kKeyboardIconMargin = 4;
// The keyboard icon's size when the program has no such bitmap.
constexpr BitmapSize kKeyboardIconSize{27, 27};

// Draws the bitmap once at its own size; the button's icon size does the scaling later, so a zoom
// needs no new pixmap. The transparent fill comes first because a new QPixmap starts with
// undefined contents.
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

// The child pointers have no initial values, and SetZoom lays out all of them, so it has to stay
// the last step, after every child exists.
QtDeviceWindow::QtDeviceWindow(InputPanel& inputPanel, const QtLook& look, QtZoomChoice zoom)
    : inputPanel_(inputPanel), look_(look), zoomChoice_(zoom) {
    setWindowTitle(QStringLiteral("Tallybook"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    screen_ = new QWidget(this);

    keyboard_ = new QtKeyboardPanel(this);
    keyboard_->hide();

    menuBar_ = new QMenuBar(this);
    // Keeps the bar inside the window on platforms that would otherwise move it to a system-wide
    // menu bar; the layout reserves its strip at the bottom.
    menuBar_->setNativeMenuBar(false);
    keyboardButton_ = new QToolButton(menuBar_);
    keyboardButton_->setIcon(KeyboardIcon(look_));
    keyboardButton_->setAutoRaise(true);
    // Without this a click on the button could take the focus from the field the keyboard is to
    // type into.
    keyboardButton_->setFocusPolicy(Qt::NoFocus);
    // The panel's state lives in inputPanel_, not in the widget: the click flips it there and
    // SyncChrome reads it back. An unknown state counts as hidden, so the first click then asks
    // for the keyboard.
    connect(keyboardButton_, &QToolButton::clicked, this, [this] {
        bool shown = inputPanel_.IsShown().value_or(false);
        inputPanel_.SetShown(!shown);
        SyncChrome();
    });
    menuBar_->setCornerWidget(keyboardButton_, Qt::TopRightCorner);

    wait_ = new QLabel(this);
    wait_->setAlignment(Qt::AlignCenter);
    wait_->setStyleSheet(
        QStringLiteral("QLabel { background: #ecf2fa; border: 1px solid #4a6c9c; color: black; }"));
    wait_->hide();

    AddZoomKeys();
    // A kept zoom wins over the fitted one. It is applied through SetZoom rather than ZoomBy, so
    // merely opening the window writes nothing to the registry.
    std::optional<int> kept;
    if (zoomChoice_.registry)
        kept = ParseZoom(zoomChoice_.registry->ReadString(kWindowKey, kZoomValue).value_or(""));
    SetZoom(kept.value_or(StartZoom()));
}

void QtDeviceWindow::AddZoomKeys() {
    // Ctrl+= is accepted as well because on many keyboard layouts plus is the shifted equals key.
    const QKeySequence in[] = {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)};
    for (const QKeySequence& keys : in)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { ZoomBy(1); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this,
            [this] { ZoomBy(-1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
            [this] { ResetZoom(); });
}

// Fits the unzoomed window, screen plus menu bar (255 + 26 = 281 pixels high), into the display's
// available area, which leaves out task bars and docks. It is worked out anew at each call, for
// the display the window is on at that moment.
int QtDeviceWindow::StartZoom() const {
    if (!zoomChoice_.fitScreen || !screen())
        return kNoZoom;
    QRect available = screen()->availableGeometry();
    return FittingZoom(available.width(), available.height(), kScreenWidthPixels,
                       kScreenHeight + kMenuBarHeight);
}

// Every position is computed from the 100 % sizes, never from the current geometry, so rounding
// does not build up over repeated zooming. This does not touch the registry; ZoomBy and ResetZoom
// do that.
void QtDeviceWindow::SetZoom(int percent) {
    zoom_ = percent;
    // The size is fixed, so the user cannot drag the window to a size its contents were not laid
    // out for.
    setFixedSize(ZoomLength(kScreenWidthPixels, zoom_),
                 ZoomLength(kScreenHeight + kMenuBarHeight, zoom_));
    const QFont font = WidgetFont(Font{}, zoom_);
    setFont(font);
    screen_->setGeometry(ZoomRect({0, 0, kScreenWidthPixels, kScreenHeight}, zoom_));
    // The panel covers the lowest 80 pixels of the screen, at 100 % from y 175 to 255, directly
    // above the menu bar; the pages keep their size beneath it.
    keyboard_->setGeometry(ZoomRect(
        {0, kScreenHeight - QtKeyboardPanel::kHeight, kScreenWidthPixels, kScreenHeight}, zoom_));
    keyboard_->SetZoom(zoom_);
    // The corner button first: the menu bar places it when it is resized.
    const int button = ZoomLength(kKeyboardButtonSize, zoom_);
    const int icon = ZoomLength(kKeyboardButtonSize - kKeyboardIconMargin, zoom_);
    keyboardButton_->setIconSize(QSize(icon, icon));
    keyboardButton_->setFixedSize(button, button);
    menuBar_->setGeometry(
        ZoomRect({0, kScreenHeight, kScreenWidthPixels, kScreenHeight + kMenuBarHeight}, zoom_));
    // Menus open as windows of their own, which take no font from their parent.
    for (QMenu* menu : menuBar_->findChildren<QMenu*>())
        menu->setFont(font);
    wait_->setGeometry(ZoomRect(kWaitPlace, zoom_));
    // Its style sheet stops the window's font from reaching it.
    wait_->setFont(font);
    // Covered pages are zoomed too, so the one beneath is already right when the top page is
    // popped.
    for (QtDialogPage* page : pages_)
        page->SetZoom(zoom_);
}

// Stores the zoom reached, not the number of steps, so the next run can apply it directly.
void QtDeviceWindow::ZoomBy(int steps) {
    SetZoom(StepZoom(zoom_, steps));
    if (zoomChoice_.registry)
        KeepZoom(zoomChoice_.registry->WriteString(kWindowKey, kZoomValue, std::to_string(zoom_)));
}

void QtDeviceWindow::ResetZoom() {
    SetZoom(StartZoom());
    // Nothing kept: the next run fits whatever screen it opens on.
    if (zoomChoice_.registry)
        KeepZoom(zoomChoice_.registry->RemoveValue(kWindowKey, kZoomValue));
}

void QtDeviceWindow::KeepZoom(bool kept) {
    // The zoom still holds for this run; only the next run will not find it.
    if (!kept)
        qWarning("tallybook: the zoom could not be kept in the registry file");
}

// The page is a child of screen_, which owns it; pages_ only records the stacking order, last on
// top. The page holds a reference to the dialog, so the dialog must live until Pop. The menu bar
// still shows the previous owner's menu until SyncChrome runs.
QtDialogPage& QtDeviceWindow::Push(Dialog& dialog, std::function<void(Dialog&)> afterEvent) {
    auto* page = new QtDialogPage(dialog, std::move(afterEvent), look_, zoom_, screen_);
    pages_.push_back(page);
    page->show();
    page->raise();
    page->TakeKeyboard();
    return *page;
}

// Takes the page out wherever it lies in the stack; a dialog without a page is ignored. The page
// leaves pages_ first, so that Top() already means the page beneath, and is detached before the
// focus moves, so that its late signals are dropped.
void QtDeviceWindow::Pop(Dialog& dialog) {
    QtDialogPage* page = PageFor(dialog);
    if (!page)
        return;
    pages_.erase(std::find(pages_.begin(), pages_.end(), page));
    page->Detach();
    // The keyboard goes back where it was on the page beneath before Qt passes it on by itself.
    if (QtDialogPage* below = Top())
        below->TakeKeyboard();
    page->hide();
    // Deletion waits for the event loop because Pop may be reached from one of the page's own
    // handlers, which still has to return.
    page->deleteLater();
    // Also moves menuOwner_ off the popped dialog, whose address a later dialog might reuse.
    SyncChrome();
}

// Dialogs are matched by address, so an equal copy of a dialog would not be found.
QtDialogPage* QtDeviceWindow::PageFor(const Dialog& dialog) const {
    for (QtDialogPage* page : pages_) {
        if (&page->dialog() == &dialog)
            return page;
    }
    return nullptr;
}

// Cheap enough to call often: the menu is rebuilt only when the top dialog or its number of
// top-level entries differs from the last build. With no page the owner is null and the menu is
// empty.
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
    // Raising the keyboard may have put it over the wait popup, so the popup is raised last.
    wait_->raise();
}

void QtDeviceWindow::RebuildMenu(const MenuBar& menu) {
    menuBar_->clear();
    for (const MenuEntry& top : menu) {
        QMenu* popup = menuBar_->addMenu(QString::fromStdString(top.text));
        popup->setFont(font());
        for (const MenuEntry& item : top.children) {
            // An entry with neither command nor text stands for a separator line.
            if (item.command == 0 && item.text.empty()) {
                popup->addSeparator();
                continue;
            }
            // Copied because the action outlives the menu passed in, which can be a temporary. The
            // page is looked up when the item is chosen, so the command goes to whichever page is
            // on top then.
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
    // With no page open, the close request has no effect.
    if (QtDialogPage* top = Top())
        top->Deliver([](DialogDriver& d) { return d.Close(); });
}

} // namespace tb
