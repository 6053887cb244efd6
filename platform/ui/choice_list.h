#pragma once
// The list widget of the list boxes that choose one entry. A list with nothing chosen stands on an entry
// (the first, at start); on the original platform a key that moves the list, also one that moves it nowhere
// (Home on the first entry, Down on the only one), chooses the entry it reaches, where Qt would only move.
// Its rows are one line of text high.
#include <QKeyEvent>
#include <QListWidget>

#include "platform/ui/line_high_rows.h"

namespace ui {

class ChoiceList : public QListWidget {
 public:
  explicit ChoiceList(QWidget* parent) : QListWidget(parent) { setItemDelegate(new detail::LineHighRows(this)); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QListWidget::keyPressEvent(event);
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        if (selectionMode() == SingleSelection && selectedItems().isEmpty() && currentItem())
          currentItem()->setSelected(true);
        break;
      default: break;
    }
  }
};

}  // namespace ui
