#pragma once
// A peer that connects to a host on 127.0.0.1, sends its text and closes at once, with FIN or,
// with `reset`, RST, all before the host's event loop has run: the host meets the request
// with the text and the close behind it.
#include <QByteArray>

#include <cstdint>

namespace net_test {

void SayAndVanish(std::int32_t port, const QByteArray& text, bool reset);

}  // namespace net_test
