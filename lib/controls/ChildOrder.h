#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace classlib {

class TControl;

// The order of a control's children while a description moves them about. Each child record
// may carry a position, and moving one element of a plain list costs the length of the list;
// here appending, removing and moving a child cost O(log n), so that reading n children stays
// O(n log n) however their positions are stored. It is an implicit treap: a binary tree in list
// order, heap-ordered by random priorities, each node knowing the size of its subtree and its
// parent.
class TChildOrder {
 public:
  explicit TChildOrder(const std::vector<TControl*>& children);

  void Append(TControl& child);
  void Remove(TControl& child);
  // Moves `child` to `position` (clamped to the list).
  void Move(TControl& child, size_t position);
  std::vector<TControl*> Children() const;

 private:
  using Index = uint32_t;
  static constexpr Index None = UINT32_MAX;
  struct Node {
    TControl* child;
    uint32_t priority;
    Index size = 1, left = None, right = None, parent = None;
  };

  Index Size(Index n) const { return n == None ? 0 : nodes_[n].size; }
  void Update(Index n);
  Index Merge(Index a, Index b);
  // Splits the tree `n` into its first `count` nodes and the rest.
  void Split(Index n, size_t count, Index& first, Index& rest);
  size_t PositionOf(Index n) const;
  Index Detach(TControl& child);
  void Insert(Index n, size_t position);
  uint32_t NextPriority();

  std::vector<Node> nodes_;
  std::vector<Index> free_;
  std::unordered_map<TControl*, Index> nodeOf_;
  Index root_ = None;
  uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace classlib
