#pragma once

#include "screens/lists/recycling_list.h"

namespace quarvel {

class Image;
class SkillTounokakeraGraMan;
class Text;

// The views of one row of the item list ("kakera": fragment, an item).
class KakeraListContent : public Component {
 public:
  Image* imageIcon = nullptr;
  Text* textName = nullptr;
  Text* textSetumei = nullptr;  // description and value
};

// The item tab: the items owned, in the order in which they were found. Until there is one, it explains equipment.
class ListKakeraContentMane : public ExtendsListContentMane {
 public:
  SkillTounokakeraGraMan* skillTounokakeraGraMane = nullptr;
  Image* soubiSetumeiImage = nullptr;
  Text* soubiSetumeiText = nullptr;

  void setContentList(const std::vector<UIScrollContent*>& rows) override;
  void itemUpdate(UIScrollContent& content, int listID, int contentID) override;
  // Limits ("seigen") the list to the items owned, and rewrites its rows.
  void seigen();

 private:
  void onEnable() override { seigen(); }
};

}  // namespace quarvel
