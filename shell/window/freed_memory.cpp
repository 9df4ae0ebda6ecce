/*
 * Defers glibc's malloc_trim to a zero-delay timer, with a flag that merges requests; with other C
 * libraries nothing is trimmed.
 */
#include "shell/window/freed_memory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace shell {
namespace {

bool gReturnPending = false;

void ReturnFreedMemory() {
  gReturnPending = false;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

void ReturnFreedMemorySoon() {
  if (gReturnPending) return;
  gReturnPending = true;
  QTimer::singleShot(0, &ReturnFreedMemory);
}

}  // namespace shell
