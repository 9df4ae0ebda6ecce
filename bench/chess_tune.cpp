// Fits the chess evaluation's weights to the results of the engine's own games: plays fast
// games against itself from random starts, keeps the quiet positions with the game's result,
// and fits the weights by logistic regression of the result on the evaluation. Prints the
// fit before and after, and the new table for engine/chess/evaluate_weights.cpp.
//
//   bench_chess_tune [--games N] [--ms M] [--threads K] [--epochs E] [--seed S] [--rate R]
//                    [--save FILE | --load FILE]
//
// --save keeps the positions of the games in a file, --load fits on such a file instead of
// playing.
#include "engine/chess/evaluate.h"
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

struct Sample {
  std::vector<chess::EvalFeature> features;
  float phase;   // share of the middle game, 0 .. 1
  float result;  // 1 White won, 0.5 draw, 0 Black won
};

bool InsufficientMaterial(const chess::Position& pos) {
  using namespace chess;
  for (int c = 0; c < 2; ++c)
    if (pos.Pieces(c, kPawn) | pos.Pieces(c, kRook) | pos.Pieces(c, kQueen)) return false;
  const Bitboard minors = pos.Pieces(kWhite, kKnight) | pos.Pieces(kWhite, kBishop) |
                          pos.Pieces(kBlack, kKnight) | pos.Pieces(kBlack, kBishop);
  return PopCount(minors) <= 1;
}

// One game of the engine against itself after a few random plies; appends its quiet
// positions, each with the game's result.
void PlayGame(std::mt19937_64& random, int ms, std::vector<Sample>& out) {
  using namespace chess;
  Position game;
  TranspositionTable table(4u << 20);
  Searcher searcher(table);
  SearchHooks hooks;
  std::vector<std::uint64_t> keys{game.Key()};
  const int randomPlies = 6 + static_cast<int>(random() % 5);
  std::vector<Sample> positions;
  float result = 0.5f;
  int winningRun = 0, winningSide = -1;
  std::vector<EvalFeature> features;
  for (int ply = 0; ply < 300; ++ply) {
    MoveList legal;
    GenerateLegal(game, legal);
    if (legal.size == 0) {
      if (game.InCheck()) result = game.SideToMove() == kWhite ? 0.0f : 1.0f;
      break;
    }
    if (game.HalfmoveClock() >= 100 || InsufficientMaterial(game) ||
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
        const int phase = EvaluationFeatures(game, features);
        positions.push_back({features, phase / 24.0f, 0});
      }
    }
    game.MakeMove(m);
    if (game.HalfmoveClock() == 0) keys.clear();
    keys.push_back(game.Key());
  }
  for (Sample& s : positions) s.result = result;
  out.insert(out.end(), positions.begin(), positions.end());
}

// The positions as a flat file: for each, its phase, its result, its number of features and
// the features.
bool Save(const std::string& path, const std::vector<Sample>& samples) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  for (const Sample& s : samples) {
    const float head[3] = {s.phase, s.result, static_cast<float>(s.features.size())};
    std::fwrite(head, sizeof head, 1, file);
    std::fwrite(s.features.data(), sizeof(chess::EvalFeature), s.features.size(), file);
  }
  return std::fclose(file) == 0;
}

bool Load(const std::string& path, std::vector<Sample>& samples) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  float head[3];
  bool good = true;
  while (good && std::fread(head, sizeof head, 1, file) == 1) {
    Sample s{std::vector<chess::EvalFeature>(static_cast<std::size_t>(head[2])), head[0], head[1]};
    good = std::fread(s.features.data(), sizeof(chess::EvalFeature), s.features.size(), file) ==
           s.features.size();
    for (const chess::EvalFeature& f : s.features)
      good = good && f.term >= 0 && f.term < chess::kEvalTermCount;
    samples.push_back(std::move(s));
  }
  std::fclose(file);
  return good;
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

}  // namespace

int main(int argc, char** argv) {
  int games = 400, ms = 20, threads = 4, epochs = 300;
  unsigned seed = 1;
  double rate = 1.0;
  std::string save, load;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    if (key == "--games") games = std::atoi(argv[i + 1]);
    else if (key == "--ms") ms = std::atoi(argv[i + 1]);
    else if (key == "--threads") threads = std::clamp(std::atoi(argv[i + 1]), 1, 8);
    else if (key == "--epochs") epochs = std::atoi(argv[i + 1]);
    else if (key == "--seed") seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    else if (key == "--rate") rate = std::atof(argv[i + 1]);
    else if (key == "--save") save = argv[i + 1];
    else if (key == "--load") load = argv[i + 1];
  }

  std::vector<Sample> samples;
  std::mutex lock;
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  if (!load.empty()) {
    if (!Load(load, samples)) {
      std::fprintf(stderr, "cannot read %s\n", load.c_str());
      return 2;
    }
    games = 0;
  }
  for (int t = 0; t < threads && load.empty(); ++t) {
    pool.emplace_back([&, t] {
      std::mt19937_64 random(seed * 1000 + t);
      std::vector<Sample> mine;
      for (int g; (g = next++) < games;) {
        PlayGame(random, ms, mine);
        if ((g + 1) % 100 == 0) std::fprintf(stderr, "%d games\n", g + 1);
      }
      const std::lock_guard<std::mutex> guard(lock);
      samples.insert(samples.end(), mine.begin(), mine.end());
    });
  }
  for (std::thread& t : pool) t.join();
  std::printf("%d games, %zu positions\n", games, samples.size());
  if (!save.empty() && !Save(save, samples)) {
    std::fprintf(stderr, "cannot write %s\n", save.c_str());
    return 2;
  }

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
  std::printf("scale %.2f, mean squared error %.5f before\n", k, bestError);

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
      if (i % n == chess::kTermMaterial + int{chess::kKing}) continue;
      const double g = grad[i] / samples.size();
      m1[i] = beta1 * m1[i] + (1 - beta1) * g;
      m2[i] = beta2 * m2[i] + (1 - beta2) * g * g;
      const double step = rate * (m1[i] / (1 - std::pow(beta1, epoch))) /
                          (std::sqrt(m2[i] / (1 - std::pow(beta2, epoch))) + 1e-12);
      (i < n ? mg[i] : eg[i - n]) -= step;
    }
    if (epoch % 50 == 0 || epoch == epochs)
      std::fprintf(stderr, "epoch %d  error %.5f\n", epoch, MeanError(samples, mg, eg, k));
  }
  std::printf("mean squared error %.5f after %d epochs\n", MeanError(samples, mg, eg, k), epochs);

  std::printf("\nconst std::array<EvalWeight, kEvalTermCount> kEvalWeights = {{\n");
  for (std::size_t i = 0; i < n; ++i)
    std::printf("    {%d, %d},%s", static_cast<int>(std::lround(mg[i])),
                static_cast<int>(std::lround(eg[i])), i % 4 == 3 || i + 1 == n ? "\n" : "");
  std::printf("}};\n");
  return 0;
}
