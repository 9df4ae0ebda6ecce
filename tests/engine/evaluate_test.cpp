// The evaluation sees the same position with the colours exchanged the same way, and its
// features add up to it as the weight fitting takes them to.
#include "engine/chess/evaluate.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The position with the board turned upside down and the colours of all pieces exchanged.
std::string ColourSwapped(const std::string& fen) {
  std::string rows = fen.substr(0, fen.find(' '));
  std::string rest = fen.substr(fen.find(' ') + 1);
  std::string flipped;
  for (std::size_t end = rows.size(); end != std::string::npos;) {
    const std::size_t start = rows.rfind('/', end - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    if (!flipped.empty()) flipped += '/';
    flipped += rows.substr(from, end - from);
    end = start == std::string::npos ? std::string::npos : start;
  }
  std::string out;
  for (char c : flipped) {
    const unsigned char u = static_cast<unsigned char>(c);
    out += std::isupper(u) ? static_cast<char>(std::tolower(u))
           : std::islower(u) ? static_cast<char>(std::toupper(u))
                             : c;
  }
  out += rest[0] == 'w' ? " b " : " w ";
  std::string castling = rest.substr(2, rest.find(' ', 2) - 2);
  std::string swapped;
  for (char c : std::string("KQkq")) {
    const char other = std::isupper(static_cast<unsigned char>(c))
                           ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                           : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (castling.find(other) != std::string::npos) swapped += c;
  }
  out += swapped.empty() ? "-" : swapped;
  return out + " - 0 1";
}

TEST(Evaluate, ScoresAPositionAndItsColourSwappedTwinAlike) {
  const char* fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r1bq1rk1/pp2bppp/2n2n2/3p4/3P4/2NBBN2/PP3PPP/R2QK2R w KQ - 0 9",
      "6k1/5ppp/8/1P6/8/8/5PPP/6K1 w - - 0 1",              // a passed pawn
      "6k1/5ppp/3b4/8/6nq/8/5PPP/3Q1RK1 w - - 0 1",  // pieces aiming at the king
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
  };
  chess::EvalTerms all;
  all.kingSafety = true;
  for (const char* fen : fens) {
    chess::Position pos, twin;
    ASSERT_TRUE(pos.SetFromFen(fen)) << fen;
    ASSERT_TRUE(twin.SetFromFen(ColourSwapped(fen))) << ColourSwapped(fen);
    for (const chess::EvalTerms& terms : {chess::EvalTerms{false}, all})
      EXPECT_EQ(chess::Evaluate(pos, terms), chess::Evaluate(twin, terms)) << fen;
  }
}

TEST(Evaluate, IsTheWeightedSumOfItsFeatures) {
  const char* fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1",
      "6k1/5ppp/3b4/8/6nq/8/5PPP/3Q1RK1 w - - 0 1",  // pieces aiming at the king
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1",    // passed pawns, kings near them
      "r1bq1rk1/pp3ppp/2n1pn2/2bp4/2P5/2NBPN2/PP3PPP/R1BQ1RK1 w - - 0 8",
  };
  std::vector<chess::EvalFeature> features;
  for (const char* fen : fens) {
    chess::Position pos;
    ASSERT_TRUE(pos.SetFromFen(fen)) << fen;
    const int phase = chess::EvaluationFeatures(pos, features);
    ASSERT_GE(phase, 0);
    ASSERT_LE(phase, 24);
    double mg = 0, eg = 0;
    for (const chess::EvalFeature& f : features) {
      ASSERT_GE(f.term, 0);
      ASSERT_LT(f.term, chess::kEvalTermCount);
      mg += chess::kEvalWeights[f.term].mg * f.count;
      eg += chess::kEvalWeights[f.term].eg * f.count;
    }
    const double white = (mg * phase + eg * (24 - phase)) / 24;
    const int toMove = pos.SideToMove() == chess::kWhite ? 1 : -1;
    // The evaluation rounds each sixteenth of the king's pressure, and the blend, down.
    EXPECT_NEAR(chess::Evaluate(pos) - 10, toMove * white, 3) << fen;
  }
}

}  // namespace
