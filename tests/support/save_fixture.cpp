/*
 * Gets both save records first, and then sets unusable files aside before it converts values.
 */
#include "support/save_fixture.h"

#include "save/files/codec.h"
#include "save/legacy/plain_values.h"

namespace quarvel {

void loadSave() {
  SaveDataOnCloud::mana();
  SaveDataNoCloud::mana();
  setAsideUnusableFiles();
  convertPlainValues();
  SaveDatMediator::ChangeKeyStoreMessagePack_Or_Nullの場合初期化();
}

}  // namespace quarvel
