#pragma once
// Internal: lines of text where the Windows text layout puts them, for which the forms were laid out. A line is
// the font's ascent and descent high, each rounded to whole pixels; Qt's own layout rounds their sum up instead,
// which at most sizes puts its lines a pixel further apart. (A font that registerFont registers has the Windows
// ascent and descent.)
#include <QFont>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace ui::detail {

// The height of a line of text in that font, in pixels.
int lineHeightOf(const QFont& font);

// A text laid out in lines: broken at its line breaks ("\n") and, with word wrap, before a word that would reach
// past the width. The first line's baseline lies the font's ascent below the top, each further line one line
// height lower; the horizontal alignment places each line within the width.
class TextLines {
 public:
  TextLines(const QString& text, const QFont& font, int width, bool wordWrap, Qt::Alignment alignment);
  TextLines(const TextLines&) = delete;
  TextLines& operator=(const TextLines&) = delete;

  // The widest line's width and the height of all lines; an empty text is one line high.
  QSize size() const;
  // Draws the lines with the painter's pen, their top at that point.
  void draw(QPainter& painter, QPointF topLeft) const;

 private:
  QTextLayout layout_;
};

}  // namespace ui::detail
