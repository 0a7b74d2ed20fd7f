/*
 * Sends device, progress and item figures to the web server when one of three optional timers runs
 * out. `update` advances them, and an expired timer stays empty until it is set again. Each report
 * joins the field groups it needs in `send`, which puts the machine id in front.
 */
#include "online/reports/player_data_report.h"

#include "app/system_data.h"
#include "economy/items/inventory.h"
#include "engine/frame_time.h"
#include "foundation/text/localisation.h"
#include "online/ids/machine_id.h"
#include "online/web/web_client.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/mediator.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;
using std::to_string;

constexpr float kFullReportDelay = 300;
constexpr float kShortReportDelay = 600;
constexpr float kItemReportDelay = 200;
constexpr double kNewcomerPlayTime = 50;

// Advances a running timer, and stops it when it has passed `delay`.
bool runsOut(std::optional<float>& timer, float delay) {
  // An empty timer is idle and reports nothing, which is what makes cancelling by `reset` work.
  if (!timer) return false;
  *timer += Time::deltaTime();
  // Emptied in the same call that returns true, so one start yields one report. The delay must be
  // exceeded: 300 exactly still waits.
  if (*timer > delay) timer.reset();
  return !timer;
}

WebFields deviceFields() {
  return {{"s_os", SystemData::GetOSStr()},
          {"s_lan", to_string(L::gcountryNum)},
          {"s_var", to_string(AppSystemDataInit::AppVerInt)},
          {"s_fvar", to_string(AppSystemDataInit::GetFirstVer())}};
}

WebFields progressFields() {
  // `wholeNumberText` keeps decimals out of the field; `to_string` would write a double of 50 as
  // 50.000000.
  return {{"s_PlayTime", wholeNumberText(Counters::playTimePlusSum())},
          {"s_RunTimes", to_string(Counters::kidouTimes_pto6())},
          {"s_ResetTimes", to_string(Counters::resetTimes_pto7())},
          {"s_BestFloor", to_string(Counters::bestFloorOrBestFloorSum())},
          {"s_UseCrystal", to_string(Counters::useCrystal_gei4())},
          {"s_FreeCrystal", to_string(Counters::notBuyGetCrystal_gei5())},
          {"s_LeftCrystal", to_string(SaveDatMediator::GetCry())},
          {"s_EnemyDead", wholeNumberText(Counters::敵死亡_gei16())},
          {"s_EnamyMake", wholeNumberText(Counters::敵作成_gei18())}};
}

WebFields itemFields() {
  return {{"s_ItemTypeSum", to_string(ItemFuncExtends::GetItemIdTypeSum())},
          {"s_ItemLVSum", to_string(SaveDatMediator::GetSumItemLv())},
          {"s_Item", ItemFuncExtends::GetItemListStr()}};
}

// Two reports of a kind are minutes apart, so the earlier one has long been answered.
void send(const Endpoint& endpoint, std::initializer_list<WebFields> groups) {
  // Needs a known machine id, which `update` has checked before any timer can run out.
  WebFields fields = {{"s_mid", GetMIDMana::GetMIDStr()}};
  for (const WebFields& group : groups) fields.insert(fields.end(), group.begin(), group.end());
  QORwww::POST({}, {}, endpoint, std::move(fields));
}

bool isNewcomer() {
  // The added second lets the whole of second 50 count: 50.9 is still a newcomer, 51 is not. A
  // second launch or a single reset ends it at any play time.
  return Counters::playTimePlusSum() < kNewcomerPlayTime + 1 && Counters::kidouTimes_pto6() <= 1 &&
         Counters::resetTimes_pto7() <= 0;
}

}  // namespace

void ServerPlayer181::update() {
  // The timers stand still until there is a machine id, so waiting for it uses up none of their
  // delay.
  if (!GetMIDMana::IsGet()) return;
  // Tested before the short report, so that when both run out in one frame only the full one is
  // sent.
  if (runsOut(interval_PlayerData_Player, kFullReportDelay)) {
    interval_PlayerData.reset();  // The full report holds all that the short one does.
    Send_PlayerDataAndPlayer();
  }
  if (runsOut(interval_PlayerData, kShortReportDelay)) Send_PlayerData();
  // Runs on its own timer and is not cancelled by the full report.
  if (runsOut(interval_PlayerData_PlayerItem, kItemReportDelay)) Send_PlayerDataAndPlayerItem();
}

void ServerPlayer181::Send_PlayerDataAndPlayer() {
  send(QORURL::url_GetPlayerData181AndPlayer181, {deviceFields(), progressFields(), itemFields()});
}

void ServerPlayer181::Send_PlayerData() { send(QORURL::url_GetPlayerData181, {progressFields()}); }

void ServerPlayer181::Send_PlayerDataAndPlayerItem() {
  // For a newcomer the report is dropped, not postponed, as its timer is already spent.
  if (!isNewcomer()) send(QORURL::url_GetPlayerData181AndPlayerItem181, {progressFields(), itemFields()});
}

}  // namespace quarvel
