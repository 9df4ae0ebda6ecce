#include "shell/window/engine_output.h"

namespace shell {
namespace {

std::function<void(std::int32_t)>& Handler() {
  static std::function<void(std::int32_t)> handler;
  return handler;
}

}  // namespace

bool gChessExitPending = false;

void EngineOutputCallback(std::int32_t length) {
  // A copy: the handler may replace itself (a chess window closing and another opening).
  const std::function<void(std::int32_t)> handler = Handler();
  if (handler) handler(length);
}

void SetEngineOutputHandler(std::function<void(std::int32_t)> handler) { Handler() = std::move(handler); }

}  // namespace shell
