#pragma once

namespace quarvel {

enum class SolSkillType {
  ステータス,    // raises a stat
  単体,          // attacks one enemy
  バフ,          // supports
  全体攻撃,      // attacks anywhere on the field
  アイテム強化,  // strengthens an item
};

// The soldier skills. Those that begin with Item_ strengthen one item each.
enum class SolSkillName {
  ステータスATK,   // attack
  ステータスHP_,   // hit points
  ステータスSPE,   // speed
  突撃＿＿＿＿＿,  // charge
  不動＿＿＿＿＿,  // steadfast
  アサシン＿＿＿,  // assassin (unheld)
  ヘイスト＿＿＿,  // haste
  影ぬい＿＿＿＿,  // shadow stitch
  ホーリランス＿,  // holy lance
  つばめがし＿＿,  // swallow cut
  クリティカル＿,  // critical hit
  光の剣＿＿＿＿,  // light swords
  剣聖の一撃＿＿,  // sword saint's strike
  神速＿＿＿＿＿,  // godspeed
  白銀の輝き＿＿,  // silver radiance (unheld)
  天の光＿＿＿＿,  // heavenly light
  獄炎＿＿＿＿＿,  // hellfire
  前線送り＿＿＿,  // to the front
  聖騎士加護＿＿,  // holy knight's blessing
  天使の加護＿＿,  // angel's protection
  パラディン訓練,  // paladin training
  プリンセス訓練,  // princess knight training
  ヒール＿＿＿＿,  // heal
  エキスラヒール,  // extra heal
  黒魔法＿＿＿＿,  // black magic
  人形生物＿＿＿,  // homunculi
  蘇生＿＿＿＿＿,  // revival
  試作エリクサ＿,  // unfinished elixir
  禁呪複製＿＿＿,  // forbidden duplication
  秘伝の述＿＿＿,  // secret art
  武士の誓い＿＿,  // warrior's oath (unheld)
  ライフポション,  // life potion
  指揮＿＿＿＿＿,  // command
  竜心臓＿＿＿＿,  // dragon heart
  ファイアボール,  // fireball
  メテオ＿＿＿＿,  // meteor
  古代メテオ＿＿,  // ancient meteor
  雷＿＿＿＿＿＿,  // lightning
  ドラゴンバスト,  // dragon burst
  天命＿＿＿＿＿,  // heaven's decree
  召喚＿獣＿＿＿,  // summon a beast
  召喚＿悪＿＿＿,  // summon a devil
  召喚＿竜＿＿＿,  // summon a dragon
  変身＿影の力＿,  // transformation: shadow power
  変身＿真の姿＿,  // transformation: true form
  変身＿戦神＿＿,  // transformation: war god
  Item_剣の扱い1,  // sword handling
  Item_剣の扱い2,
  Item_剣の扱い3,
  Item_鎧の扱い1,  // armour handling
  Item_鎧の扱い2,
  Item_鎧の扱い3,
  Item_ヒュドラの毒矢,  // hydra's arrow
  Item_賢者の石の強化,  // philosopher's stone
  Item_グングニの強化,  // Gungnir
  Item_神秘保管の強化,  // mystic vault
  Item_ゲート＿の強化,  // gate
  Item_訓練の書の強化,  // book of training
  Item_覚醒ソード強化,  // awakened sword
  Item_レッドハン強化,  // hero's hand
  Item_量産ゲイボ強化,  // mass-made Gae Bolg
  Item_ブラエキス強化,  // black extract
};

inline constexpr int kSolSkillCount = static_cast<int>(SolSkillName::Item_ブラエキス強化) + 1;

}  // namespace quarvel
