// Fits the chess evaluation's weights to the results of the engine's own games: plays fast
// games against itself from random starts, keeps the quiet positions with the game's result,
// and fits the weights by logistic regression of the result on the evaluation. Prints the
// fit before and after, and the new table for engine/chess/evaluate_weights.cpp.
//
//   bench_chess_tune [--games N] [--ms M] [--threads K] [--epochs E] [--seed S] [--rate R] [--l2 L]
//                    [--squares fixed]
//                    [--save FILE | --load FILE]
//
// --save keeps the positions of the games in a file, --load fits on such a file instead of
// playing. --squares fixed keeps the square tables as they are and fits the other terms.
#include "engine/chess/evaluate.h"
#include "bench/chess_bench_rules.h"
#include "engine/chess/movegen.h"
#include "engine/chess/search.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// A position of a game and the game's result: 1 White won, 0.5 draw, 0 Black won.
struct Game {
  std::string fen;
  float result;
};

struct Sample {
  std::vector<chess::EvalFeature> features;
  float phase;   // share of the middle game, 0 .. 1
  float result;  // 1 White won, 0.5 draw, 0 Black won
};

// One game of the engine against itself after a few random plies; appends its quiet
// positions, each with the game's result.
void PlayGame(std::mt19937_64& random, int ms, std::vector<Game>& out) {
  using namespace chess;
  Position game;
  TranspositionTable table(4u << 20);
  Searcher searcher(table);
  SearchHooks hooks;
  std::vector<std::uint64_t> keys{game.Key()};
  const int randomPlies = 6 + static_cast<int>(random() % 5);
  std::vector<Game> positions;
  float result = 0.5f;
  int winningRun = 0, winningSide = -1;
  for (int ply = 0; ply < 300; ++ply) {
    MoveList legal;
    GenerateLegal(game, legal);
    if (legal.size == 0) {
      if (game.InCheck()) result = game.SideToMove() == kWhite ? 0.0f : 1.0f;
      break;
    }
    if (game.HalfmoveClock() >= 100 || bench::InsufficientMaterial(game) ||
        std::count(keys.begin(), keys.end(), game.Key()) >= 3)
      break;
    Move m;
    if (ply < randomPlies) {
      m = legal.moves[random() % legal.size];
    } else {
      SearchLimits limits;
      limits.timeMs = ms;
      const SearchResult r = searcher.Think(game, limits, hooks, random);
      m = r.best;
      const int side = game.SideToMove();
      const int leader = r.score >= 800 ? side : r.score <= -800 ? side ^ 1 : -1;
      winningRun = leader >= 0 && leader == winningSide ? winningRun + 1 : leader >= 0 ? 1 : 0;
      winningSide = leader;
      if (winningRun >= 6) {
        result = leader == kWhite ? 1.0f : 0.0f;
        break;
      }
      // A position where the best move wins or trades material is not the quiet kind whose
      // static score the fit can judge.
      if (!game.InCheck() && !IsCapture(m) && !IsPromotion(m) && std::abs(r.score) < 2000) {
        positions.push_back({game.ToFen(), 0});
      }
    }
    game.MakeMove(m);
    if (game.HalfmoveClock() == 0) keys.clear();
    keys.push_back(game.Key());
  }
  for (Game& p : positions) p.result = result;
  out.insert(out.end(), positions.begin(), positions.end());
}

// The positions as text, a line for each: the result, then the position's FEN.
bool Save(const std::string& path, const std::vector<Game>& games) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  for (const Game& g : games) std::fprintf(file, "%.1f %s\n", g.result, g.fen.c_str());
  return std::fclose(file) == 0;
}

bool Load(const std::string& path, std::vector<Game>& games) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  char line[256];
  while (std::fgets(line, sizeof line, file)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) continue;
    games.push_back({text.substr(space + 1), static_cast<float>(std::atof(text.c_str()))});
  }
  return std::fclose(file) == 0;
}

double Sigmoid(double score, double k) { return 1.0 / (1.0 + std::pow(10.0, -k * score / 400)); }

// The score from White's side, before the tempo.
double Score(const Sample& s, const std::vector<double>& mg, const std::vector<double>& eg) {
  double m = 0, e = 0;
  for (const chess::EvalFeature& f : s.features) {
    m += mg[f.term] * f.count;
    e += eg[f.term] * f.count;
  }
  return m * s.phase + e * (1 - s.phase);
}

