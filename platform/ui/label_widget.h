#pragma once
// Internal: the widget of a label. Its text stands in lines as the Windows text layout sets them (text_lines.h),
// in the palette's window-text colour; disabled, it is drawn as the style draws a disabled text.
#include <QString>
#include <QWidget>
#include <functional>

namespace ui::detail {

class LabelWidget : public QWidget {
 public:
  explicit LabelWidget(QWidget* parent) : QWidget(parent) {}

  void setText(const QString& text);  // line breaks as "\n"
  void setWordWrap(bool wrap);        // breaks lines at the width, before a word that would reach past it
  void setAlignment(Qt::Alignment horizontal);
  // The size the text takes: its lines wrapped at that width when the label wraps, else its widest line.
  QSize textSize(int width) const;

  std::function<void()> clicked;  // a left button released over the label

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString text_;
  bool wordWrap_ = true;
  Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace ui::detail
