/*
 * Lets Qt's plain-text layout break a paragraph into lines, then moves each line onto a fixed
 * pitch of lineHeightOf the document font and reports a height to match.
 */
#include "platform/ui/line_spaced_document_layout.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/ui/text_lines.h"

namespace ui::detail {

QRectF LineSpacedDocumentLayout::blockBoundingRect(const QTextBlock& block) const {
  const QRectF qtRect = QPlainTextDocumentLayout::blockBoundingRect(block);  // lays the paragraph out
  QTextLayout* layout = block.layout();
  if (!block.isVisible() || layout->lineCount() == 0) return qtRect;
  const QFont font = document()->defaultFont();
  const int ascent = QFontMetrics(font).ascent(), lineHeight = lineHeightOf(font);
  for (int i = 0; i < layout->lineCount(); ++i) {
    QTextLine line = layout->lineAt(i);
    line.setPosition(QPointF(line.x(), i * lineHeight + ascent - line.ascent()));
  }
  // Only the document's last paragraph carries the bottom margin below its lines.
  const qreal bottomMargin = block.next().isValid() ? 0 : document()->documentMargin();
  return {qtRect.topLeft(), QSizeF(qtRect.width(), layout->lineCount() * lineHeight + bottomMargin)};
}

}  // namespace ui::detail
