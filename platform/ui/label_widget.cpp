/*
 * Keeps a label's text, wrap mode and alignment and repaints after each change. Measuring and
 * painting both build the same TextLines layout, so the size reported matches the lines drawn.
 * Painting a disabled label draws an etched light copy first when the style asks for it, then the
 * text in the foreground role's colour. A left release inside the label calls clicked.
 */
#include "platform/ui/label_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/ui/text_lines.h"

namespace ui::detail {

void LabelWidget::setText(const QString& text) {
  text_ = text;
  update();
}

void LabelWidget::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  update();
}

void LabelWidget::setAlignment(Qt::Alignment horizontal) {
  alignment_ = horizontal;
  update();
}

QSize LabelWidget::textSize(int width) const { return TextLines(text_, font(), width, wordWrap_, alignment_).size(); }

void LabelWidget::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  const TextLines lines(text_, font(), width(), wordWrap_, alignment_);
  QPainter painter(this);
  // As QStyle::drawItemText draws a disabled text: etched, with a light copy one pixel down and right.
  if (!isEnabled() && style()->styleHint(QStyle::SH_EtchDisabledText, &option, this)) {
    painter.setPen(option.palette.light().color());
    lines.draw(painter, QPointF(1, 1));
  }
  painter.setPen(option.palette.color(foregroundRole()));
  lines.draw(painter, QPointF(0, 0));
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // The release must fall inside rect(), so pressing on the label and dragging off it before
  // letting go calls nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
}

}  // namespace ui::detail