double MeanError(const std::vector<Sample>& samples, const std::vector<double>& mg,
                 const std::vector<double>& eg, double k) {
  double sum = 0;
  for (const Sample& s : samples) sum += std::pow(s.result - Sigmoid(Score(s, mg, eg), k), 2);
  return sum / samples.size();
}

// The table as the source of engine/chess/evaluate_weights.cpp, a line for each term, or for
// each rank of a piece's squares from White's first rank up.
void PrintTable(const std::vector<double>& mg, const std::vector<double>& eg) {
  using namespace chess;
  const struct {
    int first, count;
    const char* name;
  } groups[] = {
      {kTermMaterial, 6, "material: pawn, knight, bishop, rook, queen, king"},
      {kTermSquare + 0 * 64, 64, "pawn squares"},   {kTermSquare + 1 * 64, 64, "knight squares"},
      {kTermSquare + 2 * 64, 64, "bishop squares"}, {kTermSquare + 3 * 64, 64, "rook squares"},
      {kTermSquare + 4 * 64, 64, "queen squares"},  {kTermSquare + 5 * 64, 64, "king squares"},
      {kTermPassed, 8, "passed pawn by rank"},
      {kTermIsolated, 1, "isolated pawn"},          {kTermDoubled, 1, "doubled pawn"},
      {kTermMobility, 4, "mobility: knight, bishop, rook, queen"},
      {kTermRookOpenFile, 1, "rook on an open file"},
      {kTermRookHalfOpenFile, 1, "rook on a half-open file"},
      {kTermKingShield, 1, "king shield"},          {kTermBishopPair, 1, "bishop pair"},
      {kTermKingFileOpen, 1, "open file at the king"},
      {kTermKingFileHalfOpen, 1, "half-open file at the king"},
      {kTermKingAttack, 1, "pressure on the king"}, {kTermPawnThreat, 1, "piece attacked by a pawn"},
      {kTermPawnSupported, 1, "pawn guarded by a pawn"}, {kTermPawnPhalanx, 1, "pawn beside a pawn"},
      {kTermPassedBlocked, 1, "passed pawn blocked"},
      {kTermPassedKingDistance, 1, "king distances to a passed pawn's path"},
      {kTermOutpost, 1, "outpost"},
  };
  std::printf("\nconst std::array<EvalWeight, kEvalTermCount> kEvalWeights = {{\n");
  int printed = 0;
  for (const auto& g : groups) {
    if (g.first != printed) {
      std::fprintf(stderr, "the table's groups do not cover every term\n");
      std::exit(2);
    }
    std::printf("    // %s\n", g.name);
    for (int i = g.first; i < g.first + g.count; ++i) {
      const bool rowStart = (i - g.first) % 8 == 0;
      const bool rowEnd = (i - g.first) % 8 == 7 || i + 1 == g.first + g.count;
      std::printf("%s{%d, %d},%s", rowStart ? "    " : " ", static_cast<int>(std::lround(mg[i])),
                  static_cast<int>(std::lround(eg[i])), rowEnd ? "\n" : "");
    }
    printed = g.first + g.count;
  }
  if (printed != kEvalTermCount) {
    std::fprintf(stderr, "the table's groups do not cover every term\n");
    std::exit(2);
  }
  std::printf("}};\n");
}

}  // namespace

