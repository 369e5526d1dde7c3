#pragma once
// A zero-filled array of plain values, taken with calloc. calloc promises the
// zeros and nothing more: how it makes them is the C library's affair. With
// glibc a large block (the PC's 1 MiB, the EGA/VGA planes) usually comes
// straight from the system as fresh pages, zeroed by the kernel only when
// first touched, so a run need not pay at start-up for memory its program
// never uses; a block the library reuses is cleared at once instead. Nothing
// here depends on which.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace pc {

template <class T>
class ZeroedArray {
  static_assert(std::is_trivial_v<T>);

 public:
  explicit ZeroedArray(std::size_t size)
      : data_(static_cast<T*>(std::calloc(size, sizeof(T)))), size_(size) {
    if (!data_) throw std::bad_alloc();
  }

  T& operator[](std::size_t index) { return data_[index]; }
  const T& operator[](std::size_t index) const { return data_[index]; }
  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  std::size_t size() const { return size_; }

 private:
  struct Free {
    void operator()(T* values) const { std::free(values); }
  };
  std::unique_ptr<T[], Free> data_;
  std::size_t size_;
};

}  // namespace pc
