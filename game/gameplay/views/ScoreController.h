// The score labels of the game screen over the rules' ScoreModel.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/score/ScoreModel.h"
#include "game/gameplay/views/BoardLook.h"

// Shows the score and the best score; the model raises the announcements.
class ScoreController : public engine::Component {
 public:
  // Connects the labels to the model.
  void Setup(ScoreModel* model, engine::Label* scoreText, engine::Label* bestScoreText,
             engine::Label* bestScoreText2, engine::UiImage* bestScoreIcon, engine::UiImage* bestScoreIcon2);
  // Redraws the labels from the model.
  void updateScoreText();
  // Theme colours of the labels and icons.
  void OnRefresh(const BoardLook& look);
  void OnDestroy() override;

  engine::Label* ScoreText = nullptr;
  engine::Label* BestScoreText = nullptr;
  engine::Label* BestScoreText2 = nullptr;

 private:
  ScoreModel* _model = nullptr;
  engine::UiImage* _bestScoreIcon = nullptr;
  engine::UiImage* _bestScoreIcon2 = nullptr;
  int _subscription = 0;
  int _shownScore = -1;
};
