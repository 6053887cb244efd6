#pragma once
// Internal: the layout of a multi-line text box's document, its lines one line of text apart (text_lines.h), where
// Qt's plain-text layout sets them as far apart as its own line heights.
#include <QPlainTextDocumentLayout>
#include <QTextBlock>

namespace ui::detail {

class LineSpacedDocumentLayout : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
  // The editor asks a paragraph's rectangle before it draws the paragraph's lines, finds a point in them or puts
  // the cursor on them: its lines are moved to their places here, and the height given matches them.
  QRectF blockBoundingRect(const QTextBlock& block) const override;
};

}  // namespace ui::detail
