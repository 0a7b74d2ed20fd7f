/*
 * Runs a loop of BigDoubleQOR arithmetic and sprite codes and requires the shared allocation count
 * to stay where it was.
 */
#include <gtest/gtest.h>

#include "foundation/numbers/big_number.h"
#include "foundation/text/localisation.h"
#include "support/allocation_count.h"

namespace quarvel {
namespace {

TEST(Allocation, NoneInArithmeticOrDamageNumbers) {
  const int before = allocations;
  BigDoubleQOR value(12345);
  int codes = 0;
  while (value.sumKETA < 600) {
    value.kakeru(1.7e3).plu(value.getKakeru(0.1)).mainasu(1).kakeru(BigDoubleQOR(3));
    codes += L::TaniASprit(L::TaniA(value)).size() * value.isMyBig(1.0);
  }
  // Read before the expectations, so that whatever they allocate themselves is not counted.
  const int after = allocations;
  EXPECT_GT(codes, 0);
  EXPECT_EQ(after, before);

  // A text this long outgrows the buffer inside a std::string.
  L::Tani(BigDoubleQOR().set(1e15, 5000, 5016)).append(100, ' ');
  EXPECT_GT(allocations, after) << "the counter must be live";
}

}  // namespace
}  // namespace quarvel
