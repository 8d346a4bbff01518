/*
 * Plays the comic from a single clock, buffor, which run sets to zero and update advances. Each
 * frame derives every alpha afresh from that clock, so no fade keeps state of its own, and stop
 * hides the images once the fades are over.
 */
#include "world/EndComic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "world/EndScreen.h"
#include "world/MusicManager.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&EndComic::resetStatics), true);
}  // namespace

void EndComic::awake() {
  Instance = this;
  isComplete = eng::Prefs::GetInt(key, 0) == 1;
}

void EndComic::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void EndComic::setAlpha(eng::Image* image, float a) {
  if (image) image->color.a = a;
}

void EndComic::run() {
  isRun = true;
  buffor = 0;
  if (eng::Image* f = fader.get()) {
    setAlpha(f, 0);
    f->gameObject()->setActive(true);
  }
  if (MusicManager* music = MusicManager::Instance) music->hideMusic();
  for (const auto& r : frames)
    if (eng::Image* panel = r.get()) {
      setAlpha(panel, 0);
      panel->gameObject()->setActive(true);
    }
}

void EndComic::update() {
  if (!isRun) return;
  const float dt = eng::Time::deltaTime();
  // Tested before the clock advances, so it holds in the one frame that crosses musicStart: from
  // 1.9 with a step of 0.2, 1.9 < 2 <= 2.1. musicStart must be above 0, where the clock begins.
  if (buffor < musicStart && musicStart <= buffor + dt) {
    if (MusicManager* music = MusicManager::Instance) music->showMusic(MusicManager::ClipsTypes::END_COMIC);
    if (EndScreen* screen = EndScreen::Instance) screen->checkEnd();
  }
  buffor += dt;
  const bool fading = buffor > fadeOut;
  // The plane takes 4 seconds to darken. With fadeOut at 12 it stays full until 14 and is gone at
  // 15, after the panels, which fade from 12 to 13.
  setAlpha(fader.get(), fading ? std::clamp(fadeOut + 3 - buffor, 0.0f, 1.0f) : std::clamp(buffor * 0.25f, 0.0f, 1.0f));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // A panel without a timetable entry starts at 0.
    const float start = i < timers.size() ? timers[i] : 0.0f;
    setAlpha(frames[i].get(), fading ? std::clamp(fadeOut + 1 - buffor, 0.0f, 1.0f) : std::clamp(buffor - start, 0.0f, 1.0f));
  }
  if (buffor > fadeOut + 4) stop();
}

void EndComic::stop() {
  isRun = false;
  if (eng::Image* f = fader.get()) f->gameObject()->setActive(false);
  for (const auto& r : frames)
    if (eng::Image* panel = r.get()) panel->gameObject()->setActive(false);
}