int main(int argc, char** argv) {
  int gameCount = 400, ms = 20, threads = 4, epochs = 300;
  unsigned seed = 1;
  double rate = 1.0, l2 = 0;
  bool fixSquares = false;
  std::string save, load;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    if (key == "--games") gameCount = std::atoi(argv[i + 1]);
    else if (key == "--ms") ms = std::atoi(argv[i + 1]);
    else if (key == "--threads") threads = std::clamp(std::atoi(argv[i + 1]), 1, 8);
    else if (key == "--epochs") epochs = std::atoi(argv[i + 1]);
    else if (key == "--seed") seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    else if (key == "--rate") rate = std::atof(argv[i + 1]);
    else if (key == "--l2") l2 = std::atof(argv[i + 1]);
    else if (key == "--squares") fixSquares = std::string_view(argv[i + 1]) == "fixed";
    else if (key == "--save") save = argv[i + 1];
    else if (key == "--load") load = argv[i + 1];
  }

  std::vector<Game> games;
  std::mutex lock;
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  if (!load.empty()) {
    if (!Load(load, games)) {
      std::fprintf(stderr, "cannot read %s\n", load.c_str());
      return 2;
    }
    gameCount = 0;
  }
  for (int t = 0; t < threads && load.empty(); ++t) {
    pool.emplace_back([&, t] {
      std::mt19937_64 random(seed * 1000 + t);
      std::vector<Game> mine;
      for (int g; (g = next++) < gameCount;) {
        PlayGame(random, ms, mine);
        if ((g + 1) % 100 == 0) std::fprintf(stderr, "%d games\n", g + 1);
      }
      const std::lock_guard<std::mutex> guard(lock);
      games.insert(games.end(), mine.begin(), mine.end());
    });
  }
  for (std::thread& t : pool) t.join();
  std::printf("%d games played, %zu positions\n", gameCount, games.size());
  if (!save.empty() && !Save(save, games)) {
    std::fprintf(stderr, "cannot write %s\n", save.c_str());
    return 2;
  }

  std::vector<Sample> samples;
  for (const Game& g : games) {
    chess::Position pos;
    if (!pos.SetFromFen(g.fen)) continue;
    Sample s;
    s.phase = chess::EvaluationFeatures(pos, s.features) / 24.0f;
    s.result = g.result;
    samples.push_back(std::move(s));
  }
  // The last tenth of the positions, whole games of their own, checks the fit.
  const std::size_t held = samples.size() / 10;
  std::vector<Sample> check(samples.end() - held, samples.end());
  samples.resize(samples.size() - held);
  if (samples.empty()) return 0;

  const std::size_t n = chess::kEvalTermCount;
  std::vector<double> mg(n), eg(n);
  for (std::size_t i = 0; i < n; ++i) {
    mg[i] = chess::kEvalWeights[i].mg;
    eg[i] = chess::kEvalWeights[i].eg;
  }
  // The scale that turns scores into expected results best for the weights as they are.
  double k = 1, bestError = 1;
  for (double tryK = 0.2; tryK <= 3.0; tryK += 0.05) {
    const double e = MeanError(samples, mg, eg, tryK);
    if (e < bestError) bestError = e, k = tryK;
  }
  const std::vector<double> startMg = mg, startEg = eg;
  std::printf("scale %.2f, mean squared error %.5f before (%.5f on the held-out positions)\n", k,
              bestError, MeanError(check, mg, eg, k));

  // Gradient descent with the Adam step on the mean squared error; the king's material
  // weight is a constant of the game.
  std::vector<double> m1(2 * n), m2(2 * n), grad(2 * n);
  const double beta1 = 0.9, beta2 = 0.999;
  for (int epoch = 1; epoch <= epochs; ++epoch) {
    std::fill(grad.begin(), grad.end(), 0);
    for (const Sample& s : samples) {
      const double p = Sigmoid(Score(s, mg, eg), k);
      // d/dscore of (result - p)^2, with dp/dscore = p (1 - p) k ln 10 / 400.
      const double d = -2 * (s.result - p) * p * (1 - p) * k * std::log(10.0) / 400;
      for (const chess::EvalFeature& f : s.features) {
        grad[f.term] += d * f.count * s.phase;
        grad[n + f.term] += d * f.count * (1 - s.phase);
      }
    }
    for (std::size_t i = 0; i < 2 * n; ++i) {
      const std::size_t term = i % n;
      if (term == chess::kTermMaterial + int{chess::kKing}) continue;
      if (fixSquares && term >= chess::kTermSquare && term < chess::kTermSquare + 6 * 64) continue;
      // A pull back to the starting weights keeps the terms that few positions show.
      const double g = grad[i] / samples.size() +
                       l2 * (i < n ? mg[i] - startMg[i] : eg[i - n] - startEg[i - n]);
      m1[i] = beta1 * m1[i] + (1 - beta1) * g;
      m2[i] = beta2 * m2[i] + (1 - beta2) * g * g;
      const double step = rate * (m1[i] / (1 - std::pow(beta1, epoch))) /
                          (std::sqrt(m2[i] / (1 - std::pow(beta2, epoch))) + 1e-12);
      (i < n ? mg[i] : eg[i - n]) -= step;
    }
    if (epoch % 50 == 0 || epoch == epochs)
      std::fprintf(stderr, "epoch %d  error %.5f  held out %.5f\n", epoch,
                   MeanError(samples, mg, eg, k), MeanError(check, mg, eg, k));
  }
  std::printf("mean squared error %.5f after %d epochs (%.5f on the held-out positions)\n",
              MeanError(samples, mg, eg, k), epochs, MeanError(check, mg, eg, k));

  PrintTable(mg, eg);
  return 0;
}
