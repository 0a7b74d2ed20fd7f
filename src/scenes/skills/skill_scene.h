#pragma once

namespace quarvel {

struct GameScene;
struct SkillEffects;

// The soldier skills with their effects and windows, and the player skills' buttons. It follows buildHud().
void buildSkills(GameScene& scene);

// Its parts.
void buildSkillEffects(SkillEffects& effects);
void buildSkillWindows(GameScene& scene);

}  // namespace quarvel
