#include "platform/ui/text_lines.h"

#include <QFontMetrics>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace ui::detail {

// QFontMetrics rounds the ascent and the descent each, as Windows does.
int lineHeightOf(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

TextLines::TextLines(const QString& text, const QFont& font, int width, bool wordWrap, Qt::Alignment alignment)
    : layout_(QString(text).replace('\n', QChar::LineSeparator), font) {
  QTextOption option(alignment & Qt::AlignHorizontal_Mask);
  option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout_.setTextOption(option);
  const QFontMetrics metrics(font);
  const int lineHeight = lineHeightOf(font);
  layout_.beginLayout();
  for (int top = 0;; top += lineHeight) {
    QTextLine line = layout_.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(std::max(width, 0));
    // Qt's line ascent has the fraction that the Windows ascent rounds away: the baseline on the whole pixel.
    line.setPosition(QPointF(0, top + metrics.ascent() - line.ascent()));
  }
  layout_.endLayout();
}

QSize TextLines::size() const {
  qreal widest = 0;
  for (int i = 0; i < layout_.lineCount(); ++i) widest = std::max(widest, layout_.lineAt(i).naturalTextWidth());
  return {int(std::ceil(widest)), std::max(layout_.lineCount(), 1) * lineHeightOf(layout_.font())};
}

void TextLines::draw(QPainter& painter, QPointF topLeft) const { layout_.draw(&painter, topLeft); }

}  // namespace ui::detail
