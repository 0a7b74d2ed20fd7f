/*
 * Declares the builders of the quest window and the login calendar.
 */
#pragma once

namespace quarvel {

class GameObject;
class KuestWindow;
class LoguinBonusPlusWindow;

KuestWindow& buildQuestWindow(GameObject& parent);
LoguinBonusPlusWindow& buildLoginCalendar(GameObject& parent);

}  // namespace quarvel
