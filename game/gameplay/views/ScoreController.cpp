/*
 * Keeps the score and best-score labels in step with the ScoreModel by subscribing to its change
 * event in Setup and redrawing from the model each time. The last drawn score is remembered so
 * that only a real gain is animated. The model must outlive this component, which unsubscribes
 * from it in OnDestroy.
 */
#include "game/gameplay/views/ScoreController.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

void ScoreController::Setup(ScoreModel* model, engine::Label* scoreText, engine::Label* bestScoreText,
                            engine::Label* bestScoreText2, engine::UiImage* bestScoreIcon,
                            engine::UiImage* bestScoreIcon2) {
  _model = model;
  ScoreText = scoreText;
  BestScoreText = bestScoreText;
  BestScoreText2 = bestScoreText2;
  _bestScoreIcon = bestScoreIcon;
  _bestScoreIcon2 = bestScoreIcon2;
  _subscription = _model->OnScoreChanged.Subscribe([this](int) { updateScoreText(); });
  updateScoreText();
}

void ScoreController::OnDestroy() {
  if (_model != nullptr) _model->OnScoreChanged.Unsubscribe(_subscription);
}

void ScoreController::updateScoreText() {
  const int score = _model->Score();
  if (score != _shownScore && ScoreText != nullptr) {
    // The initial -1 marks that nothing has been drawn, so the first score appears without a
    // punch. Going from 0 to 12 punches, while a drop from 12 to 0 only changes the text.
    const bool grew = score > _shownScore && _shownScore >= 0;
    ScoreText->SetText(std::to_string(score));
    if (grew) {
      // A short punch on every gain, so points feel earned.
      engine::Node* node = ScoreText->GetNode();
      // Stops a punch still running from an earlier gain, which would otherwise go on writing the
      // scale against the new one.
      engine::Tweens::KillAll(node);
      node->SetLocalScale({1.18f, 1.18f});
      engine::Tweens::Scale(node, 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
    }
    _shownScore = score;
  }
  const std::string best = std::to_string(_model->BestScoreLabel());
  if (BestScoreText != nullptr) BestScoreText->SetText(best);
  if (BestScoreText2 != nullptr) BestScoreText2->SetText(best);
}

void ScoreController::OnRefresh(const BoardLook& look) {
  if (ScoreText != nullptr) ScoreText->SetColor(look.IsNeon() ? engine::Color::White() : look.TextColor());
  const engine::Color best = look.BestScoreColor();
  for (engine::Label* label : {BestScoreText, BestScoreText2})
    if (label != nullptr) label->SetColor(best);
  for (engine::UiImage* icon : {_bestScoreIcon, _bestScoreIcon2})
    if (icon != nullptr) icon->SetColor(best);
}
