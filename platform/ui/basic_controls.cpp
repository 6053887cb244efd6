/*
 * Qt widgets for the simple controls on a form: labels, lines, command buttons, check boxes,
 * option buttons and frames. Each control builds its widget in createWidget and wires user events
 * from Qt signals through fire to its handlers. Its getters and setters reach that widget through
 * widget(), which loads the form on first use, and some also keep state in their own fields. When
 * the program changes a value, the handler runs directly, and Qt's signals are kept from running
 * it a second time. Labels and lines store their geometry in twips and convert it to pixels each
 * time it is applied.
 */
#include "platform/ui/basic_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/label_widget.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/widget_colors.h"

namespace ui {
namespace {

// A widget that only paints one straight line. Mouse events pass through it to what lies beneath,
// and from and to are in its own pixel coordinates, which Line::applyGeometry sets.
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  QPoint from, to;
  QColor color = Qt::black;
  int penWidth = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, penWidth));
    p.drawLine(from, to);
  }
};

// A label shows "&x" as its access key x, and "&&" as "&".
QString withoutAccessKeys(const std::string& ansi) {
  // An ampersand is dropped and the character after it is kept as it is, so "Sa&ve && E&xit" shows
  // as "Save & Exit"; a lone ampersand at the very end stays.
  std::string out;
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] == '&' && i + 1 < ansi.size()) ++i;
    out += ansi[i];
  }
  return detail::toQtLines(out);
}

// Valid only on the widget that Label::createWidget made.
detail::LabelWidget* labelOf(QWidget* w) { return static_cast<detail::LabelWidget*>(w); }

// Both roles are set so that the colour holds for plain text and for button text alike.
void setTextColor(QWidget* w, Color color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, toQColor(color));
  p.setColor(QPalette::ButtonText, toQColor(color));
  w->setPalette(p);
}

}  // namespace

// ---- Label

QWidget* Label::createWidget(QWidget* parent) {
  auto* l = new detail::LabelWidget(parent);
  l->clicked = [this] { fire(onClick); };
  return l;
}

void Label::resetState() {
  caption_.clear();
  autoSize_ = wordWrap_ = false;
  foreColor_ = kButtonText;
}

// The comma operator runs widget() first, so the form is loaded before the stored caption is read;
// that caption keeps its ampersands, unlike the text shown.
std::string Label::caption() { return widget(), caption_; }

void Label::setCaption(std::string_view ansi) {
  auto* l = labelOf(widget());
  caption_ = std::string(ansi);
  l->setText(withoutAccessKeys(caption_));
  fitToText();
}

void Label::setAlignment(Alignment alignment) {
  // Any alignment other than Right or Center shows as left.
  labelOf(widget())->setAlignment(alignment == Alignment::Right    ? Qt::AlignRight
                                  : alignment == Alignment::Center ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft);
}

void Label::setAutoSize(bool sizedToText) {
  // widget() comes before the field changes, so loading the form on first use happens before the
  // new value is stored.
  widget();
  autoSize_ = sizedToText;
  // The label wraps unless it is AutoSize without WordWrap. A fixed-size label wraps inside its
  // box, an AutoSize label grows along one line, and with WordWrap it is measured wrapped at its
  // current width.
  labelOf(widget())->setWordWrap(!autoSize_ || wordWrap_);
  fitToText();
}

void Label::setWordWrap(bool wrap) {
  widget();
  wordWrap_ = wrap;
  labelOf(widget())->setWordWrap(!autoSize_ || wordWrap_);
  fitToText();
}

void Label::fontChanged() { fitToText(); }

void Label::fitToText() {
  // A label that is not AutoSize keeps the size it was given.
  if (!autoSize_) return;
  // Measured at the current width, never below one pixel, so a zero-width label still measures.
  // The new width is also at least one pixel, and both results go back to twips before the
  // geometry is applied.
  const QSize text = labelOf(widget())->textSize(std::max(1, toPixelsX(width_)));
  width_ = toTwipsX(std::max(text.width(), 1));
  height_ = toTwipsY(text.height());
  applyGeometry();
}

