#pragma once
// The end of the story: a dark plane and the comic's panels fade in one after another over the
// game, the music switches to the end track (and the end screen opens) at `musicStart`, and from
// `fadeOut` on everything fades away again. Panels, timetable and times are scene data.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

class EndComic : public eng::Component {
 public:
  static inline EndComic* Instance = nullptr;

  bool isComplete = false;  // read from "end_comic_displayed"; no step uses it
  eng::Ref<eng::Image> fader;
  std::vector<eng::Ref<eng::Image>> frames;
  float musicStart = 2;  // seconds into the comic when the end music starts
  float fadeOut = 12;    // seconds into the comic when it starts to fade away
  std::vector<float> timers;  // per panel: when it starts to fade in
  std::string key = "end_comic_displayed";
  bool isRun = false;
  float buffor = 0;  // the comic's clock

  // Starts the comic from its beginning (again, when it is running).
  void run();

  void awake() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  void setAlpha(eng::Image* image, float a);
  void stop();
};
