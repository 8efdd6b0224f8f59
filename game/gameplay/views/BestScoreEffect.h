// The banner that announces a new best score (or a new all-time best) for two seconds.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

// A ribbon with a title that pops in, holds and leaves.
class BestScoreEffect : public engine::Component {
 public:
  // Builds the banner under parent with its title.
  static BestScoreEffect* Create(engine::Node* parent, const std::string& name, const std::string& title);
  // Plays the entrance ("new high score" / "NewpsnHSC").
  void Show();
  // Hides the banner.
  void Hide();

 private:
  engine::Label* _title = nullptr;
};
