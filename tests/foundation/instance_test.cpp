#include "foundation/instance.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarvel {
namespace {

struct Base {
  virtual ~Base() = default;
  int padding = 0;  // so that the two bases of Hub do not share an address
};

struct Hub : Base, Instance<Hub> {};

TEST(Instance, IsClearedWithThePublishedObjectOnly) {
  auto first = std::make_unique<Hub>();
  auto second = std::make_unique<Hub>();
  Hub::publish(first.get());
  second.reset();  // never published
  EXPECT_EQ(Hub::inst, first.get());

  auto third = std::make_unique<Hub>();
  Hub::publish(third.get());
  first.reset();  // published before, but no longer
  EXPECT_EQ(Hub::inst, third.get());
  third.reset();
  EXPECT_EQ(Hub::inst, nullptr);
}

}  // namespace
}  // namespace quarvel
