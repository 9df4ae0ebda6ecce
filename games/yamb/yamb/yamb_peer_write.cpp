// A write received from another player's program. Every program plays the same game on its own
// copy of the table, so a write this table could not have made means the copies have parted:
// it is refused whole, before anything changes, and the window stops the game. Nothing is
// guessed or repaired, since a repair would let the tables drift apart unseen.
#include "games/yamb/yamb/yamb_rules.h"

namespace yamb {

PeerWriteResult YambGame::JudgePeerWrite(const PeerWrite& write) const {
  if (peerWriteTaken && write == lastPeerWrite) return PeerWriteResult::Repeated;
  // The writer is the player of the last roll received, at that roll's throw, before its write.
  if (write.player + 1 != gYambCurPlayer || !InRange(gYambCurPlayer, 1, gYambPlayers) ||
      write.throwNumber != gYambThrow || !InRange(gYambThrow, 1, throwsPerTurn) || wroteThisTurn)
    return PeerWriteResult::Stop;
  for (int i = 0; i < kMaxDice; ++i) {
    if (i < DiceInPlay() && !InRange(write.faces[std::size_t(i)], 1, 6)) return PeerWriteResult::Stop;
    if (!InRange(write.held[std::size_t(i)], 0, 1)) return PeerWriteResult::Stop;
  }
  if (!InRange(write.cell, 0, kCells - 1) || !Writable(write.cell) || Written(write.cell))
    return PeerWriteResult::Stop;
  // A person's announcement at throw 1 reaches the others only with the next roll, so a cell of
  // the announced column is judged as announced unless another announcement is known.
  const bool announcedColumn = ColumnOf(write.cell) == kAnnounced;
  if (announcedCell != kNoCell && write.cell != announcedCell) return PeerWriteResult::Stop;
  Dice received = dice;
  for (int i = 0; i < DiceInPlay(); ++i) received[std::size_t(i)] = write.faces[std::size_t(i)];
  const int announced = announcedCell == kNoCell && announcedColumn ? write.cell : announcedCell;
  if (write.value != 0 && write.value != RateCellWith(received, write.cell, announced).value)
    return PeerWriteResult::Stop;
  return PeerWriteResult::Written;
}

PeerWriteResult YambGame::TakePeerWrite(const PeerWrite& write) {
  if (const PeerWriteResult judged = JudgePeerWrite(write); judged != PeerWriteResult::Written) return judged;
  for (int i = 0; i < DiceInPlay(); ++i) {
    dice[std::size_t(i)] = write.faces[std::size_t(i)];
    held[std::size_t(i)] = std::uint8_t(write.held[std::size_t(i)]);
  }
  Emit(YambEffect(YambShow::Dice));
  evalValue = std::int16_t(write.value);
  wroteThisTurn = true;
  WriteCell(write.cell, false);
  lastPeerWrite = write;
  peerWriteTaken = true;
  return PeerWriteResult::Written;
}

}  // namespace yamb
