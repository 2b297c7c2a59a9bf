// Once the window is made, a tick, a click and a START allocate nothing.
#include <cstdlib>
#include <new>

#include "tests/game/game_test.h"

namespace {

bool counting = false;
long allocations = 0;

}  // namespace

// The replacement pair is malloc and free; the compiler cannot see that the
// pointers operator delete gets come from this operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {

using namespace Rei_10;

TEST_F(GameTest, TicksClicksAndStartsAllocateNothing) {
  static void* volatile sink;
  counting = true;
  sink = ::operator new(4);  // the count works
  counting = false;
  ::operator delete(sink);
  ASSERT_EQ(allocations, 1);

  Start();
  Tick(20);  // everything the first ticks set up is in place
  allocations = 0;
  counting = true;
  for (int round = 0; round < 3; ++round) {
    Start();
    for (int i = 0; i < 400; ++i) {
      W().FormMouseMove(nullptr, 0, 100 + i % 300, 300);
      if (i % 10 == 0) W().FormClick(nullptr);
      if (i % 50 == 0) W().FormMouseDown(nullptr, mbRight, 0, 0, 0);
      Tick();
    }
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
}

}  // namespace
