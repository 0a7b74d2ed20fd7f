#pragma once

namespace quarvel {

class GameObject;
class HuguaiHoukokuNet;

// Fills the body of the options window's report page, which should be about 560 x 680, and puts the behaviour on it.
HuguaiHoukokuNet& buildReportPanel(GameObject& body);

}  // namespace quarvel
