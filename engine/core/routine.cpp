/*
 * Recycles coroutine frames through free lists of equally sized blocks. Allocation and release
 * each work out the list from the size, so a frame must be freed with the size it was requested
 * with.
 */
#include "engine/core/routine.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace engine {
namespace {
// Free lists by 64-byte size class; frames larger than the last class go to the heap directly.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;

struct FramePool {
  std::vector<void*> free[kClasses];
  ~FramePool() {
    for (auto& list : free)
      for (void* p : list) std::free(p);
  }
};
FramePool& Pool() {
  static FramePool pool;
  return pool;
}
// Rounds up: 64 bytes give class 0, 65 give class 1, and 2048 give 31, the last pooled class.
std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }
}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c < kClasses) {
    auto& list = Pool().free[c];
    if (!list.empty()) {
      void* p = list.back();
      list.pop_back();
      return p;
    }
    // Allocates the full class size, 128 bytes for a request of 100, because any frame of the
    // class may reuse the block.
    if (void* p = std::malloc((c + 1) * kClassBytes)) return p;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void FreeRoutineFrame(void* p, std::size_t size) noexcept {
  std::size_t c = ClassOf(size);
  if (c < kClasses) {
    auto& list = Pool().free[c];
    // Growing the list can throw, which noexcept forbids letting out, so the block then goes back
    // to the heap.
    try {
      list.push_back(p);
      return;
    } catch (...) {
    }
  }
  std::free(p);
}

}  // namespace engine
