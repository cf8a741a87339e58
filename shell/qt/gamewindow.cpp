#include "shell/qt/gamewindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "engine/tabwalk.h"
#include "shell/qt/fonts.h"
#include "shell/qt/language.h"
#include "shell/qt/screenreader.h"
#include "shell/qt/widgets.h"

namespace kvelbar::qt {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* makeLabel(const ControlDesign& control, QWidget* parent) {
    auto* label = new TextLabel(parent);
    label->setTextFormat(Qt::PlainText); // captions are never markup
    label->setText(qs(control.caption));
    if (control.font)
        label->setFont(fontFor(control.font));
    label->setAutoFillBackground(true);
    const bool centred = control.alignment == Align::Center;
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    QRect box = pixelRect(control.box);
    if (control.autoSize) {
        // Sized to its text on one line; a centred one keeps its centre.
        QSize size = label->sizeHint();
        int left = centred ? centredLeft(control.box, size.width()) : box.left();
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

QWidget* makePicture(const ControlDesign& control, QWidget* parent) {
    auto* picture = new PictureBox(control.picture, parent);
    picture->setAccessibleName(qs(control.description));
    picture->setFocusPolicy(Qt::StrongFocus);
    QRect box = pixelRect(control.box);
    if (control.autoSize)
        box.setSize(picture->pictureSize() +
                    QSize(2 * PictureBox::kBorder, 2 * PictureBox::kBorder));
    picture->setGeometry(box);
    return picture;
}

// The control as the player sees it: its texts in the language shown.
ControlDesign shownInLanguage(const std::string& window, ControlDesign control) {
    control.caption = translated(window, control.caption).toStdString();
    control.description = translated(window, control.description).toStdString();
    return control;
}

} // namespace

GameWindow::GameWindow(Game& game, const WindowState& state)
    : game_(game), design_(*state.design), surface_(new Surface(design_, this)) {
    setObjectName(qs(design_.name));
    setWindowTitle(translated(design_.name, design_.caption));
    setCentralWidget(surface_);
    for (int i = 0; i < int(design_.controls.size()); ++i)
        controls_.push_back(createControl(i, state));
    buildMenus();
    describeAlways(this, translated(design_.name, design_.guide));
    nameAfter(state);
    // The client area is the design's size; the frame stays resizable.
    int menuHeight = design_.menus.empty() ? 0 : menuBar()->sizeHint().height();
    resize(surface_->sizeHint() + QSize(0, menuHeight));
}

QWidget* GameWindow::containerOf(const ControlDesign& control) {
    if (control.container.empty())
        return surface_;
    QWidget* frame = this->control(design_.indexOf({control.container}));
    return frame ? frame : surface_;
}

QWidget* GameWindow::createControl(int index, const WindowState& state) {
    const ControlDesign control = shownInLanguage(design_.name, design_.controls[index]);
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
        button->setGeometry(pixelRect(control.box));
        ControlId id = control.id;
        connect(button, &QPushButton::clicked, this, [this, id] { game_.click(design_.name, id); });
        widget = button;
        break;
    }
    case Kind::Frame: {
        auto* frame = new EtchedFrame(qs(control.caption), parent);
        frame->setGeometry(pixelRect(control.box));
        widget = frame;
        break;
    }
    case Kind::OptionButton: {
        auto* option = new OptionButton(qs(control.caption), parent);
        option->setGeometry(pixelRect(control.box));
        option->setChecked(state.value[index]);
        describeAlways(option, qs(control.description));
        ControlId id = control.id;
        // The game decides; when it refuses (a box is open), the mark goes
        // back to what the game holds.
        connect(option, &QRadioButton::toggled, this, [this, id](bool checked) {
            if (checked && !game_.select(design_.name, id))
                syncOptions();
        });
        widget = option;
        break;
    }
    }
    widget->setObjectName(qs(control.id.text()));
    if (control.kind != Kind::Label && control.font)
        widget->setFont(fontFor(control.font));
    widget->setHidden(!state.visible[index]);
    return widget;
}

