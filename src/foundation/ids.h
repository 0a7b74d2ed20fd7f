#pragma once

namespace quarvel {

// The ids below index the tables and are stored in saves: they never change.

// Equipment items. The number in a name is its value.
struct ItemID {
  static constexpr int kCount = 70;

  static constexpr int i00ランス＿＿ = 0;                 // lance
  static constexpr int i01大地の鎧＿ = 1;                 // earth armour
  static constexpr int i02クレイモア = 2;                 // claymore
  static constexpr int i03ウィングブーツ = 3;             // wing boots
  static constexpr int i04訓練の書＿ = 4;                 // training book
  static constexpr int i05ゴールデングローブ = 5;         // golden glove
  static constexpr int i06レイピア＿ = 6;                 // rapier
  static constexpr int i07ハルバード = 7;                 // halberd
  static constexpr int i08赤の秘薬＿ = 8;                 // red elixir
  static constexpr int i09金の器＿＿ = 9;                 // golden vessel
  static constexpr int i10青の秘薬＿ = 10;                // blue elixir
  static constexpr int i11緑の秘薬＿ = 11;                // green elixir
  static constexpr int i12金のコート = 12;                // golden coat
  static constexpr int i13金のロッド = 13;                // golden rod
  static constexpr int i14ソロモンの杖 = 14;              // Solomon's staff
  static constexpr int i15ソロモンの鍵 = 15;              // Solomon's key
  static constexpr int i16エクスカリバー = 16;            // Excalibur
  static constexpr int i17イージス＿ = 17;                // Aegis
  static constexpr int i18カドゥケウス = 18;              // caduceus
  static constexpr int i19賢者の石＿ = 19;                // philosopher's stone
  static constexpr int i20ヒュドラの毒矢 = 20;            // hydra's poison arrow
  static constexpr int i21デュランダル = 21;              // Durandal
  static constexpr int i22ミスティルテイン = 22;          // Mistilteinn
  static constexpr int i23王の王冠＿ = 23;                // king's crown
  static constexpr int i24グングニル = 24;                // Gungnir
  static constexpr int i25レーヴァテイン = 25;            // Laevateinn
  static constexpr int i26ゲイボルグ = 26;                // Gae Bolg
  static constexpr int i27ミスリルソード = 27;            // mithril sword
  static constexpr int i28ミスリルアーマー = 28;          // mithril armour
  static constexpr int i29フルプレート = 29;              // full plate
  static constexpr int i30フランベルジュ = 30;            // flamberge
  static constexpr int i31フルヘルム = 31;                // full helm
  static constexpr int i32トマホーク = 32;                // tomahawk
  static constexpr int i33召喚の書＿ = 33;                // book of summoning
  static constexpr int i34覚醒アーマー = 34;              // awakened armour
  static constexpr int i35覚醒ソード = 35;                // awakened sword
  static constexpr int i36金の箱 = 36;                    // gold chest
  static constexpr int i37覚醒アーマー1 = 37;             // awakened armour 1
  static constexpr int i38覚醒ソード1 = 38;               // awakened sword 1
  static constexpr int i39ギルド帽子 = 39;                // guild hat
  static constexpr int i40ミョルニル = 40;                // Mjolnir
  static constexpr int i41ダークナイトアーマー = 41;      // dark knight armour
  static constexpr int i42ゲート＿＿ = 42;                // gate
  static constexpr int i43ダークゲート = 43;              // dark gate
  static constexpr int i44魔法のランプ = 44;              // magic lamp
  static constexpr int i45ダークブーツ = 45;              // dark boots
  static constexpr int i46ファイアーソード = 46;          // fire sword
  static constexpr int i47フレイの剣 = 47;                // Freyr's sword
  static constexpr int i48火の壺＿＿ = 48;                // fire pot
  static constexpr int i49水の壺＿＿ = 49;                // water pot
  static constexpr int i50黄金の壺 = 50;                  // golden pot
  static constexpr int i51ブラックドーピングエキス = 51;  // black doping extract
  static constexpr int i52悪魔の目＿ = 52;                // devil's eye
  static constexpr int i53勇者の手＿ = 53;                // hero's hand
  static constexpr int i54歴戦の帽子 = 54;                // veteran's hat
  static constexpr int i55青い水晶＿ = 55;                // blue crystal
  static constexpr int i56フレイの剣p1 = 56;              // Freyr's sword p1
  static constexpr int i57予言の書＿ = 57;                // book of prophecy
  static constexpr int i58古の魔石＿ = 58;                // ancient magic stone
  static constexpr int i59量産型ゲイボルグ = 59;          // mass-produced Gae Bolg
  static constexpr int i60悪魔の仮面 = 60;                // devil's mask
  static constexpr int i61悪魔の血＿ = 61;                // devil's blood
  static constexpr int i62神秘の金の鍵 = 62;              // mystic gold key
  static constexpr int i63神秘の赤の鍵 = 63;              // mystic red key
  static constexpr int i64神秘の保管庫 = 64;              // mystic vault
  static constexpr int i65先人の書＿ = 65;                // book of the forebears
  static constexpr int i66精霊の指輪 = 66;                // spirit ring
  static constexpr int i67閃光のオーブ = 67;              // flash orb
  static constexpr int i68小さな羽根 = 68;                // small feather
  static constexpr int i69妖精の契約書 = 69;              // fairy contract
};

// The entries of the hero list.
struct HeroSkillID {
  static constexpr int HeroSkillMaxCount = 13;
  static constexpr int i00勇者LV = 0;  // the hero's own level
};

// Unit ids of the hero and the special units. They are negative, as soldiers take the ids from 0 up.
struct HeroID {
  static constexpr int im01勇者 = -1;          // hero
  static constexpr int im02バーサーカー = -2;  // berserker
  static constexpr int im03魔人 = -3;          // demon
  static constexpr int im09妖精LV1 = -9;       // fairy, level 1
  static constexpr int im10妖精LV2 = -10;      // fairy, level 2
};

// Unit ids of the soldier kinds.
struct SoldierID {
  static constexpr int SoldierMaxCount = 32;

