#pragma once

#include <concepts>
#include <utility>
#include <vector>

namespace solvira {

/// An item knows its slot in the heap. `CompareTo` is positive when it is to be taken before the other.
template <class T>
concept IHeapItem = requires(T item) {
    { item.heapIndex } -> std::convertible_to<int>;
    { item.CompareTo(item) } -> std::convertible_to<int>;
};

/// A binary heap of fixed capacity over items that live elsewhere.
template <IHeapItem T>
class Heap {
public:
    explicit Heap(int maxHeapSize = 0) : items_(maxHeapSize) {}

    int Count() const { return count_; }

    /// Null at or past the count.
    T* getItem(int slot) const { return slot >= 0 && slot < count_ ? items_[slot] : nullptr; }

    bool Contains(const T& item) const { return getItem(item.heapIndex) == &item; }

    void Add(T& item) {
        place(item, count_++);
        SortUp(item);
    }

    /// Takes the highest item off a heap that is not empty.
    T& RemoveFirst() {
        T& first = *items_.front();
        T& last = *items_[--count_];
        place(last, 0);
        SortDown(last);
        return first;
    }

    /// Call it when an item's rank has changed.
    void UpdateItem(T& item) {
        SortUp(item);
        SortDown(item);
    }

private:
    void place(T& item, int slot) {
        items_.at(slot) = &item;
        item.heapIndex = slot;
    }

    void SortUp(T& item) {
        while (item.heapIndex > 0) {
            T& parent = *items_[(item.heapIndex - 1) / 2];
            if (item.CompareTo(parent) <= 0) return;
            SwapItems(item, parent);
        }
    }

    void SortDown(T& item) {
        while (T* child = getItem(2 * item.heapIndex + 1)) {
            T* right = getItem(child->heapIndex + 1);
            if (right && child->CompareTo(*right) < 0) child = right;
            if (item.CompareTo(*child) >= 0) return;
            SwapItems(item, *child);
        }
    }

    void SwapItems(T& a, T& b) {
        std::swap(items_[a.heapIndex], items_[b.heapIndex]);
        std::swap(a.heapIndex, b.heapIndex);
    }

    std::vector<T*> items_;
    int count_ = 0;
};

}  // namespace solvira
