// What the Qt layer adds to Qt's own accessibility so that a screen reader
// follows the story: the visibility of shown and hidden controls, and the
// texts an input brought on screen.
#pragma once

class QWidget;
class QString;

namespace kvelbar::qt {

// Tells the screen reader that `widget` and every widget inside it are now
// seen or not. Qt's AT-SPI bridge reports only the "showing" state when a
// widget is shown or hidden, so a screen reader that has read a control
// while it was hidden keeps it without "visible", and its flat review and
// structural navigation skip it as not on screen; this reports "visible"
// alongside. Does nothing while no assistive technology listens.
void tellVisibility(QWidget* widget);

// Gives `widget` a description of its own, read with it always (an option's
// group, what the player does in a window).
void describeAlways(QWidget* widget, const QString& text);

// Whether a changed description is to be spoken at once: not when the
// widget is about to take the focus, which reads it anyway.
enum class Announce { Yes, No };

// Sets the accessible description a screen reader reads with `widget`: the
// news, then the widget's own description. The change is sent only when the
// text differs, and announced as `announce` says.
void describe(QWidget* widget, const QString& news, Announce announce = Announce::Yes);

} // namespace kvelbar::qt