void GameWindow::buildMenus() {
    std::map<std::string, QMenu*> lists;
    for (const MenuDesign& item : design_.menus) {
        if (item.parent.empty()) {
            QMenu* list = menuBar()->addMenu(translated(design_.name, item.caption));
            list->menuAction()->setObjectName(qs(item.name));
            lists[item.name] = list;
            continue;
        }
        QAction* action = lists.at(item.parent)->addAction(translated(design_.name, item.caption));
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

QWidget* GameWindow::control(int index) const {
    return index >= 0 && index < int(controls_.size()) ? controls_[index] : nullptr;
}

QWidget* GameWindow::focusAfterHiding() const {
    const WindowState* state = game_.find(design_.name);
    return state ? control(state->focusAfterHiding()) : nullptr;
}

void GameWindow::setControlShown(int index, bool shown) {
    QWidget* widget = control(index);
    if (!widget)
        return;
    if (!shown && (widget == focusWidget() || widget->isAncestorOf(focusWidget())))
        focusLost_ = true;
    widget->setVisible(shown);
    tellVisibility(widget);
}

void GameWindow::setOption(int index, bool value) {
    auto* option = qobject_cast<QRadioButton*>(control(index));
    if (!option)
        return;
    QSignalBlocker quiet(option);
    // Qt never lets the checked button of an exclusive group be cleared;
    // the game may, when it takes back a choice it refused.
    option->setAutoExclusive(false);
    option->setChecked(value);
    option->setAutoExclusive(true);
}

void GameWindow::syncOptions() {
    const WindowState* state = game_.find(design_.name);
    if (!state || state->design != &design_)
        return;
    for (int i = 0; i < controlCount(); ++i)
        setOption(i, state->value[i]);
}

// Tab and Shift+Tab go through the window's tab order itself, to every
// visible control of it and round. Qt's own walk would make an exclusive
// group of option buttons a single stop: it takes the Tab stop from the
// group's other buttons while one of them has the focus.
bool GameWindow::focusNextPrevChild(bool next) {
    std::vector<QWidget*> stops;
    for (int index : tabStops(design_))
        if (QWidget* widget = control(index);
            widget && widget->isVisibleTo(this) && widget->isEnabled())
            stops.push_back(widget);
    if (stops.empty())
        return QMainWindow::focusNextPrevChild(next);
    const int count = int(stops.size());
    const auto found = std::find(stops.begin(), stops.end(), focusWidget());
    const int at = found == stops.end() ? -1 : int(found - stops.begin());
    stops[roundStep(count, at, next ? 1 : -1)]->setFocus(next ? Qt::TabFocusReason
                                                              : Qt::BacktabFocusReason);
    return true;
}

void GameWindow::showFirstTime() {
    if (!shownBefore_) {
        shownBefore_ = true;
        if (QWidget* first = focusAfterHiding())
            first->setFocus(Qt::OtherFocusReason);
    }
    show();
    tellVisibility(this);
}

// The captions of the given controls as the player reads them.
QString GameWindow::texts(const std::vector<int>& controls) const {
    QStringList lines;
    for (int index : controls)
        lines << translated(design_.name, design_.controls[index].caption);
    return lines.join(' ');
}

// A screen reader names the window by the story text the game gives for it,
// or else by its caption; the caption the player sees stays. The name
// follows what the window shows, a reveal included.
void GameWindow::nameAfter(const WindowState& state) {
    const int naming = nameText(state);
    const QString name = naming < 0 ? QString() : texts({naming});
    if (accessibleName() != name)
        setAccessibleName(name);
}

void GameWindow::afterInput(const Told* told, bool boxedOver) {
    QWidget* focused = focusWidget();
    const bool mend = focusLost_ || (focused && !focused->isVisibleTo(this));
    focusLost_ = false;
    QWidget* target = mend ? focusAfterHiding() : focused;
    const bool opened = told && told->opened;
    // A window that opened, or that comes back from a box, is read by its
    // name and then the news: the text that names it is not said again.
    const QString news =
        told ? texts(opened || boxedOver ? told->besidesName() : told->texts) : QString();
    if (const WindowState* state = game_.find(design_.name))
        nameAfter(*state);
    // The description goes on before the focus moves, so that the screen
    // reader reads it with the control in one utterance, not cut short; a
    // control that then takes the focus is read with it, so its new
    // description is not announced as well.
    describe(this, opened ? news : QString());
    QWidget* described = opened ? nullptr : target;
    if (described_ && described_ != described)
        describe(described_, QString());
    if (described)
        describe(described, news, mend ? Announce::No : Announce::Yes);
    described_ = described;
    if (mend && target)
        target->setFocus(Qt::OtherFocusReason);
}

void GameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The game decides what a close box does; the widget stays until it says so.
    event->ignore();
    game_.closeBox(design_.name);
}

} // namespace kvelbar::qt
