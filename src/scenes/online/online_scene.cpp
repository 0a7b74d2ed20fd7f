/*
 * Adds the online clients and the backup flow to the scene and links them with the title. The
 * clients hang on the residents, while the backup hangs on the title's canvas. The update notices
 * and the backup's view share the title's one pop-up and black wall, which are read from the
 * title's camera object and so must be set before this runs.
 */
#include "scenes/online/online_scene.h"

#include "app/title/title_buttons.h"
#include "app/title/title_flow.h"
#include "app/title/title_look.h"
#include "app/title/title_popup.h"
#include "engine/scene/game_object.h"
#include "online/backend/game_adapter.h"
#include "online/backup/backup_flow.h"
#include "online/backup/backup_view.h"
#include "online/ids/machine_id.h"
#include "online/ids/network_id.h"
#include "online/notices/update_notice.h"
#include "online/reports/player_data_report.h"
#include "online/time/time_poller.h"
#include "scenes/game_scene.h"

namespace quarvel {
namespace {

// Only the update notices need links to the title; the other four clients are just added.
void buildClients(GameObject& online, const FisrtStartSceenCamera& title) {
  online.add<PlayFabMana>();
  online.add<GetTIMEVer2>();
  online.add<GetMIDMana>();
  online.add<GetNIDMana>();
  auto& notices = online.add<UNM_AppUpd_AppNew_Mess>();
  notices.titlePopWindow = title.titlePopWindow;
  notices.titleCommonBlackBackWall = title.titleCommonBlackBackWall;
}

// Its dialogs are all made of the title's pop-up.
CloudSaveLoadMana& buildBackupFlow(GameObject& backup, const FirstLoad& title) {
  backup.add<PlayService_QOR>();
  auto& view = backup.add<CloudSaveLoadViewMana>();
  view.titlePopWindow = title.fisrtStartSceenCamera->titlePopWindow;
  view.titleCommonBlackBackWall = title.fisrtStartSceenCamera->titleCommonBlackBackWall;
  auto& flow = backup.add<CloudSaveLoadMana>();
  flow.saveDataVIroMana = title.saveDataVIroMana;
  // Taken from the view, so that flow and view work with the same pop-up.
  flow.titlePopWindow = view.titlePopWindow;
  flow.cloudSaveLoadViewMana = &view;
  return flow;
}

}  // namespace

void buildOnline(GameScene& scene) {
  FirstLoad& title = *scene.titleFlow;
  buildClients(scene.residents->addChild("online"), *title.fisrtStartSceenCamera);
  title.cloudSaveLoadMana = &buildBackupFlow(scene.titleCanvas->addChild("backup"), title);
  // This copies the pointer that the line above has just set, so the two must stay in this order.
  scene.titleButtons->_CloudSaveLoadMana = title.cloudSaveLoadMana;
  scene.game->add<ServerPlayer181>();
  PlayFabGameMana::RuntimeInst();
}

}  // namespace quarvel
