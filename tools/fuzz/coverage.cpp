// Lets libFuzzer follow code that GCC has instrumented. GCC reports each basic block through a call that libFuzzer no
// longer accepts, so the linker sends it here, and the edges are counted in a table that libFuzzer does read.

#include <cstdint>

namespace {

constexpr std::uintptr_t kEdgeSlots = 1 << 16;
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t edges[kEdgeSlots];
std::uintptr_t previousBlock = 0;

}  // namespace

extern "C" {

[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) * 0x9E3779B97F4A7C15 >> 48;
  ++edges[(block ^ previousBlock) % kEdgeSlots];
  previousBlock = block >> 1;
}

// libFuzzer has no use for comparisons of floating-point numbers.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
