/*
 * Shows what TutorialManager tells it to: showBoard fills in the mission and plays the board in,
 * while loadInstructions alone swaps the content of a board already on screen. Progress then
 * arrives through applyProgress, which reads its text from the mission remembered in shown_. When
 * the hide animation ends, boardHided hands over to the goodbye character. Independently of all
 * this, the board follows the open bottom-panel page, jumping to its place at start and easing
 * there afterwards.
 */
#include "world/TutorialBoard.h"

#include "economy/DownPanelControler.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TutorialCats.h"
#include "world/TutorialManager.h"
#include "world/TutorialMission.h"
#include "world/SmoothDamp.h"

void TutorialBoard::showBoard(TutorialMission& m) {
  loadInstructions(m);
  if (eng::Animator* a = boardAnim.get()) a->SetTrigger("show");
}

void TutorialBoard::loadInstructions(TutorialMission& m) {
  shown_ = &m;
  const TutorialManager* manager = TutorialManager::Instance;
  const int cur = manager ? manager->curMission : 0;
  const int end = manager ? manager->endMission : 0;
  // curMission counts from zero: index 2 of 7 missions reads "Mission 3/7".
  if (eng::Text* t = titleText.get()) t->text = "Mission " + std::to_string(cur + 1) + "/" + std::to_string(end);
  if (eng::Text* t = instructionText.get()) t->text = m.instruction;
  if (eng::Animator* a = contentAnim.get()) a->SetTrigger("load");
  // Any value other than 0 would do: it makes applyProgress(0) see a change and rewrite the fill
  // and text for the new mission. shown_ has to be set by then.
  lastProgress = 1;
  applyProgress(0);
}

void TutorialBoard::hideBoard() {
  if (eng::Animator* a = boardAnim.get()) a->SetTrigger("hide");
}

void TutorialBoard::completeMission() {
  if (eng::Animator* a = contentAnim.get()) a->SetTrigger("complete");
}

void TutorialBoard::applyProgress(float p) {
  if (p == lastProgress) return;
  lastProgress = p;
  if (eng::Image* fill = progressFill.get()) fill->fillAmount = p;
  if (eng::Text* t = progressText.get())
    if (const TutorialMission* m = shown_.get()) t->text = m->getProgressInfo();
}

void TutorialBoard::boardHided() {
  if (GoodbayCat* cat = gc.get()) cat->summon();
}

bool TutorialBoard::place(float& y) const {
  const int page = DownPanelControler::curPanel;
  // On false, y is left untouched and update skips the move, so the board stays where it is.
  if (page < 0 || page >= static_cast<int>(places.size())) return false;
  y = places[static_cast<std::size_t>(page)];
  return true;
}

void TutorialBoard::start() {
  float y = 0;
  if (place(y)) gameObject()->transform.rect.anchoredPosition.y = y;
}

void TutorialBoard::update() {
  float y = 0;
  if (!place(y)) return;
  float& cur = gameObject()->transform.rect.anchoredPosition.y;
  cur = SmoothDamp::toward(cur, y, v, 0.12f, SmoothDamp::kNoSpeedLimit, eng::Time::deltaTime());
}
