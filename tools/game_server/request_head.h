#pragma once
// The head of one HTTP request as far as it has come: its request line and the length of its
// body. Lines may end with CR LF or a bare LF.
#include <QByteArray>

namespace game_server {

struct RequestHead {
  enum class State { Incomplete, Complete, Bad, TooLarge, BadMethod };
  State state = State::Incomplete;
  QByteArray method;
  QByteArray target;
  qsizetype headBytes = 0;      // up to and with the blank line
  qsizetype contentLength = 0;  // 0 without the header
};

// The request line is judged as soon as it has come, so that a wrong one is answered at once;
// a head or a stated body that would pass maxBytes is too large.
RequestHead ReadRequestHead(const QByteArray& received, qsizetype maxBytes);

}  // namespace game_server
