/*
 * Enters the buildings, floors, sky, bubbles, windmill and window lights in the registry. Most of
 * these types expose fields alone, which are values and references to fill in; Tesseract,
 * TvLightChanger and WindowsLighter also expose methods that can be called by name. The types are
 * entered one after another, and none is declared as the base of another.
 */
#include "world/RegisterWorldTown.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "world/BuildingsManager.h"
#include "world/CloudManager.h"
#include "world/FloorControler.h"
#include "world/StarShiner.h"
#include "world/StarsFader.h"
#include "world/Tesseract.h"
#include "world/TubeBubble.h"
#include "world/TubeBubbleManager.h"
#include "world/TvLightChanger.h"
#include "world/Windmill.h"
#include "world/WindowsLighter.h"

void registerWorldTown(eng::Registry& registry) {
  // The strings repeat the member names letter for letter, short forms such as satur and yDF
  // included. The compiler checks the pointer but not the text, so a changed string goes unnoticed
  // when building.
  registry.add<BuildingsManager>("BuildingsManager")
      .field("tiers", &BuildingsManager::tiers)
      .field("borders", &BuildingsManager::borders)
      .field("satur", &BuildingsManager::satur)
      .field("yDN", &BuildingsManager::yDN)
      .field("yDF", &BuildingsManager::yDF)
      .field("buildingParent", &BuildingsManager::buildingParent)
      .field("town", &BuildingsManager::town)
      .field("floors", &BuildingsManager::floors);
  registry.add<FloorControler>("FloorControler")
      .field("tier", &FloorControler::tier)
      .field("business", &FloorControler::business)
      .field("empty", &FloorControler::empty);
  registry.add<CloudManager>("CloudManager")
      .field("flySpeed", &CloudManager::flySpeed)
      .field("xBorder", &CloudManager::xBorder)
      .field("width", &CloudManager::width)
      .field("color", &CloudManager::color);

  // StarsFader and CloudManager each have their own color field; the shared name does not link
  // them.
  registry.add<StarsFader>("StarsFader").field("color", &StarsFader::color).field("amount", &StarsFader::amount);
  registry.add<StarShiner>("StarShiner")
      .field("starTemplate", &StarShiner::starTemplate)
      .field("radius", &StarShiner::radius)
      .field("maxDT", &StarShiner::maxDT)
      .field("fadeSpeed", &StarShiner::fadeSpeed)
      .field("dSize", &StarShiner::dSize);
  registry.add<Tesseract>("Tesseract").field("anim", &Tesseract::anim).method("shine", &Tesseract::shine);
  registry.add<TubeBubble>("TubeBubble").field("yFinish", &TubeBubble::yFinish).field("maxSpeed", &TubeBubble::maxSpeed);
  // elipseA and elipseB keep the member spelling with one l, and both strings have to stay in step
  // with it.
  registry.add<TubeBubbleManager>("TubeBubbleManager")
      .field("bubbleTemplate", &TubeBubbleManager::bubbleTemplate)
      .field("elipseA", &TubeBubbleManager::elipseA)
      .field("elipseB", &TubeBubbleManager::elipseB)
      .field("maxInterval", &TubeBubbleManager::maxInterval)
      .field("buf", &TubeBubbleManager::buf)
      .field("bubblesFront", &TubeBubbleManager::bubblesFront)
      .field("bubblesBack", &TubeBubbleManager::bubblesBack);
  // This is the entry for TvLightChanger, although registerWorldTv deals with the television
  // itself. Adding it there as well would enter the same name twice.
  registry.add<TvLightChanger>("TvLightChanger")
      .field("change", &TvLightChanger::change)
      .method("startLight", &TvLightChanger::startLight)
      .method("stopLight", &TvLightChanger::stopLight);
  registry.add<Windmill>("Windmill").field("rotateSpeed", &Windmill::rotateSpeed);
  // The four method names are easily confused: onStart and onStartEnd, onEnd and onEndEnd. If
  // their signatures agree, a pointer paired with the wrong string still compiles, so check each
  // pair by eye.
  registry.add<WindowsLighter>("WindowsLighter")
      .field("anim", &WindowsLighter::anim)
      .field("container", &WindowsLighter::container)
      .field("delay", &WindowsLighter::delay)
      .method("onStart", &WindowsLighter::onStart)
      .method("onStartEnd", &WindowsLighter::onStartEnd)
      .method("onEnd", &WindowsLighter::onEnd)
      .method("onEndEnd", &WindowsLighter::onEndEnd);
}
