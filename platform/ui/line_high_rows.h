#pragma once
// Internal: the rows of a list box of texts one line of text high (text_lines.h), each text on the top of its row,
// as the original platform draws them.
#include <QStyledItemDelegate>

#include "platform/ui/text_lines.h"

namespace ui::detail {

class LineHighRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    return {QStyledItemDelegate::sizeHint(option, index).width(), lineHeightOf(row.font)};
  }

 protected:
  // Centred in a row lower than Qt's line, a text would stand a pixel higher.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
  }
};

}  // namespace ui::detail
