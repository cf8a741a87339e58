#include "gamewindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

#include "fonts.h"
#include "widgets.h"

namespace kvelbar::qt {

namespace {

constexpr int kPictureBorder = 2;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* makeLabel(const ControlDesign& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // captions are never markup
    label->setText(qs(control.caption));
    label->setFont(fontFor(control.font));
    label->setAutoFillBackground(true);
    const bool centred = control.alignment == Align::Center;
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    QRect box = toPixels(control.box);
    if (control.autoSize) {
        // Sized to its text on one line; a centred one keeps its centre.
        QSize size = label->sizeHint();
        int left = centred ? box.center().x() + 1 - size.width() / 2 : box.left();
        box = QRect(left, box.top(), size.width(), size.height());
    } else {
        label->setWordWrap(true);
    }
    // The text stays where its box puts it; the label grows around the box by
    // what the glyphs' ink reaches past it, so no glyph is cut at any scale. A
    // centred label grows alike on both sides, keeping its centre; a fixed box
    // keeps its bottom edge, which cuts off what does not fit its height.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QMargins room = inkOverhang(label->font(), box.size(), flags, label->text());
    if (centred) {
        const int side = qMax(room.left(), room.right());
        room.setLeft(side);
        room.setRight(side);
    }
    if (!control.autoSize)
        room.setBottom(0);
    label->setContentsMargins(room);
    label->setGeometry(box.marginsAdded(room));
    return label;
}

QLabel* makePicture(const ControlDesign& control, QWidget* parent) {
    auto* picture = new QLabel(parent);
    // Through QIcon, which picks the @2x picture on a high-DPI screen.
    QIcon source(qs(control.picture));
    QSize size = QImageReader(qs(control.picture)).size();
    QPixmap pixmap = source.pixmap(size, qApp->devicePixelRatio());
    picture->setPixmap(pixmap);
    picture->setAccessibleName(qs(control.description));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setLineWidth(kPictureBorder);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFocusPolicy(Qt::StrongFocus);
    QRect box = toPixels(control.box);
    if (control.autoSize)
        box.setSize(pixmap.deviceIndependentSize().toSize() +
                    QSize(2 * kPictureBorder, 2 * kPictureBorder));
    picture->setGeometry(box);
    return picture;
}

} // namespace

GameWindow::GameWindow(Game& game, const WindowState& state)
    : game_(game), design_(*state.design), surface_(new Surface(design_, this)) {
    setObjectName(qs(design_.name));
    setWindowTitle(qs(design_.caption));
    setCentralWidget(surface_);
    for (int i = 0; i < int(design_.controls.size()); ++i)
        controls_.push_back(createControl(i, state));
    buildMenus();
    applyTabOrder();
    // The client area is the design's size; the frame stays resizable.
    int menuHeight = design_.menus.empty() ? 0 : menuBar()->sizeHint().height();
    resize(surface_->sizeHint() + QSize(0, menuHeight));
}

QWidget* GameWindow::containerOf(const ControlDesign& control) {
    if (control.container.empty())
        return surface_;
    int index = design_.indexOf({control.container});
    return index >= 0 && index < int(controls_.size()) ? controls_[index] : surface_;
}

QWidget* GameWindow::createControl(int index, const WindowState& state) {
    const ControlDesign& control = design_.controls[index];
    QWidget* parent = containerOf(control);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Kind::Label:
        widget = makeLabel(control, parent);
        break;
    case Kind::PictureBox:
        widget = makePicture(control, parent);
        break;
    case Kind::CommandButton: {
        auto* button = new WrappingButton(qs(control.caption), parent);
        button->setGeometry(toPixels(control.box));
        ControlId id = control.id;
        connect(button, &QPushButton::clicked, this, [this, id] { game_.click(design_.name, id); });
        widget = button;
        break;
    }
    case Kind::Frame: {
        auto* frame = new EtchedFrame(qs(control.caption), parent);
        frame->setGeometry(toPixels(control.box));
        widget = frame;
        break;
    }
    case Kind::OptionButton: {
        auto* option = new QRadioButton(qs(control.caption), parent);
        option->setGeometry(toPixels(control.box));
        option->setChecked(state.value[index]);
        ControlId id = control.id;
        connect(option, &QRadioButton::toggled, this, [this, id](bool checked) {
            if (checked)
                game_.select(design_.name, id);
        });
        widget = option;
        break;
    }
    }
    widget->setObjectName(qs(control.id.text()));
    if (control.kind != Kind::Label)
        widget->setFont(fontFor(control.font));
    widget->setHidden(!state.visible[index]);
    return widget;
}

void GameWindow::buildMenus() {
    std::map<std::string, QMenu*> lists;
    for (const MenuDesign& item : design_.menus) {
        if (item.parent.empty()) {
            QMenu* list = menuBar()->addMenu(qs(item.caption));
            list->menuAction()->setObjectName(qs(item.name));
            lists[item.name] = list;
            continue;
        }
        QAction* action = lists.at(item.parent)->addAction(qs(item.caption));
        action->setObjectName(qs(item.name));
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(qs(item.shortcut)));
        std::string name = item.name;
        connect(action, &QAction::triggered, this,
                [this, name] { game_.click(design_.name, ControlId{name}); });
        menuActions_[item.name] = action;
    }
}

QAction* GameWindow::menuAction(const std::string& name) const {
    auto it = menuActions_.find(name);
    return it == menuActions_.end() ? nullptr : it->second;
}

void GameWindow::applyTabOrder() {
    QWidget* previous = nullptr;
    for (const ControlId& id : design_.tabOrder) {
        QWidget* widget = controls_[design_.indexOf(id)];
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void GameWindow::focusFirstInTabOrder() {
    for (const ControlId& id : design_.tabOrder) {
        QWidget* widget = controls_[design_.indexOf(id)];
        if (widget->isVisibleTo(this)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void GameWindow::setControlShown(int index, bool shown) {
    QWidget* widget = controls_[index];
    if (!shown && (widget == focusWidget() || widget->isAncestorOf(focusWidget())))
        focusLost_ = true;
    widget->setVisible(shown);
}

void GameWindow::setOption(int index, bool value) {
    if (auto* option = qobject_cast<QRadioButton*>(controls_[index]))
        option->setChecked(value);
}

void GameWindow::showFirstTime() {
    if (!shownBefore_) {
        shownBefore_ = true;
        focusFirstInTabOrder();
    }
    show();
}

void GameWindow::mendFocus() {
    QWidget* focused = focusWidget();
    if (focusLost_ || (focused && !focused->isVisibleTo(this)))
        focusFirstInTabOrder();
    focusLost_ = false;
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The game decides what a close box does; the widget stays until it says so.
    event->ignore();
    game_.closeBox(design_.name);
}

} // namespace kvelbar::qt