void Label::setForeColor(Color color) {
  foreColor_ = color;
  setTextColor(widget(), color);
}
Color Label::foreColor() { return widget(), foreColor_; }

void Label::setBackColor(Color color) { detail::setBackground(widget(), color); }

// Without auto-fill the widget paints no background, so what lies beneath shows through.
void Label::setTransparent(bool transparent) { widget()->setAutoFillBackground(!transparent); }

// ---- Line

QWidget* Line::createWidget(QWidget* parent) { return new LineWidget(parent); }

void Line::resetState() { x1_ = y1_ = x2_ = y2_ = 0; }

void Line::setCoords(double x1, double y1, double x2, double y2) {
  widget();
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  // Going from (100, 200) to (40, 50) gives left 40, top 50, width 60 and height 150; the
  // endpoints are kept in their order for drawing.
  left_ = std::min(x1, x2), top_ = std::min(y1, y2);
  width_ = std::abs(x2 - x1), height_ = std::abs(y2 - y1);
  applyGeometry();
}

void Line::applyGeometry() {
  // Before the widget exists, setCoords only stores the coordinates.
  auto* w = static_cast<LineWidget*>(existingWidget());
  if (!w) return;
  QPoint a(toPixelsX(x1_), toPixelsY(y1_)), b(toPixelsX(x2_), toPixelsY(y2_));
  // The box spans both endpoints in either order and is widened by the pen width to the right and
  // down, so a thick pen is not cut off.
  QRect box = QRect(a, b).normalized().adjusted(0, 0, w->penWidth, w->penWidth);
  w->setGeometry(box);
  w->from = a - box.topLeft();
  w->to = b - box.topLeft();
  w->update();
}

void Line::setBorderColor(Color color) {
  // widget() creates the widget if needed, so existingWidget() on the next line is not null.
  static_cast<LineWidget*>(widget())->color = toQColor(color);
  existingWidget()->update();
}

void Line::setBorderWidth(int pixels) {
  // Widths below one pixel become one. The box is placed again because its margin depends on the
  // pen width.
  static_cast<LineWidget*>(widget())->penWidth = std::max(1, pixels);
  applyGeometry();
}

// ---- CommandButton

CommandButton::~CommandButton() {
  // The form holds plain pointers to its default and cancel buttons; they are cleared so it is
  // left holding neither pointer to this button.
  if (form().defaultButton_ == this) form().defaultButton_ = nullptr;
  if (form().cancelButton_ == this) form().cancelButton_ = nullptr;
}

QWidget* CommandButton::createWidget(QWidget* parent) {
  auto* b = new QPushButton(parent);
  // Keeps the button from becoming default when it gains focus; only setDefault sets that.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [this] { fire(onClick); });
  return b;
}

std::string CommandButton::caption() { return detail::fromQt(static_cast<QPushButton*>(widget())->text()); }
void CommandButton::setCaption(std::string_view ansi) {
  static_cast<QPushButton*>(widget())->setText(detail::toQt(ansi));
}

void CommandButton::setDefault(bool isDefault) {
  auto* b = static_cast<QPushButton*>(widget());
  // The form records one default button. Setting replaces whichever it recorded, and clearing does
  // so only when this button is the one recorded.
  if (isDefault)
    form().defaultButton_ = this;
  else if (form().defaultButton_ == this)
    form().defaultButton_ = nullptr;
  b->setDefault(isDefault);
}

void CommandButton::setCancel(bool isCancel) {
  widget();
  if (isCancel)
    form().cancelButton_ = this;
  else if (form().cancelButton_ == this)
    form().cancelButton_ = nullptr;
}

bool CommandButton::isDefault() const { return form().defaultButton_ == this; }
bool CommandButton::isCancel() const { return form().cancelButton_ == this; }

