/*
 * Backs a tree control with a QTreeWidget whose items each carry their Node's 1-based number under
 * kNodeRole, while TreeView owns the Nodes in nodes_ in adding order; nodeOf maps an item back
 * through that number. A Node holds its item, parent Node and tree, so setImage and setSelected
 * reach back into TreeView. ClassicTree sends key moves to the same node-click handler as mouse
 * clicks and reports left double clicks. Inserts and programmatic selection run under
 * QSignalBlocker, so only user actions reach onNodeClick.
 */
#include "platform/ui/tree_view.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "platform/error.h"
#include "platform/ui/qt_text.h"

namespace ui {
namespace {

QTreeWidget* treeOf(QWidget* w) { return static_cast<QTreeWidget*>(w); }

constexpr int kNodeRole = Qt::UserRole + 1;  // the item's node number

// As on the original platform, moving the selection with the keys is a node click too, and a double
// click with the left button anywhere in the tree's area is the tree's DblClick, also below its nodes.
class ClassicTree : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // Called with the new current item after a key moved it.
  std::function<void(QTreeWidgetItem*)> keyedTo;
  std::function<void()> doubleClicked;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(e);
    // Only a key that moves the current item to another item reports; an arrow down from the last
    // node reports nothing.
    if (currentItem() != before && currentItem() && keyedTo) keyedTo(currentItem());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QTreeWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && doubleClicked) doubleClicked();
  }
  // A click below the nodes leaves the selected node selected.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* e) const override {
    // An invalid index from a mouse event is a click on empty space; keyboard and other events
    // keep Qt's handling.
    if (!index.isValid() && e && dynamic_cast<const QMouseEvent*>(e)) return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, e);
  }
};

}  // namespace

// ---- ImageList

int ImageList::add(const QImage& picture) {
  // Each picture is stretched to the list's size regardless of its aspect ratio, and pixels of the
  // mask colour become transparent.
  QPixmap p = QPixmap::fromImage(picture.scaled(width_, height_));
  p.setMask(p.createMaskFromColor(toQColor(mask_), Qt::MaskInColor));
  pictures_.push_back(p);
  // The new count is the new picture's 1-based index.
  return int(pictures_.size());
}

int ImageList::addResource(const QString& resourcePath) { return add(QImage(resourcePath)); }

QPixmap ImageList::picture(int index) const {
  // 0, negatives and indices past count give a null pixmap, which showImage turns into no icon.
  return index >= 1 && index <= count() ? pictures_[index - 1] : QPixmap();
}

// ---- Node

void Node::setText(std::string_view ansi) {
  text_ = std::string(ansi);
  item_->setText(0, detail::toQt(text_));
}

void Node::setImage(int index) {
  image_ = index;
  tree_->showImage(*this);
}

int Node::children() const { return item_->childCount(); }
bool Node::expanded() const { return item_->isExpanded(); }
void Node::setExpanded(bool expanded) { item_->setExpanded(expanded); }

bool Node::selected() const { return item_->isSelected(); }

void Node::setSelected(bool selected) {
  QTreeWidget* tree = item_->treeWidget();
  QSignalBlocker block(tree);
  // Selecting makes the item current, which in the tree's default single-selection mode also
  // selects it.
  if (selected)
    tree->setCurrentItem(item_);
  else
    item_->setSelected(false);
}

// ---- TreeView

QWidget* TreeView::createWidget(QWidget* parent) {
  auto* t = new ClassicTree(parent);
  t->setHeaderHidden(true);
  t->setColumnCount(1);
  t->setRootIsDecorated(true);
  t->setIconSize(QSize(16, 16));
  // Shared by mouse clicks and key moves; an item without a Node is ignored.
  auto nodeClicked = [this](QTreeWidgetItem* item) {
    if (Node* node = nodeOf(item))
      fire([this, node] {
        if (onNodeClick) onNodeClick(*node);
      });
  };
  QObject::connect(t, &QTreeWidget::itemClicked, t, nodeClicked);
  t->keyedTo = nodeClicked;
  t->doubleClicked = [this] { fire(onDblClick); };
  return t;
}

void TreeView::resetState() {
  nodes_.clear();
  images_ = nullptr;
}

void TreeView::setImageList(const ImageList* images) {
  widget();
  images_ = images;
  // Icons of all existing nodes are redone against the new list, or removed when it is null.
  for (auto& n : nodes_) showImage(*n);
}

void TreeView::showImage(Node& node) {
  QPixmap p = images_ ? images_->picture(node.image_) : QPixmap();
  node.item_->setIcon(0, p.isNull() ? QIcon() : QIcon(p));
}

Node& TreeView::add(std::string_view key, std::string_view text, int image) {
  return insert(nullptr, key, text, image);
}

Node& TreeView::add(std::string_view relativeKey, Relationship relationship, std::string_view key,
                    std::string_view text, int image) {
  Node* relative = find(relativeKey);
  if (!relative) win::raise(35601, "Element not found");
  // Last takes the relative's parent, so a root relative makes the new node a root as well.
  return insert(relationship == Relationship::Child ? relative : relative->parent_, key, text, image);
}

Node& TreeView::insert(Node* parent, std::string_view key, std::string_view text, int image) {
  QTreeWidget* t = treeOf(widget());
  // Empty keys are never checked, so any number of nodes may go without a key.
  if (!key.empty() && find(key)) win::raise(35602, "Key is not unique in collection");
  auto node = std::make_unique<Node>();
  node->tree_ = this;
  node->parent_ = parent;
  node->key_ = std::string(key);
  node->text_ = std::string(text);
  node->image_ = image;
  // The number is the node's place in nodes_ plus one, which nodeOf and item depend on.
  node->index_ = int(nodes_.size()) + 1;
  QSignalBlocker block(t);
  // The item is appended under its parent's item, or after the existing top-level items.
  node->item_ = parent ? new QTreeWidgetItem(parent->item_) : new QTreeWidgetItem(t);
  node->item_->setText(0, detail::toQt(text));
  node->item_->setData(0, kNodeRole, node->index_);
  showImage(*node);
  nodes_.push_back(std::move(node));
  return *nodes_.back();
}

void TreeView::clear() {
  QSignalBlocker block(treeOf(widget()));
  treeOf(widget())->clear();
  // Items go before the Nodes that point at them; any Node reference held elsewhere dangles
  // afterwards.
  nodes_.clear();
}

int TreeView::count() { return widget(), int(nodes_.size()); }

Node& TreeView::item(int index) {
  // With 3 nodes, 1 to 3 pass; 0 and 4 raise 35600.
  if (index < 1 || index > count()) win::raise(35600, "Index out of bounds");
  return *nodes_[index - 1];
}

Node* TreeView::find(std::string_view key) {
  widget();
  if (key.empty()) return nullptr;
  for (auto& n : nodes_)
    if (n->key_ == key) return n.get();
  return nullptr;
}

Node* TreeView::selectedItem() { return nodeOf(treeOf(widget())->currentItem()); }

Node* TreeView::nodeOf(QTreeWidgetItem* item) {
  if (!item) return nullptr;
  int index = item->data(0, kNodeRole).toInt();
  // An item with no number, or one past nodes_, maps to nullptr.
  return index >= 1 && index <= int(nodes_.size()) ? nodes_[index - 1].get() : nullptr;
}

}  // namespace ui