  static constexpr int i00剣士 = 0;               // swordsman
  static constexpr int i01アーチャー = 1;         // archer
  static constexpr int i02忍者 = 2;               // ninja
  static constexpr int i03騎士 = 3;               // knight
  static constexpr int i04モンク = 4;             // monk
  static constexpr int i05魔法使い = 5;           // mage
  static constexpr int i06ビーストテイマー = 6;   // beast tamer
  static constexpr int i07上級騎士 = 7;           // senior knight
  static constexpr int i08シスター = 8;           // sister
  static constexpr int i09トレジャーハンタ = 9;   // treasure hunter
  static constexpr int i10錬金術士 = 10;          // alchemist
  static constexpr int i11グラップラー = 11;      // grappler
  static constexpr int i12パラディン = 12;        // paladin
  static constexpr int i13侍 = 13;                // samurai
  static constexpr int i14クルセイダー = 14;      // crusader
  static constexpr int i15ローグ = 15;            // rogue
  static constexpr int i16魔剣士 = 16;            // magic swordsman
  static constexpr int i17赤魔導士 = 17;          // red mage
  static constexpr int i18デビルテイマー = 18;    // devil tamer
  static constexpr int i19天女 = 19;              // celestial maiden
  static constexpr int i20ドラゴンナイト = 20;    // dragon knight
  static constexpr int i21黒騎士 = 21;            // black knight
  static constexpr int i22炎の魔導師 = 22;        // flame sorcerer
  static constexpr int i23将軍 = 23;              // general
  static constexpr int i24黒魔道士 = 24;          // black mage
  static constexpr int i25剣聖 = 25;              // sword saint
  static constexpr int i26プリンセスナイト = 26;  // princess knight
  static constexpr int i27白銀の騎士 = 27;        // silver knight
  static constexpr int i28ドラゴンテイマー = 28;  // dragon tamer
  static constexpr int i29聖女 = 29;              // saint
  static constexpr int i30魔闘士 = 30;            // demon fighter
  static constexpr int i31黒錬金術士 = 31;        // black alchemist
};

}  // namespace quarvel
