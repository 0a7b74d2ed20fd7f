// The game's big numbers against a general library's numbers of the same precision, on the same operands.

#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <random>

#include "bench/harness.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {
namespace {

using Reference = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<16>>;

constexpr int kPairs = 1024;

template <class Number>
using Pairs = std::vector<std::pair<Number, Number>>;

// From 1 to 1e600, as in play. The two of a pair are near enough for both to count in their sum.
struct Operands {
  Operands() {
    // The fixed seed gives each comparison the same operands.
    std::mt19937 random(1);
    for (int pair = 0; pair < kPairs; ++pair) {
      // Shared by the pair, so that the two differ by a factor of at most 1e10.
      const int exponent = std::uniform_int_distribution(0, 590)(random);
      const auto draw = [&](BigDoubleQOR& number, Reference& same) {
        const double mantissa = std::pow(10.0, std::uniform_real_distribution(0.0, 10.0)(random));
        // The power is multiplied in as two halves, because 1e590 is beyond a double while 1e295
        // is not. An exponent of 7 becomes 3 and 4.
        number.set(mantissa).kakeru(BigDoubleQOR(std::pow(10.0, exponent / 2)));
        number.kakeru(BigDoubleQOR(std::pow(10.0, exponent - exponent / 2)));
        same = mantissa * pow(Reference(10), exponent);
      };
      own.emplace_back();
      reference.emplace_back();
      draw(own.back().first, reference.back().first);
      draw(own.back().second, reference.back().second);
    }
  }

  Pairs<BigDoubleQOR> own;
  Pairs<Reference> reference;
};

template <class Number, class Operation>
double millisecondsFor(const Pairs<Number>& pairs, Operation operation) {
  return millisecondsOf([&] {
    for (const auto& [left, right] : pairs) {
      // Works on a copy, since the operation changes its left operand and the next iteration needs
      // the same numbers. Both sides' times include their copying.
      Number result = left;
      operation(result, right);
      benchmark::DoNotOptimize(result);
    }
  });
}

// The two take turns, so that both meet the same machine.
template <class Own, class Other>
void addComparison(const char* name, Own own, Other other) {
  // Everything is captured by value, as the benchmark runs after this function has returned.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
    const Operands operands;
    std::vector<double> ownTimes, otherTimes, idleTimes;
    for (auto _ : state) {
      ownTimes.push_back(millisecondsFor(operands.own, own));
      otherTimes.push_back(millisecondsFor(operands.reference, other));
      // An empty measurement gives the cost of reading the clock, which is taken off below.
      idleTimes.push_back(millisecondsOf([] {}));
    }
    const auto nanoseconds = [&](const std::vector<double>& times) {
      // From milliseconds for all pairs to nanoseconds for one: 0.0205 ms less 0.0005 ms idle is
      // 20,000 ns, which over 1024 pairs is about 19.5 ns.
      return (quantile(times, 0.5) - quantile(idleTimes, 0.5)) * 1e6 / kPairs;
    };
    state.counters["own_ns"] = nanoseconds(ownTimes);
    state.counters["boost_ns"] = nanoseconds(otherTimes);
    // Above 1, the game's numbers are the faster.
    state.counters["times_as_fast"] = nanoseconds(otherTimes) / nanoseconds(ownTimes);
  });
}

}  // namespace

void addBigNumberBenchmarks() {
  addComparison(
      "big_number/add", [](BigDoubleQOR& a, const BigDoubleQOR& b) { a.plu(b); },
      [](Reference& a, const Reference& b) { a += b; });
  addComparison(
      "big_number/multiply", [](BigDoubleQOR& a, const BigDoubleQOR& b) { a.kakeru(b); },
      [](Reference& a, const Reference& b) { a *= b; });
}

}  // namespace quarvel