void CommandButton::setPicture(const QPixmap& picture) {
  auto* b = static_cast<QPushButton*>(widget());
  b->setIcon(QIcon(picture));
  // The icon takes the picture's own size instead of the style's icon size.
  b->setIconSize(picture.size());
}

void CommandButton::setPictureResource(const QString& resourcePath) { setPicture(QPixmap(resourcePath)); }

void CommandButton::click() {
  widget();
  // Runs the handler in place, with no Qt signal; nothing happens when no handler is set.
  if (onClick) onClick();
}

// ---- CheckBox

QWidget* CheckBox::createWidget(QWidget* parent) {
  auto* c = new QCheckBox(parent);
  // Qt emits clicked only for user clicks, not for setChecked, so setValue is not answered here.
  QObject::connect(c, &QCheckBox::clicked, c, [this] { fire(onClick); });
  return c;
}

std::string CheckBox::caption() { return detail::fromQt(static_cast<QCheckBox*>(widget())->text()); }
void CheckBox::setCaption(std::string_view ansi) { static_cast<QCheckBox*>(widget())->setText(detail::toQt(ansi)); }
int CheckBox::value() { return static_cast<QCheckBox*>(widget())->isChecked() ? 1 : 0; }
void CheckBox::setValue(int value) {
  auto* c = static_cast<QCheckBox*>(widget());
  // Any nonzero value means checked. Setting the state the box already has fires nothing, so
  // setValue(2) on a checked box is silent.
  if (c->isChecked() == (value != 0)) return;
  c->setChecked(value != 0);
  if (onClick) onClick();
}

// ---- OptionButton

namespace {

// An option button that an arrow key moves to is chosen, as on the original platform, also when none of its
// group was chosen before (Qt then only moves the focus).
class ArrowChosenRadio : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The base class moves the focus first; the code then looks where the focus went.
    QRadioButton::keyPressEvent(event);
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) return;
    // Only another unchecked option button with the same parent is clicked, which checks it and
    // fires its events as a user's pick would.
    auto* reached = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    if (reached && reached != this && reached->parentWidget() == parentWidget() && !reached->isChecked())
      reached->click();
  }
};

}  // namespace

QWidget* OptionButton::createWidget(QWidget* parent) {
  auto* r = new ArrowChosenRadio(parent);
  // toggled also fires for the button that turns off. Only turning on counts, and not while
  // setValue has marked the change as its own.
  QObject::connect(r, &QRadioButton::toggled, r, [this, r](bool on) {
    if (on && !r->property("programmatic").toBool()) fire(onClick);
  });
  return r;
}

std::string OptionButton::caption() { return detail::fromQt(static_cast<QRadioButton*>(widget())->text()); }
void OptionButton::setCaption(std::string_view ansi) {
  static_cast<QRadioButton*>(widget())->setText(detail::toQt(ansi));
}
bool OptionButton::value() { return static_cast<QRadioButton*>(widget())->isChecked(); }

void OptionButton::setValue(bool value) {
  auto* r = static_cast<QRadioButton*>(widget());
  if (r->isChecked() == value) return;
  // The mark keeps the toggled connection silent; onClick then runs once below.
  r->setProperty("programmatic", true);
  // Qt does not uncheck the checked button of an exclusive group, so exclusivity is lifted for the
  // change and then restored. Checking with exclusivity on unchecks the group's other buttons.
  if (!value) r->setAutoExclusive(false);
  r->setChecked(value);
  r->setAutoExclusive(true);
  r->setProperty("programmatic", false);
  // Only becoming chosen runs Click; being cleared is silent.
  if (value && onClick) onClick();
}

// ---- Frame

QWidget* Frame::createWidget(QWidget* parent) { return new QGroupBox(parent); }
// The frame's caption is the group box title.
std::string Frame::caption() { return detail::fromQt(static_cast<QGroupBox*>(widget())->title()); }
void Frame::setCaption(std::string_view ansi) { static_cast<QGroupBox*>(widget())->setTitle(detail::toQt(ansi)); }

}  // namespace ui
