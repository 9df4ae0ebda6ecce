// Build step: writes a copy of a data file with its head scrambled, as the program stores it.
//   scramble_resource <input> <output>
#include "shell/media/resource_scrambler.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scramble_resource <input> <output>\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "scramble_resource: cannot read %s\n", argv[1]);
    return 1;
  }
  const auto stored = shell::FlipResourceHead(in.readAll());
  if (!stored) {
    std::fprintf(stderr, "scramble_resource: %s is shorter than the scrambled head\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(*stored) != stored->size()) {
    std::fprintf(stderr, "scramble_resource: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
