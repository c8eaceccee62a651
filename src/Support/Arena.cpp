#include "Support/Arena.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include <absl/base/config.h>
#include <sys/mman.h>

namespace support {
namespace {

// Blocks double in size between these, so that the many small arenas stay small.
constexpr size_t kFirstBlockSize = size_t{1} << 10;
constexpr size_t kFullBlockSize = size_t{128} << 10;
constexpr size_t kHugePageSize = size_t{2} << 20;

#ifdef ABSL_HAVE_ADDRESS_SANITIZER
constexpr bool kRecycleBlocks = false;  // so that a node used after its arena has ended is caught
#else
constexpr bool kRecycleBlocks = true;
#endif

// Full-sized blocks go from one job to the next: fresh pages cost more than the walk that fills them.
class BlockPool {
 public:
  static BlockPool& instance() {
    static auto* pool = new BlockPool;
    return *pool;
  }

  std::byte* take(size_t size) {
    if (!isPooled(size)) return new std::byte[size];
    std::lock_guard lock(mutex_);
    if (first_ == nullptr) addHugePage();
    return reinterpret_cast<std::byte*>(std::exchange(first_, first_->next));
  }

  void give(std::byte* memory, size_t size) {
    if (!isPooled(size)) {
      delete[] memory;
      return;
    }
    std::lock_guard lock(mutex_);
    first_ = new (memory) Link{first_};
  }

 private:
  struct Link {
    Link* next;
  };

  static bool isPooled(size_t size) { return kRecycleBlocks && size == kFullBlockSize; }

  // One fault instead of five hundred, where the system grants it.
  void addHugePage() {
    auto* page = new (std::align_val_t{kHugePageSize}) std::byte[kHugePageSize];
#ifdef MADV_HUGEPAGE
    ::madvise(page, kHugePageSize, MADV_HUGEPAGE);
#endif
    for (size_t offset = 0; offset < kHugePageSize; offset += kFullBlockSize) first_ = new (page + offset) Link{first_};
  }

  std::mutex mutex_;
  Link* first_ = nullptr;
};

}  // namespace

Arena::~Arena() {
  for (Block block : blocks_) BlockPool::instance().give(block.memory, block.size);
}

void Arena::grow(size_t size) {
  size_t regular = blocks_.empty() ? kFirstBlockSize : std::min(blocks_.back().size * 2, kFullBlockSize);
  size_t blockSize = std::max(size, regular);
  next_ = BlockPool::instance().take(blockSize);
  end_ = next_ + blockSize;
  reserved_ += blockSize;
  blocks_.push_back({next_, blockSize});
}

Arena& newPermanentArena() {
  static std::mutex mutex;
  static auto* arenas = new std::deque<Arena>;
  std::lock_guard lock(mutex);
  return arenas->emplace_back();
}

}  // namespace support
