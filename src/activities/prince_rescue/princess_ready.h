#pragma once

#include "activities/kit/activity.h"

namespace fw {

/// The prince's rescue, activity 2. Free the princess from nets and fish, tend her scrapes, then wash and make her up.
class Princess_ready : public Activity {
 public:
  static ScenePtr createScene();
  Princess_ready();

 private:
  /// In the order of their use. They come into the tray three at a time.
  enum Tool { None, Scissors, Plucker, Bandage, Comb, Spray, Towel, MaskBrush, Lipstick, Perfume };

  void buildPrincess();
  void buildTools();
  void buildMarkers();

  // The tray.
  void ToolCome();
  void ToolOut();
  void dropSet(Tool first);
  void offer(Tool tool);
  void finishTool(Tool tool);
  Action putBack(Tool tool);
  void returnHome(Tool tool);
  void hint(Tool tool, float delay = 0.6f);

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void pick(Tool tool);
  void ToolEnd(Point at) { sparkle(kPraise, at); }

  // Setting her free.
  void cutWeb();
  void finishWeb();
  void pluckFish();
  void pullOut(int fishNumber);
  void finishPlucker();
  void bandageCut();

  // Washing.
  bool rubbing(const Node* workingEnd, const Node* zone);
  void finishRubbing(Point praiseAt);
  void combHair();
  void sprayFace();
  void dryFace();

  // Making up.
  void brushMask();
  void dabLipstick();
  void finishLipstick();
  void sprayPerfume();
  void ViewCompleteParticle();

  /// The tool whose turn it is. It can be picked while its icon is at `kLive`.
  Tool due = Scissors;
  /// The tool that follows the finger. One that has found its target works on by itself.
  Tool held = None;
  /// Webs, fish or cuts that the due tool has dealt with.
  int workCount = 0;
  ToolSound loopSound;

  Skeleton* mermaid;
  Numbered<Sprite*, 5> fish;
  /// Two nets, each in the two halves that the scissors leave.
  Numbered<Numbered<Sprite*, 2>, 2> web;
  Numbered<Sprite*, 2> armCut;
  Sprite* dustOverlay;
  // The opacity of each of these counts the strokes rubbed over it.
  Sprite* hairZone;
  Sprite* waterOverlay;
  Sprite* maskOverlay;

  Numbered<Sprite*, 9> traySlot;
  Numbered<Sprite*, 9> toolIcon;
  Numbered<Sprite*, 9> inHandTool;
  Numbered<Sprite*, 5> heldFish;
  Particles* hairParticle;
  Particles* sprayParticle;
  Particles* perfumeParticle;

  /// They mark the webs, then the cuts; the first also marks the place for the perfume.
  Numbered<Sprite*, 2> targetArrow;
  Sprite* dragTip;
};

}  // namespace fw
