/*
 * Leads a child through making a suit: tools are dragged from one tray place to measure, cut,
 * colour, press and sew, and at the end the prince is dressed. ToolCome brings a tool, touches
 * reach its job through Touch_Step, and the job's timers send the tool away and call ToolCome for
 * the next. Tools used on two things stay for a second round, marked by secondUse. Cutting and
 * sewing are driven by tables, and cutsMade and seamsSewn say which run comes next. Much of the
 * timing is spread over parallel timers that must add up to the same moments.
 */
#include "activities/royal_wedding/prince_cloth_design.h"

#include <algorithm>
#include <optional>

#include "engine/render/clipping_node.h"
#include "engine/render/progress_timer.h"

namespace fw {
namespace {

/// The tray's one place, where every tool comes from and goes back to.
constexpr Point Tool_Home{384, 84};
constexpr Point kMistHome{276, 45.1};
constexpr Point kMachinePlace{384, 843.81};
constexpr Point kMachineHint{453.599, 710.31};
// Things wait one slide away from their places.
constexpr Point kLeft{-1000, 0};
// A thing waiting here comes in with the opposite slide: the stand is built at x = 1384, and
// slideIn(kLeft) brings it to 384.
constexpr Point kRight{1000, 0};
constexpr Point kUp{0, 1000};
// The tray's buttons wait this far under Tool_Home, so slideIn(kUp) brings them exactly to it and
// slideOut(kDown) takes them back.
constexpr Point kDown{0, -1000};

/// From the finger to each tool's working end.
constexpr Numbered<Point, 8> kTipOffset{{{}, {}, {-190, -75}, {}, {}, {50, 50}, {50, 50}, {}}};
// For the mist alone. The place that gets painted is found with the gun's entry in kTipOffset,
// which is a different distance.
constexpr Point kNozzle{-100, -30};
constexpr Numbered<Point, 5> kButtons{{{408, 752.7}, {414, 709.4}, {417.6, 664.3}, {417.6, 616.6}, {420, 567}}};
/// Where each tool's hint leads. The iron's hand ends where a child who only scrubs there presses the shirt: over a
/// checkpoint, which the tip covers however the finger scrubs about the end. The needle's ends with its point on the
/// top button, so that a finger a little off the hand still sews it.
constexpr Numbered<Point, 8> kHintEnd{{{270, 827.5},
                                       {231.6, 274},
                                       {402, 654.4},
                                       {397.2, 615},
                                       {432, 73},
                                       kButtons[1] - kTipOffset[6],
                                       {397.2, 650.8},
                                       {445.2, 402}}};
/// The iron on the trousers.
constexpr Point kPantHint{397.2, 650.8};
constexpr float kHandTurn = -90;
constexpr Point kShirtArrow{380.4, 824.8};
constexpr Point kPantArrow{401.4, 796};

// Number 1 is shown at both measurings. Numbers 2 and 3 belong to the height, 4 and 5 to the
// shoulders, and measure is told the first of the pair.
constexpr Numbered<Point, 5> kNotes{{{642.6, 450.5}, {646.1, 495.4}, {642.6, 448.7}, {646.1, 495.4}, {642.6, 448.7}}};
// Spread over the whole shirt, so that colouring it means going everywhere. The same spots serve
// the spray, the iron and the trimmer.
constexpr Numbered<Point, 10> kShirtSpots{{{134.4, 421},
                                           {164.4, 579.6},
                                           {295.2, 712.1},
                                           {349.2, 563.4},
                                           {265.2, 329.9},
                                           {512.4, 323.6},
                                           {486, 524.6},
                                           {488.4, 701.3},
                                           {580.8, 587.7},
                                           {624, 448.9}}};
constexpr Numbered<Point, 8> kPantSpots{{{303.6, 301.1},
                                         {279.6, 445.3},
                                         {356.4, 588.6},
                                         {337.2, 722.9},
                                         {514.8, 717.5},
                                         {465.6, 576.9},
                                         {524.4, 454.3},
                                         {470.4, 291.2}}};
/// The opacity of a checkpoint that no tool has reached yet.
constexpr int kUntouched = 253;
/// Wrinkles or threads rubbed down to this opacity are gone, and a checkpoint is used up.
constexpr int kFaint = 10;
constexpr float kPaintRadius = 50;

constexpr const char* kThumbImage = "measurement_thumbpcdd_%d.png";
constexpr const char* kTapSound = "button_touch.mp3";
constexpr const char* kWoosh = "woosh.mp3";
constexpr const char* kReturnSound = "tool_back_to_place.mp3";
constexpr const char* kSnipSound = "A_Scissor_Short.mp3";
constexpr const char* kSmallPraise = "ToolEndParticle_5.plist";

/// One stretch of the scissors' way round a garment, and the turn at its end.
struct Snip {
  float seconds;
  Point to;
  // Left empty, the scissors keep their angle. A value of 0 is a real turn back to upright, so the
  // two must not be mixed up.
  std::optional<float> turn{};
};
// clang-format off
constexpr Snip kLeftSideCut[] = {
    {0.33, {220.887, 350.732}, 10}, {0.33, {242.076, 470.901}, 0}, {0.33, {232.957, 610.721}, -146.357},
    {0.5, {177.599, 527.536}, -173.044}, {0.5, {161.164, 364.123}, -84.563}, {0.5, {101.585, 363.933}, 4.661},
    {0.5, {115.82, 538.538}, 29.369}, {0.5, {194.633, 734.1}, 70.967}, {0.5, {372.05, 795.581}, 99.106},
};
constexpr Snip kRightSideCut[] = {
    {0.5, {537.889, 753.813}, 162.123}, {0.5, {618.468, 576.371}, 162.123}, {0.5, {666.422, 406.216}, 260.667},
    {0.5, {607.494, 396.531}, 346.113}, {0.5, {587.33, 478.089}, 338.598}, {0.5, {515.719, 618.516}, 182.34},
    {0.33, {517.01, 515.74}, 169.273}, {0.33, {542.319, 382.141}, 162.261}, {0.33, {578.106, 260.764}, 259.964},
};
// The last stretch needs no turn, since scissorsHome turns the scissors back to 0 on the way to
// the tray.
constexpr Snip kHemCut[] = {
    {0.33, {469.678, 232.678}, 356.937}, {0.33, {460.548, 403.299}, 268.585}, {0.33, {347.193, 403.727}, 189.976},
    {0.5, {317.006, 232.11}, 286.883}, {0.5, {182.471, 272.941}},
};
constexpr Snip kOuterLegCut[] = {
    {0.5, {250.215, 464.998}, 3.28}, {0.5, {267.898, 773.544}, 97.292}, {0.5, {397.013, 757.242}, 86.381},
    {0.5, {544.383, 771.969}, 180.371}, {0.5, {545.612, 492.45}, 180.371}, {0.5, {544.163, 268.708}, 264.693},
};
constexpr Snip kInnerLegCut[] = {
    {0.5, {424.947, 273.199}, 361.666}, {0.5, {429.627, 434.115}, 347.24}, {0.5, {403.866, 621.006}, 192.61},
    {0.5, {365.72, 469.09}, 192.61}, {0.5, {332.217, 258.031}, 276.797}, {0.5, {214.225, 258.031}},
};
// clang-format on

/// What one tap on the scissors or on the machine does. A garment's last run has an ending of its own.
template <class Stretch>
struct Run {
  // The path's length has to fit the times below. The first cut takes 3 x 0.33 + 6 x 0.5 = 3.99
  // seconds plus nine tiny turns, about 4.08, and its praise comes at 4.
  std::span<const Stretch> path;
  /// Snips or stitches after the first.
  int repeats;
  // Counted in seconds from the tap. After an ordinary run, the next tap is let in 0.2 seconds
  // later.
  float praiseTime;
  Point praiseAt;
  // The last run of the trousers leaves the hint out, in both tables, because its ending brings a
  // new tool with a hint of its own.
  float hintTime = 0;
  Point hintAt{};
};
// Both tables keep this order: runs 1 to 3 are the shirt, 4 and 5 the trousers. The counters go on
// from one garment to the next and do not start again.
constexpr int kLastShirtRun = 3;
constexpr int kLastPantRun = 5;

// A snip lasts one second, so the repeats follow from the path: 3 repeats make 4 snips for a path
// of about 4 seconds, and 1 makes 2 for the hem's 2 seconds.
constexpr Numbered<Run<Snip>, 5> kCuts{{
    {kLeftSideCut, 3, 4, {197.999, 546.254}, 4, {403.199, 798.648}},
    {kRightSideCut, 3, 4, {550.799, 574.197}, 4.5, {604.799, 262.31}},
    {kHemCut, 1, 2, {407.999, 557.07}, 5, {272.399, 272.225}},
    {kOuterLegCut, 2, 3, {407.999, 722.929}, 3, {565.199, 271.324}},
    {kInnerLegCut, 2, 3, {401.999, 505.69}},
}};

constexpr float Move_Time = 0.5;
constexpr float Short_Time = 0.33;

/// One stretch of a garment's way under the needle: a move, a turn, or both at once.
struct Feed {
  // Left empty, the cloth turns where it lies. The points are places on the screen for the cloth's
  // middle, since the cloth moves and the machine stands still.
  std::optional<Point> to;
  std::optional<float> turn{};
  float seconds = Move_Time;
};
// clang-format off
constexpr Feed kRightSideSeam[] = {
    {Point{157.809, 714.129}}, {{}, 17.879}, {Point{164.226, 882.57}},
    {Point{207.54, 460.665}, -76.587}, {Point{207.54, 507.187}}, {Point{558.86, 494.353}, -160.503},
    {Point{562.068, 606.647}}, {Point{557.255, 606.647}, -155.848}, {Point{550.838, 731.775}},
    {Point{271.707, 576.167}, -4.486}, {Point{266.894, 653.169}, {}, Short_Time}, {Point{262.081, 662.794}, 3.489},
    {Point{250.852, 807.172}, {}, Short_Time}, {Point{273.311, 808.776}, 13.47}, {Point{270.103, 980.426}, {}, Short_Time},
    {Point{92.037, 579.375}, -74.327}, {Point{92.037, 686.857}}, {Point{452.982, 394.892}, -176.395},
};
constexpr Feed kLeftSideSeam[] = {
    {Point{457.795, 605.043}}, {Point{303.792, 621.085}, -87.116}, {Point{302.188, 741.4}},
    {Point{421.54, 782.984}, -7.399}, {Point{421.54, 980.301}}, {Point{99.095, 693.149}, -102.721},
    {Point{102.303, 834.319}}, {Point{309.245, 378.726}, -204.628}, {Point{307.641, 491.02}, {}, Short_Time},
    {Point{267.535, 511.875}, -191.728}, {Point{254.701, 645.024}, {}, Short_Time}, {Point{246.68, 673.9}, -177.373},
    {Point{243.472, 799.028}, {}, Short_Time}, {Point{570.729, 717.214}, -41.104}, {Point{556.291, 819.883}},
    {Point{609.229, 736.464}, -4.867}, {Point{606.021, 861.592}}, {Point{227.429, 909.718}, -92.813},
};
constexpr Feed kShoulderSeam[] = {
    {Point{227.429, 967.469}}, {Point{111.931, 535.792}, -181.742}, {Point{115.139, 657.711}},
    {Point{127.973, 628.836}, -197.203}, {Point{140.807, 832.57}}, {Point{118.348, 601.565}, -250.018},
    {Point{121.556, 728.297}}, {Point{108.722, 660.92}, -264.627}, {Point{108.722, 736.318}},
    {Point{124.764, 664.129}, -283.016}, {Point{129.577, 778.027}}, {Point{384, 512}, 0},
};
constexpr Feed kRightLegSeam[] = {
    {Point{239.222, 703.889}}, {Point{249.777, 936.099}}, {Point{141.588, 557.438}, -89.394},
    {Point{144.227, 645.836}}, {Point{419.976, 451.888}, -177.027}, {Point{426.573, 620.768}},
    {Point{423.934, 620.768}, -175.082}, {Point{421.295, 787.009}}, {Point{401.554, 596.357}, -14.079},
};
constexpr Feed kLeftLegSeam[] = {
    {Point{396.276, 757.321}}, {Point{402.873, 758.64}, -8.421}, {Point{406.831, 940.714}},
    {Point{138.997, 757.321}, -88.147}, {Point{142.955, 856.274}}, {Point{261.699, 445.948}, -187.87},
    {Point{260.38, 666.284}}, {Point{257.741, 666.284}, -184.182}, {Point{260.38, 932.798}},
    {Point{137.678, 583.163}, -269.781}, {Point{147.343, 692.654}}, {Point{148.662, 719.042}, -265.781},
    {Point{146.023, 845.702}}, {Point{384, 512}, 0},
};
// clang-format on

constexpr Numbered<Run<Feed>, 5> kSeams{{
    {kRightSideSeam, 15, 8, {313.199, 420.958}, 8, kMachineHint},
    {kLeftSideSeam, 16, 8.5, {203.999, 879.775}, 8, kMachineHint},
    {kShoulderSeam, 10, 7, kCentre, 10, {458.399, 73.014}},
    {kRightLegSeam, 8, 4.5, {493.199, 764.394}, 4.5, kMachineHint},
    {kLeftLegSeam, 12, 6.5, kCentre},
}};

Action travel(std::span<const Snip> path) {
  std::vector<Action> steps;
  for (const Snip& snip : path) {
    steps.push_back(moveTo(snip.seconds, snip.to));
    // The turn follows the move and takes a hundredth of a second, so the scissors run straight
    // and snap round at the corner.
    if (snip.turn) steps.push_back(rotateTo(0.01f, *snip.turn));
  }
  return sequence(std::move(steps));
}

Action travel(std::span<const Feed> path) {
  std::vector<Action> steps;
  for (const Feed& feed : path) {
    // Unlike the scissors, cloth moves and turns at the same time. A missing half becomes a wait
    // of no length, so the stretch lasts as long as the half that is there.
    steps.push_back(spawn(feed.to ? moveTo(feed.seconds, *feed.to) : wait(0),
                          feed.turn ? rotateTo(feed.seconds, *feed.turn) : wait(0)));
  }
  return sequence(std::move(steps));
}

// Overshoots a little at the end, and slideOut draws back a little at the start. Both take one
// second, which the timings of the scene count on.
Action slideIn(Point by) { return backOut(moveBy(1, by)); }
Action slideOut(Point by) { return backIn(moveBy(1, by)); }

void runAll(std::initializer_list<Node*> nodes, float delay, const Action& action) {
  for (Node* node : nodes) node->after(delay, action);
}

/// One garment is heard leaving and, a second later, the next arriving.
Action swapSounds() { return sequence(sound("Pachhu_gayu.mp3"), wait(1), sound("tool_aayu.mp3")); }

// Two rounds of two pictures at 0.25 seconds make one second, the interval at which cut schedules
// Scissor_Anim. The snips therefore follow one another without a gap.
Action snipFrames() { return repeat(2, animate({"Scissor_use_02pcdd.png", "measure_use_02pcdd.png"}, 0.25f)); }

Action scissorsHome() { return sequence(spawn(moveTo(1, Tool_Home), rotateTo(1, 0)), hide()); }

void sendHome(Particles* effect, float seconds, Point home) {
  // Hidden before it moves, so that the effect is not seen travelling, and is back at the tray for
  // the next pick.
  effect->setVisible(false);
  effect->run(moveTo(seconds, home));
}

}  // namespace

ScenePtr Prince_Cloth_Design::createScene() { return std::make_unique<Prince_Cloth_Design>(); }

// The stage.

Prince_Cloth_Design::Prince_Cloth_Design() : Activity({.screen = "PrinceClothDesignView", .hintZ = 20, .panelZ = 20}) {
  buildFittingRoom();
  buildWorktable();
  buildStand();
  buildTools();
  addTaskBook({.page = "Cloth_Design_Bookpcdd.png",
               .ticks = tickColumn(8),
               .binding = kFancyBinding,
               .longWobble = true,
               .closedAt = {320, -300},
               .tickSparkle = kNoteBookSparkle,
               .squashOnTick = false});
  buildTargets();
  run([this] { ToolCome(kTape); });
}

void Prince_Cloth_Design::buildFittingRoom() {
  add<Sprite>("dress_design_bgpcdd.png").at(kCentre);
  Prince_Sprite = add<Sprite>("prince_01pcdd.png").at(224.8, 512);
  for (int k = 1; k <= 2; ++k) add<Sprite>(numbered("princess_shadowpcdd_%d.png", k)).at(534.3, 517.8);
  for (int k = 1; k <= 5; ++k) {
    // The pages wait off to the right, and measure brings them in and sends them back by the same
    // distance.
    Measure_Book[k] = add<Sprite>(numbered("measurement_bookpcdd_%d.png", k)).at(kNotes[k] + kRight);
  }
  constexpr auto kUnrolls = ProgressTimer::Fill::Downwards;
  Height_Bar = add<ProgressTimer>("height_usepcdd.png", kUnrolls).at(226.1, 554.6);
  // Turned on its side, so that the same downward fill runs across the shoulders.
  Shoulder_Bar = add<ProgressTimer>("shoulder_usepcdd.png", kUnrolls).at(279.6, 712.1).rotation(-90);
}

void Prince_Cloth_Design::buildWorktable() {
  // Scaled to nothing until the measuring is over. The garments are added to the scene and not to
  // this layer, so they must be slid in and out on their own.
  Zoom_Layer = add<Layer>().scale(0);
  for (int k = 1; k <= 3; ++k) Zoom_Bg[k] = Zoom_Layer->add<Sprite>(numbered("zoom_bgpcdd_%d.png", k)).at(kCentre);
  Zoom_Bg[3]->setVisible(false);

  // Both pictures of a pair lie exactly on each other and have to be moved together for as long as
  // both are in use.
  const auto addPair = [this](const char* images, Point side) {
    Numbered<Sprite*, 2> pair;
    for (int k = 1; k <= 2; ++k) pair[k] = add<Sprite>(numbered(images, k)).at(kCentre + side);
    return pair;
  };
  Shirt_Cut = addPair("shirt_white_cloth_cutpcdd_%d.png", kRight);
  Pant_Cut = addPair("pent_white_cloth_cutpcdd_%d.png", kRight);
  Iron_Shirt = addPair("iron_shirtpcdd_%d.png", kRight);
  Iron_Pant = addPair("iron_pentpcdd_%d.png", kRight);
  // Not two layers of one thing like the other pairs: the first holds the shirt's stitches and the
  // second those of the trousers.
  Stitch_Shirt = addPair("stitching_shirtpcdd_%d.png", kLeft);
  Red_Shirt = add<Sprite>("red_shirtpcdd.png").at(kCentre).hidden();
  Blue_Pant = add<Sprite>("blue_pentpcdd.png").at(kCentre).hidden();

  // The coloured shirt lies complete behind an empty stencil. Each dot that spray draws there
  // uncovers a piece of it, which looks like paint.
  ClippingNode* shirtClip = add<ClippingNode>();
  Shirt_Stencil = shirtClip->stencil();
  Shirt_Paint = shirtClip->add<Sprite>("red_shirtpcdd.png").at(kCentre);
  ClippingNode* pantClip = add<ClippingNode>();
  Pant_Stencil = pantClip->stencil();
  Pant_Paint = pantClip->add<Sprite>("blue_pentpcdd.png").at(kCentre);
}

void Prince_Cloth_Design::buildStand() {
  Cloth_Stand = add<Sprite>("cloth_standpcdd.png").at(1384, 473.2);
  Pant_Fold = add<Sprite>("iron_pentpcdd_1.png").at(1374.4, 239.8);
  Extra_Thread[1] = add<Sprite>("shirt_extra_threadpcdd_1.png").at(1397.2, 571.5);
  // The layer that trimming rubs away. The first one stays on the stand to the end.
  Extra_Thread[2] = add<Sprite>("shirt_extra_threadpcdd_2.png").at(1387.6, 574.2);
  for (int k = 1; k <= 5; ++k) Gold_Button[k] = add<Sprite>("goldpcdd.png").at(kButtons[k] + kRight);
}

void Prince_Cloth_Design::buildTools() {
  for (int k = 1; k <= 8; ++k) Thumb[k] = add<Sprite>(numbered(kThumbImage, k)).at(Tool_Home + kDown);
  Spray_Red = add<Particles>("ColorSpray_Red.plist").at(kMistHome).hidden();
  Spray_Blue = add<Particles>("ColorSpray_Blue.plist").at(kMistHome).hidden();
  Iron_Smoke = add<Particles>("Iron_Particle.plist").at(Tool_Home).hidden();
  Cream_Particle = add<Particles>("CreamVarakh_Particle.plist").at(Tool_Home).hidden();
  Cream_Particle->setColours({243, 0, 0});
  for (int k = 1; k <= 8; ++k) Tool_Use[k] = add<Sprite>(numbered("measure_use_0%dpcdd.png", k)).at(Tool_Home).hidden();
  Tool_Use[kIron]->setAnchor({0.05, 0.5});
  Tool_Use[kTrimmer]->setRotation(45);
  // The body of the gun is a sprite of its own beside the one in Tool_Use, so spray has to move it
  // along and putGunAway has to bring it home.
  Gun_Spray = add<Sprite>("gun_use_02pcdd.png").at(Tool_Home).hidden();
  Sew_Machine = add<Sprite>("measure_use_05pcdd.png").at(kMachinePlace + kUp);
}

void Prince_Cloth_Design::buildTargets() {
  Tip_Sprite = add<DragTip>().scale(2);
  Drop_Zone = add<DragTip>();
  // The tape's target is set here, before the tray opens. Later targets are set by whichever job
  // comes before them.
  aimAt(kHintEnd[kTape]);
  for (int k = 1; k <= 10; ++k) {
    Shirt_Point[k] = add<DragTip>().at(kShirtSpots[k]).opacity(kUntouched);
    // The trimmer gets its own set on the same spots, because ironing wears the shirt's set down.
    Thread_Point[k] = add<DragTip>().at(kShirtSpots[k]).opacity(kUntouched);
  }
  for (int k = 1; k <= 8; ++k) Pant_Point[k] = add<DragTip>().at(kPantSpots[k]).opacity(kUntouched);
}

// The tray.

void Prince_Cloth_Design::ToolCome(Tool tool) {
  // Comes first, since the touch handlers, showThumb and the hints go by it. The second use is
  // cleared here too, so a new tool starts with its first job.
  Tool_No = tool;
  secondUse = false;
  hideHints();
  audio::play("tool_aayu.mp3");
  Thumb[tool]->run(slideIn(kUp));
  after(1, [this, tool] { OneWayHand(tool); });
  unlockAfter(1.3f);
}

void Prince_Cloth_Design::ToolOut(Tool tool) { Thumb[tool]->run(sound(kWoosh), slideOut(kDown)); }

// A method and not a lambda, so that sew can cancel it by name.
void Prince_Cloth_Design::touch_manage() { Touch_Step = Step::PickTool; }

/// Every pick is opened by this one timer, so no second unlock can arrive while a tool is in hand.
void Prince_Cloth_Design::unlockAfter(float seconds) { scheduleOnce(&Prince_Cloth_Design::touch_manage, seconds); }

void Prince_Cloth_Design::offerSecondUse(float delay) {
  // Takes effect at once, while the tray opens after the delay. Code that still has to act on the
  // first use must run before this call.
  secondUse = true;
  unlockAfter(delay);
}

Action Prince_Cloth_Design::showThumb() {
  // The tool is noted when the action is built. A later ToolCome changes Tool_No, and without the
  // copy the wrong button would get its picture back.
  return [this, tool = Tool_No] { Thumb[tool]->setImage(numbered(kThumbImage, tool)); };
}

Action Prince_Cloth_Design::tickTask() {
  return [this] { listCall(); };
}

// Hints and praise.

void Prince_Cloth_Design::OneWayHand(Tool tool) {
  hideHints();
  // The machine is tapped and not dragged, so its hint blinks in one place where the others show a
  // path.
  if (tool == kMachine) return blinkAt(kHintEnd[tool], 0);
  pointFromThumb(kHintEnd[tool], 0);
  if (tool == kSprayGun || tool == kIron || tool == kTrimmer) after(0.01f, arrowAt(kShirtArrow));
  if (tool == kNeedle) after(0.01f, arrowAt({408, 757.4}, 0.5f));
}

void Prince_Cloth_Design::hideHints() {
  hints->HideHand();
  hints->HideArrow2(1);
}

void Prince_Cloth_Design::pointFromThumb(Point to, float delay) {
  // The hand starts at (384 - 15, 84 - 30) = (369, 54), a little below and left of the button's
  // middle.
  hints->OneWayMove(Tool_Home - Point{15, 30}, to, delay, kHandTurn);
}

void Prince_Cloth_Design::blinkAt(Point at, float delay) { hints->Blink(at, delay, kHandTurn); }

Action Prince_Cloth_Design::arrowAt(Point at, float scale) {
  // The arrows in this scene share number 1, so hiding that number clears whichever was shown
  // last.
  return [this, at, scale] { hints->Arrow2Indi(1, at, 0.1f, scale); };
}

Action Prince_Cloth_Design::praiseAt(Point at, float scale, const char* file) {
  return [this, at, scale, file] { hints->Particle(file, at, 0.1f, scale); };
}

// The tool in hand.

void Prince_Cloth_Design::touchBegan() {
  // The gate is tested first and apart from Touch_Step, because the step is Watch while the
  // machine waits for a tap.
  if (Sew_Gate && isTouching(Sew_Machine)) return sew();
  if (Touch_Step == Step::PickTool && isTouching(Thumb[Tool_No])) return pickTool();
  if (Touch_Step == Step::TapScissors && isTouching(Tool_Use[kScissors])) return cut();
}

void Prince_Cloth_Design::touchMoved() {
  if (Touch_Step != Step::HoldTool || Tool_No == kMachine) return;
  Tool_Use[Tool_No]->setPosition(touchPoint);
  // The tip, and not the picture, is what gets tested. It must be moved before the switch, or the
  // jobs would work with the place of the previous move.
  Tip_Sprite->setPosition(touchPoint + kTipOffset[Tool_No]);
  switch (Tool_No) {
    case kSprayGun:
      if (secondUse) return spray(Pant_Point.items, Pant_Paint, Pant_Stencil);
      return spray(Shirt_Point.items, Shirt_Paint, Shirt_Stencil);
    case kIron: return iron();
    case kTrimmer: return trimThreads();
    default: return dropOnTarget();
  }
}

void Prince_Cloth_Design::touchEnded() {
  // A tool that reached its target has already left HoldTool, so what follows is only for one let
  // go too soon.
  if (Touch_Step != Step::HoldTool) return;
  Touch_Step = Step::Watch;
  unlockAfter(0.6f);
  if (Tool_No == kMachine) {
    audio::play(kReturnSound);
    return;
  }
  // Must come before the flight: for the trimmer it stops the running actions, and would stop the
  // flight as well.
  quietTool();
  Tool_Use[Tool_No]->run(flyBack(Tool_Home, kReturnSound), hide(), showThumb());
  hintAfterMiss();
}

void Prince_Cloth_Design::pickTool() {
  Touch_Step = Step::HoldTool;
  audio::play(kTapSound);
  hints->HideHand();
  // Leaves an empty button in the tray while the tool is out. showThumb puts the tool's picture
  // back.
  Thumb[Tool_No]->setImage("thumb_buttonpvd.png");
  if (Tool_No == kMachine) return lowerMachine();
  Tool_Use[Tool_No]->setVisible(true);
  startTool();
}

void Prince_Cloth_Design::startTool() {
  switch (Tool_No) {
    case kSprayGun: showAll({Gun_Spray, paintMist()}); return toolLoop.loop("Dulvin_spray.mp3");
    // Starts silent. The sound is resumed by rub when the iron first touches a checkpoint that is
    // not used up.
    case kIron: return toolLoop.loopPaused("Iron.mp3");
    // Snips without end, so whatever puts the trimmer away has to stop its actions.
    case kTrimmer: Tool_Use[kTrimmer]->run(forever(snipFrames())); return toolLoop.loop(kSnipSound);
    default: return;
  }
}

void Prince_Cloth_Design::dropOnTarget() {
  if (!Tip_Sprite->overlaps(Drop_Zone)) return;
  // Closed before the job starts, so that lifting the finger during the animation does not send
  // the tool home.
  Touch_Step = Step::Watch;
  hints->HideArrow2(1);
  audio::play("pop_up_open.mp3");
  switch (Tool_No) {
    case kTape: return secondUse ? measureShoulders() : measureHeight();
    case kScissors: return layScissors();
    case kNeedle: return secondUse ? sewOtherButtons() : sewFirstButton();
    default: return dressPrince();
  }
}

/// Undoes `startTool` for a tool that was let go too soon.
void Prince_Cloth_Design::quietTool() {
  toolLoop.stop();
  switch (Tool_No) {
    case kSprayGun: return putGunAway(flyBack(Tool_Home));
    case kIron: return sendHome(Iron_Smoke, 0.5f, Tool_Home);
    case kTrimmer: Tool_Use[kTrimmer]->stopActions(); return sendHome(Cream_Particle, 0.5f, Tool_Home);
    default: return;
  }
}

void Prince_Cloth_Design::hintAfterMiss() {
  // The full hint fits a first use, and also both uses of the gun, which has the same hint for
  // shirt and trousers. The iron needs its trousers hint the second time, and other tools then get
  // none.
  if (!secondUse || Tool_No == kSprayGun) {
    after(0.5f, [this] { OneWayHand(Tool_No); });
  } else if (Tool_No == kIron) {
    pointFromThumb(kPantHint, 0.5f);
    after(0.5f, arrowAt(kPantArrow));
  }
}

void Prince_Cloth_Design::aimAt(Point target, float scale) {
  Drop_Zone->setPosition(target);
  Drop_Zone->setScale(scale);
}

// Measuring.

/// The tape unrolls between the two points, the notepad shows what it read, and the tape is home after seven seconds.
void Prince_Cloth_Design::measure(Point from, Point to, ProgressTimer* bar, float percentage, int firstNote) {
  // 1 + 1 + 3 + 1 + 1 = 7 seconds. Both callers time the next hint or the leaving of the tool from
  // this sum.
  Tool_Use[kTape]->run(jumpTo(1, from, 100), moveTo(1, to), wait(3), moveTo(1, from), moveTo(1, Tool_Home), hide(),
                       showThumb());
  run(wait(1), sound("Measurement_Tape.mp3"), wait(4), sound("Measurement_Tape.mp3"));
  // The bar grows as the tape goes down, from 1 to 2 seconds, and shrinks from 5.1, just after the
  // tape has started back.
  bar->run(wait(1), progressTo(1, percentage), wait(3.1f), progressTo(1, 0));
  // The notes arrive between 2 and 3 seconds, stay for one and are gone at 5. The sounds below are
  // set for the two slides.
  runAll({Measure_Book[1], Measure_Book[firstNote], Measure_Book[firstNote + 1]}, 2,
         sequence(slideIn(kLeft), wait(1), slideOut(kRight)));
  run(wait(2), sound(kWoosh), wait(1), praiseAt({644.4, 469.6}, 0.5f), wait(1), sound(kWoosh));
}

void Prince_Cloth_Design::measureHeight() {
  measure({232.8, 827.5}, {232.8, 216.3}, Height_Bar, 100, 2);
  // The target can be moved to the shoulders already, because no touch reaches it before the tray
  // opens at 7.2 seconds.
  aimAt({162, 711.2});
  pointFromThumb({201.6, 705.8}, 7);
  offerSecondUse(7.2f);
}

void Prince_Cloth_Design::measureShoulders() {
  // The tape stays turned. That does no harm, since this is its last use.
  Tool_Use[kTape]->run(rotateTo(0.01f, -90));
  measure({204, 720.2}, {376.8, 720.2}, Shoulder_Bar, 90, 4);
  aimAt({184.8, 270.4});
  run(
      wait(7), tickTask(), wait(0.1f), [this] { ToolOut(kTape); }, wait(2), [this] { ToolCome(kScissors); });
  // The worktable opens from 7.1 to 8.1 seconds, and the cloth slides in only when it has reached
  // full size.
  Zoom_Layer->run(wait(7.1f), sound("popup_open.mp3"), scaleTo(1, 1));
  after(8.1f, sound(kWoosh));
  runAll({Shirt_Cut[1], Shirt_Cut[2]}, 8.1f, slideIn(kLeft));
}

// Cutting.

void Prince_Cloth_Design::layScissors() {
  const Point start = secondUse ? Point{212.866, 253.184} : Point{177.814, 258.362};
  Tool_Use[kScissors]->run(spawn(jumpTo(1, start, 100), rotateTo(1, secondUse ? 10 : 25)));
  blinkAt(secondUse ? Point{254.4, 274.9} : Point{231.6, 289.4}, 1);
  // Just after the jump of one second. From here on the scissors are tapped and no longer held.
  after(1.1f, [this] { Touch_Step = Step::TapScissors; });
}

void Prince_Cloth_Design::cut() {
  Touch_Step = Step::Watch;
  // Counted up before the lookup, so the first tap gives run 1. After the shirt's three runs, the
  // first tap on the trousers gives run 4.
  const Run<Snip>& next = kCuts[++cutsMade];
  audio::play(kTapSound);
  hints->HideHand();
  // The first snip comes after 0.01 seconds and the repeats follow one second apart, while the
  // scissors are still travelling.
  schedule(&Prince_Cloth_Design::Scissor_Anim, 1, next.repeats, 0.01f);
  if (cutsMade == kLastShirtRun) return finishShirtCut(travel(next.path));
  if (cutsMade == kLastPantRun) return finishPantCut(travel(next.path));

  Tool_Use[kScissors]->run(travel(next.path));
  // For the first run the tap opens at 4 + 0.2 = 4.2 seconds, after the scissors have stopped at
  // about 4.08. Opened earlier, a second path would pull at the same sprite.
  run(wait(next.praiseTime), praiseAt(next.praiseAt, 1, kSmallPraise), wait(0.2f),
      [this] { Touch_Step = Step::TapScissors; });
  blinkAt(next.hintAt, next.hintTime);
}

void Prince_Cloth_Design::finishShirtCut(const Action& path) {
  const Run<Snip>& hem = kCuts[kLastShirtRun];
  Tool_Use[kScissors]->run(path, scissorsHome(), showThumb());
  // Praise at 2 seconds, then the leaving sound at 3 and the arriving sound at 4, matching the
  // slides of the shirt and the trousers below.
  run(wait(hem.praiseTime), praiseAt(hem.praiseAt), wait(1), swapSounds());
  Zoom_Bg[2]->after(2, hide());
  runAll({Shirt_Cut[1], Shirt_Cut[2]}, 3, slideOut(kLeft));
  Zoom_Bg[3]->after(4, show());
  runAll({Pant_Cut[1], Pant_Cut[2]}, 4, slideIn(kLeft));
  aimAt({229.199, 262.31});
  pointFromThumb(hem.hintAt, hem.hintTime);
  // Follows the hint at 5 seconds, when the trousers have just come to rest.
  offerSecondUse(5.2f);
}

void Prince_Cloth_Design::finishPantCut(const Action& path) {
  const Run<Snip>& leg = kCuts[kLastPantRun];
  // The path takes about 3 seconds and the way home one more, so the task is ticked near 4, the
  // tray empties near 5 and the gun comes near 6.
  Tool_Use[kScissors]->run(
      path, scissorsHome(), showThumb(), tickTask(), wait(1), [this] { ToolOut(kScissors); }, wait(1),
      [this] { ToolCome(kSprayGun); });
  run(wait(leg.praiseTime), praiseAt(leg.praiseAt), wait(1), swapSounds());
  Zoom_Bg[3]->after(3, hide());
  runAll({Pant_Cut[1], Pant_Cut[2]}, 4, slideOut(kLeft));
  // The shirt left to the left, so it returns with a slide to the right. Its second layer stays
  // away, as colouring uses the first alone.
  Shirt_Cut[1]->after(5, slideIn(kRight));
}

void Prince_Cloth_Design::Scissor_Anim() { Tool_Use[kScissors]->run(sound(kSnipSound), snipFrames()); }

// Colouring.

void Prince_Cloth_Design::spray(Checkpoints points, const Sprite* paint, DrawNode* stencil) {
  Gun_Spray->setPosition(touchPoint);
  paintMist()->setPosition(touchPoint + kNozzle);
  // A finger at rest adds no further dot on the same spot, and none is drawn when the tip is off
  // the garment.
  if (touchPoint != previousTouchPoint && Tip_Sprite->overlaps(paint)) {
    stencil->drawDot(Tip_Sprite->position(), kPaintRadius);
  }
  for (Sprite* point : points) {
    // Here opacity is only a mark that the gun has been over the spot. How much of the garment is
    // painted is not measured.
    if (Tip_Sprite->overlaps(point)) point->setOpacity(kDone);
  }
  if (!std::ranges::all_of(points, [](const Sprite* point) { return point->opacity() == kDone; })) return;

  // The iron goes over the same checkpoints.
  for (Sprite* point : points) point->setOpacity(kLive);
  // The dots can go because the complete coloured garment is shown within the same call, by
  // finishColouring.
  stencil->clear();
  secondUse ? pantColoured() : shirtColoured();
}

void Prince_Cloth_Design::putGunAway(const Action& flight) {
  sendHome(paintMist(), 0.5f, kMistHome);
  // One picture is for the flight. The other is put back once the gun is hidden, ready for the
  // next pick.
  Gun_Spray->setImage("gun_use_01pcdd.png");
  Gun_Spray->run(flight, hide(), [this] { Gun_Spray->setImage("gun_use_02pcdd.png"); });
}

void Prince_Cloth_Design::finishColouring(Sprite* garment, Sprite* whiteCloth) {
  Touch_Step = Step::Watch;
  toolLoop.stop();
  garment->setVisible(true);
  putGunAway(moveTo(0.5f, Tool_Home));
  // The handle turns blue for the trousers only when it is out of sight.
  Tool_Use[kSprayGun]->run(moveTo(0.5f, Tool_Home), hide(), showThumb(),
                           [this] { Tool_Use[kSprayGun]->setImage("gun_use_bluepcdd.png"); });
  run(wait(0.5f), praiseAt(kCentre), wait(0.5f), swapSounds());
  // The white cloth still lies under the coloured one and has to leave with it, at the moment when
  // the leaving sound starts.
  runAll({garment, whiteCloth}, 1, slideOut(kRight));
}

void Prince_Cloth_Design::shirtColoured() {
  hideHints();
  finishColouring(Red_Shirt, Shirt_Cut[1]);
  Pant_Cut[1]->after(2, slideIn(kRight));
  pointFromThumb(kHintEnd[kSprayGun], 3);
  after(3, arrowAt(kShirtArrow));
  // Comes last, after the finished shirt has been dealt with as the first use. The trousers arrive
  // from 2 to 3 seconds and the gun can be taken at 3.2.
  offerSecondUse(3.2f);
}

void Prince_Cloth_Design::pantColoured() {
  finishColouring(Blue_Pant, Pant_Cut[1]);
  run(
      wait(0.5f), tickTask(), wait(0.5f), [this] { ToolOut(kSprayGun); }, wait(1), [this] { ToolCome(kIron); });
  runAll({Iron_Shirt[1], Iron_Shirt[2]}, 2, slideIn(kLeft));
}

// Pressing.

/// Each checkpoint under the tool takes a little off the overlay. Returns whether the overlay has gone.
bool Prince_Cloth_Design::rub(Checkpoints points, Sprite* overlay, Particles* effect) {
  effect->setPosition(Tip_Sprite->position());
  for (Sprite* point : points) {
    // A checkpoint gives out after a while, so the child has to move on. One of the trimmer's
    // starts at 253 and stops at 10, good for 243 touches.
    if (point->opacity() <= kFaint || !Tip_Sprite->overlaps(point)) continue;
    point->setOpacity(point->opacity() - 1);
    effect->setVisible(true);
    toolLoop.resume();
    // Counted for each checkpoint under the tip, so covering two at once takes off twice as much
    // in one move.
    if (rubAway(overlay, 1, kFaint)) return true;
  }
  return false;
}

void Prince_Cloth_Design::finishRubbing(Particles* effect) {
  Touch_Step = Step::Watch;
  toolLoop.stop();
  hints->HideArrow2(1);
  sendHome(effect, 1, Tool_Home);
  // Stops the trimmer's endless snipping, and must come before the flight home is started on the
  // same sprite.
  Tool_Use[Tool_No]->stopActions();
  Tool_Use[Tool_No]->run(backIn(moveTo(1, Tool_Home)), hide(), showThumb());
}

void Prince_Cloth_Design::iron() {
  const bool smooth =
      secondUse ? rub(Pant_Point.items, Iron_Pant[2], Iron_Smoke) : rub(Shirt_Point.items, Iron_Shirt[2], Iron_Smoke);
  if (!smooth) return;
  finishRubbing(Iron_Smoke);
  run(wait(0.5f), praiseAt(kCentre), wait(0.5f), swapSounds());
  secondUse ? pantPressed() : shirtPressed();
}

void Prince_Cloth_Design::shirtPressed() {
  Iron_Shirt[1]->after(1, slideOut(kLeft));
  runAll({Iron_Pant[1], Iron_Pant[2]}, 2, slideIn(kLeft));
  pointFromThumb(kPantHint, 3);
  after(3, arrowAt(kPantArrow));
  // The trousers slide in from 2 to 3 seconds, the hint follows at 3 and the iron can be taken at
  // 3.2.
  offerSecondUse(3.2f);
}

void Prince_Cloth_Design::pantPressed() {
  Iron_Pant[1]->after(1, slideOut(kLeft));
  run(
      wait(1), tickTask(), [this] { ToolOut(kIron); }, wait(1), [this] { ToolCome(kMachine); });
  // The cloth and its stitches get the same place and angle before they slide in, and then stay in
  // step. They stop at x = -838.983 + 1000 = 161.017.
  for (Sprite* layer : {Iron_Shirt[1], Stitch_Shirt[1]}) {
    layer->setPosition(-838.983, 542.479);
    layer->setRotation(22);
    layer->after(2, slideIn(kRight));
  }
}

// Sewing.

void Prince_Cloth_Design::lowerMachine() {
  // The first time, a quick tap counts as letting go, and the tray opens again until the sewing starts.
  if (secondUse) Touch_Step = Step::Watch;
  Sew_Machine->run(moveTo(0.5f, kMachinePlace));
  blinkAt(kMachineHint, 0.5f);
  // A tenth of a second after the machine has stopped, so it is not tapped while it is still
  // coming down.
  scheduleOnce(&Prince_Cloth_Design::machineArrived, 0.6f);
}

void Prince_Cloth_Design::machineArrived() {
  // Closes the tray, so that from now on only the machine can be tapped.
  Touch_Step = Step::Watch;
  Sew_Gate = true;
}

void Prince_Cloth_Design::raiseMachine(float delay) {
  Sew_Machine->after(delay, moveBy(1, kUp));
  // The button gets its picture back when the machine has gone up, which takes one second.
  after(delay + 1, showThumb());
}

void Prince_Cloth_Design::sew() {
  Touch_Step = Step::Watch;
  Sew_Gate = false;
  // Left over from picking the machine again, these would open the tray and the gate in the middle of the seam.
  unschedule(&Prince_Cloth_Design::touch_manage);
  unschedule(&Prince_Cloth_Design::machineArrived);

  const Run<Feed>& seam = kSeams[++seamsSewn];
  audio::play(kTapSound);
  hints->HideHand();
  // A stitch every half second. For the first seam that is 15 + 1 = 16 stitches in 8 seconds,
  // which is also the time of its praise.
  schedule(&Prince_Cloth_Design::Stitching_Anim, 0.5f, seam.repeats, 0.01f);
  // Returns before the hint, because the last run has none in its table.
  if (seamsSewn == kLastPantRun) return finishPantSeam(travel(seam.path));
  blinkAt(seam.hintAt, seam.hintTime);
  if (seamsSewn == kLastShirtRun) return finishShirtSeam(travel(seam.path));

  (secondUse ? Iron_Pant[1] : Iron_Shirt[1])->run(travel(seam.path));
  // Runs the same path as the cloth. With a path of its own, the stitches would drift off the
  // seam.
  Stitch_Shirt[secondUse ? 2 : 1]->run(travel(seam.path));
  // Opens the gate and leaves the step at Watch, so the next tap sews on and the tray stays shut.
  run(wait(seam.praiseTime), praiseAt(seam.praiseAt, 1, kSmallPraise), wait(0.2f), [this] { Sew_Gate = true; });
}

void Prince_Cloth_Design::finishShirtSeam(const Action& path) {
  const Run<Feed>& seam = kSeams[kLastShirtRun];
  // The path lasts 6 seconds and the wait makes 8, when the leaving sound below starts as well.
  Iron_Shirt[1]->run(path, wait(2), slideOut(kRight));
  Stitch_Shirt[1]->run(path, fadeOut(1));
  // The 11 stitches of this seam end at 5.5 seconds. The machine rises then, while the last
  // stretch brings the shirt back upright to the middle.
  raiseMachine(5.5f);
  run(wait(seam.praiseTime), praiseAt(seam.praiseAt), wait(1), swapSounds());
  for (Sprite* layer : {Iron_Pant[1], Stitch_Shirt[2]}) {
    // The trousers and their stitches stop at x = -755.5 + 1000 = 244.5. They come at 9 seconds,
    // together with the arriving sound.
    layer->setPosition(-755.5, 436.055);
    layer->after(9, slideIn(kRight));
  }
  offerSecondUse(10.2f);
}

void Prince_Cloth_Design::finishPantSeam(const Action& path) {
  const Run<Feed>& seam = kSeams[kLastPantRun];
  // Fourteen stretches of half a second make 7, and with the wait the trousers leave at 9. The 13
  // stitches end at 6.5, when the machine goes up.
  Iron_Pant[1]->run(path, wait(2), slideOut(kRight));
  Stitch_Shirt[2]->run(path, fadeOut(1));
  raiseMachine(6.5f);
  after(seam.praiseTime, praiseAt(seam.praiseAt));
  after(9, swapSounds());
  run(
      wait(9), [this] { ToolOut(kMachine); }, tickTask(), wait(1), [this] { ToolCome(kNeedle); });
  // Brings one button with the stand. The others stay outside until the needle has sewn the one
  // before them.
  runAll({Cloth_Stand, Extra_Thread[1], Extra_Thread[2], Gold_Button[1]}, 10, slideIn(kLeft));
  aimAt(kButtons[1], 1);
}

void Prince_Cloth_Design::Stitching_Anim() {
  Sew_Machine->run(sound("sewing-machine_Short.mp3"),
                   repeat(2, animate({"stitching_machine_use_02pcdd.png", "measure_use_05pcdd.png"}, 0.125f)));
}

// On the stand.

/// The needle goes in and out at each of the two points, and is home after five seconds.
void Prince_Cloth_Design::sewButton(Point first, Point second) {
  // Lasts one second and ends 5 to the right and 5 up of where it began. The jump or move that
  // follows names a fixed place, so this does not add up.
  const Action stitch = sequence(sound("put_on_tray_metal.mp3"), moveBy(0.25f, {-15, -15}), moveBy(0.25f, {20, 20}),
                                 moveBy(0.25f, {-20, -20}), moveBy(0.25f, {20, 20}));
  Tool_Use[kNeedle]->run(jumpTo(1, first, 100), stitch, jumpTo(1, second, 100), stitch, moveTo(1, Tool_Home), hide());
}

void Prince_Cloth_Design::sewFirstButton() {
  sewButton({303.6, 687.8}, {354, 695});
  after(4, praiseAt({409.2, 753.6}, 0.25f));
  // The second button slides in from 5 to 6 seconds, and the hint, the arrow and the button in the
  // tray follow at 6.
  Gold_Button[2]->run(wait(5), sound(kWoosh), slideIn(kLeft));
  run(wait(6), showThumb(), arrowAt({408, 707.4}, 0.5f));
  aimAt(kButtons[2], 1);
  pointFromThumb({452.4, 723.8}, 6);
  offerSecondUse(6.2f);
}

void Prince_Cloth_Design::sewOtherButtons() {
  sewButton({313.2, 646.3}, {358.8, 653.5});
  run(wait(5), showThumb(), tickTask(), repeat(3, sound("Pachhu_gayu.mp3"), wait(0.25f)));
  // They set off at 5.5, 5.75 and 6 seconds and take a quarter of a second each, so one stops as
  // the next starts.
  for (int k = 3; k <= 5; ++k) Gold_Button[k]->after(5.5f + 0.25f * (k - 3), moveBy(0.25f, kLeft));
  run(
      wait(6), [this] { ToolOut(kNeedle); }, praiseAt({412.8, 644.5}, 0.5f), wait(1), [this] { ToolCome(kTrimmer); });
}

void Prince_Cloth_Design::trimThreads() {
  // Called on every move, and goes on only in the one where the threads have gone. finishRubbing
  // then closes the step, so the ending is not started twice.
  if (!rub(Thread_Point.items, Extra_Thread[2], Cream_Particle)) return;
  finishRubbing(Cream_Particle);
  after(0.5f, praiseAt({405.6, 638.2}));
  run(
      wait(1), tickTask(), [this] { ToolOut(kTrimmer); }, wait(1), [this] { ToolCome(kSash); });
  Pant_Fold->run(wait(2), sound(kWoosh), slideIn(kLeft));
  // The target for the sash. The tray with it comes two seconds later.
  aimAt({417.6, 460.6});
}

void Prince_Cloth_Design::dressPrince() {
  Tool_Use[kSash]->run(jumpTo(1, {411.6, 466}, 100));
  run(
      wait(1), showThumb(), tickTask(), [this] { ToolOut(kSash); }, praiseAt({414, 468.7}, 0.25f));

  // He changes behind the worktable, which then shrinks away.
  run(
      wait(2), [this] { Prince_Sprite->setImage("prince_02pcdd.png"); }, sound(kWoosh));
  // The sash leaves with the stand on which it was laid. Rubbed away by the trimmer, the second
  // thread layer needs no slide.
  runAll({Cloth_Stand, Extra_Thread[1], Pant_Fold, Tool_Use[kSash]}, 2, slideOut(kRight));
  for (Sprite* button : Gold_Button) button->after(2, slideOut(kRight));
  // Starts when the stand and the buttons have slid away, and by then the prince behind it already
  // wears his new picture.
  Zoom_Layer->run(wait(3), sound("popup_close.mp3"), scaleTo(1, 0));
  after(3, [this] { complete(); });
  // The worktable has been gone for half a second by now, so the paper falls over the dressed
  // prince.
  after(4.5f, [this] {
    hints->Full_Screen_Particle("paperparticle.plist", {384, 1024}, 0.01f);
    book->putAway();
  });
}

}  // namespace fw
