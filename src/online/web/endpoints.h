#pragma once

#include <string>
#include <string_view>

namespace quarvel {

// One page of the game's own web server. Its base address and its request key are settings.
struct Endpoint {
  enum class Server { Main, Info };

  // With no base address set this is a bare path, which the local stand-in answers.
  std::string url() const;
  const std::string& requestKey() const;
  bool operator==(const Endpoint&) const = default;

  Server server;
  std::string_view path;
  std::string_view keyName;  // In the settings' [online.keys].
};

// Every endpoint. "TiRa" is the timed ranking battle, "Zyuni" a place in it.
struct QORURL {
  using enum Endpoint::Server;

  static constexpr Endpoint url_TiRaCurrentData{Main, "/velmo/var161/TiRaCurrentData.php", "battle_start"};
  static constexpr Endpoint url_TiRaSendFl{Main, "/velmo/var161/TiRaSendFl.php", "battle_result"};
  static constexpr Endpoint url_TiRaGetZyuni{Main, "/velmo/var161/TiRaGetZyuni.php", "battle_result"};
  static constexpr Endpoint url_GetNID{Main, "/velmo/var176/GetNID.php", "network_id"};
  static constexpr Endpoint url_GetNIDCheck{Main, "/velmo/var176/GetNIDCheck.php", "network_id_check"};
  static constexpr Endpoint url_GetMID181{Main, "/velmo/var181/GetMID_WriteRead.php", "machine_id"};
  static constexpr Endpoint url_GetPlayerData181AndPlayer181{Main, "/velmo/var181/PlayerDataAndPlayer_Write.php",
                                                             "player_data"};
  static constexpr Endpoint url_GetPlayerData181{Main, "/velmo/var181/PlayerData_Write.php", "player_data"};
  static constexpr Endpoint url_GetPlayerData181AndPlayerItem181{
      Main, "/velmo/var181/PlayerDataAndPlayerItem_Write.php", "player_data"};
  static constexpr Endpoint url_FloorTimeSend206{Main, "/velmo/var206/FloorTime_Write.php", "floor_times"};
  static constexpr Endpoint url_Ranking1{Main, "/velmo/var206/Ranking1_Read.php", "ranking"};
  static constexpr Endpoint url_Ranking2{Main, "/velmo/var206/Ranking2_Read.php", "ranking"};
  static constexpr Endpoint url_Info210{Info, "/app_game/velmo/var210/Info.php", "info"};
  static constexpr Endpoint url_GetTime{Info, "/app_game/common/GetTIME.php", "time"};
  static constexpr Endpoint url_SendMail210{Info, "/app_game/velmo/var210/sendMail.php", "report"};
};

// The address that a setting holds, without any "/" at its end.
std::string baseAddress(std::string_view setting);

}  // namespace quarvel
