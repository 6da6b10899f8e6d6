/*
 * Keeps the children in tree nodes that lie in one vector and link by index, so the links survive
 * its growth. Split cuts the tree at a position, Merge joins two pieces, and both call Update as
 * the recursion returns. Insert and Detach are built from them, and a move is a Detach followed by
 * an Insert.
 */
#include "controls/ChildOrder.h"

#include <algorithm>
#include <cassert>

namespace classlib {

TChildOrder::TChildOrder(const std::vector<TControl*>& children) {
  nodes_.reserve(children.size());
  for (TControl* child : children) Append(*child);
}

uint32_t TChildOrder::NextPriority() {
  // xorshift32: priorities need only be unrelated to the order of the children.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return seed_;
}

// The subtrees' sizes must already be right. The node's own parent link is not touched, so Insert
// and Detach clear it for the root.
void TChildOrder::Update(Index n) {
  Node& node = nodes_[n];
  node.size = 1 + Size(node.left) + Size(node.right);
  if (node.left != None) nodes_[node.left].parent = n;
  if (node.right != None) nodes_[node.right].parent = n;
}

TChildOrder::Index TChildOrder::Merge(Index a, Index b) {
  if (a == None) return b;
  if (b == None) return a;
  if (nodes_[a].priority > nodes_[b].priority) {
    nodes_[a].right = Merge(nodes_[a].right, b);
    Update(a);
    return a;
  }
  nodes_[b].left = Merge(a, nodes_[b].left);
  Update(b);
  return b;
}

void TChildOrder::Split(Index n, size_t count, Index& first, Index& rest) {
  if (n == None) {
    first = rest = None;
    return;
  }
  if (Size(nodes_[n].left) < count) {
    // If the left subtree has 2 nodes and count is 4, this node and its left side go to first, and
    // 4 - 2 - 1 = 1 more comes from the right.
    Split(nodes_[n].right, count - Size(nodes_[n].left) - 1, nodes_[n].right, rest);
    first = n;
  } else {
    Split(nodes_[n].left, count, first, nodes_[n].left);
    rest = n;
  }
  Update(n);
}

size_t TChildOrder::PositionOf(Index n) const {
  size_t position = Size(nodes_[n].left);
  // Arriving from a right child, the parent and its left subtree come earlier in the list and are
  // counted.
  for (Index child = n, up = nodes_[n].parent; up != None; child = up, up = nodes_[up].parent)
    if (nodes_[up].right == child) position += Size(nodes_[up].left) + 1;
  return position;
}

void TChildOrder::Insert(Index n, size_t position) {
  Index first, rest;
  Split(root_, std::min<size_t>(position, Size(root_)), first, rest);
  root_ = Merge(Merge(first, n), rest);
  nodes_[root_].parent = None;
}

TChildOrder::Index TChildOrder::Detach(TControl& child) {
  const auto found = nodeOf_.find(&child);
  assert(found != nodeOf_.end());
  const Index n = found->second;
  Index first, middle, rest;
  Split(root_, PositionOf(n), first, middle);
  Split(middle, 1, middle, rest);
  assert(middle == n);
  root_ = Merge(first, rest);
  if (root_ != None) nodes_[root_].parent = None;
  // Insert needs a lone node, so size and links are reset; the priority stays.
  nodes_[n] = Node{.child = &child, .priority = nodes_[n].priority};
  return n;
}

void TChildOrder::Append(TControl& child) {
  Index n;
  if (free_.empty()) {
    n = Index(nodes_.size());
    nodes_.push_back(Node{.child = &child, .priority = NextPriority()});
  } else {
    n = free_.back();
    free_.pop_back();
    nodes_[n] = Node{.child = &child, .priority = NextPriority()};
  }
  nodeOf_[&child] = n;
  Insert(n, Size(root_));
}

void TChildOrder::Remove(TControl& child) {
  free_.push_back(Detach(child));
  nodeOf_.erase(&child);
}

void TChildOrder::Move(TControl& child, size_t position) {
  // The position counts without the child: moving A to 1 in A, B, C gives B, A, C.
  Insert(Detach(child), position);
}

std::vector<TControl*> TChildOrder::Children() const {
  std::vector<TControl*> children;
  children.reserve(Size(root_));
  std::vector<Index> path;
  for (Index n = root_; n != None || !path.empty();) {
    if (n != None) {
      path.push_back(n);
      n = nodes_[n].left;
    } else {
      n = path.back();
      path.pop_back();
      children.push_back(nodes_[n].child);
      n = nodes_[n].right;
    }
  }
  return children;
}

}  // namespace classlib
