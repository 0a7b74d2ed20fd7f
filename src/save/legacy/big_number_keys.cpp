// The big number's two readers of the legacy key store, which only the legacy records use: they live with the store.

#include <fmt/format.h>

#include "foundation/numbers/big_number.h"
#include "save/files/key_store_access.h"

namespace quarvel {

void BigDoubleQOR::load(std::string_view key) {
  if (!KeyStoreSousa::FileCheck(key)) return;
  set(KeyStoreVarIro::LoadDoubleArray_SaveV2に移行しない関数(3, key));
  if (IsInfinity()) set(num);
}

void BigDoubleQOR::loadTag(int fileID, std::string_view key) { load(fmt::format("viroD{}?tag={}", fileID, key)); }

}  // namespace quarvel
